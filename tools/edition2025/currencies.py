# SPDX-License-Identifier: GPL-3.0-or-later
"""The currency codes of the 2025 rows, checked against the current ISO 4217 list as
Debian's iso-codes has it.

The Factbook kept codes that ISO withdrew long ago ("afghanis (AFA)"); the repairs in
judgements.json mend them. Where the package's list is older than the edition (it
lacks XCG, introduced in 2025), or a code is not ISO's at all (JEP), judgements.json
says so with its reason.
"""
import json
import pathlib
import re

from edition2025.texts import PLACEHOLDER, FactbookError

ISO_4217 = pathlib.Path("/usr/share/iso-codes/json/iso_4217.json")
# The codes that a Currency text names: "(XOF)", "(BYB/BYR)", "(KD)".
CODES = re.compile(r"\(([A-Z]{2,4}(?:/[A-Z]{2,4})*)\)")


def iso_codes(path=ISO_4217):
    """The current ISO 4217 codes that iso-codes lists."""
    try:
        listed = json.loads(path.read_text(encoding="utf-8"))["4217"]
    except OSError as error:
        raise SystemExit("the currency check needs Debian's iso-codes "
                         "(apt-get install iso-codes)") from error
    return {currency["alpha_3"] for currency in listed}


def current_codes(listed, judged):
    """The codes current today: iso-codes' list with those ISO added since, without
    those it withdrew since."""
    return (listed | set(judged["newer_than_iso_codes"])) - set(
        judged["withdrawn_since_iso_codes"])


def codes_in(currency):
    return [code for group in CODES.findall(currency) for code in group.split("/")]


def check(rows, current, judged):
    """Stops at a Currency text that names a code neither current nor judged, or none
    where no judgement lets it go without."""
    allowed = current | set(judged["not_iso_4217"])
    without_code = judged["without_code"]
    unknown = set(without_code) - {row["Name"] for row in rows}
    if unknown:
        raise FactbookError(f"currencies without a code judged for no row: {sorted(unknown)}")
    for row in rows:
        name, currency = row["Name"], row["Currency"]
        codes = codes_in(currency)
        stale = [code for code in codes if code not in allowed]
        if stale:
            raise FactbookError(f"{name}: {currency!r} names {', '.join(stale)}, no current "
                                "ISO 4217 code: repair it or judge it in judgements.json")
        if (not codes and currency != PLACEHOLDER) != (name in without_code):
            raise FactbookError(f"{name}: {currency!r} and the judgement of currencies "
                                "without a code disagree")
