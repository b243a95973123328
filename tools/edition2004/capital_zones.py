#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives each row of the 2004 table its capital's IANA time zone, by the rule of the
2025 edition: the own zone (zone.tab) of the row's ISO country nearest the capital,
and a fallback (zone1970.tab) for a system that lacks its name.

Usage: tools/edition2004/capital_zones.py FACTBOOK-2004.jsonl FACTBOOK-SERIES.jsonl

FACTBOOK-2004.jsonl is the 2004 extract (each row's source_code), FACTBOOK-SERIES.jsonl
the Factbook through the years (each entity's FIPS and ISO codes, and the capitals'
coordinates, which the 2004 edition does not give); both are the project's shared
data. Writes:

- the columns TimeZone and FallbackZone of src/data/country-table-2004.jsonl, and
  nothing else of it: zone "" for a row without a capital clock in 2004 (UtcHours 14)
  or without an inhabited place, fallback "" where the zone is one of zone1970.tab
  itself; the program's clock follows the zone, and the fixed 2004 offset serves the
  rows without one;
- tools/edition2004/zone-check.md: the rows whose fixed 2004 offset or summer hour
  disagrees with the zone today: the clocks that the zones mend.

The judgements are in tools/edition2004/judgements.json, and the 2025 edition's
own_zones serve here too. A second run with the same inputs and tzdata changes nothing.
"""
import json
import pathlib
import re
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))  # the zone rule of the 2025 edition
from edition2025 import capitals, zones  # noqa: E402
from edition2025.texts import FactbookError  # noqa: E402

REPO = HERE.parent.parent
TABLE_2004 = REPO / "src" / "data" / "country-table-2004.jsonl"
JUDGEMENTS_2025 = HERE.parent / "edition2025" / "judgements.json"
NO_CLOCK = 14
NO_CAPITAL = ("NA", "none", "no official capital")


def words(text):
    """The words of a name without accents, apostrophes or case: "T'bilisi" and
    "Tbilisi" are one."""
    folded = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return re.findall(r"[a-z]+", folded.lower().replace("'", ""))


def capital_point(capital, years):
    """(latitude, longitude) of the capital as the latest edition of the series that
    names it gives them (the 2004 edition gives none), or None. An edition names it
    where its capital's name holds the first word of the 2004 name ("Kiev (Kyyiv)"
    in "Kyiv (Kiev)"); coordinates with minutes above 59 are passed over."""
    wanted = words(capital)[0]
    for year in sorted(years, reverse=True):
        found = capitals.parts(years[year].get("Capital"))
        place = capitals.COORDINATES.search(found.get("geographic coordinates") or "")
        if (wanted in words(found.get("name") or "") and place
                and int(place[2]) < 60 and int(place[5]) < 60):
            return capitals.coordinates(place[0])
    return None


def inhabited(population):
    return population[:1].isdigit()


def row_zone(row, entity, tables, judgements, own_zones):
    """The row's entry: name, zone, fallback and, where it helps, the reason."""
    entry = {"name": row["Name"], "zone": "", "fallback": ""}
    judged = judgements["rows"].get(row["Name"])
    if judged:
        return {**entry, "zone": judged["zone"], "fallback": judged["fallback"],
                "reason": judged["reason"]}
    if row["UtcHours"] == NO_CLOCK:
        return {**entry, "reason": "no clock in the 2004 table (UtcHours 14)"}
    judged_iso = judgements["iso_codes"].get(row["Name"])
    iso = judged_iso["iso"] if judged_iso else entity["iso_alpha2"]
    reasons = [judged_iso["reason"]] if judged_iso else []
    own = [zone for zone in tables.own if iso in zone.countries]
    if not row["Capital"].startswith(NO_CAPITAL):
        point = capital_point(row["Capital"], entity["years"])
        if point is None and len(own) > 1:
            raise FactbookError(f"row {row['row']} {row['Name']}: no coordinates of "
                                f"{row['Capital']!r} to choose among the zones of {iso}")
    elif inhabited(row["Population"]):
        point = None
        reasons.append("no capital: the zone nearest the coordinates of the entity")
    else:
        return {**entry, "reason": "no capital and no inhabited place"}
    point = point or capitals.coordinates(row["Coordinates"])
    judged_zone = own_zones.get(iso)
    zone, fallback = zones.capital_zone(tables, iso, point, judged_zone and judged_zone["zone"])
    if not zone:
        raise FactbookError(f"row {row['row']} {row['Name']}: tzdata has no zone of {iso}")
    if judged_zone:
        reasons.append(judged_zone["reason"])
    return {**entry, "zone": zone.name, "fallback": fallback,
            **({"reason": "; ".join(reasons)} if reasons else {})}


