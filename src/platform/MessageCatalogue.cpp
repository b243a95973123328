// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageCatalogue.h"

#include <libintl.h>

namespace platform {

std::string Translate(const char* domain, const std::string& msgid) {
    // The catalogues are in the encodings of their languages; the program reads UTF-8.
    bind_textdomain_codeset(domain, "UTF-8");
    return dgettext(domain, msgid.c_str());
}

} // namespace platform
