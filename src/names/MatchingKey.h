// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace names {

// The matching key of a name, UTF-8: case, accents, apostrophes and the usual
// abbreviations folded away, so that "Côte d’Ivoire", "cote d'ivoire" and "COTE
// D'IVOIRE" meet, as do "St. Lucia" and "Saint Lucia". The same folding as
// tools/names/fold.py gives every name of the editions' tables.
std::string MatchingKey(const QString& text);

} // namespace names
