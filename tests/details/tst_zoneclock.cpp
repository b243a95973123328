// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of a row with a time zone: the capital's time by the zone's own rules, all
// year, north and south, whatever the computer's own time zone. Each case runs under
// several computer time zones (TZ).
#include "support/ComputerZones.h"
#include "support/CountryWindowDriver.h"

#include <cstdlib>

namespace {

struct ClockCase {
    const char* name;
    const char* zone; // "" for a row without one
    std::int32_t utcHours, dstFlag, extraMinutes;
    QDateTime now;
    QTime shown; // invalid: no clock
};

const ClockCase Cases[] = {
    {"Paris, January", "Europe/Paris", 1, 1, 0, UtcTime(2025, 1, 15, 12, 0, 0), QTime(13, 0)},
    {"Paris, July", "Europe/Paris", 1, 1, 0, UtcTime(2025, 7, 15, 12, 0, 0), QTime(14, 0)},
    {"Paris, last second of winter time", "Europe/Paris", 1, 1, 0, UtcTime(2025, 3, 30, 0, 59, 59),
     QTime(1, 59, 59)},
    {"Paris, first second of summer time", "Europe/Paris", 1, 1, 0, UtcTime(2025, 3, 30, 1, 0, 0),
     QTime(3, 0)},
    {"Sydney, January: its summer", "Australia/Sydney", 10, 1, 0, UtcTime(2025, 1, 15, 12, 0, 0),
     QTime(23, 0)},
    {"Sydney, July: its winter", "Australia/Sydney", 10, 1, 0, UtcTime(2025, 7, 15, 12, 0, 0),
     QTime(22, 0)},
    {"Sydney, last second of summer time", "Australia/Sydney", 10, 1, 0,
     UtcTime(2025, 4, 5, 15, 59, 59), QTime(2, 59, 59)},
    {"Sydney, first second of winter time", "Australia/Sydney", 10, 1, 0,
     UtcTime(2025, 4, 5, 16, 0, 0), QTime(2, 0)},
    {"Santiago, January: its summer", "America/Santiago", -4, 1, 0, UtcTime(2025, 1, 15, 12, 0, 0),
     QTime(9, 0)},
    {"Santiago, July: its winter", "America/Santiago", -4, 1, 0, UtcTime(2025, 7, 15, 12, 0, 0),
     QTime(8, 0)},
    {"New Delhi, half an hour", "Asia/Kolkata", 5, 0, 30, UtcTime(2025, 1, 15, 20, 45, 10),
     QTime(2, 15, 10)},
    {"Kathmandu, 45 minutes", "Asia/Kathmandu", 5, 0, 45, UtcTime(2025, 7, 15, 12, 20, 0),
     QTime(18, 5)},
    {"fixed offset without a zone", "", -5, 0, 0, UtcTime(2025, 7, 15, 3, 10, 0), QTime(22, 10)},
    // Standard time all year rather than a summer hour in the wrong months.
    {"zone unknown to the system", "Nowhere/Atlantis", 10, 1, 0, UtcTime(2025, 7, 15, 12, 0, 0),
     QTime(22, 0)},
    {"no clock", "", 14, 0, 0, UtcTime(2025, 7, 15, 12, 0, 0), QTime()},
};

// The clock of a row with that zone ("" for none) and record's offset.
ClockRule ZoneRule(std::string_view zone, const CountryRecord& record) {
    return {zone, {}, record.UtcHours, record.DstFlag, record.ExtraMinutes};
}

// A country window whose clock stands still at an instant of its own.
class FixedInstantResult : public CountryWindow {
public:
    FixedInstantResult(const CountryRecord& record, std::string_view zone, QDateTime now)
        : CountryWindow(record, ZoneRule(zone, record))
        , m_now(std::move(now)) {}

protected:
    QDateTime CurrentTime() const override { return m_now; }

private:
    QDateTime m_now;
};

} // namespace

class TestZoneClock : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { UseComputerZone("UTC"); }

    // Every case at once, each in a window of its own, under one computer time zone.
    void capitalTime_data() { AddComputerZoneRows(); }
    void capitalTime() {
        QFETCH(QByteArray, zone);
        UseComputerZone(zone);
        std::vector<std::unique_ptr<FixedInstantResult>> windows;
        for (const ClockCase& clock : Cases) {
            CountryRecord record = ShortRecord();
            record.UtcHours = clock.utcHours;
            record.DstFlag = clock.dstFlag;
            record.ExtraMinutes = clock.extraMinutes;
            windows.push_back(OpenCountryWindow<FixedInstantResult>(
                record, std::string_view(clock.zone), clock.now));
            QVERIFY2(windows.back(), clock.name);
        }
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const ClockCase& clock = Cases[i];
            const CountryWindow& dlg = *windows[i];
            if (clock.shown.isValid()) {
                QTRY_VERIFY2(
                    ShownTime(dlg) == clock.shown,
                    qPrintable(QString("%1: %2").arg(clock.name, ShownTime(dlg).toString())));
                QVERIFY2(Picker(dlg)->isVisible(), clock.name);
                QVERIFY2(Find(dlg, "clockLabel")->isVisible(), clock.name);
            } else {
                QTRY_VERIFY2(Picker(dlg)->isHidden(), clock.name);
                QVERIFY2(Find(dlg, "clockLabel")->isHidden(), clock.name);
            }
        }
    }

    // A window open across a change of the capital's clocks follows it at once.
    void windowOpenAcrossTheChangeFollowsIt() {
        StoppedClockWindow::Now = UtcTime(2025, 10, 26, 0, 59, 58);
        const auto dlg = OpenCountryWindow<StoppedClockWindow>(
            ShortRecord(), ZoneRule("Europe/Paris", ShortRecord()));
        QVERIFY(dlg);
        QTRY_COMPARE(ShownTime(*dlg), QTime(2, 59, 58));
        StoppedClockWindow::Now = UtcTime(2025, 10, 26, 1, 0, 0);
        QTRY_COMPARE(ShownTime(*dlg), QTime(2, 0, 0));
    }
};

QTEST_MAIN(TestZoneClock)
#include "tst_zoneclock.moc"
