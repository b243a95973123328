// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DialogTemplate.h"

#include <QRect>

// Dialog units to device-independent pixels, with base units of 6 x 13 pixels,
// the classic dialog font's: 4 horizontal units per average character width,
// 8 vertical units per line height.
namespace ui {

constexpr int DialogUnitsToPixelsX(int du) {
    return du * 6 / 4;
}
constexpr int DialogUnitsToPixelsY(int du) {
    return du * 13 / 8;
}

// Maps the corners, not the size, so that adjacent controls stay adjacent.
inline QRect DialogUnitsToPixels(int x, int y, int cx, int cy) {
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    return {left, top, DialogUnitsToPixelsX(x + cx) - left, DialogUnitsToPixelsY(y + cy) - top};
}

// Where a control of a template lies in its dialog, in pixels.
inline QRect DialogUnitsToPixels(const ControlTemplate& control) {
    return DialogUnitsToPixels(control.X, control.Y, control.Cx, control.Cy);
}

// The client size of a dialog of that template, in pixels.
inline QSize ClientSize(const DialogTemplate& tpl) {
    return DialogUnitsToPixels(0, 0, tpl.Cx, tpl.Cy).size();
}

// Where the control numbered id lies in a dialog of that template, in pixels; an
// empty rectangle where the template has no such control.
inline QRect ControlRect(const DialogTemplate& tpl, int id) {
    const ControlTemplate* control = FindControl(tpl, id);
    return control ? DialogUnitsToPixels(*control) : QRect();
}

} // namespace ui
