// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "res/ControlIds.h"

#include <array>
#include <cstddef>
#include <optional>

// The check box of each region of the panel, by the region's index in Regions.
inline constexpr std::array<int, 10> RegionCheckBoxes = {
    res::browser::CentralAmericaCheckId, res::browser::NorthAmericaCheckId,
    res::browser::SouthAmericaCheckId,   res::browser::AfricaCheckId,
    res::browser::AsiaCheckId,           res::browser::EuropeCheckId,
    res::browser::OceaniaCheckId,        res::browser::AntarcticCheckId,
    res::browser::ArcticCheckId,         res::browser::MapCheckId,
};

// The index in Regions of the region whose box is checkBox, or none.
constexpr std::optional<std::size_t> RegionOfCheckBox(int checkBox) {
    for (std::size_t i = 0; i < RegionCheckBoxes.size(); ++i) {
        if (RegionCheckBoxes[i] == checkBox)
            return i;
    }
    return std::nullopt;
}

// The boxes behind the main window's RegionChecks, in that order: the regions but the
// Map, and two boxes that are never shown.
inline constexpr std::array<int, 11> RegionCheckIds = {
    res::browser::AmericaCheckId,      res::browser::CentralAmericaCheckId,
    res::browser::NorthAmericaCheckId, res::browser::SouthAmericaCheckId,
    res::browser::AfricaCheckId,       res::browser::AsiaCheckId,
    res::browser::EuropeCheckId,       res::browser::OceaniaCheckId,
    res::browser::OtherCheckId,        res::browser::AntarcticCheckId,
    res::browser::ArcticCheckId,
};
