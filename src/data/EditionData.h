// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"
#include "data/SearchMode.h"

#include <array>
#include <span>
#include <string_view>

// The built-in data of an edition, as tools/gen_country_table.py writes it.

// A text that belongs to one row.
struct RowText {
    int Row;
    std::string_view Text;
};

// A row: its facts, the Factbook entity it shows (the archive's FIPS code), and its
// capital's IANA time zone and the zone standing for it where a system lacks that name
// ("" for none).
struct EditionRowData {
    CountryRowData Facts;
    std::string_view Entity;
    std::string_view TimeZone;
    std::string_view FallbackZone;
};

// A name of a row in one search mode, under its matching key: the text folded so that
// case, accents, apostrophes and the usual abbreviations do not count ("cote divoire"
// for "Côte d'Ivoire", "saint lucia" for "St. Lucia"; tools/names/fold.py says how).
struct NameKey {
    std::string_view Key;
    int Row;
    std::string_view Text; // as people write it, UTF-8
    bool ListEntry;        // one of the row's own entries in the mode's list
};

// A box of the region panel: its caption, and its member rows in the order in which it
// adds their texts.
struct RegionData {
    std::string_view Caption;
    std::span<const int> Members;

    bool Contains(int row) const;
};

struct EditionData {
    std::string_view Year;
    std::string_view Caption; // what the captions of its windows add; "" for nothing
    std::string_view Summary; // what --help says of it; "" for nothing
    std::span<const EditionRowData> Rows;
    // By mode: whether a fill of the list drops the entry that then stands first.
    std::array<bool, SearchModes.size()> DropsFirstEntry;
    // By mode: every entry of the full list, by ascending row.
    std::array<std::span<const RowText>, SearchModes.size()> ListTexts;
    std::span<const RegionData> Regions;
    // By mode: every name of every row, its list entries and its other names (former,
    // local, other English forms ...), sorted by key (its bytes) and row.
    std::array<std::span<const NameKey>, SearchModes.size()> Names;
    // The row's names as ISO 3166-1 has them in English, which the system's catalogues
    // translate into the user's language; by ascending row.
    std::span<const RowText> TranslatedNames;
    // The rows that the names of each CLDR territory code lead to ("FR": France; in
    // 2025 "RE", Reunion, too), as (row, code), sorted by code and row.
    std::span<const RowText> Territories;
};
