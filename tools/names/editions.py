# SPDX-License-Identifier: GPL-3.0-or-later
"""The other names of each row of an edition, from the names that the sources give
each land.

A land is a Factbook entity (by its FIPS code, "FR") or a land that only a standard
names ("iso:AX", the Aland Islands). A land leads to its own row where the edition
has one, else to the rows that hold it in that edition (judgements.json, "lands":
Reunion to France in 2025, South Sudan to Sudan in 2004). Capitals lead only to the
row of their own entity: Saint-Denis is no capital of France.

A name is left out where its key is empty or a generic word ("Island"), where the
row's own texts already give its key (the program folds those itself), and where the
key is an own text of another row in the same mode (".sd" of South Sudan's first
Factbook text is Sudan's code). A name with one key for several rows is kept for each.
"""
import dataclasses

from names.factbook import internet_codes
from names.fold import fold
from names.standards import iso_3166_1_names, iso_3166_3_names, msgids

MODES = ("Country", "Capital", "InternetCode")
# The sources in the order in which they win a key that several give a row.
SOURCES = ("factbook", "iso-3166-1", "iso-3166-3", "cldr", "hand")
PLACEHOLDER = "NA"


class JudgementError(ValueError):
    pass


@dataclasses.dataclass(frozen=True)
class Candidate:
    text: str
    mode: str
    source: str
    lands: tuple
    own_row_only: bool = False  # a capital names its own entity's row only


def code_lands(judgements, extract):
    """{ISO or CLDR code: lands} from the archive's codes of the entities, as judged,
    and the lands without an entity ("iso:AX")."""
    overrides = judgements["iso_codes"]
    lands = {}
    for fips, entity in extract.items():
        code = overrides[fips]["code"] if fips in overrides else entity["iso_alpha2"]
        if code:
            lands.setdefault(code, []).append(fips)
    for land in judgements["lands"]:
        if land["land"].startswith("iso:"):
            lands.setdefault(land["land"][4:], []).append(land["land"])
    return lands


def lands_of_code(code, lands, judgements, standard):
    if code in lands:
        return tuple(lands[code])
    if code in judgements["left_out_codes"]:
        return ()
    raise JudgementError(f"{standard} code {code} leads to no land: judge it in "
                         "judgements.json (lands or left_out_codes)")


def factbook_candidates(extract, judgements):
    reassigned = {(item["entity"], name): item["land"]
                  for item in judgements["reassigned"] for name in item["names"]}
    for (fips, name), land in reassigned.items():
        if not any(text == name for text, *_ in extract[fips]["names"]):
            raise JudgementError(f"reassigned name {name!r} is no name of {fips}")
    for fips, entity in extract.items():
        for text, *_ in entity["names"]:
            yield Candidate(text, "Country", "factbook", (reassigned.get((fips, text), fips),))
        for text, *_ in entity["capitals"]:
            yield Candidate(text, "Capital", "factbook", (fips,), own_row_only=True)
        for text, *_ in entity["codes"]:
            yield Candidate(text, "InternetCode", "factbook", (fips,))


def iso_3166_1_candidates(iso1, lands, judgements):
    for code, entry in iso1.items():
        for text in iso_3166_1_names(entry):
            yield Candidate(text, "Country", "iso-3166-1",
                            lands_of_code(code, lands, judgements, "ISO 3166-1"))


def iso_3166_3_candidates(iso3, judgements):
    judged = judgements["iso_3166_3"]
    if set(judged) != set(iso3):
        raise JudgementError(f"ISO 3166-3 entries {sorted(set(iso3) ^ set(judged))}: judge "
                             "each in judgements.json (iso_3166_3) and no other")
    for code, entry in iso3.items():
        for text in iso_3166_3_names(entry):
            yield Candidate(text, "Country", "iso-3166-3", tuple(judged[code]["lands"]))


def cldr_candidates(cldr, lands, judgements):
    for code, texts in cldr.items():
        for text in texts:
            yield Candidate(text, "Country", "cldr", lands_of_code(code, lands, judgements, "CLDR"))


def hand_candidates(judgements):
    for item in judgements["hand"]:
        if item["mode"] not in MODES:
            raise JudgementError(f"hand name {item['text']!r}: no mode {item['mode']!r}")
        yield Candidate(item["text"], item["mode"], "hand", tuple(item["lands"]))


@dataclasses.dataclass
class Result:
    """An edition's other names: rows[row] = [name]; msgids[row] = [msgid];
    territories[row] = [code]; dropped = [(text, mode, source, why)]."""
    rows: list
    msgids: list
    territories: list
    dropped: list

    def counts(self):
        """{source: {mode: number of names}}."""
        found = {source: dict.fromkeys(MODES, 0) for source in SOURCES}
        for names in self.rows:
            for name in names:
                found[name["source"]][name["mode"]] += 1
        return found


