# SPDX-License-Identifier: GPL-3.0-or-later
"""The names and capitals of an entity through the editions, as periods of editions
with one name or capital each.

The archive's own name of an entity in an edition (its Countries table) is the name
that edition listed, except in 2010-2020, where the archive holds the present-day name
("Eswatini" from 2010 although the Factbook said Swaziland until 2017). For those years
the edition's own "conventional short form" (or long form, where it has no short one)
decides: the name of the nearest other edition with the same form, or the form itself. The editions of 2018-2020
lost their Country name and Capital texts to the archive's parser; a name or capital
is carried over them only where the editions before and after agree (with the archive's
present-day name, for names), and is otherwise not known. In 2023-2025 the archive
replaced accented letters by blanks ("Bogot"): such a capital is the earlier one whose
letters fill the blanks.
"""
import collections
import re
import unicodedata

PRESENT_DAY_NAMES = range(2010, 2021)
LOST_TEXTS = range(2018, 2021)
LOST_ACCENTS = range(2023, 2026)

# A form runs to the next label ("local long form:"), a " | " or a note.
NAME_FORM = r"conventional {} form\s*:\s*(.*?)\s*(?=\||;|\bnote\b|\s[a-z][a-z ]*:|$)"
SHORT_FORM = re.compile(NAME_FORM.format("short"))
LONG_FORM = re.compile(NAME_FORM.format("long"))
NO_CAPITAL = re.compile(r"(?:none|no official capital)\b", re.IGNORECASE)
# Since 2006 the name follows a label: "name: Paris geographic coordinates: ...".
CAPITAL_LABEL = re.compile(r"\b(?:name|capital)\s*:\s*")
# Where the name ends: the next label, a " | " of 2015-2020, a note. In some editions
# the archive ran the next field into the capital's text: "Tripoli Administration
# divisions" (1992), "Longyearbyen Chief of State--King OLAV V" (1990-1991).
CAPITAL_END = re.compile(
    r"\s*(?:\||[;:]?\s*\bnote\b\s*(?:--|-|:)|(?:geographic(?:al)? coordinates|time difference|"
    r"daylight saving time|etymology|time zone note)\s*:|\s(?:Administration divisions|"
    r"Administrative divisions|Chief of State)\b)")
# Israel 1990-1992 gave a sentence for its capital, the note that later editions put
# after "Jerusalem".
PROCLAIMED = re.compile(r"^[A-Z][\w ]* proclaimed (?P<name>[A-Z][\w ]*?) (?:as )?its capital\b")


def name_form(text):
    """The conventional short form that a Country name text gives, else its long form
    ("Saint Helena, Ascension, and Tristan da Cunha" has no short one), or None."""
    for form in (SHORT_FORM, LONG_FORM):
        match = form.search(text or "")
        if match and match.group(1) and match.group(1).lower() != "none":
            return match.group(1)
    return None


def capital_name(text):
    """The capital that a Capital text names: "Kyiv (Kiev)" of "name: Kyiv (Kiev) note:
    pronounced KAY-yiv geographic coordinates: ...", "" where the text has lost it
    ("name: | geographic coordinates: |"), None where it names none ("none;
    administered from Paris", World's "time difference: ...")."""
    if text is None or NO_CAPITAL.match(text):
        return None
    proclaimed = PROCLAIMED.match(text)
    if proclaimed:
        return proclaimed.group("name")
    label = CAPITAL_LABEL.search(text)
    if label:
        text = text[label.end():]
    name = CAPITAL_END.split(text, maxsplit=1)[0].strip(" ;,")
    if label and not name:
        return ""
    if not name[:1].isupper() or name.startswith("UTC"):
        return None
    return name


def _folded(name):
    """A name without case and accents, to compare the archive's ASCII names with the
    Factbook's texts ("Curaçao")."""
    decomposed = unicodedata.normalize("NFKD", name.casefold())
    return "".join(char for char in decomposed if not unicodedata.combining(char))


