// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace years {

// colour, made lighter or darker where it would read too faintly on background: a
// contrast of 3.5 to 1 at least, as a line on a chart needs under a light palette as
// under a dark one.
QColor ReadableOn(const QColor& colour, const QColor& background);

} // namespace years
