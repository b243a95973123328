// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace names {

// The matching key of a name, UTF-8: case, accents, apostrophes and the usual
// abbreviations folded away, so that "Côte d’Ivoire", "cote d'ivoire" and "COTE
// D'IVOIRE" meet, as do "St. Lucia" and "Saint Lucia". The same folding as
// tools/names/fold.py gives every name of the editions' tables.
std::string MatchingKey(const QString& text);

// The keys under which a text is found: its matching key, then, where the text holds
// letters that languages also write as two ("ö" as "oe", "å" as "aa", "ø" as "oe"),
// its key with them so written ("oesterreich" beside "osterreich").
std::vector<std::string> MatchingKeys(const QString& text);

} // namespace names