class Edition:
    """The rows of one edition ("2004", "2025") and the lands that lead to them."""

    def __init__(self, year, table, row_entities, aliases, judgements, entities):
        self.year = year
        self.table = table
        self.row_of_entity = {fips: row for row, fips in enumerate(row_entities)}
        self.holders = {land["land"]: land[year] for land in judgements["lands"] if year in land}
        self.aliases = aliases
        left_out = {item["entity"] for item in judgements["left_out_entities"]
                    if year in item["editions"]}
        for fips in entities:
            if fips not in self.row_of_entity and fips not in self.holders and fips not in left_out:
                raise JudgementError(f"{year}: entity {fips} has no row: judge it in "
                                     "judgements.json (lands or left_out_entities)")
        for land, holders in self.holders.items():
            if land in self.row_of_entity:
                raise JudgementError(f"{year}: {land} has a row of its own")
            for holder in holders:
                if not self.rows_of(holder):
                    raise JudgementError(f"{year}: {land} is held by {holder}, which has no row")

    def rows_of(self, land, own_row_only=False):
        if land in self.row_of_entity:
            return [self.row_of_entity[land]]
        if own_row_only or land not in self.holders:
            return []
        return sorted({row for holder in self.holders[land] for row in self.rows_of(holder)})

    def own_texts(self, row):
        """{mode: texts} that the row's own fields give its lists. A code field that
        holds a note gives the codes it names, as the lists show them (Russia's of
        2004: ".ru" and ".su")."""
        record = self.table[row]
        code = record["InternetCode"]
        texts = {"Country": [record["Name"], *self.aliases[row]],
                 "Capital": [record["Capital"], *record.get("CapitalTexts", [])],
                 "InternetCode": internet_codes(code) or [code]}
        return {mode: [text for text in found if text != PLACEHOLDER]
                for mode, found in texts.items()}

    def resolve(self, candidates, generic_words, standards, lands, judgements):
        own = [{mode: {fold(text) for text in texts} for mode, texts in self.own_texts(row).items()}
               for row in range(len(self.table))]
        owners = {mode: {} for mode in MODES}
        for row, keys in enumerate(own):
            for mode in MODES:
                for key in keys[mode]:
                    owners[mode].setdefault(key, set()).add(row)
        rows = [{} for _ in self.table]
        dropped = []
        for candidate in sorted(candidates, key=lambda c: SOURCES.index(c.source)):
            key = fold(candidate.text)
            for row in sorted({row for land in candidate.lands
                               for row in self.rows_of(land, candidate.own_row_only)}):
                why = None
                if not key or key in generic_words:
                    why = "a generic word"
                elif key in own[row][candidate.mode]:
                    why = "the row's own text"
                elif row not in owners[candidate.mode].get(key, {row}):
                    why = "another row's own text"
                elif (candidate.mode, key) in rows[row]:
                    why = "given by an earlier source"
                if why and candidate.source == "hand":
                    raise JudgementError(f"{self.year}: hand name {candidate.text!r} of row "
                                         f"{row}: {why}; leave it to the sources")
                if why:
                    dropped.append((candidate.text, candidate.mode, candidate.source, why))
                    continue
                rows[row][(candidate.mode, key)] = {"text": candidate.text, "key": key,
                                                    "mode": candidate.mode,
                                                    "source": candidate.source}
        names = [sorted(found.values(), key=lambda name: (MODES.index(name["mode"]),
                                                            name["key"], name["text"]))
                 for found in rows]
        iso1, _, cldr = standards
        return Result(names, self.msgids(iso1, lands, judgements),
                      self.territories(cldr, lands, judgements), dropped)

    def msgids(self, iso1, lands, judgements):
        """The ISO 3166-1 texts of each row's lands, which the program translates:
        those of the row's own entity first."""
        own, held = [[] for _ in self.table], [[] for _ in self.table]
        for code, entry in sorted(iso1.items()):
            for land in lands_of_code(code, lands, judgements, "ISO 3166-1"):
                found = own if land in self.row_of_entity else held
                for row in self.rows_of(land):
                    found[row] += msgids(entry)
        return [list(dict.fromkeys(first + then)) for first, then in zip(own, held)]


    def territories(self, cldr, lands, judgements):
        """The CLDR territory codes whose names, in any language, lead to each row: its
        own land's and those of the lands it holds, sorted."""
        found = [set() for _ in self.table]
        for code in cldr:
            for land in lands_of_code(code, lands, judgements, "CLDR"):
                for row in self.rows_of(land):
                    found[row].add(code)
        return [sorted(codes) for codes in found]


def build(year, table, row_entities, aliases, extract, standards, judgements):
    """Result of one edition; standards = (iso1, iso3, cldr)."""
    iso1, iso3, cldr = standards
    lands = code_lands(judgements, extract)
    edition = Edition(year, table, row_entities, aliases, judgements, extract)
    candidates = [*factbook_candidates(extract, judgements),
                  *iso_3166_1_candidates(iso1, lands, judgements),
                  *iso_3166_3_candidates(iso3, judgements),
                  *cldr_candidates(cldr, lands, judgements),
                  *hand_candidates(judgements)]
    generic_words = set(judgements["generic_words"]["words"])
    return edition.resolve(candidates, generic_words, standards, lands, judgements)
