#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks tools/import_factbook_2025.py and its rules on small fixtures."""
import copy
import datetime
import json
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import import_factbook_2025 as generator  # noqa: E402
from edition2025 import calling_codes, capitals, currencies, pictures  # noqa: E402
from edition2025 import regions, texts, zones  # noqa: E402
from edition2025.texts import FactbookError  # noqa: E402


class Cuts(unittest.TestCase):
    CASES = [
        ("Population", "total: 68,512,806 (2025 est.) male: 33,627,639 female: 34,885,167",
         "68,512,806"),
        ("Population", "total: 3,142 (2021) male: 1,645 female: 1,497 note: census", "3,142"),
        ("Population", "total: 1,815 (2024 est.) male: 877 (2024 est.) female: 938", "1,815"),
        ("Population", "total: no permanent inhabitants note: Willis Island is inhabited",
         "no permanent inhabitants"),
        ("Population", "(2020) approximately 18,195 on the Sovereign Base Areas",
         "(2020) approximately 18,195 on the Sovereign Base Areas"),
        ("Population", "note : entry is only allowed through a Special Use Permit", "NA"),
        ("Area", "total : 643,801 sq km ; 551,500 sq km (metropolitan France) land: 640,427 sq km",
         "643,801 sq km ; 551,500 sq km (metropolitan France) "),
        ("Area", "total: 123 sq km note: includes a salt lake and wetlands", "123 sq km "),
        ("Area", "total : 243,610 sq km land: 241,930 sq km note 1: England covers 53%",
         "243,610 sq km "),
        ("Area", "total : 510.072 million sq km land: 148.94 million sq km",
         "510.072 million sq km "),
        ("Area", "Iles Crozet: total - 352 sq km; land - 352 sq km",
         "Iles Crozet: total - 352 sq km; land - 352 sq km"),
        ("Nationality", "noun: American Samoan(s) (US nationals) adjective: American Samoan",
         "American Samoan(s) (US nationals)"),
        ("Languages", "French (official) 100% major-language sample(s): The World Factbook, une "
         "source indispensable d'informations de base. (French) note: overseas departments - "
         "French", "French (official) 100% note: overseas departments - French"),
        ("Languages", "Italian (official) major-language sample(s): Il World Factbook. (Italian)",
         "Italian (official)"),
        ("Languages", "English 18.8% note 1: the six UN languages",
         "English 18.8% note 1: the six UN languages"),
        ("InternetUsers", "percent of population: 87% (2023 est.)", "87% (2023 est.)"),
        ("InternetUsers", "percent of population: 81% (2023 est.) note: includes the Gaza Strip",
         "81% (2023 est.)"),
        ("Currency", "Algerian dinars (DZD) per US dollar - 134.585 (2024 est.) 135.901 (2023 est.)",
         "Algerian dinars (DZD)"),
        ("Currency", "Guernsey pound per US dollar 0.782 (2024 est.)", "Guernsey pound"),
        ("Currency", "Cuban pesos (CUP) per US dollar - 24 (2024 est.) note: official exchange "
         "rate of 24 Cuban pesos per US dollar", "Cuban pesos (CUP)"),
        ("Currency", "British pounds per US dollar: 0.782 (2024 est.), Canadian dollars per US "
         "dollar: 1.369 (2024 est.)", "US dollars (USD)"),
        ("Currency", "the US dollar became Ecuador's currency in 2001", "US dollars (USD)"),
        ("Currency", "note: uses the euro", "euros (EUR)"),
        ("Currency", None, "NA"),
        ("Location", "Southeastern Europe, between Serbia and Macedonia",
         "Southeastern Europe, between Serbia and Macedonia"),
    ]

    def test_cuts(self):
        for field, raw, expected in self.CASES:
            with self.subTest(field=field, raw=raw):
                self.assertEqual(texts.table_text(field, raw, "Somewhere"), expected)

    def test_brackets_that_close(self):
        cases = [
            ("Sucre (constitutional [legislative and judicial] capital)", True),
            ("no brackets", True),
            ("9 May 1877 (independence proclaimed; 13 July 1878 (recognized)", False),
            ("10.1% (includes Carolinian (official), Chinese 6.8%", False),
            ("a (b]", False),
            ("a) (b", False),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(texts.balanced(text), expected)

    def test_exchange_rates_without_a_currency_stop_the_import(self):
        with self.assertRaises(FactbookError):
            texts.table_text("Currency", "see the appendix", "Somewhere")

    def test_the_entitys_own_internet_code(self):
        cases = [
            ("metropolitan France - .fr; French Guiana - .gf; Guadeloupe - .gp", "FR", ".fr"),
            ("metropolitan France - .fr; French Guiana - .gf", "GF", ".gf"),
            (".fi note: Aland Islands assigned .ax", "FI", ".fi"),
            (".xk note: assigned as a temporary code", None, ".xk"),
            (".bl note: .gp, the Internet country code for Guadeloupe, and .fr", "BL", ".bl"),
            (None, "AQ", "NA"),
        ]
        for raw, iso, expected in cases:
            with self.subTest(raw=raw, iso=iso):
                self.assertEqual(texts.internet_code(raw, iso), expected)


class Capitals(unittest.TestCase):
    PARIS = ("name: Paris geographic coordinates: 48 52 N, 2 20 E time difference: UTC+1 "
             "(6 hours ahead of Washington, DC, during Standard Time) daylight saving time: "
             "+1hr, begins last Sunday in March; ends last Sunday in October time zone note: "
             "applies to metropolitan France only etymology: name derives from the Parisii")

    def test_parts_of_a_capital_text(self):
        found = capitals.parts(self.PARIS)
        self.assertEqual(found["name"], "Paris")
        self.assertEqual(found["geographic coordinates"], "48 52 N, 2 20 E")
        self.assertTrue(found["time difference"].startswith("UTC+1 (6 hours"))
        self.assertEqual(found["time zone note"], "applies to metropolitan France only")
        self.assertNotIn("note", found)

    def test_capital_without_notes(self):
        cases = [
            (self.PARIS, "Paris"),
            ("name: Santiago; note - Valparaiso is the seat of the national legislature "
             "geographic coordinates: 33 27 S, 70 40 W", "Santiago"),
            ("name: Montserrat note: Plymouth was abandoned in 1997", "Montserrat"),
            ("time difference: UTC+13 note: there is no designated, official capital", "NA"),
            (None, "NA"),
        ]
        for raw, expected in cases:
            with self.subTest(raw=raw):
                self.assertEqual(capitals.capital_name(raw), expected)

    def test_list_texts(self):
        cases = [
            ("Pretoria (administrative capital); Cape Town (legislative capital); "
             "Bloemfontein (judicial capital)", ["Pretoria", "Cape Town", "Bloemfontein"]),
            ("La Paz (administrative capital); Sucre (constitutional [legislative and judicial] "
             "capital)", ["La Paz", "Sucre"]),
            ("Gitega (political capital), Bujumbura (commercial capital)",
             ["Gitega", "Bujumbura"]),
            ("Porto-Novo (constitutional capital); Cotonou (seat of government)",
             ["Porto-Novo", "Cotonou"]),
            ("Washington, D.C.", ["Washington, D.C."]),
            ("Baku (Baki, Baky)", ["Baku (Baki, Baky)"]),
            ("George Town (on Grand Cayman)", ["George Town (on Grand Cayman)"]),
            ("no official capital; government offices in the Yaren District",
             ["no official capital; government offices in the Yaren District"]),
            ("NA", []),
        ]
        for capital, expected in cases:
            with self.subTest(capital=capital):
                self.assertEqual(capitals.list_texts(capital), expected)

    def test_coordinates(self):
        cases = [
            ("48 52 N, 2 20 E", (48 + 52 / 60, 2 + 20 / 60)),
            ("7 18S, 72 24E", (-7.3, 72.4)),
            ("34 36 S, 58 22 W time difference", (-(34.6), -(58 + 22 / 60))),
            ("Baker Island: 0 13 N, 176 28 W Howland Island: 0 48 N", (13 / 60, -(176 + 28 / 60))),
            ("none", None),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                found = capitals.coordinates(text)
                if expected is None:
                    self.assertIsNone(found)
                else:
                    self.assertAlmostEqual(found[0], expected[0])
                    self.assertAlmostEqual(found[1], expected[1])


class CallingCodes(unittest.TestCase):
    NUMBERING = calling_codes.Numbering(
        lambda iso: {"FR": 33, "CW": 599, "AU": 61, "AS": 1, "PR": 1}.get(iso, 0),
        {"AS": "684", "PR": "787|939"}.get)

    @staticmethod
    def entity(name, iso, code):
        return {"source_name": name, "iso_alpha2": iso, "Calling code (2023)": code}

    def test_judged_then_the_2023_code_then_libphonenumber_then_none(self):
        entities = [
            self.entity("France", "FR", "33"),
            self.entity("Curacao", "CW", None),
            self.entity("Australia", "AU", "61"),
            self.entity("Coral Sea Islands", "AU", None),
            self.entity("Heard Island", "HM", None),
            self.entity("Paracel Islands", None, None),
            self.entity("Pitcairn Islands", "PN", "872"),
        ]
        judged = {"Pitcairn Islands": {"code": "64", "reason": "dialled through New Zealand"}}
        borrowed = calling_codes.borrowed_iso_codes(entities)
        expected = {"France": "33", "Curacao": "599", "Australia": "61",
                    "Coral Sea Islands": "NA", "Heard Island": "NA", "Paracel Islands": "NA",
                    "Pitcairn Islands": "64"}
        for entity in entities:
            name = entity["source_name"]
            with self.subTest(name):
                code = calling_codes.calling_code(entity, borrowed, self.NUMBERING,
                                                  judged.get(name))
                self.assertEqual(code, expected[name])

    def test_the_numbers_a_text_gives(self):
        cases = [
            ("44", [("44", None)]),
            ("47-790", [("47", "790")]),
            ("1-809; 1-829; 1-849", [("1", "809"), ("1", "829"), ("1", "849")]),
            ("1-876 and 1-658", [("1", "876"), ("1", "658")]),
            ("1-787, 939", [("1", "787"), ("1", "939")]),
            ("NA", []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(calling_codes.dialled(text), expected)
        with self.assertRaises(FactbookError):
            calling_codes.dialled("382; see Serbia")

    def test_disagreements_with_libphonenumber(self):
        cases = [
            ("33", "FR", False),
            ("1-684", "AS", False),
            ("1-787, 939", "PR", False),
            ("NA", "HM", False),  # neither has one
            ("NA", None, False),
            ("44", "FR", True),
            ("1-648", "AS", True),  # another region's area code
            ("NA", "AU", True),
            ("872", "PN", True),  # a region libphonenumber does not know
            ("383", None, True),
        ]
        for text, iso, disagrees in cases:
            with self.subTest(text=text, iso=iso):
                found = calling_codes.disagreement(text, iso, self.NUMBERING)
                self.assertEqual(bool(found), disagrees, found)

    def test_a_disagreement_needs_a_judgement_and_a_judgement_a_disagreement(self):
        records = [{"Name": "France", "CallingCode": "33"},
                   {"Name": "Pitcairn Islands", "CallingCode": "64"}]
        isos = {"France": "FR", "Pitcairn Islands": "PN"}
        judged = {"Pitcairn Islands": {"code": "64", "reason": "r"}}
        calling_codes.check(records, isos, self.NUMBERING, judged)
        for stale in [{}, {**judged, "France": {"code": "33", "reason": "r"}}]:
            with self.subTest(judged=sorted(stale)):
                with self.assertRaises(FactbookError):
                    calling_codes.check(records, isos, self.NUMBERING, stale)


class Currencies(unittest.TestCase):
    JUDGED = {
        "newer_than_iso_codes": {"XCG": "in ISO 4217 since 2025"},
        "withdrawn_since_iso_codes": {"ANG": "replaced by XCG"},
        "not_iso_4217": {"JEP": "the island's own code"},
        "without_code": {"Guernsey": "sterling"},
    }
    LISTED = {"AFN", "ANG", "BYN", "CHF", "XOF", "EUR"}
    GOOD = [("Afghanistan", "afghanis (AFN)"), ("Curacao", "Caribbean guilders (XCG)"),
            ("Jersey", "Jersey pounds (JEP)"), ("Guernsey", "Guernsey pound"),
            ("Benin", "Communaute Financiere Africaine francs (XOF)"), ("World", "NA")]

    def check(self, pairs):
        current = currencies.current_codes(self.LISTED, self.JUDGED)
        rows = [{"Name": name, "Currency": currency} for name, currency in pairs]
        currencies.check(rows, current, self.JUDGED)

    def test_current_codes_judged_ones_and_a_judged_text_without_code_pass(self):
        self.check(self.GOOD)

    def test_withdrawn_unknown_or_missing_codes_stop_the_import(self):
        cases = [
            ("Belarus", "Belarusian rubles (BYB/BYR)"),  # withdrawn long ago
            ("Belarus", "Belarusian rubles (BYN/BYR)"),  # one of two
            ("Sint Maarten", "Netherlands Antillean guilders (ANG)"),  # withdrawn since the list
            ("Kuwait", "Kuwaiti dinars (KD)"),  # an abbreviation
            ("Thailand", "baht"),  # no code and no judgement
        ]
        for name, currency in cases:
            with self.subTest(currency):
                with self.assertRaises(FactbookError):
                    self.check(self.GOOD + [(name, currency)])

    def test_stale_judgements_of_texts_without_code_stop_the_import(self):
        others = [pair for pair in self.GOOD if pair[0] != "Guernsey"]
        for pairs in [others, others + [("Guernsey", "pounds (GBP)")]]:
            with self.subTest(pairs=pairs[-1]):
                with self.assertRaises(FactbookError):
                    self.check(pairs)

    def test_reads_the_iso_codes_list(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "iso_4217.json"
            path.write_text('{"4217": [{"alpha_3": "AFN", "name": "Afghani", "numeric": "971"}]}',
                            encoding="utf-8")
            self.assertEqual(currencies.iso_codes(path), {"AFN"})


ZONE_TABLE = "\n".join([
    "# comment",
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)",
    "BR\t-1535-05605\tAmerica/Cuiaba\tMato Grosso",
    "BR\t-0343-03830\tAmerica/Fortaleza\tBrazil (northeast)",
    "CH,DE,LI\t+4723+00832\tEurope/Zurich",
    "BG\t+4241+02319\tEurope/Sofia",
    "BA,HR,ME,MK,RS,SI\t+4450+02030\tEurope/Belgrade",
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)",
    "AU\t-3157+11551\tAustralia/Perth\tWestern Australia (most areas)",
    "JP\t+353916+1394441\tAsia/Tokyo",
    "",
])
# zone.tab: each country's own zones, some of them merged above.
OWN_ZONE_TABLE = "\n".join([
    "CH\t+4723+00832\tEurope/Zurich",
    "LI\t+4709+00931\tEurope/Vaduz",
    "ME\t+4226+01916\tEurope/Podgorica",
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)",
    "AU\t-3157+11551\tAustralia/Perth\tWestern Australia (most areas)",
    "HK\t+2217+11409\tAsia/Hong_Kong",
    "KZ\t+4315+07657\tAsia/Almaty\tmost of Kazakhstan",
    "KZ\t+5312+06337\tAsia/Qostanay\tQostanay/Kostanay/Kustanay",
    "",
])


class Zones(unittest.TestCase):
    table = zones.read_zone_table(ZONE_TABLE)

    def test_reads_the_table(self):
        self.assertEqual(len(self.table), 9)
        tokyo = self.table[-1]
        self.assertEqual(tokyo.countries, ("JP",))
        self.assertAlmostEqual(tokyo.latitude, 35 + 39 / 60 + 16 / 3600)
        self.assertAlmostEqual(tokyo.longitude, 139 + 44 / 60 + 41 / 3600)
        self.assertEqual(self.table[3].countries, ("CH", "DE", "LI"))

    def test_zone_of_the_capitals_country_nearest_the_capital(self):
        cases = [
            ("BR", (-15.78, -47.92), "America/Sao_Paulo"),  # Brasilia
            ("BR", (-8.05, -34.9), "America/Fortaleza"),  # Recife
            ("BR", (-15.6, -56.1), "America/Cuiaba"),
            ("AU", (-35.27, 149.13), "Australia/Sydney"),  # Canberra
            ("LI", (47.13, 9.52), "Europe/Zurich"),  # a zone of several countries
            ("ME", (42.43, 19.27), "Europe/Belgrade"),  # Podgorica: Sofia's country differs
            ("FR", (48.87, 2.33), None),  # no zone of its own in the table
            ("AU", None, None),  # nowhere to measure from
        ]
        for iso, point, expected in cases:
            with self.subTest(iso=iso, point=point):
                zone = zones.zone_of_country(self.table, iso, point)
                self.assertEqual(zone and zone.name, expected)

    def test_without_an_iso_code_the_nearest_zone_that_keeps_the_factbooks_time(self):
        pristina = (42.67, 21.17)  # nearer to Sofia, whose time is an hour ahead
        self.assertEqual(zones.nearest(self.table, pristina).name, "Europe/Sofia")
        kept = zones.zone_keeping(self.table, pristina, (60, 120))
        self.assertEqual(kept.name, "Europe/Belgrade")
        self.assertIsNone(zones.zone_keeping(self.table, pristina, (-600, -600)))

    @staticmethod
    def tables():
        return zones.ZoneTables(zones.read_zone_table(OWN_ZONE_TABLE), zones.read_zone_table(
            ZONE_TABLE + "KZ\t+4315+07657\tAsia/Almaty\nKZ\t+5312+06337\tAsia/Qostanay\n"))

    def test_the_capitals_own_zone_and_its_fallback(self):
        tables = self.tables()
        astana = (51.17, 71.43)  # nearer to Qostanay's principal city than to Almaty's
        cases = [
            ("LI", (47.14, 9.52), None, ("Europe/Vaduz", "Europe/Zurich")),
            ("ME", (42.43, 19.27), None, ("Europe/Podgorica", "Europe/Belgrade")),
            ("CH", (46.95, 7.44), None, ("Europe/Zurich", "")),  # merged is its own
            ("AU", (-31.95, 115.86), None, ("Australia/Perth", "")),
            ("KZ", astana, None, ("Asia/Qostanay", "")),
            ("KZ", astana, "Asia/Almaty", ("Asia/Almaty", "")),
            ("FR", (48.87, 2.33), None, (None, "")),  # no zone of its own in the tables
            ("LI", None, None, (None, "")),  # nowhere to measure from
        ]
        for iso, point, judged, expected in cases:
            with self.subTest(iso=iso, point=point, judged=judged):
                zone, fallback = zones.capital_zone(tables, iso, point, judged)
                self.assertEqual((zone and zone.name, fallback), expected)

    def test_zones_that_cannot_be_a_capitals(self):
        disagreeing = zones.ZoneTables(zones.read_zone_table("LI\t+4709+00931\tEurope/Vaduz\n"),
                                       zones.read_zone_table("LI\t+5130-00001\tEurope/London\n"))
        cases = [
            ("a judged zone of another country", self.tables(), "CH", "Europe/Vaduz"),
            ("a fallback that keeps another time", disagreeing, "LI", None),
        ]
        for label, tables, iso, judged in cases:
            with self.subTest(label):
                with self.assertRaises(FactbookError):
                    zones.capital_zone(tables, iso, (47.14, 9.52), judged)

    def test_same_clock_through_the_years_to_come(self):
        cases = [
            ("Europe/Oslo", "Europe/Berlin", True),
            ("Europe/London", "Europe/Dublin", True),  # Irish winter time is the same clock
            ("Asia/Almaty", "Asia/Qostanay", True),  # one clock since March 2024
            ("Europe/Paris", "Europe/London", False),
            ("Australia/Sydney", "Australia/Lord_Howe", False),  # half an hour in summer
            # The same offsets at the start of every day, but Havana changes hours
            # before New York on the changeover days.
            ("America/New_York", "America/Havana", False),
        ]
        for first, second, expected in cases:
            with self.subTest(first=first, second=second):
                self.assertEqual(zones.same_clock(first, second), expected)

    def test_offsets_of_a_zone_at_the_check_instants(self):
        self.assertEqual(zones.offsets("Europe/Zurich"), (60, 120))
        self.assertEqual(zones.offsets("Australia/Sydney"), (660, 600))
        self.assertEqual(zones.offsets("Asia/Tokyo"), (540, 540))

    def test_factbook_offsets(self):
        eu = "+1hr, begins last Sunday in March; ends last Sunday in October"
        cases = [
            ("UTC+1 (6 hours ahead of Washington, DC)", eu, (60, 120)),
            ("UTC+10 (15 hours ahead)", "+1hr, begins first Sunday in October; ends first "
             "Sunday in April", (660, 600)),
            ("UTC+13 (18 hours ahead)", "+1hr, begins first Sunday in November; ends second "
             "Sunday in January", (780, 780)),  # the summer ended on 12 January 2025
            ("UTC+2 (7 hours ahead)", "+1hr, Friday before the last Sunday in March; ends the "
             "last Sunday in October", (120, 180)),
            ("UTC+4.5 (9.5 hours ahead)", "does not observe daylight savings time", (270, 270)),
            ("UTC+5.75 (10.75 hours ahead)", None, (345, 345)),
            ("UTC-3.5 (1.5 hours ahead)", None, (-210, -210)),
            ("UTC 0 (5 hours ahead of Washington, DC)", eu, (0, 60)),
            ("UTC-6 (1 hour behind)", "DST was permanently removed in October 2022",
             (-360, -360)),
            ("there are 21 world entities with multiple time zones", None, None),
            (None, eu, None),
        ]
        for difference, saving, expected in cases:
            with self.subTest(difference=difference, saving=saving):
                self.assertEqual(zones.factbook_offsets(difference, saving), expected)

    def test_changeover_days(self):
        cases = [
            ("begins last Sunday in March", datetime.date(2025, 3, 30)),
            ("Friday before the last Sunday in March", datetime.date(2025, 3, 28)),
            ("ends second Sunday in January", datetime.date(2025, 1, 12)),
            ("begins last Friday in April", datetime.date(2025, 4, 25)),
            ("begins first Sunday in November", datetime.date(2025, 11, 2)),
        ]
        for rule, expected in cases:
            with self.subTest(rule=rule):
                self.assertEqual(zones.changeover(rule, 2025), expected)
        with self.assertRaises(FactbookError):
            zones.changeover("begins in spring", 2025)

    def test_table_numbers_keep_the_minutes_positive(self):
        for offset, expected in [(345, (5, 45)), (-210, (-4, 30)), (-300, (-5, 0)), (0, (0, 0))]:
            with self.subTest(offset=offset):
                self.assertEqual(zones.table_numbers(offset), expected)


class Regions(unittest.TestCase):
    TABLE = {
        "map_references": {"Middle East": {"region": "Asia", "basis": "17 of 17"},
                           "Europe": {"region": "Europe", "basis": "45 of 45"}},
        "entities": {"Russia": {"regions": ["Europe", "Asia"], "reason": "both"},
                     "Nowhere": {"regions": ["Atlantis"], "reason": "no such box"}},
    }

    def test_regions(self):
        cases = [("Cyprus", "Middle East", ["Asia"]), ("Russia", "Asia", ["Asia", "Europe"]),
                 ("Spain", "Europe", ["Europe"])]
        for name, reference, expected in cases:
            with self.subTest(name):
                entity = {"source_name": name, "Map references": reference}
                self.assertEqual(regions.regions(entity, self.TABLE), expected)

    def test_references_without_a_judgement_stop_the_import(self):
        for name, reference in [("France", "metropolitan France: Europe French Guiana: South "
                                 "America"), ("Pacific Ocean", None), ("Nowhere", "Europe")]:
            with self.subTest(name):
                with self.assertRaises(FactbookError):
                    regions.regions({"source_name": name, "Map references": reference},
                                    self.TABLE)


class Pictures(unittest.TestCase):
    OLD = {"Name": "Sudan", "MapFile": "mrc\\su-map.gif", "FlagFile": "frc\\su-lgflag.gif"}
    TAKEN = {"su", "fs", "at"}

    @staticmethod
    def entity(code, name="Somewhere"):
        return {"source_name": name, "source_code": code}

    def choose(self, code, old, judgement):
        return pictures.choose(self.entity(code), old, judgement, self.TAKEN)

    def test_reuse_or_new(self):
        new = {"flag": "new", "map": "new", "flag_source": "ss", "notes": "n"}
        cases = [
            ("su", self.OLD, None, ("mrc\\su-map.gif", "frc\\su-lgflag.gif", None)),
            ("od", None, new, ("mrc\\od-map.gif", "frc\\od-lgflag.gif", "od")),
            ("at", None, new, ("mrc\\at2025-map.gif", "frc\\at2025-lgflag.gif", "at2025")),
            ("su", self.OLD, {"flag": "reuse", "map": "new", "notes": "n"},
             ("mrc\\su2025-map.gif", "frc\\su-lgflag.gif", "su2025")),
            ("xo", None, {"flag": "none", "map": "new", "notes": "n"},
             ("mrc\\xo-map.gif", "frc\\none.gif", "xo")),
        ]
        for code, old, judgement, expected in cases:
            with self.subTest(code=code, judgement=judgement):
                map_file, flag_file, picture = self.choose(code, old, judgement)
                self.assertEqual((map_file, flag_file, picture and picture["code"]), expected)

    def test_the_new_picture_says_what_to_draw(self):
        _, _, picture = self.choose("su", self.OLD, {"flag": "reuse", "map": "new",
                                                     "notes": "Sudan alone"})
        self.assertEqual(picture, {"code": "su2025", "flag": False, "map": True,
                                   "flag_source": None, "notes": "Sudan alone"})

    def test_judgements_that_cannot_hold(self):
        cases = [
            ("a new entity without a judgement", None, None),
            ("reuse without a 2004 row", None, {"flag": "reuse", "map": "new", "notes": "n"}),
            ("a new flag without its source", self.OLD, {"flag": "new", "map": "reuse",
                                                         "notes": "n"}),
            ("an unknown kind", self.OLD, {"flag": "borrow", "map": "reuse"}),
        ]
        for label, old, judgement in cases:
            with self.subTest(label):
                with self.assertRaises(FactbookError):
                    self.choose("od", old, judgement)

    def test_two_rows_never_show_one_picture(self):
        rows = [{"Name": "A", "MapFile": "mrc\\cr-map.gif", "FlagFile": "frc\\none.gif"},
                {"Name": "B", "MapFile": "mrc\\b-map.gif", "FlagFile": "frc\\none.gif"}]
        pictures.check_distinct(rows)
        rows[1]["MapFile"] = "mrc\\cr-map.gif"
        with self.assertRaises(FactbookError):
            pictures.check_distinct(rows)


def entity(name, code, iso, **fields):
    raw = {"source_name": name, "source_code": code, "iso_alpha2": iso, "entity_type": "x",
           "Country name": None}
    for key in ["Capital", "Population", "Area", "Location", "Geographic coordinates",
                "Nationality", "Ethnic groups", "Religions", "Languages", "Independence",
                "Dependency status", "Exchange rates", "Internet users",
                "Internet country code", "Map references", "Calling code (2023)"]:
        raw[key] = fields.get(key)
    return raw


def capital(name, coordinates, difference, saving=None):
    text = f"name: {name} geographic coordinates: {coordinates} time difference: {difference}"
    return text + (f" daylight saving time: {saving}" if saving else "")


EU_SUMMER = "+1hr, begins last Sunday in March; ends last Sunday in October"
FIXTURE = [
    entity("Zurichland", "zl", "LI", Capital=capital("Bern", "46 55 N, 7 28 E", "UTC+1 (6 hours)",
                                                     EU_SUMMER),
           Population="total: 8,860,574 (2025 est.) male: 1", Area="total : 41,277 sq km land: 1",
           Nationality="noun: Swiss (singular and plural) adjective: Swiss",
           **{"Exchange rates": "Swiss francs (CHF) per US dollar - 0.88 (2024 est.)",
              "Internet country code": ".ch", "Map references": "Europe",
              "Calling code (2023)": "41", "Geographic coordinates": "47 00 N, 8 00 E"}),
    entity("World", "xx", None, Population="total: 8,057,236,243 (2024 est.) male: 1",
           Area="total : 510.072 million sq km land: 1"),
    entity("European Union", "ee", None, **{"Map references": "Europe"}),
    entity("Ridge", "rg", None, Capital=capital("Pristina", "42 40 N, 21 10 E", "UTC+1 (6 hours)",
                                                EU_SUMMER),
           Population="total: 1,611,791 (2025 est.)",
           **{"Exchange rates": "note: uses the euro", "Map references": "Europe",
              "Geographic coordinates": "42 35 N, 21 00 E"}),
    entity("Bay", "by", "HK", Population="total: 7,396,076 (2025 est.)",
           **{"Exchange rates": "see entry for the Zurichland", "Map references": "Asia",
              "Geographic coordinates": "22 15 N, 114 10 E"}),
    entity("atoll", "at", "AU", Population="total: uninhabited",
           **{"Map references": "Oceania", "Geographic coordinates": "12 14 S, 123 05 E"}),
    entity("Sunland", "sy", "AU", Capital=capital("Canberra", "35 16 S, 149 08 E",
                                                  "UTC+11 (16 hours ahead)"),
           Population="total: 26,768,598 (2025 est.)",
           **{"Map references": "Oceania", "Calling code (2023)": "61",
              "Exchange rates": "Australian dollars (AUD) per US dollar - 1.5 (2024 est.)"}),
]
TABLE_2004 = [
    {"row": 0, "Name": "World", "MapFile": "mrc\\xx-map.gif", "FlagFile": "frc\\none.gif"},
    {"row": 1, "Name": "Switzerland", "MapFile": "mrc\\sz-map.gif",
     "FlagFile": "frc\\sz-lgflag.gif"},
    {"row": 2, "Name": "Atoll", "MapFile": "mrc\\at-map.gif", "FlagFile": "frc\\at-lgflag.gif"},
    {"row": 3, "Name": "Sunland", "MapFile": "mrc\\sy-map.gif", "FlagFile": "frc\\sy-lgflag.gif"},
]
JUDGEMENTS = {
    "same_entities": {"Zurichland": {"2004": "Switzerland", "reason": "renamed"}},
    "pictures": {
        "Ridge": {"flag": "new", "map": "new", "flag_source": "xk", "notes": "Ridge"},
        "Bay": {"flag": "new", "map": "new", "flag_source": "hk", "notes": "Bay"},
        "atoll": {"flag": "new", "map": "new", "flag_source": "au", "notes": "atoll"},
    },
    "regions": {
        "map_references": {ref: {"region": ref, "basis": "-"}
                           for ref in ["Europe", "Asia", "Oceania"]},
        "entities": {"World": {"regions": ["Map"], "reason": "no reference"}},
    },
    "capital_lists": {},
    "repairs": [{"entity": "Sunland", "field": "Capital", "damaged": "Canberra",
                 "repaired": "Canberra City", "reason": "test"}],
    "own_zones": {},
    "views": [{"entity": "Sunland", "field": "CapitalTexts", "kept": ["Canberra City"],
               "reason": "test"}],
    "calling_codes": {"atoll": {"code": "NA", "reason": "uninhabited; Sunland's code"}},
    "currencies": {"newer_than_iso_codes": {}, "withdrawn_since_iso_codes": {},
                   "not_iso_4217": {}, "without_code": {}},
    "zone_disagreements": {"Sunland": "the Factbook's text gives the summer offset"},
}
NUMBERING = calling_codes.Numbering(lambda iso: {"HK": 852, "LI": 41, "AU": 61}.get(iso, 0),
                                    lambda iso: None)
ZONES = zones.ZoneTables(zones.read_zone_table(OWN_ZONE_TABLE), zones.read_zone_table(
    ZONE_TABLE + "HK\t+2217+11409\tAsia/Hong_Kong\n"))


def build(fixture=FIXTURE, judgements=JUDGEMENTS):
    return generator.build(copy.deepcopy(fixture), TABLE_2004, copy.deepcopy(judgements),
                           ZONES, NUMBERING, {"CHF", "EUR", "AUD"})


class Build(unittest.TestCase):
    def setUp(self):
        self.rows, self.edition, self.new_pictures, self.checks = build()
        self.by_name = {row["Name"]: row for row in self.rows}

    def test_rows_world_first_then_by_name_without_regard_to_case(self):
        self.assertEqual([row["Name"] for row in self.rows],
                         ["World", "atoll", "Bay", "Ridge", "Sunland", "Zurichland"])
        self.assertEqual([row["row"] for row in self.rows], list(range(6)))
        self.assertEqual(list(self.rows[0]), ["row"] + generator.gen_country_table.FIELDS
                         + generator.gen_country_table.ROW_COLUMNS)

    def test_the_edition_lists_every_box_with_its_members_in_row_order(self):
        self.assertEqual([region["caption"] for region in self.edition["regions"]], regions.BOXES)
        members = [name for region in self.edition["regions"] for name in region["members"]]
        self.assertEqual(sorted(members), sorted(row["Name"] for row in self.rows))
        order = [row["Name"] for row in self.rows]
        for region in self.edition["regions"]:
            self.assertEqual(region["members"], sorted(region["members"], key=order.index))
        self.assertEqual(self.edition["regions"][regions.BOXES.index("Map")]["members"], ["World"])

    def test_a_text_that_two_rows_list_names_its_row(self):
        rows = [{"Name": name, "CountryTexts": [name], "CapitalTexts": [capital],
                 "InternetTexts": []} for name, capital in [("Jamaica", "Kingston"),
                                                             ("Norfolk Island", "Kingston"),
                                                             ("Peru", "Lima")]]
        generator.name_shared_texts(rows)
        self.assertEqual([row["CapitalTexts"] for row in rows],
                         [["Kingston (Jamaica)"], ["Kingston (Norfolk Island)"], ["Lima"]])

    def test_a_row_with_a_zone(self):
        row = self.by_name["Zurichland"]
        self.assertEqual((row["TimeZone"], row["FallbackZone"], row["UtcHours"], row["DstFlag"],
                          row["ExtraMinutes"]), ("Europe/Vaduz", "Europe/Zurich", 1, 1, 0))
        self.assertEqual((row["Capital"], row["CapitalTexts"], row["Population"], row["Area"],
                          row["Nationality"], row["Currency"], row["CallingCode"]),
                         ("Bern", ["Bern"], "8,860,574", "41,277 sq km ", "Swiss (singular and "
                          "plural)", "Swiss francs (CHF)", "41"))
        self.assertEqual((row["MapFile"], row["FlagFile"]),
                         ("mrc\\sz-map.gif", "frc\\sz-lgflag.gif"))

    def test_clocks(self):
        cases = [
            ("Ridge", ("Europe/Belgrade", 1, 1, 0)),  # no ISO code: the Factbook's time kept
            ("Bay", ("Asia/Hong_Kong", 8, 0, 0)),  # no capital, inhabited: its coordinates
            ("atoll", ("", 14, 0, 0)),  # no capital, uninhabited: no clock
            ("World", ("", 14, 0, 0)),
            ("Sunland", ("Australia/Sydney", 10, 1, 0)),
        ]
        for name, expected in cases:
            with self.subTest(name):
                row = self.by_name[name]
                self.assertEqual((row["TimeZone"], row["UtcHours"], row["DstFlag"],
                                  row["ExtraMinutes"]), expected)
                self.assertEqual(row["FallbackZone"], "")
        self.assertEqual(self.checks["Ridge"]["found"], "Factbook's time")
        self.assertEqual(self.checks["Bay"]["found"], "coordinates")

    def test_a_row_without_a_zone_keeps_the_factbooks_fixed_offset(self):
        fixture = copy.deepcopy(FIXTURE)
        fixture[5].update(iso_alpha2=None,  # and no zone keeps its time
                          Capital=capital("Reef", "10 00 S, 100 00 W", "UTC-3.5 (hours)"))
        judgements = copy.deepcopy(JUDGEMENTS)
        del judgements["calling_codes"]["atoll"]  # without an ISO code, none to disagree with
        row = {row["Name"]: row for row in build(fixture, judgements)[0]}["atoll"]
        self.assertEqual((row["TimeZone"], row["UtcHours"], row["DstFlag"], row["ExtraMinutes"]),
                         ("", -4, 0, 30))

    def test_cross_references_borrowed_codes_and_repairs(self):
        self.assertEqual(self.by_name["Bay"]["Currency"], "Swiss francs (CHF)")
        self.assertEqual(self.by_name["Bay"]["CallingCode"], "852")
        self.assertEqual(self.by_name["atoll"]["CallingCode"], "NA")  # judged
        self.assertEqual(self.by_name["Ridge"]["Currency"], "euros (EUR)")
        self.assertEqual(self.by_name["Sunland"]["CapitalTexts"], ["Canberra City"])

    def test_new_pictures(self):
        self.assertEqual([(p["code"], p["name"]) for p in self.new_pictures],
                         [("at2025", "atoll"), ("by", "Bay"), ("rg", "Ridge")])
        ridge = self.new_pictures[2]
        self.assertEqual(ridge, {"code": "rg", "name": "Ridge", "iso_alpha2": None,
                                 "coordinates": "42 35 N, 21 00 E", "flag": True, "map": True,
                                 "flag_source": "xk", "notes": "Ridge"})

    def test_a_second_run_changes_nothing(self):
        report = generator.zone_report(self.checks, JUDGEMENTS["zone_disagreements"], "2025b")
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            table = folder / "table.jsonl"
            edition = folder / "edition.json"
            generator.write_outputs(self.rows, self.edition, self.new_pictures, report, table,
                                    edition, folder)
            first = {path.name: path.read_bytes() for path in folder.iterdir()}
            rows, edition_keys, new_pictures, checks = build()
            again = generator.zone_report(checks, JUDGEMENTS["zone_disagreements"], "2025b")
            generator.write_outputs(rows, edition_keys, new_pictures, again, table, edition, folder)
            self.assertEqual({path.name: path.read_bytes() for path in folder.iterdir()}, first)
        self.assertEqual(json.loads(first["table.jsonl"].splitlines()[0]), self.rows[0])

    def test_zone_report_lists_each_disagreement_with_its_reason(self):
        report = generator.zone_report(self.checks, JUDGEMENTS["zone_disagreements"], "2025b")
        self.assertIn("| Sunland | Australia/Sydney | UTC+11, UTC+10 | UTC+11, UTC+11 | "
                      "the Factbook's text gives the summer offset |", report)
        self.assertIn("tzdata 2025b", report)
        self.assertIn("- Ridge: Europe/Belgrade (UTC+1, UTC+2)", report)
        self.assertIn("- Zurichland: Europe/Vaduz -> Europe/Zurich", report)

    def test_unjudged_or_stale_zone_disagreements_stop_the_import(self):
        for reasons in [{}, {"Sunland": "x", "Ridge": "y"}]:
            with self.subTest(reasons=reasons):
                with self.assertRaises(FactbookError):
                    generator.zone_report(self.checks, reasons, "2025b")

    def test_imports_that_stop(self):
        def stale_repair(fixture, judgements):
            judgements["repairs"][0]["damaged"] = "Canbera"

        def unknown_same_entity(fixture, judgements):
            judgements["same_entities"]["Zurichland"]["2004"] = "Helvetia"

        def second_world(fixture, judgements):
            fixture[3]["source_name"] = "World"

        def non_ascii(fixture, judgements):
            fixture[0]["Religions"] = "Catholique romaine, protestante r\u00e9form\u00e9e"

        def unjudged_calling_code(fixture, judgements):
            del judgements["calling_codes"]["atoll"]

        def stale_view(fixture, judgements):
            judgements["views"][0]["kept"] = ["Canberra"]

        def open_bracket(fixture, judgements):
            fixture[0]["Religions"] = "Roman Catholic (Latin rite 80%"

        def withdrawn_currency(fixture, judgements):
            fixture[0]["Exchange rates"] = "Swiss francs (CHZ) per US dollar - 0.88"

        for breakage in [stale_repair, unknown_same_entity, second_world, non_ascii,
                         withdrawn_currency, unjudged_calling_code, open_bracket, stale_view]:
            with self.subTest(breakage.__name__):
                fixture, judgements = copy.deepcopy(FIXTURE), copy.deepcopy(JUDGEMENTS)
                breakage(fixture, judgements)
                with self.assertRaises(FactbookError):
                    build(fixture, judgements)


if __name__ == "__main__":
    unittest.main()
