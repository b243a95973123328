// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Resources.h"

namespace res {

std::string_view LoadStringResource(int id) {
    switch (id) {
    case AboutMenuStringId:
        return "&About Mundora...";
    case AppNameStringId:
        return "Mundora";
    case AlreadyLaunchedStringId:
        return "Mundora has already been launched!";
    default:
        return {};
    }
}

} // namespace res
