// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPalette>

namespace ui {

// theme with brush as the background of the window, of text boxes and of buttons, and
// with text that reads on it: a text colour of theme that stands out enough from the
// brush stays, one that does not (a dark theme's light text on a light brush) becomes
// black or white, whichever stands out more. Disabled text keeps the theme's colour.
QPalette BackgroundPalette(QPalette theme, const QBrush& brush);

// How much a and b stand apart, as the ratio of their relative luminances (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace ui
