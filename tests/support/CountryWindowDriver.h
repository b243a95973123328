// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"
#include "details/CountryWindow.h"
#include "res/ControlIds.h"
#include "ui/TimePicker.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>

#include <ctime>
#include <memory>
#include <string>
#include <utility>

// A record with every text set to a short value of its own and no picture files.
inline CountryRecord ShortRecord() {
    CountryRecord record;
    for (const CountryWindow::FactRow& row : CountryWindow::FactRows)
        record.*row.Field = "Value " + std::to_string(row.ValueBoxId);
    record.Name = "Testland";
    record.UtcHours = 1;
    return record;
}

// A country window of type W, made from record and more (a clock rule), initialised and
// shown, its pictures loaded: as a user finds it.
template <class W = CountryWindow, class... More>
std::unique_ptr<W> OpenCountryWindow(const CountryRecord& record, More&&... more) {
    auto dlg = std::make_unique<W>(record, std::forward<More>(more)...);
    dlg->Create();
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()) ||
        !QTest::qWaitFor([&] { return !dlg->ArePicturesPending(); }))
        return nullptr;
    return dlg;
}

// A country window whose clock reads Now, which the test sets before the window opens,
// so that its first tick reads it too.
class StoppedClockWindow : public CountryWindow {
public:
    using CountryWindow::CountryWindow;
    static inline std::time_t Now = 0;

    // The clock's tick, at once rather than at the next half second.
    void Tick() { OnClockTick(); }

protected:
    std::time_t CurrentTime() const override { return Now; }
};

// A moment in UTC, in seconds since 1970.
inline std::time_t UtcTime(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC)
        .toSecsSinceEpoch();
}

inline QLabel* Label(const CountryWindow& dlg, int id) {
    return dlg.Control<QLabel>(id);
}

inline ui::TimePicker* Picker(const CountryWindow& dlg) {
    return dlg.Control<ui::TimePicker>(res::result::TimePickerId);
}

// The time that the capital's clock shows.
inline QTime ShownTime(const CountryWindow& dlg) {
    return Picker(dlg)->time();
}
