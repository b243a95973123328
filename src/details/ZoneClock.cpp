// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/ZoneClock.h"

std::optional<QTime> ZoneClock::TimeAt(const QDateTime& now) {
    if (!now.isValid())
        return std::nullopt;
    const QTime time = now.toTimeZone(m_zone).time();
    return QTime(time.hour(), time.minute(), time.second());
}
