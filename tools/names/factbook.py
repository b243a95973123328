# SPDX-License-Identifier: GPL-3.0-or-later
"""The names in the World Factbook's own texts of every edition 1990-2025: the
"Country name" texts (conventional, local and official forms, former names,
abbreviations), the "Capital" texts and the "Internet country code" texts.

The texts come in three shapes: an unlabelled long form with clauses after it
(1990-1992: "United States of America; abbreviated US or USA"), labelled sub-fields
("conventional long form: ... local short form: ... former: ..."), and from 2015 the
same with " | " between them. Notes, etymologies and pronunciations are prose that
names other places too, so they never give a name. A parenthesis either gives another
name ("Kiev (Kyyiv)", "DRC (or DROC)"), names the language of the form before it
("Suomi (Finnish)/ Finland (Swedish)") or remarks on it ("(while occupied by the
USSR)"); which one is judged, for every parenthesis that starts with a capital
letter, in factbook-judgements.json ("parentheses"), and a parenthesis that nobody has
judged stops the generator.
"""
import re


class FactbookError(ValueError):
    pass


COUNTRY_LABELS = [
    "conventional long form", "conventional short form", "conventional long and short form",
    "local long form", "local short form", "local long and short form",
    "official long form", "official short form",
    "Dutch long form", "Dutch short form", "Papiamentu long form", "Papiamentu short form",
    "English long form", "English short form",
    "short-form name", "former name", "former", "abbreviation",
    "note", "etymology", "etymolgy",
]
# Prose: these never give a name.
PROSE_LABELS = {"note", "etymology", "etymolgy"}
# Lists of several names; the other sub-fields hold one name, or one in each
# language.
LIST_LABELS = {"former", "former name", "abbreviation"}
CAPITAL_LABELS = ["name", "geographic coordinates", "geographical coordinates",
                  "time difference", "daylight saving time", "time zone note", "etymology",
                  "note 1", "note 2", "note 3", "note"]


def label_pattern(labels):
    # A label starts the text or follows a blank, "|" or "`"; the longest wins.
    return re.compile(r"(?:^|(?<=[\s|`]))(" + "|".join(
        re.escape(label) for label in sorted(labels, key=len, reverse=True)) + r") ?:\s*")


COUNTRY_LABEL = label_pattern(COUNTRY_LABELS)
CAPITAL_LABEL = label_pattern(CAPITAL_LABELS)
# An inline note ends what names the entity: "Macedonia; note - the provisional ...",
# "Union of Burma; note--the local official name ...", "Jerusalem: note - ...".
INLINE_NOTE = re.compile(r"[;:]?\s*\bnote\s*(?:-+|:)")
# A parenthesis (or bracket) that gives another name in words.
ALSO_CALLED = re.compile(
    r"(?:or|aka|formerly|sometimes called|translated as(?: the)?|"
    r"sometimes (?:translated|referred to) as|(?:regime|government) refers to the capital as)"
    r" (.+?)(?:,.*)?")
TRANSLITERATION = re.compile(r"(.+?) (?:is |as )?the transliteration from \w+")
IN_LANGUAGE = re.compile(r"(.+?) in ([A-Z][a-z]+)")
# The sentence of a Capital text that names the capital first: "Porto-Novo is the
# official capital".
IS_THE = re.compile(r"(.+?) is the .*")
CODE = r"\.[a-z]{2}\b"
LEADING_CODE = re.compile(r"(" + CODE + r")")
# Codes that a note gives the entity's own land: "Aland Islands assigned .ax",
# "a legacy domain ".su"", "former ccTLD .yu", and the list of France's regions
# ("French Guiana - .gf; Guadeloupe - .gp").
NOTE_CODE = re.compile(r"(?:assigned(?: the ccTLD of)?|legacy domain|former ccTLD) \"?(" + CODE + ")")
LISTED_CODE = re.compile(r"(?:^|; )(?!note\b)[A-Za-z ]+ - (" + CODE + ")")


def blanks(text):
    return " ".join(text.split())


def labelled_parts(text, pattern):
    """[(label, value)] of a labelled text; the text before the first label comes
    under "" (the whole text where it has no label)."""
    found = []
    matches = list(pattern.finditer(text))
    head = text[: matches[0].start() if matches else len(text)]
    if head.strip(" |`"):
        found.append(("", head.strip(" |`")))
    for match, following in zip(matches, matches[1:] + [None]):
        value = text[match.end(): following.start() if following else len(text)]
        found.append((match.group(1), value.strip(" |`")))
    return found


def split_top_level(text, separators):
    """text cut at each separator (one or more characters) that stands outside
    parentheses and brackets."""
    pieces, depth, start, index = [], 0, 0, 0
    while index < len(text):
        hit = depth == 0 and next((s for s in separators if text.startswith(s, index)), None)
        if hit:
            pieces.append(text[start:index])
            index += len(hit)
            start = index
            continue
        depth += text[index] in "(["
        depth -= text[index] in ")]"
        index += 1
    pieces.append(text[start:])
    return [blanks(piece) for piece in pieces if piece.strip()]


