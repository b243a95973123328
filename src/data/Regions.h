// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ListTexts.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

// One region of the main window's region panel: its caption and the rows of
// CountryTable that belong to it. Its list texts are derived from the rows.
struct Region {
    std::string_view Caption;
    std::span<const int> Members; // in the order the region adds its texts
    // Texts that unchecking the region deletes besides its own, by search mode.
    std::array<std::span<const std::string_view>, 3> ExtraRemovals;

    std::span<const std::string_view> ExtraRemovalsIn(SearchMode mode) const {
        return ExtraRemovals[static_cast<std::size_t>(mode)];
    }
    bool Contains(int row) const;
};

// The ten regions, in the order of the panel's boxes.
extern const std::array<Region, 10> Regions;

// The texts row contributes to a region in mode (none, one or two): those of the full
// list, except that row 14's Name and row 128's Capital stay as stored.
std::vector<std::string_view> RegionTextsOfRow(int row, SearchMode mode);

// A region's texts in mode, in member order.
std::vector<std::string_view> RegionTexts(const Region& region, SearchMode mode);
