// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// family at the largest pixel size, from 10 down, that fits the dialog units: an
// average letter no wider than the 6-pixel base unit, a line no higher than 13 pixels.
// Where family is not installed the system's sans-serif font is sized the same way,
// and a warning on stderr says so.
QFont FitDialogFont(const QString& family);

} // namespace ui
