# SPDX-License-Identifier: GPL-3.0-or-later
"""The long texts of the 2025 edition, cut by the rules of the 2004 import.

The 2025 Factbook labels more of its texts than the 2004 one did ("total: 68,512,806
(2025 est.) male: ... female: ...", "percent of population: 87% (2023 est.)"), and
writes some labels with a blank before the colon ("total : 643,801 sq km"). The
cuts keep what the 2004 table keeps: the figure, not its sub-labels.
"""
import re

import import_factbook as fb2004

PLACEHOLDER = fb2004.PLACEHOLDER
FactbookError = fb2004.FactbookError

# A sub-label of the 2025 texts: "land:", "note :", "note 1:".
SUB_LABEL = re.compile(r"\s[a-z]+(?: \d)? ?:")
NOTE = r"note(?: \d)? ?:"
# A text made of nothing but a note ("note : entry is only allowed ...").
ONLY_NOTE = re.compile(NOTE)
# The estimate after a figure: "(2025 est.)", "(2021)", "(July 2024 est.)".
ESTIMATE = re.compile(r"\s*\((?:[A-Z][a-z]+ )?\d{4}(?: est\.)?\)$")
SAMPLE = "major-language sample(s):"

US_DOLLAR = "US dollars (USD)"
EURO = "euros (EUR)"


def labelled_value(text, label):
    """The value under label, the whole text where it has none, "" for a lone note."""
    if ONLY_NOTE.match(text):
        return ""
    value = fb2004.sub_field(text, label, SUB_LABEL)
    return text if value is None else value


def cut_population(text):
    return ESTIMATE.sub("", labelled_value(text, "total"))


def cut_area(text):
    return "" if ONLY_NOTE.match(text) else fb2004.cut_area(text, SUB_LABEL)


def cut_internet_users(text):
    return labelled_value(text, "percent of population")


# The sample sentences ("The World Factbook, une source indispensable ...") say
# nothing about the languages, and their accents are lost in the extract.
def cut_languages(text):
    start = text.find(SAMPLE)
    if start < 0:
        return text
    rest = text[start + len(SAMPLE):]
    note = re.search(r"\s" + NOTE, rest)
    kept = text[:start].rstrip(" ")
    return kept + (" " + rest[note.start():].lstrip(" ") if note else "")


# "Algerian dinars (DZD) per US dollar - 80.6 (2024 est.) ..." names the currency.
# Dependencies that use the dollar or the euro say so in words; the United States
# quotes the other currencies against its own ("British pounds per US dollar: ...
# Canadian dollars per US dollar: ...").
def cut_currency(text):
    if text.count("per US dollar:") > 1 or text.startswith("the US dollar"):
        return US_DOLLAR
    if re.match(r"note ?: uses the euro", text):
        return EURO
    named = re.match(r"(.+?) per US dollar", text)
    if not named:
        raise FactbookError(f"no currency in the exchange rates {text!r}")
    return named.group(1)


# Table field -> 2025 factbook key: the keys of 2004, but for the currency.
# Capital, InternetCode and CallingCode have rules of their own.
SOURCES = {**fb2004.SOURCES, "Currency": "Exchange rates"}

CUTS = {
    "Population": cut_population,
    "Area": cut_area,
    "Nationality": fb2004.cut_nationality,
    "Languages": cut_languages,
    "Currency": cut_currency,
    "InternetUsers": cut_internet_users,
}


def table_text(field, raw, where):
    return fb2004.table_text(field, raw, where, CUTS)


def balanced(text):
    """Whether every bracket of text closes, and in order."""
    opening = {")": "(", "]": "["}
    waiting = []
    for ch in text:
        if ch in "([":
            waiting.append(ch)
        elif ch in opening and (not waiting or waiting.pop() != opening[ch]):
            return False
    return not waiting


# "see entry for the West Bank": the Gaza Strip's exchange rates point elsewhere.
def currency_reference(raw):
    match = re.fullmatch(r"see entry for (?:the )?(.+)", raw or "")
    return match and match.group(1)


def internet_code(raw, iso_alpha2):
    """The entity's own code: the one of its ISO code among those the text lists
    ("metropolitan France - .fr; French Guiana - .gf; ..."), else the first."""
    if raw is None:
        return PLACEHOLDER
    codes = re.findall(r"(?<![\w.])\.[a-z]{2}\b", raw)
    if not codes:
        raise FactbookError(f"no internet code in {raw!r}")
    own = "." + iso_alpha2.lower() if iso_alpha2 else None
    return own if own in codes else codes[0]
