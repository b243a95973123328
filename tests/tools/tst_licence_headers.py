#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file of the project names its licence in its first lines,
as the copyright file and the package promise."""
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
HEAD_LINES = 3
# Trees that hold no sources of the project's own: build trees, downloaded packages,
# fuzz inputs and test fixtures.
SKIPPED_DIRS = {".git", "node_modules", "corpus", "fixtures"}
SOURCE_SUFFIXES = {".cpp", ".h", ".py", ".sh", ".mjs", ".cmake", ".supp", ".desktop", ".ui"}
SOURCE_NAMES = {"CMakeLists.txt", "run", ".clang-format", ".gitignore", ".npmrc",
                "lsan-suppressions.txt", "mundora.sh.in", "mundora.1.in"}
# The metainfo is data about the program, under its own licence.
LICENCES = {"packaging/io.github.pellvane.mundora.metainfo.xml": "CC0-1.0"}


def sources():
    for path in sorted(ROOT.rglob("*")):
        parts = path.relative_to(ROOT).parts
        if any(part in SKIPPED_DIRS or part.startswith("build") for part in parts[:-1]):
            continue
        name = path.name
        relative = "/".join(parts)
        if path.is_file() and (path.suffix in SOURCE_SUFFIXES or name in SOURCE_NAMES
                               or relative in LICENCES):
            yield relative, path


class LicenceHeaders(unittest.TestCase):
    def test_every_source_names_its_licence(self):
        missing = []
        checked = 0
        for relative, path in sources():
            checked += 1
            with path.open(encoding="utf-8", errors="replace") as source:
                head = [source.readline() for _ in range(HEAD_LINES)]
            wanted = "SPDX-License-Identifier: " + LICENCES.get(relative, "GPL-3.0-or-later")
            if not any(wanted in line for line in head):
                missing.append(relative)
        self.assertGreater(checked, 0, f"no sources found under {ROOT}")
        self.assertEqual(missing, [], "sources without their licence in the first lines")


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
