// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The time of day in a capital, and the summer-time flag to keep.
struct CapitalTimeOfDay {
    int Hour = 0;   // 0 to 23
    int Minute = 0; // 0 to 59
    int Second = 0;
    std::int32_t DstFlag = 0;

    bool operator==(const CapitalTimeOfDay&) const = default;
};

// The capital's time of day from the UTC time of now, the local calendar month of now
// (1 to 12) and a row's offset: UtcHours whole hours, plus one summer hour from May to
// October when DstFlag is 1, plus ExtraMinutes. Outside May to October the flag comes
// back cleared. Holds for the offsets of the table (UtcHours -11 to 14, ExtraMinutes 0
// to 59).
CapitalTimeOfDay ComputeCapitalTime(int utcHour, int utcMinute, int utcSecond, int localMonth,
                                    std::int32_t UtcHours, std::int32_t DstFlag,
                                    std::int32_t ExtraMinutes);
