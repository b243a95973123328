// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ListTexts.h"

#include "data/CountryTable.h"

#include <algorithm>

namespace {

constexpr std::string_view Placeholder = "NA";

template <std::size_t N> bool Contains(const std::array<int, N>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

} // namespace

std::vector<std::string_view> ListTextsOfRow(int row, SearchMode mode) {
    const CountryRecord& record = CountryTable.at(static_cast<std::size_t>(row));
    switch (mode) {
    case SearchMode::Country:
        return {row == AshmoreRow ? AshmoreListedName : std::string_view(record.Name)};
    case SearchMode::Capital: {
        if (row == 0 || record.Capital == Placeholder || Contains(CapitalListSkips, row))
            return {};
        const auto* shortCapital =
            std::find_if(ShortCapitals.begin(), ShortCapitals.end(),
                         [row](const ShortCapital& s) { return s.row == row; });
        if (shortCapital != ShortCapitals.end())
            return {shortCapital->text};
        return {record.Capital};
    }
    case SearchMode::InternetCode:
        if (row == 0 || record.InternetCode == Placeholder || Contains(InternetListSkips, row))
            return {};
        if (row == RussiaRow)
            return {RussiaCodes.begin(), RussiaCodes.end()};
        return {record.InternetCode};
    }
    return {};
}

std::vector<std::string> FullListTexts(SearchMode mode) {
    std::vector<std::string> texts;
    for (int row = 0; row < kCountryRowCount; ++row) {
        for (std::string_view text : ListTextsOfRow(row, mode))
            texts.emplace_back(text);
    }
    if (mode == SearchMode::Country) {
        for (const CountryAlias& alias : CountryExtras)
            texts.emplace_back(alias.text);
    }
    return texts;
}
