// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ComputerZones.h"
#include "ui/TimePicker.h"

#include <QTest>

namespace {

// The dates that the picker gets: day zero of automation dates on every clock tick, and
// a date of today for the computer's local time that it shows first.
const QList<QDate> PickerDates = {QDate(1899, 12, 30), QDate(2024, 7, 1), QDate(2025, 1, 15)};

// Times across the whole day, from 00:00:00 to 23:59:59, at steps of seconds that
// differ from step to step.
QList<QTime> TimesOfTheDay() {
    QList<QTime> times;
    for (int second = 0; second < 24 * 3600; second += 599)
        times.append(QTime(0, 0).addSecs(second));
    times.append(QTime(23, 59, 59));
    return times;
}

// The times of times that a picker made in the current zone does not show as they are,
// on any of PickerDates, as "set -> shown" texts.
QStringList Misshown(const QList<QTime>& times) {
    QStringList misshown;
    ui::TimePicker picker;
    for (const QDate date : PickerDates) {
        for (const QTime time : times) {
            picker.SetWallClock(QDateTime(date, time));
            if (picker.date() != date || picker.time() != time)
                misshown.append(QStringLiteral("%1 %2 -> %3 %4")
                                    .arg(date.toString(Qt::ISODate), time.toString(Qt::ISODate),
                                         picker.date().toString(Qt::ISODate),
                                         picker.time().toString(Qt::ISODate)));
        }
    }
    return misshown;
}

} // namespace

class TestTimePicker : public QObject {
    Q_OBJECT
private slots:
    void formatLosesOnlyTheTimeZone_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "HH:mm:ss t"
                           << "HH:mm:ss";
        QTest::newRow("en_US") << "h:mm:ss AP t"
                               << "h:mm:ss AP";
        QTest::newRow("zone first") << "t HH:mm:ss"
                                    << "HH:mm:ss";
        QTest::newRow("quoted t stays") << "H 'h' mm 'min' ss 's' t"
                                        << "H 'h' mm 'min' ss 's'";
        QTest::newRow("no zone") << "HH.mm.ss"
                                 << "HH.mm.ss";
    }
    void formatLosesOnlyTheTimeZone() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(ui::TimePicker::WithoutTimeZone(format), expected);
    }

    // The picker shows wall-clock times of other places: each shows as it is, whatever
    // the computer's own zone.
    void showsEveryTimeOfDayInEveryComputerZone_data() { AddComputerZoneRows(); }
    void showsEveryTimeOfDayInEveryComputerZone() {
        QFETCH(QByteArray, zone);
        UseComputerZone(zone);
        const QStringList misshown = Misshown(TimesOfTheDay());
        QVERIFY2(misshown.isEmpty(), qPrintable(misshown.mid(0, 5).join("; ")));
    }

    void showsTheEdgesOfTheDayInEveryZoneOfTheSystem() {
        const QList<QByteArray> zones = SystemZones();
        QVERIFY2(zones.size() > 300, "the system's zone1970.tab lists too few zones");
        QStringList failing;
        for (const QByteArray& zone : zones) {
            UseComputerZone(zone);
            if (!Misshown({QTime(0, 0), QTime(12, 0), QTime(23, 59, 59)}).isEmpty())
                failing.append(QString::fromUtf8(zone));
        }
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(", ")));
    }
};

QTEST_MAIN(TestTimePicker)
#include "tst_timepicker.moc"