def build(table, factbook, series, tables, judgements, own_zones):
    """{row number: entry} of every row of the 2004 table, in row order."""
    by_fips = {entity["fips"]: entity for entity in series}
    result = {}
    for row, source in zip(table, factbook, strict=True):
        if source["row"] != row["row"] or source["name"] != row["Name"]:
            raise FactbookError(f"row {row['row']}: the 2004 extract has {source['name']!r}")
        entity = by_fips.get(source["source_code"].upper())
        if entity is None:
            raise FactbookError(f"row {row['row']} {row['Name']}: no entity "
                                f"{source['source_code']!r} in the series")
        result[str(row["row"])] = row_zone(row, entity, tables, judgements, own_zones)
    unused = set(judgements["rows"]) | set(judgements["iso_codes"])
    unused -= {row["Name"] for row in table}
    if unused:
        raise FactbookError(f"judgements for no row: {sorted(unused)}")
    return result


def offsets_2004(row):
    """The 2004 clock's (standard offset in minutes, summer hour)."""
    return row["UtcHours"] * 60 + row["ExtraMinutes"], bool(row["DstFlag"])


def disagreements(table, result):
    """(row, zone, 2004 clock, zone's offsets at the check instants) of each row whose
    2004 standard offset or summer hour is not the zone's today."""
    found = []
    for row in table:
        zone = result[str(row["row"])]["zone"]
        if not zone:
            continue
        observed = zones.offsets(zone)
        standard, summer = offsets_2004(row)
        if (standard, summer) != (min(observed), len(set(observed)) > 1):
            found.append((row, zone, (standard, summer), observed))
    return found


def utc(minutes):
    sign = "-" if minutes < 0 else "+"
    hours, rest = divmod(abs(minutes), 60)
    return f"UTC{sign}{hours}" + (f":{rest:02d}" if rest else "")


def zone_report(table, result, tzdata_version):
    found = disagreements(table, result)
    zoned = sum(bool(entry["zone"]) for entry in result.values())
    instants = " and ".join(instant.strftime("%Y-%m-%d") for instant in zones.CHECK_INSTANTS)
    lines = [
        "# Capital zones of the 2004 edition",
        "",
        "Written by tools/edition2004/capital_zones.py from tzdata "
        f"{tzdata_version}: {zoned} of {len(result)} rows have a zone. Each row's fixed 2004 "
        "clock (UtcHours and ExtraMinutes, and DstFlag: a summer hour from May to October)",
        f"is compared with its zone's offsets at {instants}.",
        "",
        f"## Rows whose 2004 clock disagrees with the zone today ({len(found)})",
        "",
        "| Row | Name | Zone | 2004 | Zone (January, July) |",
        "|---|---|---|---|---|",
    ]
    for row, zone, (standard, summer), observed in found:
        clock = utc(standard) + (", summer hour" if summer else "")
        lines.append(f"| {row['row']} | {row['Name']} | {zone} | {clock} | "
                     f"{', '.join(utc(minutes) for minutes in observed)} |")
    return "\n".join(lines) + "\n"


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines() if line]


def with_zones(table, result):
    """The table with each row's zone and fallback."""
    return [{**row, "TimeZone": result[str(row["row"])]["zone"],
             "FallbackZone": result[str(row["row"])]["fallback"]} for row in table]


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    try:
        table = read_jsonl(TABLE_2004)
        judgements = json.loads((HERE / "judgements.json").read_text(encoding="ascii"))
        own_zones = json.loads(JUDGEMENTS_2025.read_text(encoding="ascii"))["own_zones"]
        tables = zones.read_zone_tables()
        result = build(table, read_jsonl(pathlib.Path(argv[1])),
                       read_jsonl(pathlib.Path(argv[2])), tables, judgements, own_zones)
        TABLE_2004.write_text("".join(json.dumps(row) + "\n" for row in with_zones(table, result)),
                              encoding="ascii")
        (HERE / "zone-check.md").write_text(
            zone_report(table, result, zones.tzdata_version()), encoding="ascii")
    except (OSError, ValueError, KeyError) as error:  # also malformed JSON, missing keys
        raise SystemExit(f"capital_zones: {error}")


if __name__ == "__main__":
    main(sys.argv)
