// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "names/LanguageNames.h"

#include <string>
#include <vector>

namespace support {

// The names of languages as this build's program finds them: CLDR's names files that
// the build made, for languages in their order ("ru", or "sv" before "de"); none for
// none.
inline names::LanguageChoice BuildLanguages(std::vector<std::string> languages) {
    return {std::move(languages), MUNDORA_LANGUAGE_NAMES_DIR};
}

} // namespace support
