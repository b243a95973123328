// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>

#include <cstdlib>
#include <ctime>

// Time zones that users run the program in: whole, half and quarter hours, both sides of
// UTC, summer time in either half of the year (Lord Howe's by half an hour), a zone that
// has given up its summer time, and the date line.
inline const QList<QByteArray> ComputerZones = {
    "UTC",
    "Europe/Berlin",
    "America/Sao_Paulo",
    "Australia/Lord_Howe",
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

// The rows of a test that runs once in each of the ComputerZones, its column "zone".
inline void AddComputerZoneRows() {
    QTest::addColumn<QByteArray>("zone");
    for (const QByteArray& zone : ComputerZones)
        QTest::newRow(zone.constData()) << zone;
}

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
