// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <variant>

namespace ui {

// What a control tells its dialog.
enum class Notify {
    Clicked,          // a button's click; also the command of that number (Enter = 1, Escape = 2)
    Edited,           // the user changed an edit box's text
    SelectionChanged, // the user changed a list's selection
    DoubleClicked,    // the user double-clicked a list entry
};

// One line of a dialog class's message map: a control number and notification bound
// to a handler, which may take the control number.
template <class D> struct MessageEntry {
    using Method = void (D::*)();
    using MethodWithId = void (D::*)(int);

    int Id;
    Notify Code;
    std::variant<Method, MethodWithId> Handler;
};

template <class D> using MessageMap = std::span<const MessageEntry<D>>;

} // namespace ui
