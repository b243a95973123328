#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, what a screen reader finds of one program on the accessibility bus.

    accessible_tree.py PID   the windows of the program with that process id
    accessible_tree.py       nothing; only starts the accessibility bus if none runs

Each object: name, role, description, states, its text when it offers one, children.
The entries of lists are left out. Exits 1 when the program is not (yet) on the bus.
"""
import json
import sys

import pyatspi

# Children that belong to their list, not to the window's controls.
LEAVES = {"list", "table", "tree table", "menu"}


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
    return node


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
