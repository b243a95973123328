#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the libraries' declared links are the graph their includes draw.

Each folder of src/ (and res/) is the library mundora_<folder> (with the other libraries
its CMakeLists.txt makes, which count as part of it), and its sources include other
libraries' headers as "folder/Header.h". A library must link every library it
includes from itself, not through another library that happens to pass it on, and a
header's include must be a PUBLIC link, for whoever includes that header needs the other
library too. README's code map must list the same links."""
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The library folders, as includes name them, and where they lie.
LIBRARY_DIRS = {"res": ROOT / "res"}
LIBRARY_DIRS.update({path.name: path for path in sorted((ROOT / "src").iterdir())
                     if (path / "CMakeLists.txt").is_file()})
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/', re.MULTILINE)
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE"}


def declared_links(cmake_text):
    """{library: {linked library: scope}} for the mundora_ libraries of one CMakeLists.txt;
    links without a scope keyword count as PUBLIC, as CMake passes them on."""
    links = {}
    for call in LINK_CALL.finditer(re.sub(r"#[^\n]*", "", cmake_text)):
        target, *words = call.group(1).split()
        if not target.startswith("mundora_"):
            continue
        scope = "PUBLIC"
        own = links.setdefault(target.removeprefix("mundora_"), {})
        for word in words:
            if word in SCOPES:
                scope = word
            elif word.startswith("mundora_"):
                own[word.removeprefix("mundora_")] = scope
    return links


def included_libraries(files, libraries):
    """{(included library, from a header)} of files, given as (name, text) pairs."""
    found = set()
    for name, text in files:
        for folder in INCLUDE.findall(text):
            if folder in libraries:
                found.add((folder, name.endswith(".h")))
    return found


def violations(links, includes):
    """What the includes of each library need that its links do not give, as sorted lines.
    links: {library: {linked: scope}}; includes: {library: {(included, from a header)}}."""
    problems = []
    for library, needed in sorted(includes.items()):
        own = links.get(library, {})
        for included, from_header in sorted(needed):
            if included == library:
                continue
            scope = own.get(included)
            if scope is None:
                problems.append(f"{library} includes {included} but does not link it")
            elif from_header and scope != "PUBLIC":
                problems.append(f"{library}'s headers include {included}, linked {scope}")
    return problems


def tree_links():
    """{library: {linked library: scope}} of the tree, its own libraries only."""
    links = {library: {} for library in LIBRARY_DIRS}
    for library, folder in LIBRARY_DIRS.items():
        text = (folder / "CMakeLists.txt").read_text(encoding="utf-8")
        for linked in declared_links(text).values():
            links[library].update({other: scope for other, scope in linked.items()
                                   if other in LIBRARY_DIRS and other != library})
    return links


def tree_includes():
    includes = {}
    for library, folder in LIBRARY_DIRS.items():
        files = [(path.name, path.read_text(encoding="utf-8", errors="replace"))
                 for path in sorted(folder.iterdir()) if path.suffix in {".h", ".cpp"}]
        includes[library] = included_libraries(files, LIBRARY_DIRS)
    return includes


def readme_links():
    """{library: {linked}} as the "Layout of the source" table of README.md lists them."""
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    section = text.split("## Layout of the source", 1)[1].split("\n## ", 1)[0]
    listed = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        match = re.fullmatch(r"`(?:src/)?([a-z]+)`", cells[0]) if len(cells) >= 3 else None
        if match and match.group(1) in LIBRARY_DIRS:
            listed[match.group(1)] = set(re.findall(r"`([a-z]+)`", cells[2]))
    return listed


class LinkCheck(unittest.TestCase):
    """The check itself, on small trees of its own."""
    CASES = [
        # name, CMake text, {library: [(file, text)]}, expected problems
        ("linked publicly",
         "target_link_libraries(mundora_a PUBLIC mundora_b PRIVATE mundora_warnings)",
         {"a": [("A.h", '#include "b/B.h"')]}, []),
        ("own folder and system headers need no link",
         "target_link_libraries(mundora_a PRIVATE mundora_warnings)",
         {"a": [("A.cpp", '#include "a/A.h"\n#include <QWidget>\n#include "moc_A.cpp"')]}, []),
        ("a source's include linked privately",
         "target_link_libraries(mundora_a PUBLIC mundora_b PRIVATE mundora_c)",
         {"a": [("A.cpp", '#include "c/C.h"')]}, []),
        ("not linked at all",
         "target_link_libraries(mundora_a PUBLIC mundora_b)",
         {"a": [("A.cpp", '#include "c/C.h"')]}, ["a includes c but does not link it"]),
        ("only passed on by another library",
         "target_link_libraries(mundora_a PUBLIC mundora_b)\n"
         "target_link_libraries(mundora_b PUBLIC mundora_c)",
         {"a": [("A.cpp", '#include "c/C.h"')]}, ["a includes c but does not link it"]),
        ("a header's include linked privately",
         "target_link_libraries(mundora_a\n    PUBLIC mundora_b\n    PRIVATE mundora_c)",
         {"a": [("A.h", '  #  include "c/C.h"')]}, ["a's headers include c, linked PRIVATE"]),
        ("a commented-out link is none",
         "target_link_libraries(mundora_a PUBLIC mundora_b) # mundora_c\n",
         {"a": [("A.cpp", '#include "c/C.h"')]}, ["a includes c but does not link it"]),
    ]

    def test_cases(self):
        for name, cmake, files, expected in self.CASES:
            with self.subTest(name):
                includes = {library: included_libraries(texts, {"a", "b", "c"})
                            for library, texts in files.items()}
                self.assertEqual(violations(declared_links(cmake), includes), expected)


class Tree(unittest.TestCase):
    def test_every_include_is_a_declared_link(self):
        includes = tree_includes()
        self.assertIn("ui", {folder for folder, _ in includes["details"]}, "no includes found")
        self.assertEqual(violations(tree_links(), includes), [])

    def test_readme_draws_the_links_as_declared(self):
        declared = {library: set(linked) for library, linked in tree_links().items()}
        self.assertEqual(readme_links(), declared)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
