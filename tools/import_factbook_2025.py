#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the 2025 edition of the country table from the last World Factbook.

Usage: tools/import_factbook_2025.py FACTBOOK-2025.jsonl

FACTBOOK-2025.jsonl holds the raw 2025 texts of every entity, one object per line
(the project's shared data). Needs the system's tzdata and Debian's
python3-phonenumbers and iso-codes. Writes, from scratch each time:

- src/data/country-table-2025.jsonl: World, then every country, dependency, disputed
  area and ocean sorted by Name without regard to case: the twenty fields of the 2004
  table and the columns that gen_country_table.py names (ROW_COLUMNS);
- src/data/edition-2025.json: the edition's year, captions and the members of the
  region panel's boxes;
- tools/edition2025/new-pictures.json: the flags and maps the rows name that no
  2004 file shows;
- tools/edition2025/zone-check.md: each chosen zone checked against the Factbook's
  time texts.

The rows that took a judgement are in tools/edition2025/judgements.json. A second
run with the same inputs and tzdata changes nothing.
"""
import dataclasses
import json
import pathlib
import sys

import gen_country_table
from edition2025 import calling_codes, capitals, currencies, pictures, regions, texts, zones
from edition2025.texts import PLACEHOLDER, FactbookError

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent
TABLE_2004 = REPO / "src" / "data" / "country-table-2004.jsonl"
TABLE_2025 = REPO / "src" / "data" / "country-table-2025.jsonl"
EDITION_2025 = REPO / "src" / "data" / "edition-2025.json"
EDITION = HERE / "edition2025"
ZONEINFO = zones.ZONEINFO

WORLD = "World"
# The 2004 table holds no union of countries.
LEFT_OUT = {"European Union"}
# The Country list's aliases, those of the 2004 edition, for the same entities.
ALIASES = {
    "Holy See (Vatican City)": ["Vatican City(Holy See)"],
    "United States": ["USA"],
    "United Kingdom": ["UK", "Great Britain", "GB"],
}
# What the edition says of itself besides its rows.
THIS_EDITION = {"year": "2025", "caption": "2025", "summary": "those of the last World Factbook",
           "dropsFirstEntry": []}
NO_CLOCK = 14


def apply_repairs(entities, repairs):
    """Mends the texts that the extract damaged; a repair that finds nothing to mend
    is stale and stops the import."""
    by_name = {entity["source_name"]: entity for entity in entities}
    for repair in repairs:
        entity = by_name.get(repair["entity"])
        text = entity and entity.get(repair["field"])
        if not text or text.count(repair["damaged"]) != 1:
            raise FactbookError(f"repair of {repair['entity']} {repair['field']}: "
                                f"{repair['damaged']!r} not found once")
        entity[repair["field"]] = text.replace(repair["damaged"], repair["repaired"])


def inhabited(population):
    return population[:1].isdigit()


def clock(entity, record, capital_parts, zone_tables, own_zones):
    """TimeZone, FallbackZone, UtcHours, DstFlag and ExtraMinutes of a row, and what
    the check needs: the Factbook's offsets, the zone's, and how the zone was found.

    The zone is the entity's ISO country's own zone in zone.tab whose principal city
    lies nearest the capital (or the one judged in own_zones), or, where the
    Factbook names no capital, nearest the coordinates of an inhabited entity; the
    fallback is the zone1970.tab zone that the same rule gives. An entity that this
    gives no zone (Kosovo, Akrotiri and Dhekelia have no ISO code) gets the nearest
    zone of zone1970.tab that keeps the Factbook's time, so that its summer hour is
    right; without a zone a row keeps the Factbook's fixed offset, or no clock."""
    factbook = zones.factbook_offsets(capital_parts.get("time difference"),
                                      capital_parts.get("daylight saving time"))
    point = capitals.coordinates(capital_parts.get("geographic coordinates"))
    found = "capital"
    if point is None and inhabited(record["Population"]):
        point, found = capitals.coordinates(record["Coordinates"]), "coordinates"
    zone, fallback = None, ""
    if entity["iso_alpha2"]:
        judged = own_zones.get(entity["iso_alpha2"])
        zone, fallback = zones.capital_zone(zone_tables, entity["iso_alpha2"], point,
                                            judged and judged["zone"])
    if not zone and factbook:
        zone = zones.zone_keeping(zone_tables.merged, point, factbook)
        found = "Factbook's time"
    if zone:
        observed = zones.offsets(zone.name)
        hours, minutes = zones.table_numbers(min(observed))
        numbers = (zone.name, fallback, hours, int(len(set(observed)) > 1), minutes)
        return numbers, {"zone": zone.name, "fallback": fallback, "observed": observed,
                         "factbook": factbook, "found": found}
    if factbook:
        hours, minutes = zones.table_numbers(zones.factbook_offset(
            capital_parts.get("time difference")))
        if hours == NO_CLOCK:
            raise FactbookError(f"{entity['source_name']}: UTC+14 reads as no clock")
        return ("", "", hours, 0, minutes), None
    return ("", "", NO_CLOCK, 0, 0), None


@dataclasses.dataclass(frozen=True)
class Sources:
    """What every row is made from besides its own entity."""
    judgements: dict
    zone_tables: zones.ZoneTables
    numbering: calling_codes.Numbering
    borrowed: dict  # entities that carry another entity's ISO code
    taken: set  # the picture codes of 2004


def record_of(entity, currency_raw, old_row, sources):
    name = entity["source_name"]
    judgements = sources.judgements
    capital_parts = capitals.parts(entity["Capital"])
    record = {"Name": name, "Capital": capitals.capital_name(entity["Capital"])}
    for field, key in texts.SOURCES.items():
        raw = currency_raw if field == "Currency" else entity[key]
        record[field] = texts.table_text(field, raw, name)
    record["InternetCode"] = texts.internet_code(entity["Internet country code"],
                                                 entity["iso_alpha2"])
    map_file, flag_file, new_picture = pictures.choose(
        entity, old_row, judgements["pictures"].get(name), sources.taken)
    record["MapFile"], record["FlagFile"] = map_file, flag_file
    numbers, check = clock(entity, record, capital_parts, sources.zone_tables,
                           judgements["own_zones"])
    (record["TimeZone"], record["FallbackZone"], record["UtcHours"], record["DstFlag"],
     record["ExtraMinutes"]) = numbers
    record["CallingCode"] = calling_codes.calling_code(
        entity, sources.borrowed, sources.numbering, judgements["calling_codes"].get(name))
    judged_capitals = judgements["capital_lists"].get(name)
    record["Entity"] = entity["source_code"].upper()
    record["CountryTexts"] = [name, *ALIASES.get(name, [])]
    record["CapitalTexts"] = (judged_capitals["texts"] if judged_capitals
                              else capitals.list_texts(record["Capital"]))
    record["InternetTexts"] = [] if record["InternetCode"] == PLACEHOLDER else [record["InternetCode"]]
    record["Regions"] = regions.regions(entity, judgements["regions"])
    if new_picture:
        new_picture = {"code": new_picture.pop("code"), "name": name,
                       "iso_alpha2": entity["iso_alpha2"],
                       "coordinates": record["Coordinates"], **new_picture}
    return record, new_picture, check


def currency_sources(entities):
    """Each entity's exchange-rate text, following "see entry for the West Bank"."""
    by_name = {entity["source_name"]: entity for entity in entities}
    sources = {}
    for entity in entities:
        raw = entity["Exchange rates"]
        target = texts.currency_reference(raw)
        if target:
            if target not in by_name:
                raise FactbookError(f"{entity['source_name']}: no entry {target!r}")
            raw = by_name[target]["Exchange rates"]
        sources[entity["source_name"]] = raw
    return sources


def old_rows(entities, table_2004, same_entities):
    """The 2004 row of each entity that has one: the same Name, or the judged one."""
    by_name = {row["Name"]: row for row in table_2004}
    found = {}
    for entity in entities:
        name = entity["source_name"]
        old_name = same_entities[name]["2004"] if name in same_entities else name
        if name in same_entities and old_name not in by_name:
            raise FactbookError(f"{name}: no 2004 row {old_name!r}")
        found[name] = by_name.get(old_name)
    return found


def ordered(records):
    """World first, the rest by Name without regard to case."""
    world = [record for record in records if record["Name"] == WORLD]
    rest = sorted((record for record in records if record["Name"] != WORLD),
                  key=lambda record: record["Name"].lower())
    if len(world) != 1:
        raise FactbookError("the extract needs one World entry")
    return world + rest


def name_shared_texts(rows):
    """A text that several rows list ("Kingston", ".ps") names its row in each entry
    ("Kingston (Jamaica)"), so that every entry opens the row it was made from."""
    for column in gen_country_table.LIST_COLUMNS.values():
        listing = {}
        for row in rows:
            for text in row[column]:
                listing[text] = listing.get(text, 0) + 1
        for row in rows:
            row[column] = [f"{text} ({row['Name']})" if listing[text] > 1 else text
                           for text in row[column]]


def table_rows(records):
    """The rows as the table keeps them, numbered, their list texts each naming its row."""
    rows = [{"row": number, **{field: record[field] for field in
                               gen_country_table.FIELDS + gen_country_table.ROW_COLUMNS}}
            for number, record in enumerate(records)]
    name_shared_texts(rows)
    return rows


def edition_of(records):
    """The edition's own keys, with the members of each box in row order."""
    members = {box: [record["Name"] for record in records if box in record["Regions"]]
               for box in regions.BOXES}
    return {**THIS_EDITION,
            "regions": [{"caption": box, "members": members[box]} for box in regions.BOXES]}


def check_rows(rows):
    """What the program relies on: plain ASCII texts, never empty, names unique; and
    brackets that close, which the extract leaves open in places."""
    names = [row["Name"] for row in rows]
    if len(set(names)) != len(names):
        raise FactbookError("two rows have the same Name")
    for row in rows:
        row_texts = [row[field] for field in gen_country_table.FIELDS
                     if field not in gen_country_table.NUMBERS]
        for column in gen_country_table.LIST_COLUMNS.values():
            row_texts += row[column]
        zones_named = [row[field] for field in ("TimeZone", "FallbackZone") if row[field]]
        for text in row_texts + zones_named:
            gen_country_table.literal(text)
            if not texts.balanced(text):
                raise FactbookError(f"{row['Name']}: a bracket left open in {text!r}")


def check_views(rows, views):
    """Stops where a row no longer holds what a judgement on a matter of view kept."""
    by_name = {row["Name"]: row for row in rows}
    for view in views:
        row = by_name.get(view["entity"])
        if not row or row[view["field"]] != view["kept"]:
            raise FactbookError(f"{view['entity']} {view['field']}: the judgement keeps "
                                f"{view['kept']!r}, the row has {row and row[view['field']]!r}")


def build(entities, table_2004, judgements, zone_tables, numbering, currency_codes):
    """(rows, edition, new pictures, zone checks) of the 2025 edition; currency_codes are the
    ISO 4217 codes current today."""
    entities = [entity for entity in entities if entity["source_name"] not in LEFT_OUT]
    apply_repairs(entities, judgements["repairs"])
    exchange_rates = currency_sources(entities)
    olds = old_rows(entities, table_2004, judgements["same_entities"])
    sources = Sources(judgements, zone_tables, numbering,
                      calling_codes.borrowed_iso_codes(entities),
                      pictures.codes_of_2004(table_2004))
    records, new_pictures, checks = [], [], {}
    for entity in entities:
        name = entity["source_name"]
        record, new_picture, check = record_of(entity, exchange_rates[name], olds[name], sources)
        records.append(record)
        if new_picture:
            new_pictures.append(new_picture)
        if check:
            checks[name] = check
    records = ordered(records)
    rows = table_rows(records)
    check_rows(rows)
    pictures.check_distinct(rows)
    currencies.check(rows, currency_codes, judgements["currencies"])
    check_views(records, judgements["views"])  # the records still name their regions
    calling_codes.check(rows, {entity["source_name"]: entity["iso_alpha2"] for entity in entities},
                        numbering, judgements["calling_codes"])
    return (rows, edition_of(records), sorted(new_pictures, key=lambda picture: picture["code"]),
            checks)


def utc(minutes):
    sign = "-" if minutes < 0 else "+"
    hours, rest = divmod(abs(minutes), 60)
    return f"UTC{sign}{hours}" + (f":{rest:02d}" if rest else "")


def offsets_text(offsets):
    return ", ".join(utc(minutes) for minutes in offsets)


def zone_report(checks, reasons, tzdata_version):
    """The zone check as Markdown; every disagreement needs its reason, judged in
    judgements.json, and a reason without a disagreement is stale."""
    disagreeing = {name: check for name, check in checks.items()
                   if check["factbook"] and check["factbook"] != check["observed"]}
    if set(disagreeing) != set(reasons):
        raise FactbookError(f"zone disagreements {sorted(disagreeing)} but reasons for "
                            f"{sorted(reasons)}: judge them in judgements.json")
    instants = " and ".join(instant.strftime("%Y-%m-%d %H:%M UTC")
                            for instant in zones.CHECK_INSTANTS)
    lines = [
        "# Time zones of the 2025 edition",
        "",
        "Written by tools/import_factbook_2025.py. Each row's zone comes from tzdata "
        f"{tzdata_version} (zone.tab, its fallback from zone1970.tab); its UTC offsets at "
        f"{instants} are compared",
        "with those that the Factbook's \"time difference\" and \"daylight saving time\" "
        "texts give.",
        "",
        f"## Disagreements ({len(disagreeing)})",
        "",
        "| Row | Zone | Zone (January, July) | Factbook (January, July) | Reason |",
        "|---|---|---|---|---|",
    ]
    for name, check in sorted(disagreeing.items()):
        lines.append(f"| {name} | {check['zone']} | {offsets_text(check['observed'])} | "
                     f"{offsets_text(check['factbook'])} | {reasons[name]} |")
    sections = [
        ("Zones of entities without an ISO code: the nearest zone that keeps the "
         "Factbook's time", lambda check: check["found"] == "Factbook's time"),
        ("Zones found from the entity's coordinates: the Factbook names no capital",
         lambda check: check["found"] == "coordinates"),
        ("Zones that no Factbook time text checks",
         lambda check: check["factbook"] is None),
    ]
    for title, wanted in sections:
        chosen = sorted((name, check) for name, check in checks.items() if wanted(check))
        lines += ["", f"## {title} ({len(chosen)})", ""]
        lines += [f"- {name}: {check['zone']} ({offsets_text(check['observed'])})"
                  for name, check in chosen]
    fallbacks = sorted((name, check) for name, check in checks.items() if check["fallback"])
    lines += ["", "## Fallback zones: the zone1970.tab zone that keeps the same time, for a "
              f"system without the zone's name ({len(fallbacks)})", ""]
    lines += [f"- {name}: {check['zone']} -> {check['fallback']}" for name, check in fallbacks]
    return "\n".join(lines) + "\n"


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="ascii").splitlines() if line]


