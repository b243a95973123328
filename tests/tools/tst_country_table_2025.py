#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the committed 2025 table, src/data/country-table-2025.jsonl, for what the
program relies on."""
import collections
import json
import pathlib
import re
import sys
import unittest
import zoneinfo

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))
import gen_country_table  # noqa: E402
from edition2025 import calling_codes, currencies, zones  # noqa: E402
from edition2025.texts import balanced  # noqa: E402
from edition2025.regions import BOXES  # noqa: E402


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="ascii").splitlines() if line]


ROWS = read_jsonl(REPO / "src" / "data" / "country-table-2025.jsonl")
ROWS_2004 = read_jsonl(REPO / "src" / "data" / "country-table-2004.jsonl")
EDITION = json.loads((REPO / "src" / "data" / "edition-2025.json").read_text(encoding="ascii"))
JUDGEMENTS = json.loads((REPO / "tools" / "edition2025" / "judgements.json")
                        .read_text(encoding="ascii"))
NEW_PICTURES = json.loads((REPO / "tools" / "edition2025" / "new-pictures.json")
                          .read_text(encoding="ascii"))
ZONE_FIELDS = ["TimeZone", "FallbackZone"]
TEXT_FIELDS = [field for field in gen_country_table.FIELDS
               if field not in gen_country_table.NUMBERS] + ZONE_FIELDS
LISTS = list(gen_country_table.LIST_COLUMNS.values())
# Texts that two rows hold; like "Kingston" in 2004, the higher row answers them. The
# lists name the row in each such entry ("Kingston (Jamaica)").
SHARED_TEXTS = {"Kingston": ["Jamaica", "Norfolk Island"], ".ps": ["Gaza Strip", "West Bank"]}
NO_FLAG = "frc\\none.gif"


def keys_of(row):
    """The texts that open a row: its Name, Capital and InternetCode and its list texts."""
    keys = {row["Name"], row["Capital"], row["InternetCode"]}
    for column in LISTS:
        keys.update(row[column])
    return keys - {"NA"}


def find_row(text):
    found = None
    for row in ROWS:
        if text in keys_of(row):
            found = row
    return found


class Shape(unittest.TestCase):
    def test_rows_and_fields(self):
        expected = ["row"] + gen_country_table.FIELDS + gen_country_table.ROW_COLUMNS
        for number, row in enumerate(ROWS):
            with self.subTest(row=number):
                self.assertEqual(row["row"], number)
                self.assertEqual(list(row), expected)
        self.assertGreater(len(ROWS), 250)

    def test_world_first_then_every_name_once_by_name_without_regard_to_case(self):
        self.assertEqual(ROWS[0]["Name"], "World")
        names = [row["Name"].lower() for row in ROWS[1:]]
        self.assertEqual(names, sorted(set(names)))

    def test_every_text_plain_ascii_and_never_empty(self):
        for row in ROWS:
            texts = [row[field] for field in TEXT_FIELDS
                     if row[field] or field not in ZONE_FIELDS]
            texts += [text for field in LISTS for text in row[field]]
            for text in texts:
                with self.subTest(row=row["Name"], text=text):
                    self.assertTrue(text.strip(" "))
                    self.assertTrue(text.isascii() and text.isprintable())
                    gen_country_table.literal(text)  # what the C++ generator accepts

    def test_every_bracket_closes(self):
        for row in ROWS:
            for text in [row[field] for field in TEXT_FIELDS] + row["CapitalTexts"]:
                with self.subTest(row=row["Name"], text=text):
                    self.assertTrue(balanced(text))

    def test_never_na_where_a_value_must_stand(self):
        for row in ROWS:
            for text in [row["Name"], row["MapFile"], row["FlagFile"], row["Area"],
                         *row["CountryTexts"], *row["CapitalTexts"], *row["InternetTexts"]]:
                with self.subTest(row=row["Name"], text=text):
                    self.assertNotEqual(text, "NA")


class Clock(unittest.TestCase):
    def test_time_numbers(self):
        for row in ROWS:
            with self.subTest(row["Name"]):
                self.assertIn(row["ExtraMinutes"], (0, 30, 45))
                self.assertIn(row["DstFlag"], (0, 1))
                self.assertTrue(-12 <= row["UtcHours"] <= 14)

    def test_a_zone_of_the_systems_tzdata_or_the_factbooks_fixed_offset(self):
        zoned = [row for row in ROWS if row["TimeZone"]]
        self.assertGreater(len(zoned), 230)
        for row in ROWS:
            with self.subTest(row["Name"]):
                if row["TimeZone"]:
                    zoneinfo.ZoneInfo(row["TimeZone"])
                    self.assertNotEqual(row["UtcHours"], 14)
                else:
                    self.assertEqual(row["DstFlag"], 0)
        no_clock = {row["Name"] for row in ROWS if row["UtcHours"] == 14}
        self.assertLessEqual({"World", "Antarctica", "Pacific Ocean", "Bouvet Island"}, no_clock)


# Rows without an ISO code: the nearest zone of zone1970.tab that keeps the Factbook's time.
WITHOUT_ISO_CODE = {"Akrotiri", "Dhekelia", "Kosovo"}


def iso_code(row):
    """The table keeps no ISO code; a row's internet code is its code but for the
    United Kingdom's .uk. None for a row without an internet code."""
    code = row["InternetCode"]
    return None if code == "NA" else "GB" if code == ".uk" else code[1:].upper()


