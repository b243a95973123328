// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Edition2004.h"

#include "data/CountryTable.h"
#include "data/MatchKeys.h"

void Edition2004::Fill() {
    FillCountryTable();
}

int Edition2004::RowCount() const {
    return kCountryRowCount;
}

const CountryRecord& Edition2004::Row(int row) const {
    return CountryTable.at(static_cast<std::size_t>(row));
}

std::vector<std::string> Edition2004::FullListTexts(SearchMode mode) const {
    return ::FullListTexts(mode);
}

bool Edition2004::DropsFirstEntry(SearchMode mode) const {
    return ::DropsFirstEntry(mode);
}

std::span<const Region> Edition2004::Regions() const {
    return ::Regions;
}

std::vector<std::string_view> Edition2004::RegionTextsOfRow(int row, SearchMode mode) const {
    return ::RegionTextsOfRow(row, mode);
}

std::optional<int> Edition2004::FindCountryIndex(std::string_view text) const {
    return ::FindCountryIndex(text);
}

void Edition2004::Select(int row) {
    SelectedCountry = Row(row);
}

const CountryRecord& Edition2004::Selected() const {
    return SelectedCountry;
}
