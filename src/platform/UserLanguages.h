// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The value of an environment variable, or null where it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The user's languages as ISO 639 codes ("de", "pt"), the first preferred, chosen as
// gettext chooses the language of its catalogues: the locale of messages is the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty; where it is C or POSIX
// (C.UTF-8 too) there is none, else the list of LANGUAGE ("sv:de"), or that locale
// where LANGUAGE is empty. Of each entry ("pt_BR.UTF-8", "sr@latin") the language
// counts; an entry whose language is not two or three ASCII letters is passed over.
std::vector<std::string> UserLanguages(const EnvironmentLookup& variable = std::getenv);

} // namespace platform
