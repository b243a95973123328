// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace years {

namespace {

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    // Away from the background: darker on a light one, lighter on a dark one.
    const bool darken = Luminance(background) > 0.18;
    QColor readable = colour;
    for (int step = 0; step < 20 && Contrast(readable, background) < 3.5; ++step)
        readable = darken ? readable.darker(115) : readable.lighter(115);
    return readable;
}

} // namespace years
