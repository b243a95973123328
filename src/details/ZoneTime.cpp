// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/ZoneTime.h"

#include <QDateTime>
#include <QTimeZone>

CapitalTimeOfDay TimeOfDayInZone(std::time_t now, const QTimeZone& zone) {
    const QTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(now), zone).time();
    return {time.hour(), time.minute(), time.second()};
}