def parentheses(text):
    """[(start, end, content)] of the outermost parentheses and brackets of text."""
    found, depth, start = [], 0, 0
    for index, ch in enumerate(text):
        if ch in "([":
            if depth == 0:
                start = index
            depth += 1
        elif ch in ")]" and depth:
            depth -= 1
            if depth == 0:
                found.append((start, index + 1, text[start + 1:index].strip()))
    return found


# Separators that a name may hold, hidden while a text is cut into names.
HIDDEN = str.maketrans({"/": "\x01", ",": "\x02", ";": "\x03"})
SHOWN = str.maketrans({"\x01": "/", "\x02": ",", "\x03": ";"})
LANGUAGE_BREAK = "\x00"


class Judged:
    """The judgements that reading the texts takes (factbook-judgements.json): what each
    parenthesis is, the names that hold a separator ("Congo/Leopoldville",
    "Washington, DC") and the texts mended by hand."""

    def __init__(self, judgements):
        parens = judgements["parentheses"]
        self.languages = set(parens["languages"])
        self.names = set(parens["names"])
        self.remarks = set(parens["remarks"])
        self.whole_names = sorted(judgements["whole_names"], key=len, reverse=True)
        self.repairs = {repair["text"]: repair["names"] for repair in judgements["repairs"]}
        self.used_repairs = set()
        tags = "|".join(re.escape(language) for language in sorted(self.languages))
        # "Suomi (Finnish)/ Finland (Swedish)", "Schweiz (German) Suisse (French)".
        self.language_tag = re.compile(r"\s*[(\[](?:" + tags + r")[)\]]\s*[,;/]?")

    def repaired(self, text):
        if text in self.repairs:
            self.used_repairs.add(text)
            return self.repairs[text]
        return None

    def hide_whole_names(self, text):
        for name in self.whole_names:
            text = text.replace(name, name.translate(HIDDEN))
        return text

    def parenthesis(self, content):
        """The names that a parenthesis gives: none for a language or a remark."""
        also = ALSO_CALLED.fullmatch(content) or TRANSLITERATION.fullmatch(content)
        if also:
            return [blanks(also.group(1))]
        in_language = IN_LANGUAGE.fullmatch(content)
        if in_language and in_language.group(2) in self.languages:
            return [in_language.group(1)]
        if content in self.names:
            return split_top_level(content, [", ", "/"])
        if content in self.languages or content in self.remarks or not content[:1].isupper():
            return []
        raise FactbookError(f"parenthesis ({content}) is not judged: a name, a language "
                            "or a remark? (factbook-judgements.json)")


def names_of_piece(piece, judged):
    """The names that one piece gives: the piece without its parentheses, and the
    names that they give."""
    found, main, last = [], [], 0
    for start, end, content in parentheses(piece):
        found += judged.parenthesis(content)
        main.append(piece[last:start])
        last = end
    main = blanks(re.sub(r"\s+(?=[,;])", "", "".join(main) + piece[last:]))
    sentence = IS_THE.fullmatch(main)
    if sentence:
        main = sentence.group(1)
    in_language = IN_LANGUAGE.fullmatch(main)
    if in_language and in_language.group(2) in judged.languages:
        main = in_language.group(1)
    return [main] + found


def is_name(text):
    return bool(text) and text[:1].isupper() and text.lower() not in {"none", "na"}


def cut_names(value, separators, judged):
    """The names of a value cut at separators, without notes; a piece that says
    "sometimes called X" gives X."""
    value = INLINE_NOTE.split(value)[0]
    value = judged.hide_whole_names(judged.language_tag.sub(LANGUAGE_BREAK, value))
    names = []
    for piece in split_top_level(value, [LANGUAGE_BREAK] + separators):
        also = ALSO_CALLED.fullmatch(piece)
        if also:
            piece = also.group(1)
        names += names_of_piece(piece, judged)
    return [name.translate(SHOWN) for name in names if is_name(name)]


def value_names(value, is_list, judged):
    """The names of one sub-field's value."""
    repaired = judged.repaired(value)
    if repaired is not None:
        return repaired
    return cut_names(value, ["/", ";", " or "] + ([", "] if is_list else []), judged)


def unlabelled_names(text, judged):
    """[(part, name)] of an unlabelled text of 1990-1992: the long form, then
    clauses such as "abbreviated US or USA" and "formerly Federation of ..."."""
    clauses = split_top_level(INLINE_NOTE.split(text)[0], [";"])
    found = [("long form", name) for name in value_names(clauses[0], False, judged)]
    for clause in clauses[1:]:
        for prefix, part in (("abbreviated ", "abbreviation"), ("formerly ", "former")):
            if clause.startswith(prefix):
                found += [(part, name) for name in value_names(clause[len(prefix):], True, judged)]
    return found


