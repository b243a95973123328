// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qnamespace.h>

namespace ui {

// A key that becomes a command of its dialog, wherever the focus is inside it.
struct Accelerator {
    Qt::Key Key;
    int Command;
};

} // namespace ui
