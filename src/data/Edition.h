// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The editions of the country table: the facts of about 2004, which the program shows
// unless told otherwise, and those of the last World Factbook, of 2025.
enum class Edition { Facts2004, Facts2025 };

inline constexpr Edition DefaultEdition = Edition::Facts2004;
inline constexpr std::array<Edition, 2> Editions = {Edition::Facts2004, Edition::Facts2025};

// The year that names an edition: "2004", "2025".
constexpr std::string_view EditionYear(Edition edition) {
    return edition == Edition::Facts2025 ? "2025" : "2004";
}

// The edition that year names exactly, or none.
constexpr std::optional<Edition> EditionOfYear(std::string_view year) {
    for (Edition edition : Editions) {
        if (EditionYear(edition) == year)
            return edition;
    }
    return std::nullopt;
}

// The years of every edition, for a message: "2004 or 2025".
inline std::string EditionYears() {
    std::string years;
    for (Edition edition : Editions)
        years.append(years.empty() ? "" : " or ").append(EditionYear(edition));
    return years;
}
