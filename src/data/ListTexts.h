// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the main window's list shows in each search mode.
enum class SearchMode { Country, Capital, InternetCode };

// Aliases that the Country list offers as entries of their own, with the row each
// stands for.
struct CountryAlias {
    int row;
    std::string_view text;
};
inline constexpr std::array<CountryAlias, 5> CountryExtras = {{
    {108, "Vatican City(Holy See)"},
    {253, "USA"},
    {252, "UK"},
    {252, "Great Britain"},
    {252, "GB"},
}};

// Rows whose Capital carries a note or an extra character, and the text listed instead.
struct ShortCapital {
    int row;
    std::string_view text;
};
inline constexpr std::array<ShortCapital, 14> ShortCapitals = {{
    {28, "Porto-Novo"},
    {31, "La Paz"},
    {41, "Rangoon"},
    {120, "Jerusalem"},
    {128, "Amman"},
    {130, "Astana"},
    {167, "Plymouth"},
    {174, "Amsterdam"},
    {188, "Koror"},
    {223, "Pretoria"},
    {228, "Colombo"},
    {232, "Mbabane"},
    {237, "Dar es Salaam"},
    {248, "Funafuti"},
}};

// Row 14 as the Country list shows it; the table stores "Ashmoreand Cartier Islands".
inline constexpr int AshmoreRow = 14;
inline constexpr std::string_view AshmoreListedName = "Ashmore and Cartier Islands";

// Row 203 stores a long note as its code; the lists show these two codes instead.
inline constexpr int RussiaRow = 203;
inline constexpr std::array<std::string_view, 2> RussiaCodes = {".ru", ".su"};

// Rows left out of the Capital list although their Capital is not "NA".
inline constexpr std::array<int, 4> CapitalListSkips = {4, 171, 240, 263};
// Rows left out of the Internet Country Code list although their code is not "NA".
inline constexpr std::array<int, 2> InternetListSkips = {36, 263};

// The texts that row contributes to the full list of mode (none, one or two).
std::vector<std::string_view> ListTextsOfRow(int row, SearchMode mode);

// Every text that a mode switch adds to the list, in table order, before the list
// drops its first entry (Capital and Internet Country Code modes only).
std::vector<std::string> FullListTexts(SearchMode mode);

// Whether a mode switch removes the entry that stands first after the fill.
constexpr bool DropsFirstEntry(SearchMode mode) {
    return mode != SearchMode::Country;
}