def _mended_cuts(entries):
    """The archive cut two names of 1997 short ("Macedonia,", "South Georgia and the"):
    such a name is its neighbour's that it begins."""
    years = sorted(entries)
    mended = dict(entries)
    for index, year in enumerate(years):
        name = entries[year]
        if name.endswith(",") or name.endswith(" the"):
            for other in years[max(index - 1, 0):index] + years[index + 1:index + 2]:
                if entries[other].startswith(name) and entries[other] != name:
                    mended[year] = entries[other]
                    break
    return mended


def _spellings(entries):
    """Names that differ only in case ("Antigua And Barbuda" in 1995) take the
    spelling that the most editions use."""
    counts = collections.Counter(entries.values())
    best = {}
    for name, count in counts.items():
        key = name.casefold()
        if key not in best or count > counts[best[key]]:
            best[key] = name
    return {year: best[name.casefold()] for year, name in entries.items()}


def _carry_over(editions, known, archive):
    """Fills the runs of unknown editions whose neighbours name the same; a run at
    either end is filled where its one neighbour and the archive's names of the run's
    editions agree. The rest stay None."""
    filled = dict(known)
    index = 0
    while index < len(editions):
        if known[editions[index]] is not None:
            index += 1
            continue
        end = index
        while end < len(editions) and known[editions[end]] is None:
            end += 1
        run = editions[index:end]
        around = [known[editions[i]] for i in (index - 1, end) if 0 <= i < len(editions)]
        if len(around) == 1:
            around += [archive.get(year) for year in run]
        if around and len(set(around)) == 1:
            for year in run:
                filled[year] = around[0]
        index = end
    return filled


def names_by_edition(editions, entries, name_texts):
    """The name of the entity in each edition, None where it is not known.

    entries: the archive's name per edition; name_texts: the Country name text per
    edition, where there is one."""
    entries = _spellings(_mended_cuts(entries))
    own = {year: entries[year] for year in editions if year not in PRESENT_DAY_NAMES}
    form_of_own = {year: name_form(name_texts.get(year)) for year in own}
    names = {}
    for year in editions:
        if year in own:
            names[year] = own[year]
            continue
        form = name_form(name_texts.get(year))
        same = [other for other, own_form in form_of_own.items()
                if form and own_form and _folded(own_form) == _folded(form)]
        if same:
            names[year] = own[min(same, key=lambda other: (abs(other - year), other))]
        else:
            names[year] = form
    present_day = {year: entries[year] for year in editions if year in PRESENT_DAY_NAMES}
    return _carry_over(editions, names, present_day)


def _fills_blanks(damaged, whole):
    """Whether whole is damaged with the letters that the archive made blanks: each
    blank stands for one letter, and a lost letter at either end left no blank."""
    pattern = r"\w?" + r"[\w ]".join(re.escape(part) for part in damaged.split(" ")) + r"\w?"
    return damaged != whole and re.fullmatch(pattern, whole) is not None


def capitals_by_edition(editions, capital_texts):
    """The capital of the entity in each edition that names one: its name, or None
    where the edition's text lost it."""
    capitals = {}
    for year in editions:
        name = capital_name(capital_texts.get(year))
        if name is not None:
            capitals[year] = name or None
    for year, name in capitals.items():
        if year in LOST_ACCENTS and name:
            earlier = [capitals[y] for y in capitals if y < LOST_ACCENTS[0] and capitals[y]]
            whole = [e for e in earlier if _fills_blanks(name, e)]
            if whole:
                capitals[year] = whole[-1]
    years = sorted(capitals)
    return _carry_over(years, capitals, {})


def periods(by_edition):
    """Runs of consecutive editions with the same value: [first, last, value]. An
    edition without a value ends a run."""
    runs = []
    for year in sorted(by_edition):
        value = by_edition[year]
        if runs and runs[-1][2] == value and runs[-1][1] == year - 1:
            runs[-1][1] = year
        else:
            runs.append([year, year, value])
    return runs