def write_outputs(rows, edition, new_pictures, report, table_path, edition_path, edition_dir):
    table_path.write_text(gen_country_table.dump_rows(rows), encoding="ascii")
    edition_path.write_text(gen_country_table.dump_edition(edition), encoding="ascii")
    (edition_dir / "new-pictures.json").write_text(
        json.dumps(new_pictures, indent=2) + "\n", encoding="ascii")
    (edition_dir / "zone-check.md").write_text(report, encoding="ascii")


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    try:
        judgements = json.loads((EDITION / "judgements.json").read_text(encoding="ascii"))
        rows, edition, new_pictures, checks = build(
            read_jsonl(pathlib.Path(argv[1])), read_jsonl(TABLE_2004), judgements,
            zones.read_zone_tables(ZONEINFO), calling_codes.phonenumbers_numbering(),
            currencies.current_codes(currencies.iso_codes(), judgements["currencies"]))
        report = zone_report(checks, judgements["zone_disagreements"],
                             zones.tzdata_version(ZONEINFO))
        write_outputs(rows, edition, new_pictures, report, TABLE_2025, EDITION_2025, EDITION)
    except (OSError, ValueError, KeyError) as error:  # also malformed JSON, missing keys
        raise SystemExit(f"import_factbook_2025: {error}")


if __name__ == "__main__":
    main(sys.argv)
