// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdlib>
#include <ctime>

// Time zones that users run the program in: whole, half and quarter hours, both sides of
// UTC, summer time in either half of the year, and the date line.
inline const QList<QByteArray> ComputerZones = {
    "UTC",
    "America/New_York",
    "America/Los_Angeles",
    "Asia/Kolkata",
    "Asia/Tokyo",
    "Europe/London",
    "Pacific/Auckland",
    "Australia/Sydney",
    "Pacific/Kiritimati",
    "Asia/Kathmandu",
};

// Makes zone the computer's time zone for this process from now on, as TZ does for a
// program started in it: the C library and Qt's local time both follow it.
inline void UseComputerZone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

// Every zone of the system's list of zones (zone1970.tab), or none when it cannot be read.
inline QList<QByteArray> SystemZones() {
    QList<QByteArray> zones;
    QFile table(QStringLiteral("/usr/share/zoneinfo/zone1970.tab"));
    if (!table.open(QIODevice::ReadOnly))
        return zones;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (!line.startsWith('#') && fields.size() >= 3)
            zones.append(fields[2]);
    }
    return zones;
}
