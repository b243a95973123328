// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/MatchKeys.h"

#include "data/CountryTable.h"

namespace {

constexpr std::string_view Placeholder = "NA";

bool IsStoredKey(const std::string& field, std::string_view text) {
    return field != Placeholder && field == text;
}

} // namespace

std::optional<int> FindCountryIndex(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::optional<int> found;
    for (int row = 0; row < kCountryRowCount; ++row) {
        const CountryRecord& record = CountryTable[static_cast<std::size_t>(row)];
        if (IsStoredKey(record.Name, text) || IsStoredKey(record.Capital, text) ||
            IsStoredKey(record.InternetCode, text))
            found = row;
    }
    // One pass over the extra keys, not one per row: the highest row still wins.
    for (const ExtraKey& key : ExtraKeys) {
        if (key.text == text && (!found || key.row > *found))
            found = key.row;
    }
    return found;
}
