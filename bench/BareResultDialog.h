// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"

#include <QDialog>

// The country window's controls as plain Qt widgets, at the same places and with the same
// texts and fonts, its two pictures decoded by QImage before it shows: the window
// without the program's own widgets and window code, the yardstick for opening the real
// one. Its controls come from the country window's form file, read once (Prepare).
class BareResultDialog : public QDialog {
public:
    explicit BareResultDialog(const CountryRecord& record);

    // Reads the form, outside what is measured; the first dialog does it otherwise.
    static void Prepare();
};
