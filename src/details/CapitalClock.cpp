// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CResult.h"

#include "details/ComputeCapitalTime.h"
#include "details/ZoneTime.h"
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

CResult::CResult(const CountryRecord& record, std::string_view timeZone, QWidget* parent)
    : CResult(record, parent) {
    if (timeZone.empty())
        return;
    CapitalZone = QTimeZone(QByteArray(timeZone.data(), static_cast<qsizetype>(timeZone.size())));
    // A zone that the system's time zone database lacks leaves the row's standard offset,
    // all year: no summer hour is better than one in the wrong months.
    if (!CapitalZone.isValid())
        Record.DstFlag = 0;
}

platform::AutomationDate CResult::LocalDateTime(std::time_t now) {
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {0, false};
    return ToAutomationDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec});
}

std::time_t CResult::CurrentTime() const {
    return std::time(nullptr);
}

void CResult::OnClockTick() {
    if (CapitalZone.isValid()) {
        ShowCapitalTime(TimeOfDayInZone(CurrentTime(), CapitalZone));
        return;
    }
    const std::time_t now = CurrentTime();
    std::tm utc{};
    std::tm local{};
    // A clock that cannot be read leaves the picker as it is.
    if (gmtime_r(&now, &utc) == nullptr)
        return;
    const std::time_t again = CurrentTime();
    if (localtime_r(&again, &local) == nullptr)
        return;
    const CapitalTimeOfDay capital =
        ComputeCapitalTime(utc.tm_hour, utc.tm_min, utc.tm_sec, local.tm_mon + 1, Record.UtcHours,
                           Record.DstFlag, Record.ExtraMinutes);
    Record.DstFlag = capital.DstFlag;
    if (Record.UtcHours == NoLocalTime) {
        TimePicker->hide();
        GetDlgItem(res::result::ClockLabelId)->hide();
    }
    ShowCapitalTime(capital);
}

void CResult::ShowCapitalTime(const CapitalTimeOfDay& capital) {
    UpdateData(true);
    CapitalTime = ToAutomationDate(
        {DayZeroYear, DayZeroMonth, DayZeroDay, capital.Hour, capital.Minute, capital.Second});
    UpdateData(false);
}
