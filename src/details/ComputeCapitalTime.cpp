// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/ComputeCapitalTime.h"

CapitalTimeOfDay ComputeCapitalTime(int utcHour, int utcMinute, int utcSecond, int localMonth,
                                    std::int32_t UtcHours, std::int32_t DstFlag,
                                    std::int32_t ExtraMinutes) {
    if (localMonth > 10 || localMonth < 5)
        DstFlag = 0;
    int hour = utcHour + UtcHours + DstFlag;
    int minute = utcMinute + ExtraMinutes;
    if (hour < 0)
        hour += 24;
    else if (hour > 23)
        hour -= 24;
    if (minute >= 60) {
        minute -= 60;
        hour = hour == 23 ? 0 : hour + 1;
    }
    return {hour, minute, utcSecond, DstFlag};
}
