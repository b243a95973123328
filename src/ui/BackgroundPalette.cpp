// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackgroundPalette.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The contrast that body text needs to read well (WCAG 2, level AA).
constexpr double ReadableContrast = 4.5;

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette BackgroundPalette(QPalette theme, const QBrush& brush) {
    const QColor background = brush.color();
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor readable =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        theme.setBrush(role, brush);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (ContrastRatio(theme.color(group, role), background) < ReadableContrast)
                theme.setColor(group, role, readable);
        }
    }
    return theme;
}

} // namespace ui
