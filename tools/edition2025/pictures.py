# SPDX-License-Identifier: GPL-3.0-or-later
"""The flag and map files of the 2025 rows.

A row shows the pictures of the 2004 row that is the same entity, where they still
show it today; otherwise it gets a picture code of its own: its 2025 Factbook code,
followed by "2025" where a 2004 file of that name exists (2004 codes are not the
Factbook's everywhere: "at" shows Australia there, "fs" French Guiana).
"""
import re

from edition2025.texts import FactbookError

MAP_PATH = re.compile(r"mrc\\(\w+)-map\.gif")
FLAG_PATH = re.compile(r"frc\\(\w+)-lgflag\.gif")
NO_FLAG = "frc\\none.gif"
KINDS = ("reuse", "new", "none")


def map_file(code):
    return f"mrc\\{code}-map.gif"


def flag_file(code):
    return f"frc\\{code}-lgflag.gif"


def codes_of_2004(table):
    """Every picture code that a 2004 row names."""
    codes = set()
    for row in table:
        codes.add(MAP_PATH.fullmatch(row["MapFile"])[1])
        flag = FLAG_PATH.fullmatch(row["FlagFile"])
        if flag:
            codes.add(flag[1])
    return codes


def new_code(factbook_code, taken):
    return factbook_code + "2025" if factbook_code in taken else factbook_code


def choose(entity, old_row, judgement, taken):
    """(MapFile, FlagFile, the new picture or None) of one entity.

    old_row is the 2004 row of the same entity or None; judgement the entity's entry
    of the judgement table or None, which means: reuse both 2004 pictures."""
    name = entity["source_name"]
    judgement = judgement or {"flag": "reuse", "map": "reuse"}
    flag, map_ = judgement["flag"], judgement["map"]
    if flag not in KINDS or map_ not in ("reuse", "new"):
        raise FactbookError(f"{name}: picture judgement {flag!r}, {map_!r}")
    if old_row is None and "reuse" in (flag, map_):
        raise FactbookError(f"{name}: no 2004 row to take pictures from; judge it")
    code = new_code(entity["source_code"], taken)
    map_path = old_row["MapFile"] if map_ == "reuse" else map_file(code)
    flag_path = {"reuse": old_row and old_row["FlagFile"], "new": flag_file(code),
                 "none": NO_FLAG}[flag]
    if "new" not in (flag, map_):
        return map_path, flag_path, None
    if flag == "new" and not judgement.get("flag_source"):
        raise FactbookError(f"{name}: a new flag needs its flag_source")
    return map_path, flag_path, {
        "code": code,
        "flag": flag == "new",
        "map": map_ == "new",
        "flag_source": judgement.get("flag_source") if flag == "new" else None,
        "notes": judgement["notes"],
    }


def check_distinct(rows):
    """Two rows never show the same picture, the shared "no flag" picture aside."""
    seen = {}
    for row in rows:
        for path in (row["MapFile"], row["FlagFile"]):
            if path != NO_FLAG and seen.setdefault(path, row["Name"]) != row["Name"]:
                raise FactbookError(f"{row['Name']} and {seen[path]} both show {path}")
