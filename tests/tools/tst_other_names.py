#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the committed other names of both editions (src/data/other-names-*.jsonl):
the texts that a new user types find the rows they name by their folded keys, and
the system's gettext catalogues translate each row's ISO 3166-1 texts into the
user's language. Needs Debian's iso-codes, which ships the catalogues."""
import gettext
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))
from names.factbook import internet_codes  # noqa: E402
from names.fold import fold  # noqa: E402

DATA = REPO / "src" / "data"
TABLES = {year: f"country-table-{year}.jsonl" for year in ("2004", "2025")}
LOCALE_DIR = pathlib.Path("/usr/share/locale")


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines() if line]


class Edition:
    """The rows of one edition that a folded text finds in a search mode: by the row's
    own Name, Capital or code, as the program folds its list entries, or by an other
    name."""

    def __init__(self, year):
        self.table = read_jsonl(DATA / TABLES[year])
        self.lines = read_jsonl(DATA / f"other-names-{year}.jsonl")
        self.keys = {}
        for row in self.table:
            capitals = row.get("CapitalTexts", [row["Capital"]])
            codes = internet_codes(row["InternetCode"])  # Russia's of 2004 holds two
            for mode, texts in (("Country", [row["Name"]]), ("Capital", capitals),
                                ("InternetCode", codes)):
                for text in texts:
                    self.keys.setdefault((mode, fold(text)), set()).add(row["Name"])
        for line in self.lines:
            for name in line["names"]:
                self.keys.setdefault((name["mode"], name["key"]), set()).add(line["name"])

    def find(self, mode, text):
        return self.keys.get((mode, fold(text)), set())


EDITIONS = {year: Edition(year) for year in TABLES}
US_REFUGES = "United States Pacific Island Wildlife Refuges"
FRENCH_SOUTHERN_LANDS = "French Southern and Antarctic Lands"

# (mode, text, rows of 2004, rows of 2025).
CASES = [
    # Other English forms.
    ("Country", "South Korea", {"Korea, South"}, {"Korea, South"}),
    ("Country", "Myanmar", {"Burma"}, {"Burma"}),
    ("Country", "Ivory Coast", {"Cote d'Ivoire"}, {"Cote d'Ivoire"}),
    ("Country", "UAE", {"United Arab Emirates"}, {"United Arab Emirates"}),
    ("Country", "Holland", {"Netherlands"}, {"Netherlands"}),
    ("Country", "Czech Republic", {"Czech Republic"}, {"Czechia"}),
    ("Country", "Swaziland", {"Swaziland"}, {"Eswatini"}),
    ("Country", "Eswatini", {"Swaziland"}, {"Eswatini"}),
    ("Country", "East Timor", {"East Timor"}, {"Timor-Leste"}),
    ("Country", "Cape Verde", {"Cape Verde"}, {"Cabo Verde"}),
    ("Country", "Macedonia", {"Macedonia, The Former Yugoslav Republic of"}, {"North Macedonia"}),
    ("Country", "The Gambia", {"Gambia, The"}, {"Gambia, The"}),
    ("Country", "DRC", {"Congo, Democratic Republic of the"}, {"Congo, Democratic Republic of the"}),
    # Local, former and accented names.
    ("Country", "Türkiye", {"Turkey"}, {"Turkey (Turkiye)"}),
    ("Country", "Deutschland", {"Germany"}, {"Germany"}),
    ("Country", "Zaire", {"Congo, Democratic Republic of the"}, {"Congo, Democratic Republic of the"}),
    ("Country", "Ceylon", {"Sri Lanka"}, {"Sri Lanka"}),
    ("Country", "côte d’ivoire", {"Cote d'Ivoire"}, {"Cote d'Ivoire"}),
    ("Country", "CURAÇAO", {"Netherlands Antilles"}, {"Curacao"}),
    ("Country", "St. Lucia", {"Saint Lucia"}, {"Saint Lucia"}),
    # Lands that a row of the edition holds.
    ("Country", "Reunion", {"Reunion"}, {"France"}),
    ("Country", "Martinique", {"Martinique"}, {"France"}),
    ("Country", "Mayotte", {"Mayotte"}, {"France"}),
    ("Country", "Western Sahara", {"Western Sahara"}, {"Morocco"}),
    ("Country", "Midway Islands", {"Midway Islands"}, {US_REFUGES}),
    ("Country", "Palmyra Atoll", {"Palmyra Atoll"}, {US_REFUGES}),
    ("Country", "Tromelin Island", {"Tromelin Island"}, {FRENCH_SOUTHERN_LANDS}),
    ("Country", "Europa Island", {"Europa Island"}, {FRENCH_SOUTHERN_LANDS}),
    ("Country", "South Sudan", {"Sudan"}, {"South Sudan"}),
    ("Country", "Kosovo", {"Serbia and Montenegro"}, {"Kosovo"}),
    ("Country", "Aland Islands", {"Finland"}, {"Finland"}),
    # A name that fits several rows.
    ("Country", "Norman Isles", {"Guernsey", "Jersey"}, {"Guernsey", "Jersey"}),
    ("Country", "Netherlands Antilles", {"Netherlands Antilles"},
     {"Curacao", "Sint Maarten", "Netherlands"}),
    ("Country", "Serbia and Montenegro", {"Serbia and Montenegro"}, {"Serbia", "Montenegro"}),
    # Capitals.
    ("Capital", "Kiev", {"Ukraine"}, {"Ukraine"}),
    ("Capital", "Kyiv", {"Ukraine"}, {"Ukraine"}),
    ("Capital", "Rangoon", {"Burma"}, {"Burma"}),
    ("Capital", "Yangon", {"Burma"}, {"Burma"}),
    ("Capital", "Peking", {"China"}, {"China"}),
    ("Capital", "Bonn", {"Germany"}, {"Germany"}),
    ("Capital", "Washington DC", {"United States"}, {"United States"}),
    # Internet codes.
    ("InternetCode", ".su", {"Russia"}, {"Russia"}),
    ("InternetCode", ".ac", {"Saint Helena"}, {"Saint Helena, Ascension, and Tristan da Cunha"}),
    ("InternetCode", ".ax", {"Finland"}, {"Finland"}),
    ("InternetCode", ".tp", {"East Timor"}, {"Timor-Leste"}),
    ("InternetCode", ".re", {"Reunion"}, {"France"}),
    ("InternetCode", ".eh", {"Western Sahara"}, {"Morocco"}),
    # Texts that name no row, or not the row that a careless reading would give.
    ("Country", "Zzyzx", set(), set()),
    ("Country", "Island", set(), set()),
    ("Country", "Republic", set(), set()),
    ("Capital", "Saint-Denis", {"Reunion"}, set()),
    ("Capital", "Burnt Pine", set(), set()),
    ("Capital", "Australia", set(), set()),
    ("InternetCode", ".gp", {"Guadeloupe"}, {"France"}),
    ("InternetCode", ".sd", {"Sudan"}, {"Sudan"}),
]


class TypedTexts(unittest.TestCase):
    def test_each_text_finds_the_rows_it_names(self):
        for mode, text, rows_2004, rows_2025 in CASES:
            for year, rows in (("2004", rows_2004), ("2025", rows_2025)):
                with self.subTest(year=year, mode=mode, text=text):
                    self.assertEqual(EDITIONS[year].find(mode, text), rows)


class Translations(unittest.TestCase):
    """The texts that the program passes to dgettext("iso_3166-1", ...) for a row find
    its name in the user's language."""
    CASES = [
        ("de", "Germany", {"Deutschland", "Bundesrepublik Deutschland"}),
        ("de", "France", {"Frankreich", "Französische Republik"}),
        ("fr", "Germany", {"Allemagne", "République fédérale d'Allemagne"}),
        ("fr", "France", {"France", "République française"}),
    ]

    def test_the_catalogues_translate_each_rows_texts(self):
        for language, row, wanted in self.CASES:
            catalogue = gettext.translation("iso_3166-1", LOCALE_DIR, languages=[language])
            for year, edition in EDITIONS.items():
                with self.subTest(language=language, row=row, year=year):
                    line = next(line for line in edition.lines if line["name"] == row)
                    self.assertLessEqual(wanted, {catalogue.gettext(text) for text in line["msgids"]})

    def test_a_folded_land_brings_its_texts_to_the_row_that_holds_it(self):
        france = next(line for line in EDITIONS["2025"].lines if line["name"] == "France")
        self.assertIn("Réunion", france["msgids"])
        reunion = next(line for line in EDITIONS["2004"].lines if line["name"] == "Reunion")
        self.assertEqual(reunion["msgids"], ["Réunion"])


if __name__ == "__main__":
    unittest.main()
