// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Misspellings as a user types them, key by key, from the first key that no entry begins
// with; the texts of five letters and more search the nearest names.
inline constexpr std::array<const char*, 16> MisspeltTexts = {
    "Colu",  "Colum",   "Columb",    "Columbi",    "Columbia",  "Swiz",
    "Swize", "Swizer",  "Swizerl",   "Swizerla",   "Swizerlan", "Swizerland",
    "Phill", "Phillip", "Phillipin", "Phillipines"};
