// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QWidget;

namespace ui {

// Shows text under caption as a warning with a single OK button, modally, owned by
// owner or by no window, and returns once it is dismissed. The text shows as it is,
// never as markup.
void ShowWarning(std::string_view text, std::string_view caption, QWidget* owner = nullptr);

} // namespace ui
