#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the Factbook's texts of 1990-2025 into the data of the years window: for every
entity, the figure of each fact in each edition (number, year of the estimate and the
Factbook's own text, or the gap and its reason), and its names and capitals through
the editions.

Usage: tools/gen_years.py [--data DIR] [--check]

DIR holds factbook-series.jsonl and factbook-names.jsonl (the project's shared data;
by default ../shared/data beside the checkout). Writes src/years/data/: one <CODE>.json
per entity, facts.json (the facts and their units), rank/<fact>-<edition>.json (every
entity's figure of a fact in an edition, for the ranking) and files.cmake (the list of
them), and tools/years/gap-report.md.

With --check, writes nothing and fails when a written file differs from what the
generator gives now. Without DIR it reads the texts back from the committed data,
so that a checkout without the shared data still checks the figures, the facts and
the report (not the names, which need the texts that only DIR has).
"""
import argparse
import json
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # the checkout stays clean when CTest runs the check
from years import coverage, figures, names, report  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent
DATA = REPO / "src" / "years" / "data"
REPORT = HERE / "years" / "gap-report.md"
DEFAULT_SOURCE = REPO.parent / "shared" / "data"
SERIES = "factbook-series.jsonl"
NAMES = "factbook-names.jsonl"
LICENCE_LINE = "# SPDX-License-Identifier: GPL-3.0-or-later"


def read_jsonl(path):
    with path.open(encoding="utf-8") as lines:
        return [json.loads(line) for line in lines if line.strip()]


def number(value):
    """A figure as JSON writes it: 1737000000000, 72.53; never an exponent."""
    text = format(value.normalize(), "f")
    return int(text) if "." not in text else float(text)


class Unyielded(Exception):
    """Texts that gave neither a figure nor a gap with its reason."""


def entries(code, editions_texts):
    """The figures of every fact, per edition, from {year: {field: text}} of the entity
    with that code. Fails where a text yields nothing."""
    facts = {fact.key: [] for fact in figures.FACTS}
    unyielded = []
    for year, texts in sorted(editions_texts.items()):
        results = figures.read_edition(texts, year)
        unyielded += [f"{code} {year} {key} ({field}): {texts[field]}"
                      for key, field in figures.unyielded(texts, results)]
        for key, (field, result) in results.items():
            entry = {"edition": year}
            if isinstance(result, figures.Figure):
                entry["value"] = number(result.value)
                if result.estimate is not None:
                    entry["estimate"] = result.estimate
            elif isinstance(result, figures.Gap):
                entry["gap"] = result.reason
            if field != figures.FACTS_BY_KEY[key].field:
                entry["from"] = field  # carried in another fact's text
            covers = coverage.note(code, key, year, texts[field], texts)
            if covers:
                entry["covers"] = covers
            entry["text"] = texts[field]
            facts[key].append(entry)
    if unyielded:
        raise Unyielded("texts that give neither a figure nor a gap with its reason:\n"
                        + "\n".join(unyielded))
    return {key: values for key, values in facts.items() if values}


def entity(series, name_row):
    """One entity's data from its rows of the two shared files."""
    years = {int(year): texts for year, texts in series["years"].items()}
    editions = sorted(years)
    archive_names = {int(year): name for year, name in name_row["names_by_year"].items()}
    name_texts = {year: t["Country name"] for year, t in years.items() if "Country name" in t}
    capital_texts = {year: t["Capital"] for year, t in years.items() if "Capital" in t}
    return {
        "code": series["fips"],
        "name": series["name"],
        # The World, the European Union and the oceans, which a ranking leaves unranked.
        "aggregate": series["entity_type"] == "misc",
        "editions": editions,
        "names": names.periods(names.names_by_edition(editions, archive_names, name_texts)),
        "capitals": names.periods(names.capitals_by_edition(editions, capital_texts)),
        "facts": entries(series["fips"], years),
    }


def from_committed(committed):
    """The entity again from its committed data, its figures read anew from its texts."""
    texts = {}
    for key, values in committed["facts"].items():
        for entry in values:
            if "from" not in entry:
                field = figures.FACTS_BY_KEY[key].field
                texts.setdefault(entry["edition"], {})[field] = entry["text"]
    return dict(committed, facts=entries(committed["code"], texts))


def entity_json(data):
    """One key a line, one figure a line, so that a change shows as the lines it moves."""
    dump = lambda value: json.dumps(value, ensure_ascii=False)
    lines = ["{"]
    for key in ("code", "name", "aggregate", "editions"):
        lines.append(f"{dump(key)}: {dump(data[key])},")
    for key in ("names", "capitals"):
        lines.append(f"{dump(key)}: [")
        lines.append(",\n".join(dump(period) for period in data[key]))
        lines.append("],")
    lines.append('"facts": {')
    facts = []
    for key, values in data["facts"].items():
        facts.append(f"{dump(key)}: [\n" + ",\n".join(dump(entry) for entry in values) + "\n]")
    lines.append(",\n".join(facts))
    lines.append("}")
    lines.append("}")
    return "\n".join(line for line in lines if line) + "\n"


def facts_json():
    facts = [{"key": f.key, "title": f.title, "unit": f.unit, "prefix": f.prefix,
              "suffix": f.suffix} for f in figures.FACTS]
    return "[\n" + ",\n".join(json.dumps(f, ensure_ascii=False) for f in facts) + "\n]\n"


def name_in(entity, edition):
    """The entity's name in an edition, or its present-day one where that is not known."""
    for first, last, name in entity["names"]:
        if first <= edition <= last and name:
            return name
    return entity["name"]


def rankings(entities):
    """{(fact, edition): the figures of every entity that gives one}, by code."""
    ranked = {}
    for entity in sorted(entities, key=lambda e: e["code"]):
        for key, values in entity["facts"].items():
            for entry in values:
                if "value" not in entry:
                    continue
                figure = {"code": entity["code"], "name": name_in(entity, entry["edition"])}
                if entity["aggregate"]:
                    figure["aggregate"] = True
                figure.update((field, entry[field]) for field in ("value", "estimate", "text")
                              if field in entry)
                ranked.setdefault((key, entry["edition"]), []).append(figure)
    return ranked


def ranking_json(figures_of_entities):
    return "[\n" + ",\n".join(json.dumps(figure, ensure_ascii=False)
                               for figure in figures_of_entities) + "\n]\n"


def files_cmake(files):
    lines = [LICENCE_LINE,
             "# Generated by tools/gen_years.py: the data files of the years window.",
             "set(MUNDORA_YEARS_DATA_FILES"]
    lines += [f"    {name}" for name in files]
    lines.append(")")
    return "\n".join(lines) + "\n"


def outputs(entities):
    written = {DATA / f"{e['code']}.json": entity_json(e) for e in entities}
    written[DATA / "facts.json"] = facts_json()
    for (key, edition), figures_of_entities in rankings(entities).items():
        written[DATA / "rank" / f"{key}-{edition}.json"] = ranking_json(figures_of_entities)
    data_files = sorted(path.relative_to(DATA).as_posix() for path in written)
    data_files.remove("facts.json")
    written[DATA / "files.cmake"] = files_cmake(["facts.json"] + data_files)
    written[REPORT] = report.write(entities)
    return written


def generate(source):
    series = read_jsonl(source / SERIES)
    name_rows = {row["fips"]: row for row in read_jsonl(source / NAMES)}
    return [entity(row, name_rows[row["fips"]]) for row in series]


def committed_entities():
    listed = (DATA / "files.cmake").read_text(encoding="utf-8").split()
    codes = [name[:-5] for name in listed if re.fullmatch(r"[A-Z]{2}\.json", name)]
    return [from_committed(json.loads((DATA / f"{code}.json").read_text(encoding="utf-8")))
            for code in codes]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--data", type=pathlib.Path, help="the folder of the shared data")
    parser.add_argument("--check", action="store_true", help="fail where an output is stale")
    args = parser.parse_args(argv[1:])
    source = args.data or DEFAULT_SOURCE
    try:
        if not (source / SERIES).exists():
            if args.data or not args.check:
                sys.exit(f"{source / SERIES} is missing: name the shared data with --data")
            print(f"{source} has no shared data: checking the figures of the committed texts")
            entities = committed_entities()
        else:
            entities = generate(source)
    except Unyielded as error:
        sys.exit(str(error))
    written = outputs(entities)
    present = set(DATA.glob("*.json")) | set(DATA.glob("rank/*.json"))
    if not args.check:
        (DATA / "rank").mkdir(parents=True, exist_ok=True)
        for stale in present - set(written):
            stale.unlink()
        for path, text in written.items():
            path.write_text(text, encoding="utf-8")
        return
    stale = sorted(path.name for path in present - set(written))
    stale += [path.name for path, text in written.items()
              if not path.exists() or path.read_text(encoding="utf-8") != text]
    if stale:
        sys.exit(f"out of date: {', '.join(stale)}: run {pathlib.Path(__file__).name}")


if __name__ == "__main__":
    main(sys.argv)
