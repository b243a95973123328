// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"

#include <QString>

#include <string>
#include <vector>

namespace names {

// A row that a text names, and the name it goes by there: "Deutschland" for Germany.
struct NamedRow {
    int Row;
    QString Name;

    bool operator==(const NamedRow&) const = default;
};

// Finds the rows that a text names in a search mode by any of their names: their list
// entries, their other English forms, local and former names and abbreviations, and
// in Country mode their names in the user's language, through the system's catalogues
// of ISO 3166 names. Case, accents and apostrophes do not count. The names that are
// the whole text win; else those that begin with it.
class NameFinder {
public:
    explicit NameFinder(const Edition& edition)
        : m_edition(edition) {}

    // Each row once, in row order; none for a text without a letter or a digit.
    std::vector<NamedRow> RowsNamed(SearchMode mode, const QString& text) const;

private:
    // A name in the user's language, under its key.
    struct TranslatedName {
        std::string Key;
        int Row;
        QString Text;
    };
    // Made on first use: a program that finds every text in its lists never reads the
    // catalogues.
    const std::vector<TranslatedName>& TranslatedNames() const;

    const Edition& m_edition;
    mutable std::vector<TranslatedName> m_translated;
    mutable bool m_translatedRead = false;
};

} // namespace names
