// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/ZoneClock.h"

#include <QDateTime>

std::optional<CapitalTimeOfDay> ZoneClock::TimeAt(std::time_t now) {
    const QTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(now), m_zone).time();
    return CapitalTimeOfDay{time.hour(), time.minute(), time.second()};
}
