// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// Dialog templates: plain tables of controls laid out in dialog units.
namespace ui {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    EditBox,
    ListBox,
    Label,
    GroupBox,
    RadioButton,
    CheckBox,
    Icon,
    Picture,
    TimePicker,
};

// Styles of a control; combine with |.
namespace style {
enum : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    TabStop = 1u << 2,
    Group = 1u << 3,
    MultiLine = 1u << 4, // caption wraps over several lines
    SunkenEdge = 1u << 5,
    Border = 1u << 6,
    WordWrap = 1u << 7,
    RightAlign = 1u << 8,
    Selectable = 1u << 9, // a text that the user can select and copy
    VScroll = 1u << 10,   // a vertical scroll bar where the text does not fit
};
}

// Styles of a dialog window; combine with |.
namespace dialogstyle {
enum : unsigned {
    MinimizeBox = 1u << 0,
    MaximizeBox = 1u << 1,
    Centered = 1u << 2, // centred on the screen when created
};
}

// Controls without a number of their own.
inline constexpr int kNoId = -1;

struct ControlTemplate {
    int Id;
    ControlKind Kind;
    std::string_view Text; // UTF-8
    int X, Y, Cx, Cy;      // dialog units
    unsigned Styles = 0;
};

struct DialogTemplate {
    int Id;
    std::string_view Caption; // UTF-8
    int Cx, Cy;               // dialog units
    std::span<const ControlTemplate> Controls;
    unsigned Styles = 0;
};

// The control of that number in tpl, or none.
constexpr const ControlTemplate* FindControl(const DialogTemplate& tpl, int id) {
    for (const ControlTemplate& control : tpl.Controls) {
        if (control.Id == id)
            return &control;
    }
    return nullptr;
}

} // namespace ui
