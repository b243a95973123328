// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// What a dialog does for the window that owned it, once it has closed, as the platform's
// dialogs do: the owner is active again, with the focus where it was, and an edit box
// that gets the focus back has its whole text selected, so that typing replaces it.
// Without a window manager nothing else gives the keyboard back.
void GiveFocusBack(QWidget& owner);

} // namespace ui
