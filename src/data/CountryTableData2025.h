// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"

#include <span>
#include <string_view>

// A text that belongs to one row of a table.
struct RowText {
    int Row;
    std::string_view Text;
};

// The built-in data of an edition whose rows carry their list texts: the rows, and for
// each row the IANA time zone of its capital ("" for none), its entries of the Capital
// list, its aliases in the Country list and the captions of its region boxes. The
// lists go by ascending row, each row's texts in its own order.
struct EditionTableData {
    std::span<const CountryRowData> Rows;
    std::span<const std::string_view> TimeZones; // one per row
    std::span<const RowText> CapitalTexts;
    std::span<const RowText> Aliases;
    std::span<const RowText> Regions;
};

// Generated from country-table-2025.jsonl by tools/gen_country_table.py.
extern const EditionTableData kCountryTableData2025;
