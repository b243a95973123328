// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// What the main window's list shows: the rows' names, capitals or internet codes.
enum class SearchMode { Country, Capital, InternetCode };

inline constexpr std::array<SearchMode, 3> SearchModes = {SearchMode::Country, SearchMode::Capital,
                                                          SearchMode::InternetCode};

// The place of a mode in tables that hold something for each mode.
constexpr std::size_t ModeIndex(SearchMode mode) {
    return static_cast<std::size_t>(mode);
}
