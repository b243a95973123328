// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ClockRule.h"

#include <QDateTime>
#include <QTime>

#include <memory>
#include <optional>

// The clock of one capital, as a country window keeps it while it is open.
class CapitalClock {
public:
    virtual ~CapitalClock() = default;

    // The capital's time of day, to the second, at now; none where the computer's clock
    // cannot be read.
    virtual std::optional<QTime> TimeAt(const QDateTime& now) = 0;
    // Whether the capital has a time to show at all.
    virtual bool ShowsTime() const = 0;
};

// The clock that rule asks for: its zone's, where the system knows the zone or the zone
// standing for it; else its fixed offset, the standard one all year where the system
// lacks the row's zone.
std::unique_ptr<CapitalClock> MakeCapitalClock(const ClockRule& rule);
