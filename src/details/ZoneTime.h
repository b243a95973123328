// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "details/ComputeCapitalTime.h"

#include <ctime>

class QTimeZone;

// The time of day at now (seconds since 1970) in zone, by the zone's own rules, north
// or south.
CapitalTimeOfDay TimeOfDayInZone(std::time_t now, const QTimeZone& zone);
