// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"
#include "names/LanguageNames.h"
#include "names/NearMissIndex.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace names {

// A row that a text names, and the name it goes by there: "Deutschland" for Germany.
struct NamedRow {
    int Row;
    QString Name;

    bool operator==(const NamedRow&) const = default;
};

// What a text finds by the names of the rows.
struct FoundRows {
    enum class How {
        Nothing,
        Named, // names that are the text, or begin with it
        Near,  // the names nearest to a misspelt text
    };
    How Found = How::Nothing;
    std::vector<NamedRow> Rows; // each row once, in row order; several where equally good

    bool operator==(const FoundRows&) const = default;
};

// Finds the rows that a text names in a search mode by any of their names: their list
// entries, their other English forms, local and former names and abbreviations, and
// in Country mode their names in the user's language: ISO 3166 names through the
// system's catalogues and CLDR's names. Case, accents and apostrophes do not count,
// and letters that languages also write as two match both ways ("Österreich",
// "Oesterreich"). The names that are the whole text win; else those that begin with
// it; else, for a misspelt text, the nearest names (NearMissIndex).
class NameFinder {
public:
    explicit NameFinder(const Edition& edition,
                        LanguageChoice languages = LanguageChoice::OfUser());
    ~NameFinder();
    NameFinder(const NameFinder&) = delete;
    NameFinder& operator=(const NameFinder&) = delete;

    // What the text finds where no list entry begins with it: the rows that its names
    // name, else its nearest rows, else nothing; nothing for a text without a letter
    // or a digit.
    FoundRows Find(SearchMode mode, const QString& text) const;

    // The rows that names which are the text, or begin with it, name.
    std::vector<NamedRow> RowsNamed(SearchMode mode, const QString& text) const;

private:
    std::vector<NamedRow> RowsNamed(SearchMode mode, const std::vector<std::string>& keys) const;
    std::vector<NamedRow> NearestRows(SearchMode mode, const std::vector<std::string>& keys) const;
    // Read on first use: a program that finds every text in its lists reads nothing.
    const std::vector<LanguageName>& UserLanguageNames() const;
    const NearMissIndex& IndexOf(SearchMode mode) const;

    const Edition& m_edition;
    const LanguageChoice m_languages;
    mutable std::optional<std::vector<LanguageName>> m_languageNames;
    mutable std::array<std::unique_ptr<NearMissIndex>, SearchModes.size()> m_indexes;
};

} // namespace names
