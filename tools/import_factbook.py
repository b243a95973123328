#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the long texts of src/data/country-table-2004.jsonl from the 2004 World Factbook.

Usage: tools/import_factbook.py FACTBOOK.jsonl [table.jsonl]
       tools/gen_country_table.py

FACTBOOK.jsonl holds one object per table row, in row order: "row", "name" (the
table's Name) and the raw 2004 texts ("Population", "Area", "Nationality", ...;
null where the edition has none).
The table file defaults to src/data/country-table-2004.jsonl and is rewritten in place;
afterwards gen_country_table.py turns it into CountryTableData2004.cpp.

Only the eleven long texts change. Name, Capital, the codes, the picture files, the
time numbers, the three rows given whole (0, 1, 24) and the texts in FIXED_CELLS stay
as the table has them.
Running the import twice gives the same file.
"""
import json
import pathlib
import re
import sys

PLACEHOLDER = "NA"
FIXED_ROWS = {0, 1, 24}
# Single texts that the reference table gives as they stand; the import keeps them.
FIXED_CELLS = {(3, "Population"), (144, "Independence")}
ROWS = 268

# Table field -> factbook key.
SOURCES = {
    "Population": "Population",
    "Area": "Area",
    "Location": "Location",
    "Coordinates": "Geographic coordinates",
    "Nationality": "Nationality",
    "EthnicGroups": "Ethnic groups",
    "Religions": "Religions",
    "Languages": "Languages",
    "Independence": "Independence",
    "Currency": "Currency",
    "InternetUsers": "Internet users",
}

POPULATION_DATE = "(July 2004 est.)"
# A sub-label inside a raw text: a lower-case word and a colon after a blank
# ("total: 647,500 sq km land: 647,500 sq km water: 0 sq km").
SUB_LABEL = re.compile(r"\s[a-z]+:")


class FactbookError(ValueError):
    pass


def cut_population(text):
    if text.endswith(POPULATION_DATE):
        return text[: -len(POPULATION_DATE)].rstrip(" ")
    return text


def sub_field(text, label, sub_label=SUB_LABEL):
    """The value after the first "label:" (or "label :") up to the next sub-label,
    without blanks at its ends; None where the text has no such label."""
    start = re.search(re.escape(label) + r" ?:", text)
    if not start:
        return None
    rest = text[start.end():]
    end = sub_label.search(rest)
    return (rest[: end.start()] if end else rest).strip(" ")


# The table keeps the figure after "total:" and one blank after it.
def cut_area(text, sub_label=SUB_LABEL):
    value = sub_field(text, "total", sub_label)
    if value is None:
        return text
    return value + " " if value else ""


def cut_nationality(text):
    _, noun, rest = text.partition("noun:")
    if not noun:
        raise FactbookError(f"no 'noun:' in {text!r}")
    return rest.partition(" adjective:")[0].strip(" ")


CUTS = {
    "Population": cut_population,
    "Area": cut_area,
    "Nationality": cut_nationality,
}


def table_text(field, raw, row, cuts=CUTS):
    if raw is None:
        return PLACEHOLDER
    if not isinstance(raw, str) or not raw.isascii() or not raw.isprintable():
        raise FactbookError(f"row {row} {field}: not plain printable ASCII: {raw!r}")
    value = cuts.get(field, lambda text: text)(raw)
    return value if value.strip(" ") else PLACEHOLDER


def fill(table, factbook):
    if len(table) != ROWS or len(factbook) != ROWS:
        raise FactbookError(f"expected {ROWS} rows, got {len(table)} and {len(factbook)}")
    for row, (record, source) in enumerate(zip(table, factbook)):
        if record["row"] != row or source["row"] != row:
            raise FactbookError(f"row {row} is out of order")
        if source["name"] != record["Name"]:
            raise FactbookError(f"row {row}: factbook is for {source['name']!r}, "
                               f"table has {record['Name']!r}")
        if row in FIXED_ROWS:
            continue
        for field, key in SOURCES.items():
            if (row, field) not in FIXED_CELLS:
                record[field] = table_text(field, source[key], row)
    return table


def read_jsonl(path):
    return [json.loads(line) for line in path.read_text(encoding="ascii").splitlines() if line]


def main(argv):
    if len(argv) not in (2, 3):
        raise SystemExit(__doc__)
    factbook = pathlib.Path(argv[1])
    here = pathlib.Path(__file__).resolve().parent.parent / "src" / "data"
    target = pathlib.Path(argv[2]) if len(argv) == 3 else here / "country-table-2004.jsonl"
    try:
        table = fill(read_jsonl(target), read_jsonl(factbook))
    except (OSError, ValueError, KeyError) as error:  # also malformed JSON, missing keys
        raise SystemExit(f"import_factbook: {error}")
    target.write_text("".join(json.dumps(record) + "\n" for record in table), encoding="ascii")


if __name__ == "__main__":
    main(sys.argv)
