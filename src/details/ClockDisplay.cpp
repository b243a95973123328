// SPDX-License-Identifier: GPL-3.0-or-later
// CountryWindow's clock: the capital's time of day on the picker, every half second.
#include "details/CountryWindow.h"

#include "details/CapitalClock.h"
#include "platform/AutomationDate.h"
#include "ui/TimePicker.h"

#include <QLabel>

namespace {

// The picker shows only the time of day; its date is day zero of automation dates.
constexpr int DayZeroYear = 1899;
constexpr int DayZeroMonth = 12;
constexpr int DayZeroDay = 30;

} // namespace

std::time_t CountryWindow::CurrentTime() const {
    return std::time(nullptr);
}

void CountryWindow::OnClockTick() {
    // A clock that cannot be read leaves the picker as it is.
    const std::optional<CapitalTimeOfDay> capital = m_clock->TimeAt(CurrentTime());
    if (!capital)
        return;
    if (!m_clock->ShowsTime()) {
        m_timePicker->hide();
        m_clockLabel->hide();
    }
    ShowCapitalTime(*capital);
}

void CountryWindow::ShowCapitalTime(const CapitalTimeOfDay& capital) {
    m_timePicker->SetTime(platform::CalendarTime{DayZeroYear, DayZeroMonth, DayZeroDay,
                                                 capital.Hour, capital.Minute, capital.Second});
}
