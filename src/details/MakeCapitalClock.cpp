// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CapitalClock.h"
#include "details/OffsetClock.h"
#include "details/ZoneClock.h"

std::unique_ptr<CapitalClock> MakeCapitalClock(const ClockRule& rule) {
    for (std::string_view name : {rule.Zone, rule.FallbackZone}) {
        if (name.empty())
            continue;
        QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        if (zone.isValid())
            return std::make_unique<ZoneClock>(std::move(zone));
    }
    // A row whose zone the system lacks keeps its standard offset all year: no summer
    // hour is better than one in the wrong months.
    const std::int32_t dstFlag = rule.Zone.empty() ? rule.DstFlag : 0;
    return std::make_unique<OffsetClock>(rule.UtcHours, dstFlag, rule.ExtraMinutes);
}
