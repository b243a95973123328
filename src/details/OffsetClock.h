// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "details/CapitalClock.h"

#include <cstdint>

// A fixed offset from UTC, with a summer hour from May to October of the computer's own
// calendar. Once a reading falls outside those months the summer hour stays off for
// the clock's life.
class OffsetClock final : public CapitalClock {
public:
    OffsetClock(std::int32_t utcHours, std::int32_t dstFlag, std::int32_t extraMinutes)
        : m_utcHours(utcHours)
        , m_dstFlag(dstFlag)
        , m_extraMinutes(extraMinutes) {}

    std::optional<QTime> TimeAt(const QDateTime& now) override;
    bool ShowsTime() const override { return m_utcHours != NoLocalTime; }

private:
    std::int32_t m_utcHours;
    std::int32_t m_dstFlag;
    std::int32_t m_extraMinutes;
};
