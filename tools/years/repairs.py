# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts that hold a plain figure in a form of their own, each mended into the form that
figures.py reads, with the reason. A repair changes only what is read: the window and
the data keep the Factbook's text as it stands.

A row names the facts it applies to (None for every fact), what it finds and what it
puts in its place (re.sub), and why.
"""
import dataclasses
import re

MONTHS = ("January|February|March|April|May|June|July|August|September|October|"
          "November|December")


@dataclasses.dataclass(frozen=True)
class Repair:
    facts: tuple | None
    find: re.Pattern
    replace: str
    reason: str


REPAIRS = [
    Repair(("population",), re.compile(r"^([\d,.]+(?: million)?) United Kingdom\b"), r"\1",
           "the figure of the whole United Kingdom comes first, then its constituent "
           "countries' (2018-2021)"),
    Repair(None, re.compile(r"^([\d,.]+) ((?:" + MONTHS + r") (?:19|20)\d\d est\.)"), r"\1 (\2)",
           "a date without its parentheses (Bahrain 2013)"),
    Repair(None, re.compile(r"^\d+(total\s*:)"), r"\1",
           "the archive ran the world rank into the label (Micronesia 2016-2017: \"24total:\")"),
    Repair(None, re.compile(r"^tatal population\s*:"), "total population:",
           "a misspelt label (Zimbabwe 1994)"),
    Repair(("telephones_fixed", "telephones_mobile"), re.compile(r"^total (\d)"), r"total: \1",
           "a label without its colon (the World 2015-2017)"),
    Repair(("gdp",), re.compile(r"^(GDP - purchasing power equivalent - )(\d)"), r"\1$\2",
           "an amount without its dollar sign (Mali 1994)"),
    Repair(("gdp", "gdp_per_capita"), re.compile(r"^((?:purchasing power parity - )?\$[\d.,]+"
                                                 r"(?: \w+illion)?) - (supplemented by )"),
           r"\1 note: \2", "a note after a dash (Kiribati, Saint Pierre and Miquelon 2003-2005)"),
    Repair(("telephones_fixed",), re.compile(r"^([\d,]+) subscribers\b"), r"\1",
           "the unit written out (Liechtenstein 1998)"),
    Repair(None, re.compile(r"^([\d,.]+(?: million)?) est \(((?:19|20)\d\d)\)"), r"\1 (\2 est.)",
           "\"est\" outside the date (2004-2006: Niue, Somalia, Martinique, Reunion)"),
    Repair(None, re.compile(r"^(total\s*:\s*)?(?:about|ca\.) ([\d,.]+)"), r"\1\2",
           "an approximate figure: \"about\", \"ca.\" (Antarctica 1990-1991, the Paracel Islands "
           "2011-2017, Western Sahara 2000-2010)"),
    Repair(None, re.compile(r"^(total\s*:\s*)?([\d,.]+ sq km) ca\."), r"\1\2",
           "an approximate figure with its \"ca.\" after it, as the archive wrote it in 2018-2020"),
]


def mended(fact_key, text):
    """text as figures.py reads it, and the repairs that made it so."""
    applied = []
    for repair in REPAIRS:
        if repair.facts is not None and fact_key not in repair.facts:
            continue
        new = repair.find.sub(repair.replace, text, count=1)
        if new != text:
            applied.append(repair)
            text = new
    return text, applied
