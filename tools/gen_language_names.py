#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes CLDR's territory names of every language into OUTPUT-DIR, one file per
language (de.tsv, ru.tsv, zh.tsv ...), for the program to read for the user's
language; tools/names/languages.py says what they hold. The build runs it.

Usage: tools/gen_language_names.py [--cldr CLDR-DIR] OUTPUT-DIR
CLDR-DIR is Unicode CLDR's folder, by default Debian's /usr/share/unicode/cldr
(unicode-cldr-core). Files of OUTPUT-DIR that name no language of CLDR go.
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # the build runs it in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from names import languages  # noqa: E402

SUFFIX = ".tsv"


def main(argv):
    args = argv[1:]
    cldr = languages.CLDR
    if args[:1] == ["--cldr"] and len(args) == 3:
        cldr, args = pathlib.Path(args[1]), args[2:]
    if len(args) != 1:
        raise SystemExit(__doc__)
    output = pathlib.Path(args[0])
    try:
        found = languages.language_names(cldr)
        output.mkdir(parents=True, exist_ok=True)
        for stale in output.glob("*" + SUFFIX):
            if stale.stem not in found:
                stale.unlink()
        for language, names in found.items():
            path = output / (language + SUFFIX)
            text = languages.file_text(names)
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                path.write_text(text, encoding="utf-8")
    except (OSError, ValueError) as error:
        raise SystemExit(f"gen_language_names: {error}")


if __name__ == "__main__":
    main(sys.argv)
