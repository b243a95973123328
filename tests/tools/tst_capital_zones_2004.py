#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks tools/edition2004/capital_zones.py on small fixtures, and the committed
the 2004 table's zones against the system's tzdata."""
import copy
import json
import pathlib
import re
import sys
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))
from edition2004 import capital_zones  # noqa: E402
from edition2025 import zones  # noqa: E402
from edition2025.texts import FactbookError  # noqa: E402

OWN = zones.read_zone_table("\n".join([
    "NO\t+5955+01045\tEurope/Oslo",
    "KZ\t+4315+07657\tAsia/Almaty\tmost of Kazakhstan",
    "KZ\t+5312+06337\tAsia/Qostanay\tQostanay/Kostanay/Kustanay",
    "UM\t+2813-17722\tPacific/Midway\tMidway Islands",
    "HK\t+2217+11409\tAsia/Hong_Kong",
    "RS\t+4450+02030\tEurope/Belgrade",
]))
MERGED = zones.read_zone_table("\n".join([
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin",
    "KZ\t+4315+07657\tAsia/Almaty",
    "KZ\t+5312+06337\tAsia/Qostanay",
    "HK\t+2217+11409\tAsia/Hong_Kong",
    "BA,HR,ME,MK,RS,SI\t+4450+02030\tEurope/Belgrade",
]))
TABLES = zones.ZoneTables(OWN, MERGED)


def row(number, name, capital, population="1,000", utc=(1, 1, 0), coordinates="62 00 N, 10 00 E"):
    hours, dst, minutes = utc
    return {"row": number, "Name": name, "Capital": capital, "Population": population,
            "Coordinates": coordinates, "UtcHours": hours, "DstFlag": dst, "ExtraMinutes": minutes}


def capital_text(name, coordinates):
    return f"name: {name} geographic coordinates: {coordinates} time difference: UTC+1"


TABLE = [
    row(0, "World", "NA", utc=(14, 0, 0)),
    row(1, "Norway", "Oslo"),
    row(2, "Kazakhstan", "Astana; note - the government moved", utc=(6, 1, 0)),
    row(3, "Midway Islands", "NA", "no indigenous inhabitants", (-11, 0, 0)),
    row(4, "Hong Kong", "NA", "6,855,125", (8, 0, 0), "22 15 N, 114 10 E"),
    row(5, "Serbia and Montenegro", "Belgrade", utc=(1, 0, 0), coordinates="44 00 N, 21 00 E"),
]
FACTBOOK = [{"row": r["row"], "name": r["Name"], "source_code": code}
            for r, code in zip(TABLE, ["xx", "no", "kz", "mq", "hk", "yi"])]
SERIES = [
    {"fips": "XX", "iso_alpha2": None, "years": {}},
    {"fips": "NO", "iso_alpha2": "NO", "years": {"2004": {"Capital": "Oslo"}}},
    {"fips": "KZ", "iso_alpha2": "KZ", "years": {
        "2004": {"Capital": "Astana; note - the government moved"},
        "2008": {"Capital": capital_text("Astana", "51 10 N, 71 25 E")},
        "2020": {"Capital": capital_text("Nur-Sultan", "51 10 N, 71 25 E")},
        "2024": {"Capital": capital_text("Astana", "51 70 N, 71 25 E")},  # minutes above 59
    }},
    {"fips": "MQ", "iso_alpha2": "UM", "years": {}},
    {"fips": "HK", "iso_alpha2": "HK", "years": {}},
    {"fips": "YI", "iso_alpha2": "CS", "years": {"2004": {"Capital": "Belgrade"}}},
]
JUDGEMENTS = {
    "iso_codes": {"Serbia and Montenegro": {"iso": "RS", "reason": "Belgrade lies in Serbia"}},
    "rows": {},
}
OWN_ZONES = {"KZ": {"zone": "Asia/Almaty", "reason": "most of Kazakhstan"}}


def build(table=TABLE, series=SERIES, judgements=JUDGEMENTS, own_zones=OWN_ZONES):
    return capital_zones.build(copy.deepcopy(table), FACTBOOK, copy.deepcopy(series), TABLES,
                               copy.deepcopy(judgements), own_zones)


class Build(unittest.TestCase):
    def test_each_rows_zone(self):
        result = build()
        cases = [
            ("0", "", "", "no clock in the 2004 table (UtcHours 14)"),
            ("1", "Europe/Oslo", "Europe/Berlin", None),  # a single zone: no place needed
            ("2", "Asia/Almaty", "", "most of Kazakhstan"),
            ("3", "", "", "no capital and no inhabited place"),
            ("4", "Asia/Hong_Kong", "", "no capital: the zone nearest the coordinates of the "
             "entity"),
            ("5", "Europe/Belgrade", "", "Belgrade lies in Serbia"),
        ]
        for number, zone, fallback, reason in cases:
            with self.subTest(number):
                entry = result[number]
                self.assertEqual((entry["zone"], entry["fallback"], entry.get("reason")),
                                 (zone, fallback, reason))
        self.assertEqual(list(result), [str(r["row"]) for r in TABLE])

    def test_the_capitals_place_from_the_latest_edition_that_names_it(self):
        years = SERIES[2]["years"]
        self.assertEqual(capital_zones.capital_point("Astana; note", years),
                         (51 + 10 / 60, 71 + 25 / 60))  # not 2024's, not Nur-Sultan's
        self.assertEqual(capital_zones.capital_point("T'bilisi", {"2020": {
            "Capital": capital_text("Tbilisi", "41 41 N, 44 50 E")}}), (41 + 41 / 60, 44 + 50 / 60))
        self.assertIsNone(capital_zones.capital_point("Almaty", years))

    def test_the_nearest_zone_of_the_capital_without_a_judgement(self):
        self.assertEqual(build(own_zones={})["2"]["zone"], "Asia/Qostanay")

    def test_what_stops_the_script(self):
        no_place = copy.deepcopy(SERIES)
        no_place[2]["years"] = {}
        stale = copy.deepcopy(JUDGEMENTS)
        stale["rows"]["Atlantis"] = {"zone": "", "fallback": "", "reason": "sunk"}
        unknown_code = copy.deepcopy(SERIES)
        del unknown_code[1]
        cases = [
            ("no place to choose among the country's zones", {"series": no_place}),
            ("a judgement for no row", {"judgements": stale}),
            ("an entity the series lacks", {"series": unknown_code}),
        ]
        for label, arguments in cases:
            with self.subTest(label):
                with self.assertRaises(FactbookError):
                    build(**arguments)

    def test_the_written_files(self):
        result = build()
        rows = capital_zones.with_zones(TABLE, result)
        self.assertEqual([(row["TimeZone"], row["FallbackZone"]) for row in rows[1:2]],
                         [("Europe/Oslo", "Europe/Berlin")])
        self.assertEqual([{**row, "TimeZone": "", "FallbackZone": ""} for row in rows],
                         [{**row, "TimeZone": "", "FallbackZone": ""} for row in TABLE])
        report = capital_zones.zone_report(TABLE, result, "2026a")
        self.assertIn("| 2 | Kazakhstan | Asia/Almaty | UTC+6, summer hour | UTC+5, UTC+5 |",
                      report)
        self.assertIn("| 5 | Serbia and Montenegro | Europe/Belgrade | UTC+1 | UTC+1, UTC+2 |",
                      report)
        self.assertNotIn("| Norway", report)  # the same clock today


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="ascii").splitlines() if line]


ROWS_2004 = read_jsonl(REPO / "src" / "data" / "country-table-2004.jsonl")
JUDGEMENTS_2004 = json.loads((REPO / "tools" / "edition2004" / "judgements.json")
                             .read_text(encoding="ascii"))
JUDGED_ISO = JUDGEMENTS_2004["iso_codes"]


def iso_code(row):
    """The 2004 table keeps no ISO code: the judged one, else the first internet code
    but for the United Kingdom's .uk."""
    if row["Name"] in JUDGED_ISO:
        return JUDGED_ISO[row["Name"]]["iso"]
    code = re.search(r"\.([a-z]{2})\b", row["InternetCode"])[1]
    return "GB" if code == "uk" else code.upper()


