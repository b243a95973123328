// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/ComputeCapitalTime.h"

#include <QTest>

// Runs the capital-time computation with no window, one data row at a time, comparing both the
// time of day it gives back and the summer flag it keeps.
class TestComputeCapitalTime : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a UTC time of day, a month, the capital's whole-hour offset, its summer flag
    // and its extra minutes, with the time and the flag expected back. The rows keep the summer
    // hour from May through October only, and check that the sum wraps into 0 to 23.
    void capitalTimeOfDay_data() {
        QTest::addColumn<QTime>("utc");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("utcHours");
        QTest::addColumn<int>("dstFlag");
        QTest::addColumn<int>("extraMinutes");
        QTest::addColumn<QTime>("capital");
        QTest::addColumn<int>("keptDstFlag");
        // One UTC time serves every month row, so only the month decides: with offset 1, 12:34:56
        // gives 13:34:56, or 14:34:56 when the summer hour counts.
        const QTime noon(12, 34, 56);
        QTest::newRow("summer hour in July") << noon << 7 << 1 << 1 << 0 << QTime(14, 34, 56) << 1;
        QTest::newRow("no summer hour in January")
            << noon << 1 << 1 << 1 << 0 << QTime(13, 34, 56) << 0;
        QTest::newRow("April clears") << noon << 4 << 1 << 1 << 0 << QTime(13, 34, 56) << 0;
        QTest::newRow("May keeps") << noon << 5 << 1 << 1 << 0 << QTime(14, 34, 56) << 1;
        QTest::newRow("October keeps") << noon << 10 << 1 << 1 << 0 << QTime(14, 34, 56) << 1;
        QTest::newRow("November clears") << noon << 11 << 1 << 1 << 0 << QTime(13, 34, 56) << 0;
        QTest::newRow("December clears") << noon << 12 << 1 << 1 << 0 << QTime(13, 34, 56) << 0;
        QTest::newRow("no flag stays none in July")
            << noon << 7 << 1 << 0 << 0 << QTime(13, 34, 56) << 0;
        // 3:10 minus 5 hours is -1:50, which wraps to 22:10.
        QTest::newRow("wrap below 0")
            << QTime(3, 10, 0) << 1 << -5 << 0 << 0 << QTime(22, 10, 0) << 0;
        QTest::newRow("wrap above 23")
            << QTime(23, 20, 5) << 1 << 1 << 0 << 0 << QTime(0, 20, 5) << 0;
        QTest::newRow("exactly midnight")
            << QTime(3, 0, 0) << 1 << -3 << 0 << 0 << QTime(0, 0, 0) << 0;
        // 18:45:10 plus 5 hours 30 minutes reaches 24:15:10. The carried hour passes midnight and
        // wraps to 0:15:10.
        QTest::newRow("minute carry passes midnight")
            << QTime(18, 45, 10) << 1 << 5 << 0 << 30 << QTime(0, 15, 10) << 0;
        // 12:20 plus 5 hours, 45 minutes and the July summer hour gives 19:05, with the minutes
        // carrying one hour.
        QTest::newRow("45 minutes and summer hour")
            << QTime(12, 20, 0) << 7 << 5 << 1 << 45 << QTime(19, 5, 0) << 1;
        QTest::newRow("half hour, one second before the carry")
            << QTime(20, 29, 59) << 1 << 4 << 0 << 30 << QTime(0, 59, 59) << 0;
        QTest::newRow("half hour, at the carry")
            << QTime(20, 30, 0) << 1 << 4 << 0 << 30 << QTime(1, 0, 0) << 0;
        QTest::newRow("lowest offset")
            << QTime(5, 0, 0) << 1 << -11 << 0 << 0 << QTime(18, 0, 0) << 0;
        // 23:59:59 plus 14 hours and the summer hour is 38:59:59, which wraps once to 14:59:59.
        QTest::newRow("no local time, highest sum")
            << QTime(23, 59, 59) << 7 << 14 << 1 << 0 << QTime(14, 59, 59) << 1;
    }
    void capitalTimeOfDay() {
        QFETCH(QTime, utc);
        QFETCH(int, month);
        QFETCH(int, utcHours);
        QFETCH(int, dstFlag);
        QFETCH(int, extraMinutes);
        QFETCH(QTime, capital);
        QFETCH(int, keptDstFlag);
        // The UTC time goes in as a separate hour, minute and second.
        const CapitalTimeOfDay result = ComputeCapitalTime(utc.hour(), utc.minute(), utc.second(),
                                                           month, utcHours, dstFlag, extraMinutes);
        QCOMPARE(QTime(result.Hour, result.Minute, result.Second), capital);
        QCOMPARE(result.DstFlag, keptDstFlag);
    }
};

// No widget is made, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestComputeCapitalTime)
#include "tst_computecapitaltime.moc"
