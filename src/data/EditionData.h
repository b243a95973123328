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
    // By mode: what a region checked again brings back of a row, where that is not the
    // row's list texts; by ascending row.
    std::array<std::span<const RowText>, SearchModes.size()> RegionTexts;
    std::span<const RegionData> Regions;
};
