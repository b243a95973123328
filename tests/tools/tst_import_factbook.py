#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the cuts and the fill of tools/import_factbook.py on small fixtures."""
import copy
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import import_factbook as importer  # noqa: E402


def table_row(row):
    record = {"row": row, "Name": f"Country {row}", "Capital": "Capital"}
    record.update({field: "NA" for field in importer.SOURCES})
    record.update({"InternetCode": ".xx", "MapFile": "mrc\\xx-map.gif",
                   "FlagFile": "frc\\xx-lgflag.gif", "UtcHours": 1, "DstFlag": 0,
                   "ExtraMinutes": 0, "CallingCode": "1"})
    return record


def factbook_row(row):
    source = {"row": row, "name": f"Country {row}", "Capital": "Elsewhere",
              "Dependency status": None}
    source.update({key: f"{key} of {row}" for key in importer.SOURCES.values()})
    source["Population"] = "1,234 (July 2004 est.)"
    source["Area"] = "total: 10 sq km land: 9 sq km water: 1 sq km"
    source["Nationality"] = "noun: Person(s) adjective: Personal"
    return source


class Cuts(unittest.TestCase):
    CASES = [
        ("Population", "28,513,677 (July 2004 est.)", "28,513,677"),
        ("Population", "677,886 note: includes 235,108 non-nationals (July 2004 est.)",
         "677,886 note: includes 235,108 non-nationals"),
        ("Population", "uninhabited note: visited annually (2004 est.)",
         "uninhabited note: visited annually (2004 est.)"),
        ("Population", "none (July 2002 est.) note: researchers (July 2004 est.)",
         "none (July 2002 est.) note: researchers"),
        ("Population", "(July 2004 est.)", "NA"),
        ("Area", "total: 647,500 sq km land: 647,500 sq km water: 0 sq km", "647,500 sq km "),
        ("Area", "total: 14.056 million sq km note: includes Baffin Bay", "14.056 million sq km "),
        ("Area", "total: 9,250 sq km (of which 3,355 sq km are in north Cyprus) land: 9,240 sq km",
         "9,250 sq km (of which 3,355 sq km are in north Cyprus) "),
        ("Area", "total: 1,564,116 sq km", "1,564,116 sq km "),
        ("Area", "about 2 sq km", "about 2 sq km"),
        ("Area", "total: land: 5 sq km", "NA"),
        ("Nationality", "noun: Afghan(s) adjective: Afghan", "Afghan(s)"),
        ("Nationality", "noun: Timorese", "Timorese"),
        ("Nationality", "noun: NA adjective: NA", "NA"),
        ("Location", "Southern Asia, east of Iran", "Southern Asia, east of Iran"),
        ("Currency", "euro (EUR) note: on 1 January 1999", "euro (EUR) note: on 1 January 1999"),
        ("Languages", None, "NA"),
        ("Religions", "", "NA"),
        ("Religions", "  ", "NA"),
    ]

    def test_cuts(self):
        for field, raw, expected in self.CASES:
            with self.subTest(field=field, raw=raw):
                self.assertEqual(importer.table_text(field, raw, 5), expected)

    def test_rejects_what_the_table_cannot_hold(self):
        for field, raw in [("Religions", "caf\u00e9"), ("Languages", "two\nlines"),
                           ("Nationality", "Afghan(s)")]:
            with self.subTest(field=field, raw=raw):
                with self.assertRaises(importer.FactbookError):
                    importer.table_text(field, raw, 5)


class Fill(unittest.TestCase):
    def setUp(self):
        self.table = [table_row(row) for row in range(importer.ROWS)]
        self.factbook = [factbook_row(row) for row in range(importer.ROWS)]

    def test_fills_only_the_long_texts_of_the_open_rows(self):
        before = copy.deepcopy(self.table)
        filled = importer.fill(self.table, self.factbook)
        for row in range(importer.ROWS):
            for field, old in before[row].items():
                changes = (field in importer.SOURCES and row not in importer.FIXED_ROWS
                           and (row, field) not in importer.FIXED_CELLS)
                with self.subTest(row=row, field=field):
                    if changes:
                        self.assertNotEqual(filled[row][field], old)
                    else:
                        self.assertEqual(filled[row][field], old)
            self.assertEqual(list(filled[row]), list(before[row]))
        self.assertEqual(filled[2]["Area"], "10 sq km ")
        self.assertEqual(filled[2]["Coordinates"], "Geographic coordinates of 2")

    def test_second_import_changes_nothing(self):
        once = copy.deepcopy(importer.fill(self.table, self.factbook))
        self.assertEqual(importer.fill(self.table, self.factbook), once)

    def test_refuses_rows_that_do_not_match(self):
        breakages = {
            "other name": lambda table, factbook: factbook[7].update(name="Elsewhere"),
            "out of order": lambda table, factbook: factbook.insert(0, factbook.pop(3)),
            "missing row": lambda table, factbook: factbook.pop(),
        }
        for label, breakage in breakages.items():
            with self.subTest(label):
                table, factbook = copy.deepcopy(self.table), copy.deepcopy(self.factbook)
                breakage(table, factbook)
                with self.assertRaises(importer.FactbookError):
                    importer.fill(table, factbook)


if __name__ == "__main__":
    unittest.main()
