#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the other names of every row of both editions, by which the program finds a
country besides its list entries: src/data/other-names-2004.jsonl and
src/data/other-names-2025.jsonl, the folding's test vectors
src/data/name-key-vectors.jsonl, and tools/names/summary.md.

Usage: tools/gen_other_names.py [--check] [--import FACTBOOK-DIR]

The names come from the World Factbook's name, capital and internet code texts of
1990-2025 (tools/names/factbook-names.jsonl, which --import reads anew from the
project's shared data: factbook-names.jsonl, factbook-series.jsonl,
factbook-2004.jsonl and factbook-2025.jsonl in FACTBOOK-DIR), from Debian's iso-codes
(ISO 3166-1 and 3166-3) and unicode-cldr-core (CLDR's English territory names), and
from the short table kept by hand in tools/names/judgements.json. Needs iso-codes and
unicode-cldr-core (tools/install-deps.sh --tests). With --check, writes nothing and
fails when an output differs from what the sources give.
"""
import hashlib
import json
import pathlib
import sys
import textwrap

sys.dont_write_bytecode = True  # the check runs as a test, in the source tree
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from names import editions, factbook, languages, standards, vectors  # noqa: E402
from names.fold import fold  # noqa: E402

REPO = HERE.parent
DATA = REPO / "src" / "data"
NAMES = HERE / "names"
TABLES = {year: DATA / f"country-table-{year}.jsonl" for year in ("2004", "2025")}
EXTRACT = NAMES / "factbook-names.jsonl"
# The judgements that the extract was read with.
IMPORT_DIGEST = NAMES / "factbook-import.json"
FACTBOOK_JUDGEMENTS = NAMES / "factbook-judgements.json"
JUDGEMENTS = NAMES / "judgements.json"
SUMMARY = NAMES / "summary.md"
VECTORS = DATA / "name-key-vectors.jsonl"


def output_path(year):
    return DATA / f"other-names-{year}.jsonl"


def read_jsonl(path, encoding="utf-8"):
    return [json.loads(line) for line in path.read_text(encoding=encoding).splitlines() if line]


def jsonl(objects):
    return "".join(json.dumps(item, ensure_ascii=False) + "\n" for item in objects)


def digest(path):
    """The hash of a JSON file's content, whatever its layout."""
    content = json.dumps(json.loads(path.read_text(encoding="utf-8")), sort_keys=True)
    return hashlib.sha256(content.encode("utf-8")).hexdigest()


# The import: the Factbook's texts, read once into a small extract in the repository.

def import_factbook(directory):
    """(extract lines, import digest, names left out): the names of every entity, the
    judgements read, and the names that lost their accents."""
    judgements = json.loads(FACTBOOK_JUDGEMENTS.read_text(encoding="utf-8"))
    judged = factbook.Judged(judgements)
    whole_late = judgements["whole_late_names"]
    series = {entity["fips"]: entity for entity in read_jsonl(directory / "factbook-series.jsonl")}
    lines, left_out = [], []
    for entity in read_jsonl(directory / "factbook-names.jsonl"):
        collected = factbook.entity_texts(entity, series.get(entity["fips"]), judged)
        line = {"fips": entity["fips"], "iso_alpha2": entity["iso_alpha2"], "name": entity["name"]}
        for kind in ("names", "capitals", "codes"):
            line[kind] = collected.kept(kind, whole_late.get(kind, []))
            left_out += [(entity["fips"], text) for text in collected.left_out(kind, whole_late.get(kind, []))]
        lines.append(line)
    unused = set(judged.repairs) - judged.used_repairs
    if unused:
        raise factbook.FactbookError(f"repairs that mend no text: {sorted(unused)}")
    by_code = {line["fips"]: line for line in lines}
    for year, path in TABLES.items():
        missing = [row["Entity"] for row in read_jsonl(path, "ascii") if row["Entity"] not in by_code]
        if missing:
            raise factbook.FactbookError(f"{year} rows of unknown entities {missing}")
    return lines, {"factbook_judgements_sha256": digest(FACTBOOK_JUDGEMENTS)}, left_out


def write_import(directory):
    lines, imported, left_out = import_factbook(pathlib.Path(directory))
    EXTRACT.write_text(jsonl(lines), encoding="utf-8")
    IMPORT_DIGEST.write_text(json.dumps(imported, indent=1) + "\n", encoding="ascii")
    for fips, text in left_out:
        print(f"left out (accents lost in 2023-2025): {fips} {text}", file=sys.stderr)


# The outputs.

def aliases(table):
    """Each row's Country list aliases: its entries after the first, its name as listed."""
    return [row["CountryTexts"][1:] for row in table]


def edition_lines(table, result):
    return [{"row": number, "name": row["Name"], "names": result.rows[number],
             "msgids": result.msgids[number], "territories": result.territories[number]}
            for number, row in enumerate(table)]


def language_summary(found):
    """The section on CLDR's names of every other language, which the build makes."""
    counts = {language: len(names) for language, names in found.items()}
    text = ("Made at build time by tools/gen_language_names.py from CLDR's territory names "
            "(tools/names/languages.py), one file per language, read for the user's language "
            f"only: {len(counts)} languages, {sum(counts.values())} names, by language:")
    by_language = ", ".join(f"{language} {count}" for language, count in sorted(counts.items()))
    return ["", "## Names in every other language", "", *textwrap.wrap(text, 88), "",
            *textwrap.wrap(by_language + ".", 88)]


def summary(results, judgements, found_languages):
    lines = [
        "# Other names",
        "",
        "Written by tools/gen_other_names.py. The other names that each edition's rows gained",
        "from each source: factbook, the World Factbook's country name, capital and internet",
        "code texts of 1990-2025; iso-3166-1 and iso-3166-3, Debian's iso-codes; cldr, CLDR's",
        "English territory names (unicode-cldr-core); hand, the table below. A name counts once",
        "for each row it leads to; where several sources give a row the same key, the first",
        "source in this table keeps it.",
        "",
        "| Source | Mode | 2004 | 2025 |",
        "|---|---|---:|---:|",
    ]
    counts = {year: result.counts() for year, result in results.items()}
    for source in editions.SOURCES:
        for mode in editions.MODES:
            figures = [counts[year][source][mode] for year in results]
            if any(figures):
                lines.append(f"| {source} | {mode} | " + " | ".join(map(str, figures)) + " |")
    totals = [sum(sum(modes.values()) for modes in counts[year].values()) for year in results]
    lines.append("| all | | " + " | ".join(map(str, totals)) + " |")
    msgid_rows = [sum(1 for found in result.msgids if found) for result in results.values()]
    lines += ["", "Rows with ISO 3166-1 texts that the program translates through gettext: "
              + ", ".join(f"{count} in {year}" for year, count in zip(results, msgid_rows)) + ".",
              "", "## The table kept by hand", "", "| Name | Mode | Reason |", "|---|---|---|"]
    lines += [f"| {item['text']} | {item['mode']} | {item['reason']} |"
              for item in judgements["hand"]]
    lines += ["", "## Names left out", "",
              "Names that a source gives but that would lead to a row they do not name, or that "
              "the row's own texts already give:", "", "| Why | 2004 | 2025 |", "|---|---:|---:|"]
    reasons = sorted({why for result in results.values() for *_, why in result.dropped})
    for reason in reasons:
        figures = [sum(1 for *_, why in result.dropped if why == reason)
                   for result in results.values()]
        lines.append(f"| {reason} | " + " | ".join(map(str, figures)) + " |")
    for reason in ("a generic word", "another row's own text"):
        texts = sorted({(text, mode) for result in results.values()
                        for text, mode, _, why in result.dropped if why == reason})
        lines += ["", f"Left out as {reason}: "
                  + ", ".join(f"{text} ({mode})" for text, mode in texts) + "."]
    lines += language_summary(found_languages)
    return "\n".join(lines) + "\n"


def vector_line(text):
    """A line of the folding's test vectors: the text, its key, and its written-out key
    where that differs."""
    line = {"text": text, "key": fold(text)}
    if fold(text, written_out=True) != line["key"]:
        line["written_out"] = fold(text, written_out=True)
    return line


def outputs():
    """{path: text} of every output."""
    imported = json.loads(IMPORT_DIGEST.read_text(encoding="ascii"))
    if imported["factbook_judgements_sha256"] != digest(FACTBOOK_JUDGEMENTS):
        raise SystemExit(f"{FACTBOOK_JUDGEMENTS.name} changed since the import: run "
                         f"{pathlib.Path(__file__).name} --import FACTBOOK-DIR")
    extract = {line["fips"]: line for line in read_jsonl(EXTRACT)}
    judgements = json.loads(JUDGEMENTS.read_text(encoding="utf-8"))
    tables = {year: read_jsonl(path, "ascii") for year, path in TABLES.items()}
    sources = (standards.iso_3166_1(), standards.iso_3166_3(), standards.cldr_territories())
    results = {year: editions.build(year, table, [row["Entity"] for row in table],
                                    aliases(table), extract, sources, judgements)
               for year, table in tables.items()}
    found = {output_path(year): jsonl(edition_lines(tables[year], result))
             for year, result in results.items()}
    found[VECTORS] = jsonl(vector_line(text) for text, *_ in vectors.VECTORS)
    found[SUMMARY] = summary(results, judgements, languages.language_names())
    return found


def main(argv):
    args = argv[1:]
    check = "--check" in args
    args = [arg for arg in args if arg != "--check"]
    try:
        if args[:1] == ["--import"] and len(args) == 2 and not check:
            write_import(args[1])
        elif args:
            raise SystemExit(__doc__)
        for path, text in outputs().items():
            if not check:
                path.write_text(text, encoding="utf-8")
            elif not path.exists() or path.read_text(encoding="utf-8") != text:
                raise SystemExit(f"{path} is out of date: run {pathlib.Path(__file__).name}")
    except (OSError, ValueError, KeyError) as error:
        raise SystemExit(f"gen_other_names: {error}")


if __name__ == "__main__":
    main(sys.argv)
