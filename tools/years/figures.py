# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the headline figure of a Factbook text: a number in the fact's unit and, where
the text gives one, the year of the estimate. "60,424,213 (July 2004 est.)" reads as
60424213 of 2004, "total: 547,030 sq km" as 547030, "$1.737 trillion (2004 est.)" as
1737000000000 of 2004.

A text that does not have one of the forms below is a gap with its reason, never a
guess: "NA" where the Factbook marks the figure not available, "other measure" where
the text gives another figure than the fact's (GNP for GDP, GDP at exchange rates,
life expectancy of men and women without the total, internet users as a share only),
"measure not stated" where a GDP of the editions before 2005 does not say whether it is
at purchasing power parity, "no figure" where it gives no number but in dates and notes
("uninhabited"), and "not read" for the rest. Texts of a plain figure in a form of
their own are mended first (repairs.py).
"""
import dataclasses
import re
from decimal import Decimal

from years import repairs

NA = "NA"
OTHER_MEASURE = "other measure"
NO_FIGURE = "no figure"
MEASURE_NOT_STATED = "measure not stated"
NOT_READ = "not read"
GAP_REASONS = (NA, OTHER_MEASURE, MEASURE_NOT_STATED, NO_FIGURE, NOT_READ)


@dataclasses.dataclass(frozen=True)
class Figure:
    value: Decimal
    estimate: int | None  # the year the text dates the figure to


@dataclasses.dataclass(frozen=True)
class Gap:
    reason: str


@dataclasses.dataclass(frozen=True)
class Fact:
    key: str  # the fact's name in the program's data
    title: str
    field: str  # the archive's field that holds its texts
    unit: str  # what the chart's axis counts
    prefix: str = ""  # around a value shown: "$" 1,200
    suffix: str = ""  # 1,200 " sq km"
    labels: str = ""  # sub-field labels that may come before the figure
    unit_pattern: str = ""  # what must follow the number
    money: bool = False
    scaled: bool = False  # "million", "billion" and "trillion" may follow the number
    other: str = ""  # texts that give another measure than the fact's


# "purchasing power parity - $", "--", ":", 1999's "?", or none
SEPARATOR = r"\s*(?:-+|:|\?)?\s*"
FACTS = [
    Fact("population", "Population", "Population", "people",
         labels=r"total(?: population)?\s*:\s*|US Bureau of the Census\s*(?:--|-)\s*", scaled=True),
    Fact("area", "Area", "Area", "sq km", suffix=" sq km", labels=r"total(?: area)?\s*(?::|-)\s*",
         unit_pattern=r"\s*(?:sq km|km2)", scaled=True),
    Fact("internet_users", "Internet users", "Internet users", "users",
         labels=r"total\s*:\s*", scaled=True, other=r"percent of population"),
    Fact("life_expectancy", "Life expectancy at birth", "Life expectancy at birth", "years",
         suffix=" years", labels=r"total population\s*:\s*", unit_pattern=r"(?:\s*years)?",
         other=r"\d+(?:\.\d+)? years male,? \d+(?:\.\d+)? years female"),
    Fact("median_age", "Median age", "Median age", "years", suffix=" years",
         labels=r"total\s*:\s*", unit_pattern=r"(?:\s*years)?"),
    Fact("fertility", "Total fertility rate", "Total fertility rate", "children born/woman",
         suffix=" children born/woman", unit_pattern=r"(?:\s*children born/woman)?"),
    Fact("population_growth", "Population growth rate", "Population growth rate", "%",
         suffix="%", labels=r"total\s*:\s*", unit_pattern=r"\s*%"),
    Fact("urbanization", "Urban population", "Urbanization", "% of total population",
         suffix="%", labels=r"urban population\s*:\s*", unit_pattern=r"\s*%(?: of total population)?"),
    Fact("literacy", "Literacy", "Literacy", "% of the population", suffix="%",
         unit_pattern=r"\s*%"),
    Fact("gdp", "GDP (purchasing power parity)", "GDP (purchasing power parity)", "US$",
         prefix="$", money=True, scaled=True,
         labels=r"(?:(?:GDP|GWP \(gross world product\))" + SEPARATOR + r")?"
                r"(?:purchasing power (?:parity|equivalent)" + SEPARATOR + r")?",
         other=r"(?:GNP|GDP" + SEPARATOR + r"exchange rate|exchange rate conversion)"),
    Fact("gdp_per_capita", "GDP per capita (PPP)", "GDP - per capita (PPP)", "US$",
         prefix="$", money=True,
         labels=r"purchasing power (?:parity|equivalent)" + SEPARATOR,
         other=r"(?:GNP|exchange rate conversion)"),
    Fact("telephones_fixed", "Telephones, main lines", "Telephones - main lines in use", "lines",
         labels=r"total subscriptions\s*:\s*|total\s*:\s*", scaled=True),
    Fact("telephones_mobile", "Telephones, mobile", "Telephones - mobile cellular",
         "subscriptions", labels=r"total subscriptions\s*:\s*|total\s*:\s*", scaled=True),
]
FACTS_BY_KEY = {fact.key: fact for fact in FACTS}

# Whole: "4,400 for Serbia" must not read as 4.
NUMBER = r"(?P<number>-?(?:(?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d+)?|\.\d+))(?![\d,.]?\d)"
SCALES = {"thousand": 3, "million": 6, "billion": 9, "trillion": 12}
SCALE = r"(?:\s+(?P<scale>" + "|".join(SCALES) + r"))?"
# After the figure: the end, a parenthesis, a separator, or the next sub-field's label.
FOLLOW = (r"(?=$|\s*[(;,|]|\s+(?:note\b|country comparison\b|subscriptions per 100 inhabitants\b"
          r"|[A-Za-z][A-Za-z ()/.-]*?\s?:))")
MONTHS = ("January|February|March|April|May|June|July|August|September|October|"
          "November|December")
# "(2004)", "(2004 est.)", "(July 2004 est.)", "(1 July 1992)", "(mid-2004)", "(2000 census)"
DATE_INSIDE = (r"(?:\d{1,2} )?(?:(?:" + MONTHS + r"|mid-?|end|early|late|year-?end)\s*)?"
               r"(?P<year>(?:19|20)\d\d)(?:\s*(?:census|est(?:\.|imate\b[^()]*)?))?")
DATE = re.compile(r"\(" + DATE_INSIDE + r"\)")
PAREN = re.compile(r"\([^()]*\)")


def _compile(fact):
    currency = r"\$\s?" if fact.money else ""
    scale = SCALE if fact.scaled else ""
    labels = f"(?:{fact.labels})?" if fact.labels else ""
    # Since 2022 the date may come first: "(2021 est.) 1.62 children born/woman".
    date_first = r"(?:\(" + DATE_INSIDE.replace("year", "date_first") + r"\)\s*)?"
    return (re.compile(r"^" + labels + date_first + currency + NUMBER + scale + fact.unit_pattern
                       + FOLLOW),
            re.compile(r"^" + labels + r"\$?NA\b"),
            re.compile(fact.other) if fact.other else None)


PATTERNS = {fact.key: _compile(fact) for fact in FACTS}


# A note runs from its label to the next sub-field (" | "), the world rank or the end.
NOTE = re.compile(r"\bnote\b")
NOTE_END = re.compile(r"\s\|\s|\bcountry comparison\b")


def estimate_after(text, start, money=False):
    """The year of the figure's own date after start, or None: the first date in
    parentheses, other parentheses ("(male 44%, female 14%)") passed over; for money,
    the date of a later amount outside them is not taken. Where that date lies in a note,
    see note_date."""
    passed = start
    for paren in PAREN.finditer(text, start):
        if money and "$" in text[passed:paren.start()]:
            return None
        date = DATE.fullmatch(paren.group())
        if date:
            note = NOTE.search(text, start, paren.start())
            return note_date(text, note.end(), money) if note else int(date.group("year"))
        passed = paren.end()
    return None


def note_date(text, start, money):
    """The figure's date in a note that starts at start. The Factbook puts it at the end
    of the note ("according to UN data (2013) (July 2015 est.)"), so earlier dates there
    are the note's own. In the texts of 2015-2020, whose sub-fields " | " divides, the
    figure's date is an estimate ("(July 2015 est.)"), and 2018-2020 lost it: a plain
    date there ("according to UN data (2017) | 154") is the note's."""
    end = NOTE_END.search(text, start)
    end = end.start() if end else len(text)
    if money:
        amount = text.find("$", start, end)
        end = amount if amount >= 0 else end
    dates = [DATE.fullmatch(paren.group()) for paren in PAREN.finditer(text, start, end)]
    dates = [date for date in dates if date]
    if not dates or (" | " in text and "est" not in dates[-1].group()):
        return None
    return int(dates[-1].group("year"))


