# SPDX-License-Identifier: GPL-3.0-or-later
"""Country names of the standards that Debian ships, read at generation time:

- iso-codes: ISO 3166-1 (name, official_name, common_name of each code; the program
  translates the same texts through the system's gettext catalogues, domain
  "iso_3166-1") and ISO 3166-3 (codes withdrawn since 1974);
- unicode-cldr-core: CLDR's English territory names and their short and variant forms
  ("Ivory Coast", "Czech Republic", "East Timor", "Swaziland" are variants).
"""
import json
import pathlib
import re
import xml.etree.ElementTree as ElementTree

from names.factbook import uninverted

ISO_CODES = pathlib.Path("/usr/share/iso-codes/json")
CLDR_ENGLISH = pathlib.Path("/usr/share/unicode/cldr/common/main/en.xml")
# The texts of an ISO 3166-1 entry that its gettext catalogue translates.
ISO_TEXTS = ("name", "official_name", "common_name")
# CLDR's forms of a territory's name: the plain one and its alternatives.
CLDR_FORMS = (None, "short", "variant")
# CLDR's marks for a value inherited from the parent locale, never a name.
CLDR_INHERITED = {"\u2191\u2191\u2191", "\u2205\u2205\u2205"}
CLDR_CODE = re.compile(r"[A-Z]{2}")


class MissingPackage(OSError):
    pass


def read_json(path, package):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except FileNotFoundError:
        raise MissingPackage(f"{path} is missing: install Debian's {package} "
                             "(tools/install-deps.sh --tests)") from None


def iso_3166_1(directory=ISO_CODES):
    """{alpha-2: entry} of ISO 3166-1."""
    return {entry["alpha_2"]: entry
            for entry in read_json(directory / "iso_3166-1.json", "iso-codes")["3166-1"]}


def iso_3166_3(directory=ISO_CODES):
    """{alpha-4: entry} of ISO 3166-3; alpha-4 is the only unique code there (CS
    stood for Czechoslovakia and later for Serbia and Montenegro)."""
    return {entry["alpha_4"]: entry
            for entry in read_json(directory / "iso_3166-3.json", "iso-codes")["3166-3"]}


def msgids(entry):
    """The exact texts that the program passes to dgettext("iso_3166-1", ...)."""
    return [entry[key] for key in ISO_TEXTS if key in entry]


def iso_3166_1_names(entry):
    """The English names of an ISO 3166-1 entry: its texts, and the name in its
    usual order where ISO inverts it ("Korea, Republic of")."""
    names = msgids(entry)
    straight = uninverted(entry["name"])
    return names + ([straight] if straight else [])


def iso_3166_3_names(entry):
    """The English names of a withdrawn country: "Zaire, Republic of" gives "Zaire"
    and "Republic of Zaire"; "USSR, Union of Soviet Socialist Republics" gives both
    parts, "France, Metropolitan" only the first. A name with more commas or with
    parentheses stays whole."""
    name = entry["name"]
    names = [name]
    parts = name.split(", ")
    if len(parts) == 2 and "(" not in name:
        names.append(parts[0])
        straight = uninverted(name)
        if straight:
            names.append(straight)
        elif " " in parts[1]:  # "Union of Soviet Socialist Republics", not "Metropolitan"
            names.append(parts[1])
    return names


def cldr_locale_names(path):
    """[(code, name)] of one CLDR locale file's territory names for the two-letter codes,
    in every form, in the file's order."""
    root = ElementTree.parse(path).getroot()
    names = []
    for territory in root.iterfind("localeDisplayNames/territories/territory"):
        code, text = territory.get("type"), (territory.text or "").strip()
        if (CLDR_CODE.fullmatch(code) and territory.get("alt") in CLDR_FORMS and text
                and text not in CLDR_INHERITED and "\t" not in text and "\n" not in text):
            names.append((code, text))
    return names


def cldr_territories(path=CLDR_ENGLISH):
    """{code: [names]} of CLDR's English territory names for the two-letter codes,
    the plain form first."""
    try:
        found = cldr_locale_names(path)
    except FileNotFoundError:
        raise MissingPackage(f"{path} is missing: install Debian's unicode-cldr-core "
                             "(tools/install-deps.sh --tests)") from None
    names = {}
    for code, name in found:
        names.setdefault(code, []).append(name)
    return names
