// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryEdition.h"
#include "data/CountryTableData2025.h"

#include <array>
#include <string>
#include <vector>

// An edition whose rows carry their own list texts, aliases, regions and time zones:
// the facts of the last World Factbook, of 2025. Its lists hold what a user expects
// of every row: each capital of an entity with several, every entry opening its own
// row, and the regions giving back on their return what they took away.
class Edition2025 final : public CountryEdition {
public:
    explicit Edition2025(const EditionTableData& data = kCountryTableData2025);

    Edition Id() const override { return Edition::Facts2025; }
    void Fill() override;
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    const CountryRecord& Row(int row) const override;
    std::string_view TimeZone(int row) const override;
    std::vector<std::string> FullListTexts(SearchMode mode) const override;
    bool DropsFirstEntry(SearchMode) const override { return false; }
    std::span<const Region> Regions() const override { return m_regions; }
    std::vector<std::string_view> RegionTextsOfRow(int row, SearchMode mode) const override;
    std::optional<int> FindCountryIndex(std::string_view text) const override;
    void Select(int row) override;
    const CountryRecord& Selected() const override { return m_selected; }
    std::string_view SelectedTimeZone() const override { return m_selectedZone; }

private:
    void MakeListTexts();
    void MakeRegions();
    const std::vector<std::string>& ListTexts(int row, SearchMode mode) const;

    const EditionTableData& m_data;
    std::vector<CountryRecord> m_rows;
    CountryRecord m_selected;
    std::string_view m_selectedZone;
    // Each row's entries in the list of each search mode; made once, never changed.
    std::vector<std::array<std::vector<std::string>, 3>> m_listTexts;
    std::array<std::vector<int>, 10> m_members;
    std::array<Region, 10> m_regions;
};
