// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/OffsetClock.h"

std::optional<CapitalTimeOfDay> OffsetClock::TimeAt(std::time_t now) {
    std::tm utc{};
    std::tm local{};
    if (gmtime_r(&now, &utc) == nullptr || localtime_r(&now, &local) == nullptr)
        return std::nullopt;
    const CapitalTimeOfDay time =
        ComputeCapitalTime(utc.tm_hour, utc.tm_min, utc.tm_sec, local.tm_mon + 1, m_utcHours,
                           m_dstFlag, m_extraMinutes);
    m_dstFlag = time.DstFlag;
    return time;
}
