// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryEdition.h"

// The facts of about 2004: CountryTable with its fixed lists (ListTexts, Regions,
// MatchKeys), exactly as the program has always shown them.
class Edition2004 final : public CountryEdition {
public:
    Edition Id() const override { return Edition::Facts2004; }
    void Fill() override;
    int RowCount() const override;
    const CountryRecord& Row(int row) const override;
    std::string_view TimeZone(int) const override { return {}; }
    std::vector<std::string> FullListTexts(SearchMode mode) const override;
    bool DropsFirstEntry(SearchMode mode) const override;
    std::span<const Region> Regions() const override;
    std::vector<std::string_view> RegionTextsOfRow(int row, SearchMode mode) const override;
    std::optional<int> FindCountryIndex(std::string_view text) const override;
    // The row opened last is SelectedCountry, slot 268 of CountryTable.
    void Select(int row) override;
    const CountryRecord& Selected() const override;
    std::string_view SelectedTimeZone() const override { return {}; }
};
