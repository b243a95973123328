// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ComputerZones.h"
#include "support/CountryWindowDriver.h"

#include <QDateTime>

#include <cstdlib>
#include <ctime>

namespace {} // namespace

class TestCapitalClock : public QObject {
    Q_OBJECT
private slots:
    // The computer's local calendar decides the summer months; it is UTC's unless a test
    // names another zone.
    void initTestCase() { UseComputerZone("UTC"); }
    void cleanup() { UseComputerZone("UTC"); }

    // The capital's time is the wall-clock time of another place: it shows as it is,
    // whatever the computer's own zone, from the computer's local time that the picker
    // shows first to every tick.
    void showsTheTimeInEveryComputerZone_data() { AddComputerZoneRows(); }
    void showsTheTimeInEveryComputerZone() {
        QFETCH(QByteArray, zone);
        UseComputerZone(zone);
        CountryRecord record = ShortRecord();
        record.UtcHours = 0;
        StoppedClockWindow::Now = UtcTime(2024, 1, 15, 0, 0, 0);
        const auto dlg = OpenCountryWindow<StoppedClockWindow>(record);
        QVERIFY(dlg);
        const QDateTime shown(Picker(*dlg)->date(), ShownTime(*dlg));
        QVERIFY2(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2,
                 qPrintable(shown.toString(Qt::ISODate)));
        for (const QTime time : {QTime(0, 0), QTime(0, 0, 30), QTime(5, 30), QTime(12, 34, 56),
                                 QTime(18, 29, 59), QTime(23, 59, 59)}) {
            StoppedClockWindow::Now =
                UtcTime(2024, 1, 15, time.hour(), time.minute(), time.second());
            dlg->Tick();
            QCOMPARE(ShownTime(*dlg), time);
        }
    }

    void pickerFollowsTheCapitalsTime() {
        CountryRecord record = ShortRecord();
        record.UtcHours = 5;
        record.ExtraMinutes = 30;
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        const ui::TimePicker* picker = Picker(*dlg);
        QVERIFY(picker->displayFormat().contains(QLatin1String("ss")));
        QVERIFY(picker->alignment() & Qt::AlignRight);
        QCOMPARE(picker->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        QVERIFY(!picker->calendarPopup());
        const auto capitalNow = [] {
            const QTime time = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 30 * 60).time();
            return QTime(time.hour(), time.minute(), time.second());
        };
        QTRY_COMPARE(ShownTime(*dlg), capitalNow());
        // A time typed or spun in by the user lasts until the next tick.
        Picker(*dlg)->setTime(capitalNow().addSecs(-3 * 3600));
        QTRY_COMPARE(ShownTime(*dlg), capitalNow());
    }

    // Until the first tick the picker shows the computer's own time; from then on a
    // row without a time shows none.
    void rowWithoutATimeHidesTheClock() {
        CountryRecord record = ShortRecord();
        record.UtcHours = 14;
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QVERIFY(Picker(*dlg)->isVisible());
        QVERIFY(Find(*dlg, "clockLabel")->isVisible());
        const QDateTime shown(Picker(*dlg)->date(), ShownTime(*dlg));
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
        QTRY_VERIFY(Picker(*dlg)->isHidden());
        QVERIFY(Find(*dlg, "clockLabel")->isHidden());
    }

    // A summer hour cleared outside May to October stays cleared while the window is
    // open; a window opened in May adds it.
    void summerHourFromAprilIntoMay() {
        CountryRecord record = ShortRecord();
        record.UtcHours = 1;
        record.DstFlag = 1;
        StoppedClockWindow::Now = UtcTime(2024, 4, 30, 23, 59, 59);
        const auto april = OpenCountryWindow<StoppedClockWindow>(record);
        QVERIFY(april);
        QTRY_COMPARE(ShownTime(*april), QTime(0, 59, 59));
        StoppedClockWindow::Now = UtcTime(2024, 5, 1, 0, 0, 1);
        QTRY_COMPARE(ShownTime(*april), QTime(1, 0, 1));

        const auto may = OpenCountryWindow<StoppedClockWindow>(record);
        QVERIFY(may);
        QTRY_COMPARE(ShownTime(*may), QTime(2, 0, 1));
    }
};

QTEST_MAIN(TestCapitalClock)
#include "tst_capitalclock.moc"