class OwnZones(unittest.TestCase):
    tables = zones.read_zone_tables()
    merged = {zone.name: zone for zone in tables.merged}

    def test_each_zone_is_one_of_its_countrys_own(self):
        for row in ROWS:
            if not row["TimeZone"]:
                continue
            with self.subTest(row["Name"]):
                if row["Name"] in WITHOUT_ISO_CODE:
                    self.assertIn(row["TimeZone"], self.merged)
                else:
                    own = [zone.name for zone in self.tables.own
                           if iso_code(row) in zone.countries]
                    self.assertIn(row["TimeZone"], own)

    def test_each_fallback_keeps_the_zones_time_where_a_system_may_lack_its_name(self):
        for row in ROWS:
            zone, fallback = row["TimeZone"], row["FallbackZone"]
            with self.subTest(row["Name"]):
                if zone in self.merged or not zone:
                    self.assertEqual(fallback, "")
                else:
                    self.assertIn(iso_code(row), self.merged[fallback].countries)
                    self.assertTrue(zones.same_clock(zone, fallback))
        self.assertGreater(sum(bool(row["FallbackZone"]) for row in ROWS), 80)


class Currencies(unittest.TestCase):
    def test_every_code_current_in_iso_4217_or_judged(self):
        judged = JUDGEMENTS["currencies"]
        currencies.check(ROWS, currencies.current_codes(currencies.iso_codes(), judged), judged)

    def test_none_of_the_codes_withdrawn_since_2002(self):
        # What the check above stands on, whichever iso-codes the system has.
        withdrawn = {"AFA", "ANG", "BYB", "BYR", "GHC", "MRO", "MZM", "SLL", "STD", "TMM", "VEB",
                     "VEF", "ZMK", "ZWD", "ZWL"}
        for row in ROWS:
            with self.subTest(row["Name"]):
                self.assertFalse(withdrawn & set(currencies.codes_in(row["Currency"])))


class CallingCodes(unittest.TestCase):
    def test_each_code_agrees_with_libphonenumber_or_is_judged(self):
        numbering = calling_codes.phonenumbers_numbering()
        judged = JUDGEMENTS["calling_codes"]
        for row in ROWS:
            with self.subTest(row["Name"]):
                if row["Name"] in judged:
                    self.assertEqual(row["CallingCode"], judged[row["Name"]]["code"])
                else:
                    self.assertIsNone(calling_codes.disagreement(row["CallingCode"],
                                                                 iso_code(row), numbering))


