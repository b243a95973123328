# SPDX-License-Identifier: GPL-3.0-or-later
"""Editions from which the Factbook's figure of a fact covers more or less of an entity
than before, as its texts say, each with the words of that edition's texts that show it.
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
    evidence_field: str | None = None  # the field whose text shows it; None for the fact's own


CHANGES = [
    Change("FR", ("population", "area", "internet_users", "telephones_fixed",
                  "telephones_mobile"), 2007,
           "now with the overseas regions",
           "metropolitan France"),
    Change("FR", ("population",), 2011, "now with Mayotte",
           "five overseas regions"),
    Change("FR", ("area",), 2011, "now with Mayotte",
           "Mayotte"),
    # 1990 gave West Germany's figures (the Federal Republic, with West Berlin).
    Change("GM", ("population", "area"), 1991, "now with the former East Germany",
           "formerly separate Federal Republic of Germany, the German Democratic Republic",
           "Area"),
]


def note(code, fact_key, edition, text, texts):
    """What the table says of the coverage at that edition, or None; text is the fact's,
    texts all of that edition's by field. Fails where a change names an edition whose
    text does not show it."""
    for change in CHANGES:
        if change.code == code and fact_key in change.facts and change.edition == edition:
            shown = texts.get(change.evidence_field, "") if change.evidence_field else text
            if change.evidence not in shown:
                raise ValueError(f"{code} {edition} {fact_key}: the text does not say "
                                 f"\"{change.evidence}\": {shown[:80]}")
            return change.note
    return None
