// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace ui {

QSize FittedClientSize(QSize client, QSize room, int scrollBarExtent) {
    bool down = false;   // a scroll bar down the side: the height does not fit
    bool across = false; // one across the bottom: the width does not fit
    // A scroll bar narrows the room of the other direction, which may then need one too.
    for (int pass = 0; pass < 2; ++pass) {
        down = client.height() + (across ? scrollBarExtent : 0) > room.height();
        across = client.width() + (down ? scrollBarExtent : 0) > room.width();
    }
    const int width = across ? room.width() : client.width() + (down ? scrollBarExtent : 0);
    const int height = down ? room.height() : client.height() + (across ? scrollBarExtent : 0);
    return {std::max(width, 1), std::max(height, 1)};
}

QRect SureArea(const QRect& available, double devicePixelRatio) {
    if (devicePixelRatio == std::round(devicePixelRatio))
        return available;
    // The fewest device pixels that round to length, and the most independent pixels
    // whose device pixels, rounded, they hold.
    const auto sure = [devicePixelRatio](int length) {
        const double fewest = std::ceil((length - 0.5) * devicePixelRatio);
        auto held = static_cast<int>(std::floor(fewest / devicePixelRatio));
        while (held > 0 && std::round(held * devicePixelRatio) > fewest)
            --held;
        return held;
    };
    return {available.topLeft(), QSize(sure(available.width()), sure(available.height()))};
}

QPoint KeptWithin(const QRect& outer, const QRect& area) {
    return {std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()))};
}

} // namespace ui
