# SPDX-License-Identifier: GPL-3.0-or-later
"""The time zone of a capital, chosen from the system's tzdata, and the Factbook's own
time texts to check it against.

A capital gets its country's own zone from zone.tab, where every country has its own
names (Europe/Oslo), and a fallback from zone1970.tab, which merges the zones of
countries whose clocks have agreed since 1970 (Europe/Berlin for Oslo): a system
without the own name (Debian 13 moves many to tzdata-legacy) still has the merged
one, and it keeps the same time."""
import calendar
import dataclasses
import datetime
import math
import pathlib
import re
import zoneinfo

from edition2025.texts import FactbookError

ZONEINFO = pathlib.Path("/usr/share/zoneinfo")
# Two instants, one in each half of the year, at which the zones are compared with
# the Factbook's texts; mid-month, far from every changeover the texts name.
CHECK_INSTANTS = (
    datetime.datetime(2025, 1, 15, 12, tzinfo=datetime.timezone.utc),
    datetime.datetime(2025, 7, 15, 12, tzinfo=datetime.timezone.utc),
)
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
ORDINALS = {"first": 0, "second": 1, "third": 2, "fourth": 3, "last": -1}
# A fallback keeps its zone's clock over these years, far past the edition: tzdata
# holds each zone's rules for the years to come.
AGREEMENT_YEARS = range(2025, 2031)
CHANGEOVER = re.compile(r"(?:(?P<before>{days}) before the )?(?P<nth>{nths}) (?P<day>{days}) in "
                        r"(?P<month>{months})".format(days="|".join(WEEKDAYS),
                                                      nths="|".join(ORDINALS),
                                                      months="|".join(MONTHS)))


@dataclasses.dataclass(frozen=True)
class Zone:
    name: str
    countries: tuple
    latitude: float
    longitude: float


def iso6709(text):
    """"+4230+00131" or "-0945+14710" or "+422912+0011731" -> (latitude, longitude)."""
    match = re.fullmatch(r"([+-]\d{4,6})([+-]\d{5,7})", text)
    if not match:
        raise ValueError(f"bad coordinates {text!r}")

    def degrees(part, width):
        sign = -1 if part[0] == "-" else 1
        digits = part[1:]
        whole, minutes, seconds = digits[:width], digits[width:width + 2], digits[width + 2:]
        return sign * (int(whole) + int(minutes) / 60 + int(seconds or 0) / 3600)

    return degrees(match[1], 2), degrees(match[2], 3)


def read_zone_table(text):
    """The zones of a zone.tab or zone1970.tab text, in its order."""
    zones = []
    for line in text.splitlines():
        if not line or line.startswith("#"):
            continue
        codes, place, name = line.split("\t")[:3]
        zones.append(Zone(name, tuple(codes.split(",")), *iso6709(place)))
    return zones


def distance(a, b):
    """Central angle between two (latitude, longitude) points, in radians."""
    lat1, lon1, lat2, lon2 = map(math.radians, (*a, *b))
    cos_angle = (math.sin(lat1) * math.sin(lat2)
                 + math.cos(lat1) * math.cos(lat2) * math.cos(lon1 - lon2))
    return math.acos(max(-1.0, min(1.0, cos_angle)))


@dataclasses.dataclass(frozen=True)
class ZoneTables:
    own: list  # zone.tab: each country's own zones
    merged: list  # zone1970.tab: one zone for countries whose clocks agree since 1970


def read_zone_tables(zoneinfo_dir=ZONEINFO):
    return ZoneTables(*(read_zone_table((zoneinfo_dir / name).read_text(encoding="utf-8"))
                        for name in ("zone.tab", "zone1970.tab")))


def nearest(zones, point):
    """The zone whose principal city lies nearest point; the first in the table on a tie."""
    return min(zones, key=lambda zone: distance(point, (zone.latitude, zone.longitude)))


def zone_of_country(zones, iso_alpha2, point):
    """Among the zones of a country, the one nearest point; None without either."""
    own = [zone for zone in zones if iso_alpha2 in zone.countries]
    return nearest(own, point) if own and point else None