def country_names(text, judged):
    """[(part, name)] of a "Country name" text; part is the sub-field's label."""
    found = []
    for label, value in labelled_parts(text, COUNTRY_LABEL):
        if label in PROSE_LABELS:
            continue
        if label == "":
            found += unlabelled_names(value, judged)
        else:
            found += [(label, name) for name in value_names(value, label in LIST_LABELS, judged)]
    return found


def capital_names(text, judged):
    """The capital names of a "Capital" text: each capital, and each other name that
    its parentheses give ("Kiev (Kyyiv)"); none where it names no capital ("none;
    administered from Canberra, Australia")."""
    parts = {}
    for label, value in labelled_parts(text, CAPITAL_LABEL):
        parts.setdefault(label, value)  # "name:" recurs in the prose of an etymology
    value = parts.get("name", parts.get(""))
    if not value:
        return []
    repaired = judged.repaired(value)
    if repaired is not None:
        return repaired
    if not is_name(value.split(";")[0].split(",")[0]):
        return []  # "none; administered from Canberra, Australia"
    return cut_names(value, [";", ", "], judged)


def internet_codes(text):
    """The entity's codes in an "Internet country code" text: the one it starts with,
    and those that a note gives the entity's own lands."""
    found = []
    leading = LEADING_CODE.match(text)
    if leading:
        found.append(leading.group(1))
    found += NOTE_CODE.findall(text) + LISTED_CODE.findall(text)
    return list(dict.fromkeys(found))


# "Korea, South", "Gambia, The", "Congo, Democratic Republic of the", "Man, Isle of":
# the entry names of the Factbook put the word that people look for first.
INVERTED = re.compile(r"([^,]+), ((?:The|North|South)|[^,]* [Oo]f(?: the)?|Isle [Oo]f)")


def uninverted(name):
    """The name in its usual order, or None where it is not inverted."""
    match = INVERTED.fullmatch(name)
    if match:
        return f"{match.group(2)} {match.group(1)}"
    if name.endswith(","):  # "Macedonia," cut short by the archive
        return name[:-1]
    return None


def entry_names(name, judged):
    """The names of an entry name of an edition ("Burma (Myanmar)", "Korea, South")."""
    repaired = judged.repaired(name)
    if repaired is not None:
        return repaired
    found = []
    for piece in names_of_piece(name, judged):
        found.append(piece)
        straight = uninverted(piece)
        if straight:
            found.append(straight)
    return [name for name in found if is_name(name) and not name.endswith(",")]


# The 2018-2020 editions lost the values of labelled sub-fields in the archive
# ("conventional long form: | conventional short form: | ..."); their texts give
# nothing that the editions around them do not.
SKELETON_YEARS = range(2018, 2021)
# From 2023 the archive lost accented letters ("C te d'Ivoire", "Bogot"): a name that
# only these editions give is kept only where judged whole.
ACCENTS_LOST_FROM = 2023


def in_skeleton_years(first, last):
    return first in SKELETON_YEARS and last in SKELETON_YEARS


class Collected:
    """The names of one entity with the editions that give each: {text: [first, last]}
    per kind ("names", "capitals", "codes")."""

    def __init__(self):
        self.kinds = {"names": {}, "capitals": {}, "codes": {}}

    def add(self, kind, text, first, last):
        years = self.kinds[kind].setdefault(text, [first, last])
        years[0], years[1] = min(years[0], first), max(years[1], last)

    def kept(self, kind, whole_late_names):
        """[(text, first, last)], without the names that only the editions that lost
        their accents give, unless judged whole."""
        return [(text, first, last) for text, (first, last) in self.kinds[kind].items()
                if first < ACCENTS_LOST_FROM or text in whole_late_names]

    def left_out(self, kind, whole_late_names):
        return sorted(text for text, (first, last) in self.kinds[kind].items()
                      if first >= ACCENTS_LOST_FROM and text not in whole_late_names)


def entity_texts(names_entry, series_entry, judged):
    """Collected names of one entity from its factbook-names.jsonl entry and its
    factbook-series.jsonl entry (for the internet codes)."""
    collected = Collected()
    years_of = {}
    for year, name in names_entry["names_by_year"].items():
        years_of.setdefault(name, []).append(int(year))
    years_of.setdefault(names_entry["name"], []).append(max(map(int, names_entry["names_by_year"])))
    for name, years in years_of.items():
        for text in entry_names(name, judged):
            collected.add("names", text, min(years), max(years))
    readers = {"names": ("country_name_texts",
                         lambda text: [name for _, name in country_names(text, judged)]),
               "capitals": ("capital_texts", lambda text: capital_names(text, judged))}
    for kind, (key, read) in readers.items():
        for text in names_entry[key]:
            if not in_skeleton_years(text["first"], text["last"]):
                for name in read(text["text"]):
                    collected.add(kind, name, text["first"], text["last"])
    for year, fields in (series_entry or {}).get("years", {}).items():
        code_text = fields.get("Internet country code")
        if code_text and int(year) not in SKELETON_YEARS:
            for code in internet_codes(code_text):
                collected.add("codes", code, int(year), int(year))
    return collected
