# SPDX-License-Identifier: GPL-3.0-or-later
"""CLDR's territory names in every language that CLDR has (unicode-cldr-core), read at
build time into one file per language, which the program reads for the user's
language only.

A language's names are those of every CLDR locale of that language (German: de,
de_AT, de_CH ...; Chinese: zh and zh_Hant, so both scripts), in their plain, short and
variant forms, and where CLDR makes the language inherit from another language, that
language's too (Norwegian Bokmål and Nynorsk from Norwegian). English has no file:
its names are among the editions' own (tools/gen_other_names.py).

A file is UTF-8, one name a line: the territory's two-letter code, a tab, the name
("DE\tDeutschland"), sorted; the editions map each code to their rows
(other-names-YEAR.jsonl, "territories").
"""
import pathlib
import re
import xml.etree.ElementTree as ElementTree

from names.standards import MissingPackage, cldr_locale_names

CLDR = pathlib.Path("/usr/share/unicode/cldr")
# The languages whose names the editions hold already.
COMPILED = {"en"}
LANGUAGE = re.compile(r"[a-z]{2,3}")


def language_of(locale):
    """"de" of "de_AT"; None for root and the like."""
    language = locale.split("_")[0]
    return language if LANGUAGE.fullmatch(language) else None


def language_parents(cldr):
    """{language: the language it inherits from} where CLDR's parentLocales make a
    whole language inherit from another (nb and nn from no)."""
    root = ElementTree.parse(cldr / "common/supplemental/supplementalData.xml").getroot()
    parents = {}
    for parent in root.iterfind("parentLocales/parentLocale"):
        for locale in parent.get("locales").split():
            if LANGUAGE.fullmatch(locale) and LANGUAGE.fullmatch(parent.get("parent")):
                parents[locale] = parent.get("parent")
    return parents


def language_names(cldr=CLDR):
    """{language: sorted [(code, name)]} of every language but those COMPILED."""
    main = cldr / "common" / "main"
    if not main.is_dir():
        raise MissingPackage(f"{main} is missing: install Debian's unicode-cldr-core "
                             "(tools/install-deps.sh)")
    own = {}
    for path in sorted(main.glob("*.xml")):
        language = language_of(path.stem)
        if language:
            own.setdefault(language, set()).update(cldr_locale_names(path))
    parents = language_parents(cldr)
    found = {}
    for language, names in own.items():
        names = set(names)
        if language in parents:
            names |= own.get(parents[language], set())
        if names and language not in COMPILED:
            found[language] = sorted(names)
    return found


def file_text(names):
    return "".join(f"{code}\t{name}\n" for code, name in names)
