// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QWidget;

namespace ui {

enum class MessageIcon { Warning };

inline constexpr int IdOk = 1;

// Shows text under caption with the icon and a single OK button, modally, and
// returns IdOk once it is dismissed. Without an owner the box stands on its own.
int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon);

} // namespace ui
