// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutomationDate.h"

#include <QTest>

#include <cmath>
#include <limits>

using platform::CalendarTime;

// Lets CalendarTime serve as a QTest data column and be read back by QFETCH; the _data slots below
// need it.
Q_DECLARE_METATYPE(CalendarTime)

class TestAutomationDate : public QObject {
    Q_OBJECT
private slots:
    void convertsBothWays_data() {
        QTest::addColumn<CalendarTime>("time");
        QTest::addColumn<double>("days");
        // Day zero is the origin: 1899-12-30 at midnight converts to exactly 0.0, and whole days
        // count from it.
        QTest::newRow("day zero") << CalendarTime{1899, 12, 30, 0, 0, 0} << 0.0;
        QTest::newRow("day zero 14:00") << CalendarTime{1899, 12, 30, 14, 0, 0} << 14.0 / 24;
        QTest::newRow("day zero 23:59:59")
            << CalendarTime{1899, 12, 30, 23, 59, 59} << 86399.0 / 86400;
        // The whole part counts days and the fraction is the time of day, so one day past day zero
        // plus 6/24 of a day gives 1.25.
        QTest::newRow("next day 06:00") << CalendarTime{1899, 12, 31, 6, 0, 0} << 1.25;
        // Before day zero the day counts back, the time of day forwards.
        QTest::newRow("day before 06:00") << CalendarTime{1899, 12, 29, 6, 0, 0} << -1.25;
        QTest::newRow("1900") << CalendarTime{1900, 1, 1, 0, 0, 0} << 2.0;
        QTest::newRow("2000") << CalendarTime{2000, 1, 1, 0, 0, 0} << 36526.0;
        QTest::newRow("leap day noon") << CalendarTime{2024, 2, 29, 12, 0, 0} << 45351.5;
        // These rows pin both ends of the range, year 100 and year 9999; the last second is
        // 2958465 whole days plus 86399/86400.
        QTest::newRow("first year") << CalendarTime{100, 1, 1, 0, 0, 0} << -657434.0;
        QTest::newRow("last second")
            << CalendarTime{9999, 12, 31, 23, 59, 59} << 2958465 + 86399.0 / 86400;
    }
    void convertsBothWays() {
        QFETCH(CalendarTime, time);
        QFETCH(double, days);
        // Each row must convert to its double and back to the same fields; QCOMPARE on doubles
        // allows only a tiny relative difference.
        const std::optional<double> converted = platform::ToAutomationDate(time);
        QVERIFY(converted);
        QCOMPARE(*converted, days);
        QCOMPARE(platform::FromAutomationDate(days), std::optional<CalendarTime>(time));
    }

    void refusesTimesOffTheCalendar_data() {
        QTest::addColumn<CalendarTime>("time");
        // Each row has a field or a year out of range, and every one must give nullopt instead of
        // being carried into a neighbouring date.
        QTest::newRow("29 February 2023") << CalendarTime{2023, 2, 29, 0, 0, 0};
        QTest::newRow("31 April") << CalendarTime{2024, 4, 31, 0, 0, 0};
        QTest::newRow("month 13") << CalendarTime{2024, 13, 1, 0, 0, 0};
        QTest::newRow("day 0") << CalendarTime{2024, 1, 0, 0, 0, 0};
        QTest::newRow("hour 24") << CalendarTime{2024, 1, 1, 24, 0, 0};
        QTest::newRow("minute 60") << CalendarTime{2024, 1, 1, 0, 60, 0};
        QTest::newRow("second -1") << CalendarTime{2024, 1, 1, 0, 0, -1};
        QTest::newRow("year 99") << CalendarTime{99, 12, 31, 0, 0, 0};
        QTest::newRow("year 10000") << CalendarTime{10000, 1, 1, 0, 0, 0};
        QTest::newRow("year far out") << CalendarTime{70000, 1, 1, 0, 0, 0};
    }
    void refusesTimesOffTheCalendar() {
        QFETCH(CalendarTime, time);
        QCOMPARE(platform::ToAutomationDate(time), std::nullopt);
    }

    void readsDayCountsToTheSecond_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<CalendarTime>("time"); // year 0: none
        // 0.9999999999 days is 86399.99999 seconds, which rounds to 86400, so the reading carries
        // into midnight of the next day instead of stopping at 23:59:59.
        QTest::newRow("just before midnight rounds up")
            << 0.9999999999 << CalendarTime{1899, 12, 31, 0, 0, 0};
        // The sign belongs to the day part: -0.25 has day -0, which is day zero, and its fraction
        // of 0.25 reads forwards as 06:00.
        QTest::newRow("between -1 and 0 is day zero")
            << -0.25 << CalendarTime{1899, 12, 30, 6, 0, 0};
        // One day past the last day above is 10000-01-01, and one day before year 100 is in year
        // 99, so both fall outside the range.
        QTest::newRow("after 9999") << 2958466.0 << CalendarTime{};
        QTest::newRow("before 100") << -657435.0 << CalendarTime{};
        QTest::newRow("huge") << 1e300 << CalendarTime{};
        // Values that are not finite have no day, so they must give nullopt as well.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << CalendarTime{};
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << CalendarTime{};
    }
    void readsDayCountsToTheSecond() {
        QFETCH(double, days);
        QFETCH(CalendarTime, time);
        const std::optional<CalendarTime> expected =
            time.Year == 0 ? std::nullopt : std::optional<CalendarTime>(time);
        QCOMPARE(platform::FromAutomationDate(days), expected);
    }
};

QTEST_APPLESS_MAIN(TestAutomationDate)
#include "tst_automationdate.moc"
