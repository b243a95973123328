// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QDialog>

// The years window's parts as plain Qt widgets, filled from an entity read beforehand:
// the facts in a list, the first fact as a line with its points in a chart (the view
// named "chart") and as a table of its texts, the names in a table; the yardstick for
// opening the real window, which reads its entity's data as it opens.
class BareYearsDialog : public QDialog {
public:
    explicit BareYearsDialog(const years::EntityYears& entity);
};
