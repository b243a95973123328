// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ui {

// Shows text under caption as a warning with a single OK button, modally, owned by no
// window, and returns once it is dismissed. The text shows as it is, never as markup.
void ShowWarning(std::string_view text, std::string_view caption);

} // namespace ui