def number(match):
    value = Decimal(match.group("number").replace(",", ""))
    scale = match.groupdict().get("scale")
    return value.scaleb(SCALES[scale]) if scale else value


def read(fact, text):
    """The figure of fact in text, or the gap with its reason."""
    if fact.key == "literacy":
        # The definition ("age 15 and over can read and write") may come first.
        total = re.search(r"total population\s*:\s*", text)
        if total:
            text = text[total.end():]
    text, _ = repairs.mended(fact.key, text)
    figure, not_available, other = PATTERNS[fact.key]
    match = figure.match(text)
    if match:
        first = match.group("date_first")
        estimate = int(first) if first else estimate_after(text, match.end(), fact.money)
        return Figure(number(match), estimate)
    if not_available.match(text):
        return Gap(NA)
    if other and other.search(text):
        return Gap(OTHER_MEASURE)
    if not re.search(r"\d", DATE.sub("", re.split(r"\bnote\b", text)[0])):
        return Gap(NO_FIGURE)
    return Gap(NOT_READ)


# Until 2004 the field was "GDP" or "National product", whose texts name the measure;
# since 2005 the field's own title says purchasing power parity.
MEASURE_IN_TITLE = 2005
PURCHASING_POWER = re.compile(r"purchasing power (?:parity|equivalent)")
# What the Population texts of 1990-1992 say of the growth rate: "0.4% (1990)", "- 0.3%",
# "--0.5%" (falling), "NEGL%" (negligible, which later editions write "0%"), "NA",
# "0.4" without "%".
GROWTH_MENTION = re.compile(r"\bgrowth rate\b")
GROWTH_IN_POPULATION = re.compile(
    r"growth rate (?:(?P<na>NA)|(?P<negligible>NEGL)|(?P<minus>-\s?-?)?(?P<number>\d+(?:\.\d+)?))"
    r"%?(?=\s*[(;,]|$)")
