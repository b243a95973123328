#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, what a screen reader finds of one program on the accessibility bus.

    accessible_tree.py PID   the windows of the program with that process id
    accessible_tree.py       nothing; only starts the accessibility bus if none runs

Each object: name, role, description, states, its text when it offers one, children.
The entries of lists are left out; a table gives its size, its column headers and the
cells of its first rows, as a screen reader reads them. Exits 1 when the program is not
(yet) on the bus.
"""
import json
import sys

import pyatspi

# Children that belong to their list, not to the window's controls.
LEAVES = {"list", "table", "tree table", "menu"}
TABLE_ROWS_READ = 3


def describe(accessible):
    node = {
        "name": accessible.name,
        "role": accessible.getRoleName(),
        "description": accessible.description,
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        "children": [],
    }
    try:
        text = accessible.queryText()
        node["text"] = text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    if node["role"] not in LEAVES:
        node["children"] = [describe(accessible.getChildAtIndex(i))
                            for i in range(accessible.childCount)]
    if node["role"] == "table":
        node["table"] = describe_table(accessible.queryTable())
    return node


def describe_table(table):
    rows, columns = table.nRows, table.nColumns
    return {
        "rows": rows,
        "columns": columns,
        "headers": [table.getColumnDescription(column) for column in range(columns)],
        "cells": [[table.getAccessibleAt(row, column).name for column in range(columns)]
                  for row in range(min(rows, TABLE_ROWS_READ))],
    }


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    if len(sys.argv) < 2:
        return 0
    pid = int(sys.argv[1])
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            json.dump([describe(window) for window in application], sys.stdout)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
