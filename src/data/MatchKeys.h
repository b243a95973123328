// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ListTexts.h"

#include <array>
#include <optional>
#include <string_view>

// A text that stands for a row besides its stored Name, Capital and InternetCode.
struct ExtraKey {
    int row;
    std::string_view text;
};

// The texts that the lists show for a row where they differ from its stored fields,
// and the Country list's aliases; together with the stored fields they lead every
// list entry back to its row.
inline constexpr auto ExtraKeys = [] {
    std::array<ExtraKey, 1 + ShortCapitals.size() + RussiaCodes.size() + CountryExtras.size()>
        keys{};
    std::size_t next = 0;
    keys[next++] = {AshmoreRow, AshmoreListedName};
    for (const ShortCapital& capital : ShortCapitals)
        keys[next++] = {capital.row, capital.text};
    for (std::string_view code : RussiaCodes)
        keys[next++] = {RussiaRow, code};
    for (const CountryAlias& alias : CountryExtras)
        keys[next++] = {alias.row, alias.text};
    return keys;
}();

// The row 0 to 267 with a key equal to text, byte for byte (case and blanks count);
// the highest such row, or none. "NA" and the empty text are never keys.
std::optional<int> FindCountryIndex(std::string_view text);
