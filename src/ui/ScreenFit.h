// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// How a window fits the screen it opens on.
namespace ui {

// The client area that a window of client size `client` shows within `room` (the
// screen's available area less the window's frame): the whole client size where it
// fits; else as much of it as fits, and room for the scroll bars (scrollBarExtent
// pixels each) that then show, a scroll bar across taking room from the height and one
// down from the width.
QSize FittedClientSize(QSize client, QSize room, int scrollBarExtent);

// The part of a screen's available area, in Qt's device-independent pixels, that the
// screen is sure to hold at its ratio of device pixels: Qt rounds the screen's device
// pixels to independent ones, which at a fractional ratio may stand for up to half a
// pixel more than there is.
QRect SureArea(const QRect& available, double devicePixelRatio);

// Where outer goes to lie within area, moved as little as it takes; where it is larger
// than area, its top-left corner, and with it the title bar, stays in area.
QPoint KeptWithin(const QRect& outer, const QRect& area);

} // namespace ui
