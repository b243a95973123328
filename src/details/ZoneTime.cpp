#include "details/ZoneTime.h"

#include <QDateTime>
#include <QTimeZone>

CapitalTimeOfDay TimeOfDayInZone(std::time_t now, const QTimeZone& zone) {
    const QDateTime there = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(now), zone);
    const QTime time = there.time();
    return {time.hour(), time.minute(), time.second(), zone.isDaylightTime(there) ? 1 : 0};
}