# 1990-1992: "$3 billion, per capita $200; real growth rate 0% (1989 est.)"; "$340 million,
# $1,030 per capita"; "per capita NA", and once "per capital NA".
PER_CAPITA_MENTION = re.compile(r"\bper capita")
PER_CAPITA_IN_GDP = re.compile(r"per capitar?l? (?:\$?(?P<na>NA)|\$" + NUMBER + r")|\$"
                               + NUMBER.replace("number", "number2") + r" per capita")


def growth_in_population(text):
    """The growth rate that a Population text of 1990-1992 carries."""
    match = GROWTH_IN_POPULATION.search(text)
    if not match:
        return Gap(NOT_READ)
    if match.group("na"):
        return Gap(NA)
    value = Decimal(0) if match.group("negligible") else Decimal(match.group("number"))
    if match.group("minus"):
        value = -value
    return Figure(value, estimate_after(text, match.end()))


def per_capita_in_gdp(text):
    """The GDP per capita that a GDP text of 1990-1992 carries. Its date is its own, or
    the text's only one."""
    if PATTERNS["gdp"][2].search(text):
        return Gap(OTHER_MEASURE)
    match = PER_CAPITA_IN_GDP.search(text)
    if not match:
        return Gap(NOT_READ)
    if match.group("na"):
        return Gap(NA)
    value = Decimal((match.group("number") or match.group("number2")).replace(",", ""))
    own = DATE.match(text, match.end() + 1) if text[match.end():match.end() + 2] == " (" else None
    return Figure(value, int(own.group("year")) if own else only_date(text))


