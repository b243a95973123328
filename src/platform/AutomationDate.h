// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace platform {

// A calendar date and time of day, to the second.
struct CalendarTime {
    int Year = 0;
    int Month = 0; // 1 to 12
    int Day = 0;   // 1 to 31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const CalendarTime&) const = default;
};

// A date and time in the automation form: days since 30 December 1899, 00:00, the
// fraction being the time of day, and whether the value holds a date at all.
struct AutomationDate {
    double Days = 0;
    bool Valid = true;
};

// The automation-date day count of a calendar time from the years 100 to 9999, or
// none for a time outside them or not on the calendar (31 April, 24:00).
std::optional<double> ToAutomationDate(const CalendarTime& time);

// The calendar time of an automation-date day count, rounded to the second, or none
// outside the years 100 to 9999.
std::optional<CalendarTime> FromAutomationDate(double days);

} // namespace platform
