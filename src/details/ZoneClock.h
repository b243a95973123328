// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "details/CapitalClock.h"

#include <QTimeZone>

// A time zone of the system's database: the capital's time by the zone's own rules,
// all year, north and south.
class ZoneClock final : public CapitalClock {
public:
    explicit ZoneClock(QTimeZone zone)
        : m_zone(std::move(zone)) {}

    std::optional<QTime> TimeAt(const QDateTime& now) override;
    bool ShowsTime() const override { return true; }

private:
    QTimeZone m_zone;
};
