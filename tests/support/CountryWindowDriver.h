// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"
#include "details/CountryWindow.h"
#include "support/FormControls.h"
#include "ui/SelectableText.h"
#include "ui/TimePicker.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <utility>

// A fact row of the country window: the field that it shows, and the stem of its
// controls' names in the form ("capital": capitalLabel, capitalMore, capitalValue).
struct FactRowNames {
    std::string CountryRecord::*Field;
    const char* Stem;
};

// The rows in the window's order.
inline constexpr std::array<FactRowNames, 15> FactRowsShown = {{
    {&CountryRecord::Name, "name"},
    {&CountryRecord::Capital, "capital"},
    {&CountryRecord::Population, "population"},
    {&CountryRecord::Area, "area"},
    {&CountryRecord::Location, "location"},
    {&CountryRecord::Coordinates, "coordinates"},
    {&CountryRecord::Nationality, "nationality"},
    {&CountryRecord::EthnicGroups, "ethnicGroups"},
    {&CountryRecord::Religions, "religions"},
    {&CountryRecord::Languages, "languages"},
    {&CountryRecord::Independence, "independence"},
    {&CountryRecord::Currency, "currency"},
    {&CountryRecord::CallingCode, "callingCode"},
    {&CountryRecord::InternetCode, "internetCode"},
    {&CountryRecord::InternetUsers, "internetUsers"},
}};

inline QLabel* RowLabel(const CountryWindow& dlg, const FactRowNames& row) {
    return Find<QLabel>(dlg, QLatin1String(row.Stem) + QLatin1String("Label"));
}

inline QPushButton* MoreButton(const CountryWindow& dlg, const FactRowNames& row) {
    return Find<QPushButton>(dlg, QLatin1String(row.Stem) + QLatin1String("More"));
}

inline ui::SelectableText* ValueBox(const CountryWindow& dlg, const FactRowNames& row) {
    return Find<ui::SelectableText>(dlg, QLatin1String(row.Stem) + QLatin1String("Value"));
}

// The row that shows field.
inline const FactRowNames& RowOf(std::string CountryRecord::*field) {
    for (const FactRowNames& row : FactRowsShown) {
        if (row.Field == field)
            return row;
    }
    return FactRowsShown.front();
}

inline ui::SelectableText* DetailBoxOf(const CountryWindow& dlg) {
    return Find<ui::SelectableText>(dlg, QStringLiteral("detailBox"));
}

// A record with every text set to a short value of its own and no picture files.
inline CountryRecord ShortRecord() {
    CountryRecord record;
    for (const FactRowNames& row : FactRowsShown)
        record.*row.Field = std::string("Value ") + row.Stem;
    record.Name = "Testland";
    record.UtcHours = 1;
    return record;
}

// A country window of type W, made from record and more (a clock rule), shown, its
// pictures loaded: as a user finds it.
template <class W = CountryWindow, class... More>
std::unique_ptr<W> OpenCountryWindow(const CountryRecord& record, More&&... more) {
    auto dlg = std::make_unique<W>(record, std::forward<More>(more)...);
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
    static inline QDateTime Now;

    // The clock's tick, at once rather than at the next half second.
    void Tick() { OnClockTick(); }

protected:
    QDateTime CurrentTime() const override { return Now; }
};

// A moment in UTC.
inline QDateTime UtcTime(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

inline ui::TimePicker* Picker(const CountryWindow& dlg) {
    return Find<ui::TimePicker>(dlg, QStringLiteral("timePicker"));
}

// The time that the capital's clock shows.
inline QTime ShownTime(const CountryWindow& dlg) {
    return Picker(dlg)->time();
}