class Lists(unittest.TestCase):
    def test_every_list_text_and_alias_opens_its_row(self):
        for row in ROWS:
            listed = [row["Name"], *(text for column in LISTS for text in row[column])]
            listed += [row["InternetCode"]] if row["InternetCode"] != "NA" else []
            for text in listed:
                with self.subTest(row=row["Name"], text=text):
                    if text in SHARED_TEXTS:
                        self.assertIn(row["Name"], SHARED_TEXTS[text])
                        self.assertEqual(find_row(text)["Name"], SHARED_TEXTS[text][-1])
                    else:
                        self.assertIs(find_row(text), row)

    def test_only_the_known_texts_are_shared(self):
        rows_of = collections.defaultdict(list)
        for row in ROWS:
            for text in keys_of(row):
                rows_of[text].append(row["Name"])
        shared = {text: names for text, names in rows_of.items() if len(names) > 1}
        self.assertEqual(shared, SHARED_TEXTS)

    def test_the_aliases_of_2004_for_the_same_entities(self):
        self.assertTrue(all(row["CountryTexts"][0] == row["Name"] for row in ROWS))
        aliases = {alias: row["Name"] for row in ROWS for alias in row["CountryTexts"][1:]}
        self.assertEqual(aliases, {"Vatican City(Holy See)": "Holy See (Vatican City)",
                                   "USA": "United States", "UK": "United Kingdom",
                                   "Great Britain": "United Kingdom", "GB": "United Kingdom"})

    def test_several_capitals_each_listed(self):
        texts = {row["Name"]: row["CapitalTexts"] for row in ROWS}
        self.assertEqual(texts["South Africa"], ["Pretoria", "Cape Town", "Bloemfontein"])
        self.assertEqual(texts["Bolivia"], ["La Paz", "Sucre"])
        self.assertEqual(texts["Antarctica"], [])

    def test_capitals_listed_by_name_without_the_notes_of_their_texts(self):
        texts = {row["Name"]: row["CapitalTexts"] for row in ROWS}
        for name, listed in [("Ukraine", "Kyiv"), ("Moldova", "Chisinau"),
                             ("French Polynesia", "Papeete"), ("Vanuatu", "Port-Vila"),
                             ("Akrotiri", "Episkopi Cantonment"), ("Cayman Islands", "George Town"),
                             ("Fiji", "Suva"), ("Wallis and Futuna", "Mata-Utu"),
                             ("San Marino", "San Marino"), ("Kosovo", "Pristina"),
                             ("Azerbaijan", "Baku (Baki, Baky)")]:
            with self.subTest(name):
                self.assertEqual(texts[name], [listed])


class Regions(unittest.TestCase):
    def test_the_boxes_of_the_panel_in_its_order_each_with_members(self):
        self.assertEqual([region["caption"] for region in EDITION["regions"]], BOXES)
        for region in EDITION["regions"]:
            with self.subTest(region["caption"]):
                self.assertTrue(region["members"])

    def test_every_row_in_a_box(self):
        members = {name for region in EDITION["regions"] for name in region["members"]}
        self.assertEqual(members, {row["Name"] for row in ROWS})


class Pictures(unittest.TestCase):
    MAP = re.compile(r"mrc\\(\w+)-map\.gif")
    FLAG = re.compile(r"frc\\(\w+)-lgflag\.gif")

    def requested(self, kind):
        return {picture["code"]: picture["name"] for picture in NEW_PICTURES if picture[kind]}

    def test_every_picture_present_or_requested(self):
        maps, flags = self.requested("map"), self.requested("flag")
        for row in ROWS:
            for path, pattern, requested in [(row["MapFile"], self.MAP, maps),
                                             (row["FlagFile"], self.FLAG, flags)]:
                with self.subTest(row=row["Name"], path=path):
                    if path == NO_FLAG:
                        continue
                    code = pattern.fullmatch(path)[1]
                    present = (REPO / "assets" / path.replace("\\", "/")).is_file()
                    self.assertTrue(present or requested.get(code) == row["Name"])

    def test_two_rows_never_show_one_picture(self):
        paths = [path for row in ROWS for path in (row["MapFile"], row["FlagFile"])
                 if path != NO_FLAG]
        self.assertEqual(len(paths), len(set(paths)))

    def test_new_pictures_never_replace_a_2004_picture(self):
        old = {match[1] for row in ROWS_2004 for path in (row["MapFile"], row["FlagFile"])
               for match in [self.MAP.fullmatch(path) or self.FLAG.fullmatch(path)] if match}
        names = {row["Name"] for row in ROWS}
        for picture in NEW_PICTURES:
            with self.subTest(picture["code"]):
                self.assertNotIn(picture["code"], old)
                self.assertIn(picture["name"], names)
                self.assertTrue(picture["map"] or picture["flag"])


if __name__ == "__main__":
    unittest.main()
