// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The translation of msgid into the user's language by the system's gettext catalogue
// of domain (/usr/share/locale/LANG/LC_MESSAGES/domain.mo), in UTF-8, the language chosen
// as every Linux program chooses it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, once the
// program has set its locale from them); msgid itself where there is none.
std::string Translate(const char* domain, const std::string& msgid);

} // namespace platform
