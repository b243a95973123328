// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// family at the largest pixel size, from 10 down, that fits the places of the windows'
// controls, which were laid out for base units of 6 x 13 pixels: an average letter no
// wider than 6 pixels, a line no higher than 13 pixels.
// Where family is not installed the system's sans-serif font is sized the same way,
// and a warning on stderr says so.
QFont FitDialogFont(const QString& family);

// The windows' font: DejaVu Sans Condensed so fitted, or where it is missing the font that
// stands in for it; the same for the whole run.
QFont DialogFont();

} // namespace ui
