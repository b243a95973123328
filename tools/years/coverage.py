# SPDX-License-Identifier: GPL-3.0-or-later
"""Editions from which the Factbook's figure of a fact covers more or less of an entity
than before, as its texts say, each with the words of that edition's text that show it.
The window's table says so at that edition, and the chart's line breaks there, so that no
line joins figures of two different areas.
"""
import dataclasses


@dataclasses.dataclass(frozen=True)
class Change:
    code: str  # the entity's Factbook code
    facts: tuple
    edition: int  # the first edition of the new coverage
    note: str  # what the table says at that edition
    evidence: str  # words of that edition's text that show it


CHANGES = [
    Change("FR", ("population", "area", "internet_users", "telephones_fixed",
                  "telephones_mobile"), 2007,
           "now with the overseas regions",
           "metropolitan France"),
    Change("FR", ("population",), 2011, "now with Mayotte",
           "five overseas regions"),
    Change("FR", ("area",), 2011, "now with Mayotte",
           "Mayotte"),
]


def note(code, fact_key, edition, text):
    """What the table says of the coverage at that edition, or None. Fails where a change
    names an edition whose text does not show it."""
    for change in CHANGES:
        if change.code == code and fact_key in change.facts and change.edition == edition:
            if change.evidence not in text:
                raise ValueError(f"{code} {edition} {fact_key}: the text does not say "
                                 f"\"{change.evidence}\": {text[:80]}")
            return change.note
    return None