def capital_zone(tables, iso_alpha2, point, judged=None):
    """(zone, fallback name) of a capital at point in the country iso_alpha2: the
    country's own zone in zone.tab nearest point, or the judged one of its zones, and
    the zone1970.tab zone that the same rule gives, "" where the zone is one of
    zone1970.tab itself. (None, "") without a zone of the country or without a point."""
    own = [zone for zone in tables.own if iso_alpha2 in zone.countries]
    if judged:
        zone = next((zone for zone in own if zone.name == judged), None)
        if not zone:
            raise FactbookError(f"{iso_alpha2}: the judged zone {judged} is none of its own")
    else:
        zone = nearest(own, point) if own and point else None
    if not zone or any(merged.name == zone.name for merged in tables.merged):
        return zone, ""
    fallback = zone_of_country(tables.merged, iso_alpha2, point)
    if not fallback:
        return zone, ""
    if not same_clock(zone.name, fallback.name):
        raise FactbookError(f"{iso_alpha2}: the fallback {fallback.name} does not keep the "
                            f"time of {zone.name}")
    return zone, fallback.name


def same_clock(first, second, years=AGREEMENT_YEARS):
    """Whether two zones show the same time through years: compared at the start of
    each day, and every quarter of an hour of a day on which either changes."""
    zones = [zoneinfo.ZoneInfo(name) for name in (first, second)]

    def at(instant):
        return [instant.astimezone(zone).utcoffset() for zone in zones]

    day = datetime.datetime(years[0], 1, 1, tzinfo=datetime.timezone.utc)
    end = datetime.datetime(years[-1] + 1, 1, 1, tzinfo=datetime.timezone.utc)
    today = at(day)
    while day < end:
        following = day + datetime.timedelta(days=1)
        tomorrow = at(following)
        instants = [day] if tomorrow == today else [
            day + datetime.timedelta(minutes=15 * quarter) for quarter in range(96)]
        if any(len(set(at(instant))) > 1 for instant in instants):
            return False
        day, today = following, tomorrow
    return True


def offsets(zone_name, instants=CHECK_INSTANTS):
    """The zone's UTC offsets at the instants, in minutes."""
    zone = zoneinfo.ZoneInfo(zone_name)
    return tuple(int(instant.astimezone(zone).utcoffset().total_seconds()) // 60
                 for instant in instants)


def zone_keeping(zones, point, expected):
    """Among all zones, the nearest to point whose offsets are the expected ones."""
    keeping = [zone for zone in zones if offsets(zone.name) == expected]
    return nearest(keeping, point) if keeping and point else None


def factbook_offset(time_difference):
    """Minutes east of UTC of "UTC+5.75 (10.75 hours ahead of ...)", "UTC 0 (...)";
    None where the text gives no offset."""
    match = re.match(r"UTC ?([+-]?\d+(?:\.\d+)?)\b", time_difference or "")
    if not match:
        return None
    return round(float(match[1]) * 60)


def changeover(rule, year):
    """The date of "last Sunday in March", "second Sunday in January" or "Friday before
    the last Sunday in March" in year."""
    match = CHANGEOVER.search(rule)
    if not match:
        raise FactbookError(f"no changeover day in {rule!r}")
    month = MONTHS.index(match["month"]) + 1
    weekday = WEEKDAYS.index(match["day"])
    days = [week[weekday] for week in calendar.monthcalendar(year, month) if week[weekday]]
    day = datetime.date(year, month, days[ORDINALS[match["nth"]]])
    if match["before"]:
        back = (day.weekday() - WEEKDAYS.index(match["before"])) % 7 or 7
        day -= datetime.timedelta(back)
    return day


def in_summer(daylight_saving, date):
    """Whether the Factbook's "+1hr, begins last Sunday in March; ends last Sunday in
    October" puts date in summer time; False where the text names no summer hour."""
    if not daylight_saving or not re.match(r"\+1 ?hr", daylight_saving):
        return False
    begins, _, ends = daylight_saving.partition("ends")
    start, end = changeover(begins, date.year), changeover(ends, date.year)
    return start <= date < end if start < end else (date >= start or date < end)


def factbook_offsets(time_difference, daylight_saving, instants=CHECK_INSTANTS):
    """The offsets that the Factbook's texts give at the instants, or None."""
    standard = factbook_offset(time_difference)
    if standard is None:
        return None
    return tuple(standard + (60 if in_summer(daylight_saving, instant.date()) else 0)
                 for instant in instants)


def table_numbers(offset_minutes):
    """UtcHours and ExtraMinutes of an offset, the minutes never negative: the clock
    adds them to the hour (-3:30 is -4 hours and 30 minutes)."""
    hours, minutes = divmod(offset_minutes, 60)
    return hours, minutes


def tzdata_version(zoneinfo_dir=ZONEINFO):
    try:
        first = (zoneinfo_dir / "tzdata.zi").read_text(encoding="ascii").split("\n", 1)[0]
    except OSError:
        return "(version unknown)"
    match = re.fullmatch(r"# version (\S+)", first)
    return match[1] if match else "(version unknown)"
