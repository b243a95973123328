// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/OffsetClock.h"

#include "details/ComputeCapitalTime.h"

std::optional<QTime> OffsetClock::TimeAt(const QDateTime& now) {
    if (!now.isValid())
        return std::nullopt;
    const QTime utc = now.toUTC().time();
    // The summer months are those of the computer's own calendar.
    const int localMonth = now.toLocalTime().date().month();
    const CapitalTimeOfDay time = ComputeCapitalTime(
        utc.hour(), utc.minute(), utc.second(), localMonth, m_utcHours, m_dstFlag, m_extraMinutes);
    m_dstFlag = time.DstFlag;
    return QTime(time.Hour, time.Minute, time.Second);
}
