// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// UtcHours of a row that has no local time to show.
inline constexpr std::int32_t NoLocalTime = 14;

// How the time in a row's capital is told. Where the system knows Zone (or, lacking that
// name, FallbackZone), the zone's own rules tell it all year. A row without a zone keeps
// its fixed offset: UtcHours whole hours, one summer hour from May to October when
// DstFlag is 1, and ExtraMinutes; UtcHours NoLocalTime shows no time. A row with a zone
// that the system lacks keeps its standard offset all year.
struct ClockRule {
    std::string_view Zone;
    std::string_view FallbackZone;
    std::int32_t UtcHours = 0;
    std::int32_t DstFlag = 0;
    std::int32_t ExtraMinutes = 0;

    bool operator==(const ClockRule&) const = default;
};
