// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Regions.h"

#include "data/CountryTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Members as rows of CountryTable, in the order each region adds its texts.
constexpr int CentralAmericaRows[] = {7,   9,   13,  19,  23,  27,  37,  47,  61,  64,  69,
                                      70,  74,  98,  99,  101, 106, 109, 122, 157, 167, 172,
                                      175, 178, 190, 199, 206, 207, 209, 242, 247, 259};
constexpr int NorthAmericaRows[] = {29, 45, 161, 208, 253};
constexpr int SouthAmericaRows[] = {11, 31, 35, 50, 55, 72, 80, 85, 105, 193, 194, 230, 254, 257};
constexpr int AfricaRows[] = {3,   6,   24,  28,  33,  40,  42,  44,  48,  49,  56,  57,
                              58,  62,  68,  73,  75,  76,  78,  79,  88,  89,  93,  95,
                              103, 104, 129, 131, 141, 142, 143, 149, 150, 153, 158, 160,
                              168, 169, 170, 179, 180, 201, 204, 205, 212, 214, 216, 217,
                              222, 223, 229, 232, 237, 239, 243, 244, 249, 263, 265, 266};
constexpr int AsiaRows[] = {1,   12,  14,  18,  20,  22,  30,  38,  41,  43,  51,  52,
                            54,  65,  71,  90,  91,  110, 114, 116, 117, 118, 120, 124,
                            128, 130, 134, 135, 136, 137, 138, 140, 147, 151, 152, 166,
                            173, 185, 187, 192, 195, 200, 203, 213, 218, 227, 228, 235,
                            267, 236, 238, 245, 246, 251, 255, 258, 262, 264};
constexpr int EuropeRows[] = {2,   5,   17,  25,  26,  32,  39,  63,  66,  67,  77,  81,
                              83,  84,  92,  94,  96,  102, 108, 112, 119, 113, 121, 126,
                              139, 144, 145, 146, 148, 154, 155, 164, 165, 174, 184, 197,
                              198, 202, 203, 211, 215, 219, 220, 226, 233, 234, 250, 252};
constexpr int OceaniaRows[] = {4,   16,  21,  59,  60,  82,  86,  100, 111, 125, 127, 132,
                               133, 156, 162, 163, 171, 176, 177, 181, 182, 183, 188, 189,
                               191, 196, 210, 221, 240, 241, 248, 256, 260, 261};
constexpr int AntarcticRows[] = {8, 34, 87, 107, 224, 225};
constexpr int ArcticRows[] = {10, 97, 113, 123, 231};
constexpr int MapRows[] = {15, 36, 46, 53, 115, 159, 186, 0};

// Row 128 lists its capital without the leading apostrophe that the table stores.
constexpr int JordanRow = 128;

constexpr std::string_view ListedCapital(int row) {
    for (const ShortCapital& s : ShortCapitals) {
        if (s.row == row)
            return s.text;
    }
    return {};
}

// The Country list's aliases of the given member rows, in alias order.
template <std::size_t N> constexpr std::size_t AliasCount(const int (&rows)[N]) {
    return static_cast<std::size_t>(
        std::count_if(CountryExtras.begin(), CountryExtras.end(), [&rows](const CountryAlias& a) {
            return std::find(std::begin(rows), std::end(rows), a.row) != std::end(rows);
        }));
}

template <std::size_t Count, std::size_t N>
constexpr std::array<std::string_view, Count> AliasesOf(const int (&rows)[N]) {
    std::array<std::string_view, Count> aliases{};
    std::size_t n = 0;
    for (const CountryAlias& alias : CountryExtras) {
        if (std::find(std::begin(rows), std::end(rows), alias.row) != std::end(rows))
            aliases[n++] = alias.text;
    }
    return aliases;
}

// Texts of the full lists that no member text covers.
constexpr auto NorthAmericaCountryExtras =
    AliasesOf<AliasCount(NorthAmericaRows)>(NorthAmericaRows);
constexpr std::string_view AsiaCountryExtras[] = {AshmoreListedName};
constexpr std::string_view AsiaCapitalExtras[] = {ListedCapital(JordanRow)};
constexpr auto EuropeCountryExtras = AliasesOf<AliasCount(EuropeRows)>(EuropeRows);

} // namespace

const std::array<Region, 10> Regions = {{
    {"Central America and the Caribbean", CentralAmericaRows, {}},
    {"North America", NorthAmericaRows, {NorthAmericaCountryExtras, {}, {}}},
    {"South America", SouthAmericaRows, {}},
    {"Africa", AfricaRows, {}},
    {"Asia", AsiaRows, {AsiaCountryExtras, AsiaCapitalExtras, {}}},
    {"Europe", EuropeRows, {EuropeCountryExtras, {}, {}}},
    {"Oceania", OceaniaRows, {}},
    {"Antarctic Region  ", AntarcticRows, {}},
    {"Arctic Region", ArcticRows, {}},
    {"Map", MapRows, {}},
}};

bool Region::Contains(int row) const {
    return std::find(Members.begin(), Members.end(), row) != Members.end();
}

std::vector<std::string_view> RegionTextsOfRow(int row, SearchMode mode) {
    const CountryRecord& record = CountryTable.at(static_cast<std::size_t>(row));
    if (mode == SearchMode::Country && row == AshmoreRow)
        return {record.Name};
    if (mode == SearchMode::Capital && row == JordanRow)
        return {record.Capital};
    return ListTextsOfRow(row, mode);
}

std::vector<std::string_view> RegionTexts(const Region& region, SearchMode mode) {
    std::vector<std::string_view> texts;
    for (int row : region.Members) {
        for (std::string_view text : RegionTextsOfRow(row, mode))
            texts.push_back(text);
    }
    return texts;
}
