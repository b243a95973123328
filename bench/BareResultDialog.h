// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"

#include <QDialog>

// The country window's controls as plain Qt widgets, at the same places and with the same
// texts and fonts, its two pictures decoded by QImage before it shows: the window
// without the dialog layer, the yardstick for opening the real one.
class BareResultDialog : public QDialog {
public:
    explicit BareResultDialog(const CountryRecord& record);
};
