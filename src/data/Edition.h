// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ClockRule.h"
#include "data/CountryRecord.h"
#include "data/EditionData.h"
#include "data/SearchMode.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One edition of the facts, and all that the windows ask of it: its rows, the lists of
// the search modes, the regions of the panel, the row behind a text, the clock of each
// capital. Every edition is data of one shape; this class reads any of them.
class Edition {
public:
    explicit constexpr Edition(const EditionData& data)
        : m_data(&data) {}

    // "2004", "2025": the year that names it on the command line and in the settings.
    std::string_view Year() const { return m_data->Year; }
    // What the captions of its windows add ("2025"); empty for nothing.
    std::string_view Caption() const { return m_data->Caption; }
    // What --help says of it besides its year; empty for nothing.
    std::string_view Summary() const { return m_data->Summary; }

    int RowCount() const { return static_cast<int>(m_data->Rows.size()); }
    // A copy of the row's facts.
    CountryRecord Record(int row) const;
    std::string_view Name(int row) const;
    // The Factbook entity that the row shows: the archive's FIPS code ("FR").
    std::string_view Entity(int row) const;
    ClockRule Clock(int row) const;

    // Every entry of the mode's full list with its row, by ascending row.
    std::span<const RowText> ListEntries(SearchMode mode) const {
        return m_data->ListTexts[ModeIndex(mode)];
    }
    // The texts of ListEntries.
    std::vector<std::string_view> ListTexts(SearchMode mode) const;
    // Whether a fill of the list then drops the entry that stands first.
    bool DropsFirstEntry(SearchMode mode) const { return m_data->DropsFirstEntry[ModeIndex(mode)]; }
    // The row's entries in the mode's full list, which its regions take away and bring
    // back.
    std::span<const RowText> ListTextsOfRow(int row, SearchMode mode) const;

    // The regions of the panel's boxes, in their order.
    std::span<const RegionData> Regions() const { return m_data->Regions; }

    // The names of the mode whose matching key begins with keyPrefix, by key.
    std::span<const NameKey> NamesStartingWith(SearchMode mode, std::string_view keyPrefix) const;
    // The rows' English ISO 3166-1 names, for the system's catalogues to translate.
    std::span<const RowText> TranslatedNames() const { return m_data->TranslatedNames; }
    // The rows that names of a CLDR territory code ("FR") lead to, by ascending row;
    // none for a code that leads to no row.
    std::span<const RowText> RowsOfTerritory(std::string_view code) const;

    // The row that text stands for: the row whose Name, Capital or InternetCode (never
    // "NA") or one of whose list texts is exactly text; the highest of
    // several; none for an empty text.
    std::optional<int> FindRow(std::string_view text) const;

private:
    const EditionRowData& RowData(int row) const;

    const EditionData* m_data;
};