class CommittedZones(unittest.TestCase):
    tables = zones.read_zone_tables()
    merged = {zone.name: zone for zone in tables.merged}

    def test_a_zone_only_where_the_2004_table_has_a_clock(self):
        for row in ROWS_2004:
            with self.subTest(row["Name"]):
                if row["UtcHours"] == 14:
                    self.assertEqual(row["TimeZone"], "")
                elif not row["TimeZone"]:
                    # Judged, or no capital and no inhabited place.
                    self.assertTrue(row["Name"] in JUDGEMENTS_2004["rows"]
                                    or not row["Population"][:1].isdigit(), row["Name"])
        self.assertGreater(sum(bool(row["TimeZone"]) for row in ROWS_2004), 200)

    def test_each_zone_is_one_of_its_countrys_own_and_its_fallback_keeps_its_time(self):
        for row in ROWS_2004:
            zone, fallback = row["TimeZone"], row["FallbackZone"]
            with self.subTest(row["Name"]):
                if not zone:
                    self.assertEqual(fallback, "")
                    continue
                iso = iso_code(row)
                self.assertIn(zone, [own.name for own in self.tables.own if iso in own.countries])
                if zone in self.merged:
                    self.assertEqual(fallback, "")
                else:
                    self.assertIn(iso, self.merged[fallback].countries)
                    self.assertTrue(zones.same_clock(zone, fallback))


if __name__ == "__main__":
    unittest.main()
