// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Qt's X11 windows show the program's name where a window's title is empty; this puts
// the empty title back for window, once its native window exists. It does nothing for
// a title of its own or on another platform.
void ShowEmptyTitle(const QWidget& window);

} // namespace ui
