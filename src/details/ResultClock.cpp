// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"

#include "details/CapitalClock.h"
#include "ui/TimePicker.h"

namespace {

// The picker shows only the time of day; its date is day zero of automation dates.
constexpr int DayZeroYear = 1899;
constexpr int DayZeroMonth = 12;
constexpr int DayZeroDay = 30;

platform::AutomationDate ToAutomationDate(const platform::CalendarTime& time) {
    const std::optional<double> days = platform::ToAutomationDate(time);
    return {days.value_or(0), days.has_value()};
}

} // namespace

platform::AutomationDate CountryWindow::LocalDateTime(std::time_t now) {
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {0, false};
    return ToAutomationDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec});
}

std::time_t CountryWindow::CurrentTime() const {
    return std::time(nullptr);
}

void CountryWindow::OnClockTick() {
    // A clock that cannot be read leaves the picker as it is.
    const std::optional<CapitalTimeOfDay> capital = Clock->TimeAt(CurrentTime());
    if (!capital)
        return;
    if (!Clock->ShowsTime()) {
        TimePicker->hide();
        GetDlgItem(res::result::ClockLabelId)->hide();
    }
    ShowCapitalTime(*capital);
}

void CountryWindow::ShowCapitalTime(const CapitalTimeOfDay& capital) {
    UpdateData(true);
    CapitalTime = ToAutomationDate(
        {DayZeroYear, DayZeroMonth, DayZeroDay, capital.Hour, capital.Minute, capital.Second});
    UpdateData(false);
}
