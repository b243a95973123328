// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The short name that stands for a list of states.
inline constexpr std::string_view ShortUnitedStates = "United States";

// What the detail box shows for the name "United States": the states and the
// district, which the short name leaves out.
inline constexpr std::string_view UnitedStatesText =
    "United States\n"
    "50 states and 1 district*:\n"
    "Alabama, Alaska, Arizona, Arkansas, California, Colorado, Connecticut, Delaware, "
    "District of Columbia*, Florida, Georgia, Hawaii, Idaho, Illinois, Indiana, Iowa, Kansas, "
    "Kentucky, Louisiana, Maine, Maryland, Massachusetts, Michigan, Minnesota, Mississippi, "
    "Missouri, Montana, Nebraska, Nevada, New Hampshire, New Jersey, New Mexico, New York, "
    "North Carolina, North Dakota, Ohio, Oklahoma, Oregon, Pennsylvania, Rhode Island, "
    "South Carolina, South Dakota, Tennessee, Texas, Utah, Vermont, Virginia, Washington, "
    "West Virginia, Wisconsin, Wyoming";
