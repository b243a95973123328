# SPDX-License-Identifier: GPL-3.0-or-later
"""The international calling code of a 2025 row."""
from edition2025.texts import PLACEHOLDER


def phonenumbers_lookup():
    """libphonenumber's code of an ISO region (Debian's python3-phonenumbers), 0 for
    a region it does not know."""
    try:
        import phonenumbers
    except ImportError as error:
        raise SystemExit("the calling codes need Debian's python3-phonenumbers "
                         "(apt-get install python3-phonenumbers)") from error
    return phonenumbers.country_code_for_region


def borrowed_iso_codes(entities):
    """ISO codes that an entity shares with another one that has a 2023 calling code:
    the Factbook gives Ashmore and Cartier Islands Australia's code and Clipperton
    Island French Polynesia's, which are not theirs to dial."""
    dialled = {entity["iso_alpha2"] for entity in entities
               if entity["iso_alpha2"] and entity["Calling code (2023)"]}
    return {entity["source_name"]: entity["iso_alpha2"] for entity in entities
            if not entity["Calling code (2023)"] and entity["iso_alpha2"] in dialled}


def calling_code(entity, borrowed, lookup):
    """The 2023 code; where it is missing, libphonenumber's code for the entity's own
    ISO code; else "NA"."""
    if entity["Calling code (2023)"]:
        return entity["Calling code (2023)"]
    iso = entity["iso_alpha2"]
    if not iso or entity["source_name"] in borrowed:
        return PLACEHOLDER
    code = lookup(iso)
    return str(code) if code else PLACEHOLDER