def only_date(text):
    dates = [m for m in PAREN.finditer(text) if DATE.fullmatch(m.group())]
    return int(DATE.fullmatch(dates[0].group()).group("year")) if len(dates) == 1 else None


def read_combined_gdp(text):
    """GDP in a text that also gives the GDP per capita (1990-1992): the date is the
    text's only one, since a second one belongs to another of its figures."""
    result = read(FACTS_BY_KEY["gdp"], text)
    if isinstance(result, Figure):
        return Figure(result.value, only_date(text))
    return result


def measure_stated(result, text, gdp_text, edition):
    """result, or a gap where it is a figure of money from a text of an edition before
    2005: "other measure" where the text, or else the GDP text it goes with, names
    another measure than purchasing power parity, "measure not stated" where neither
    names one."""
    if not isinstance(result, Figure) or edition >= MEASURE_IN_TITLE:
        return result
    other_measure = PATTERNS["gdp"][2]
    for measured_by in (text, gdp_text or ""):
        if other_measure.search(measured_by):
            return Gap(OTHER_MEASURE)
        if PURCHASING_POWER.search(measured_by):
            return result
    return Gap(MEASURE_NOT_STATED)


# Facts that the texts of 1990-1992 carry in another's: (fact, the field whose text
# carries it, what mentions it there, how it reads).
CARRIED = [("population_growth", "Population", GROWTH_MENTION, growth_in_population),
           ("gdp_per_capita", "GDP (purchasing power parity)", PER_CAPITA_MENTION,
            per_capita_in_gdp)]


def read_edition(texts, edition):
    """Every fact that the texts of one entity in one edition give, as {key: (field,
    figure or gap)}, field being the archive's field whose text gave it. The texts of
    1990-1992 carry the growth rate inside Population and the GDP per capita inside GDP.
    A GDP per capita whose text names no measure has that of its GDP text."""
    results = {}
    gdp_text = texts.get(FACTS_BY_KEY["gdp"].field)
    for fact in FACTS:
        text = texts.get(fact.field)
        if text is None:
            continue
        if fact.key == "gdp" and "GDP - per capita (PPP)" not in texts \
                and PER_CAPITA_MENTION.search(text):
            result = read_combined_gdp(text)
        else:
            result = read(fact, text)
        if fact.money:
            result = measure_stated(result, text, gdp_text, edition)
        results[fact.key] = (fact.field, result)
    for key, field, mention, carried_in in CARRIED:
        if key not in results and field in texts and mention.search(texts[field]):
            result = carried_in(texts[field])
            if FACTS_BY_KEY[key].money:
                result = measure_stated(result, texts[field], None, edition)
            results[key] = (field, result)
    return dict(sorted(results.items(), key=lambda item: list(FACTS_BY_KEY).index(item[0])))


def unyielded(texts, results):
    """The texts that yield neither a figure nor a gap with its reason in results (what
    read_edition gave for texts): (fact, field) of each."""
    expected = {fact.key: fact.field for fact in FACTS if fact.field in texts}
    for key, field, mention, _ in CARRIED:
        if key not in expected and field in texts and mention.search(texts[field]):
            expected[key] = field
    missing = []
    for key, field in expected.items():
        result = results.get(key, (field, None))[1]
        if not isinstance(result, Figure) and \
                not (isinstance(result, Gap) and result.reason in GAP_REASONS):
            missing.append((key, field))
    return missing
