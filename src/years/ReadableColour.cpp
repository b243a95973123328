// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/ReadableColour.h"

#include "ui/BackgroundPalette.h"

namespace years {

QColor ReadableOn(const QColor& colour, const QColor& background) {
    // Away from the background: darker on a light one, lighter on a dark one.
    const bool darken =
        ui::ContrastRatio(background, Qt::black) > ui::ContrastRatio(background, Qt::white);
    QColor readable = colour;
    for (int step = 0; step < 20 && ui::ContrastRatio(readable, background) < 3.5; ++step)
        readable = darken ? readable.darker(115) : readable.lighter(115);
    return readable;
}

} // namespace years
