// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutomationDate.h"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

using namespace std::chrono;

constexpr sys_days DayZero = sys_days{year{1899} / December / 30};
constexpr int SecondsPerDay = 24 * 60 * 60;

bool InRange(const year_month_day& date) {
    return date.ok() && date.year() >= year{100} && date.year() <= year{9999};
}

} // namespace

std::optional<double> ToAutomationDate(const CalendarTime& time) {
    if (time.Year < 100 || time.Year > 9999 || time.Month < 1 || time.Month > 12 || time.Day < 1 ||
        time.Day > 31 || time.Hour < 0 || time.Hour > 23 || time.Minute < 0 || time.Minute > 59 ||
        time.Second < 0 || time.Second > 59)
        return std::nullopt;
    const year_month_day date{year{time.Year}, month{static_cast<unsigned>(time.Month)},
                              day{static_cast<unsigned>(time.Day)}};
    if (!date.ok())
        return std::nullopt;
    const double dayNumber = static_cast<double>((sys_days{date} - DayZero).count());
    const double fraction =
        (time.Hour * 3600 + time.Minute * 60 + time.Second) / static_cast<double>(SecondsPerDay);
    // Before day zero the day counts backwards while the time of day still counts forwards.
    return dayNumber < 0 ? dayNumber - fraction : dayNumber + fraction;
}

std::optional<CalendarTime> FromAutomationDate(double days) {
    // Beyond a few million days there is no year 9999 left; this also keeps the casts
    // below within range.
    if (!std::isfinite(days) || std::fabs(days) > 4e6)
        return std::nullopt;
    const double dayNumber = std::trunc(days);
    long long seconds = std::llround(std::fabs(days - dayNumber) * SecondsPerDay);
    auto calendarDay = DayZero + std::chrono::days{static_cast<long long>(dayNumber)};
    if (seconds == SecondsPerDay) {
        calendarDay += std::chrono::days{1};
        seconds = 0;
    }
    const year_month_day date{calendarDay};
    if (!InRange(date))
        return std::nullopt;
    CalendarTime time;
    time.Year = static_cast<int>(date.year());
    time.Month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.Day = static_cast<int>(static_cast<unsigned>(date.day()));
    time.Hour = static_cast<int>(seconds / 3600);
    time.Minute = static_cast<int>(seconds / 60 % 60);
    time.Second = static_cast<int>(seconds % 60);
    return time;
}

} // namespace platform
