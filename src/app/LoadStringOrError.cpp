// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LoadStringOrError.h"

#include "res/Resources.h"

std::string LoadStringOrError(int id) {
    constexpr std::size_t BufferBytes = 1024;
    const std::string_view text = res::LoadStringResource(id);
    if (text.empty())
        return "Error!";
    return std::string(text.substr(0, BufferBytes - 1)); // room for the terminating zero
}
