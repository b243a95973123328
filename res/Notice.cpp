// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Resources.h"

namespace res {

std::string AboutNotice(std::string_view factsYear) {
    return std::string("Made by Pellvane.\nFacts of ")
        .append(factsYear)
        .append("; flags and maps from open data.");
}

} // namespace res
