# SPDX-License-Identifier: GPL-3.0-or-later
"""The Capital text of the 2025 Factbook: the capital's name, its coordinates and the
time texts, and the entries that a row gives the Capital list."""
import re

from edition2025.texts import PLACEHOLDER

LABELS = ["name", "geographic coordinates", "time difference", "daylight saving time",
          "time zone note", "etymology", "note 1", "note 2", "note 3", "note"]
# A label starts the text or follows a blank; the longest label wins where one ends
# another ("time zone note:" is not "note:").
LABEL = re.compile(r"(?:^|(?<=\s))(" + "|".join(sorted(LABELS, key=len, reverse=True))
                   + r") ?:\s*")
# The role that a capital of several carries: "Pretoria (administrative capital)".
ROLE = re.compile(r"(.+?) \(([^()]*(?:capital|seat of government)[^()]*)\)")
COORDINATES = re.compile(r"(\d+) (\d+) ?([NS]), (\d+) (\d+) ?([EW])")


def parts(raw):
    """The sub-fields of a Capital text by label; text before the first label is
    kept under ""."""
    found = {}
    matches = list(LABEL.finditer(raw or ""))
    if raw and (not matches or matches[0].start() > 0):
        found[""] = raw[: matches[0].start() if matches else len(raw)].strip(" ")
    for match, following in zip(matches, matches[1:] + [None]):
        end = following.start() if following else len(raw)
        found.setdefault(match.group(1), raw[match.end():end].strip(" "))
    return found


def capital_name(raw):
    """The capital as the Factbook names it, without the notes it adds: the separate
    "note:" and an inline "; note - ..." ("Santiago; note - Valparaiso is ...")."""
    name = parts(raw).get("name")
    if not name:
        return PLACEHOLDER
    return re.split(r";\s*note -", name)[0].strip(" ")


def split_top_level(text, separators):
    """text split at each separator outside parentheses and brackets."""
    pieces, depth, start = [], 0, 0
    for index, ch in enumerate(text):
        depth += ch in "(["
        depth -= ch in ")]"
        if depth == 0 and ch in separators:
            pieces.append(text[start:index].strip(" "))
            start = index + 1
    pieces.append(text[start:].strip(" "))
    return [piece for piece in pieces if piece]


def list_texts(capital):
    """The Capital list entries of a row: each capital of an entity with several
    ("Pretoria (administrative capital); Cape Town (legislative capital); ..."),
    each without its role; otherwise the capital whole, parenthesised parts included,
    as the 2004 lists take it; none for "NA"."""
    if capital == PLACEHOLDER:
        return []
    pieces = split_top_level(capital, ";,")
    roles = [ROLE.fullmatch(piece) for piece in pieces]
    if len(pieces) > 1 and all(roles):
        return [role.group(1) for role in roles]
    return [capital]


def coordinates(text):
    """(latitude, longitude) in degrees of the first "33 00 N, 65 00 E" in text, or
    None. Minutes above 59 occur in the extract ("50 84 N") and count as they stand."""
    match = COORDINATES.search(text or "")
    if not match:
        return None
    lat = (int(match[1]) + int(match[2]) / 60) * (-1 if match[3] == "S" else 1)
    lon = (int(match[4]) + int(match[5]) / 60) * (-1 if match[6] == "W" else 1)
    return lat, lon
