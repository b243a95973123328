# SPDX-License-Identifier: GPL-3.0-or-later
"""The international calling code of a 2025 row, and its check against
libphonenumber's data."""
import dataclasses
import re

from edition2025.texts import PLACEHOLDER, FactbookError


@dataclasses.dataclass(frozen=True)
class Numbering:
    """libphonenumber's data of an ISO region: its calling code (0 for a region it does
    not know) and, where several regions share a code, the pattern of the first digits
    of the region's numbers (None elsewhere): "684" for American Samoa's 1-684."""
    code: object
    leading_digits: object


def phonenumbers_numbering():
    """libphonenumber's data from Debian's python3-phonenumbers."""
    try:
        import phonenumbers
    except ImportError as error:
        raise SystemExit("the calling codes need Debian's python3-phonenumbers "
                         "(apt-get install python3-phonenumbers)") from error

    def leading_digits(iso):
        metadata = phonenumbers.PhoneMetadata.metadata_for_region(iso)
        return metadata and metadata.leading_digits

    return Numbering(phonenumbers.country_code_for_region, leading_digits)


def borrowed_iso_codes(entities):
    """ISO codes that an entity shares with another one that has a 2023 calling code:
    the Factbook gives Ashmore and Cartier Islands Australia's code and Clipperton
    Island French Polynesia's, which are not theirs to dial."""
    dialled = {entity["iso_alpha2"] for entity in entities
               if entity["iso_alpha2"] and entity["Calling code (2023)"]}
    return {entity["source_name"]: entity["iso_alpha2"] for entity in entities
            if not entity["Calling code (2023)"] and entity["iso_alpha2"] in dialled}


def calling_code(entity, borrowed, numbering, judged):
    """The judged code; else the 2023 code; where it is missing, libphonenumber's code
    for the entity's own ISO code; else "NA"."""
    if judged:
        return judged["code"]
    if entity["Calling code (2023)"]:
        return entity["Calling code (2023)"]
    iso = entity["iso_alpha2"]
    if not iso or entity["source_name"] in borrowed:
        return PLACEHOLDER
    code = numbering.code(iso)
    return str(code) if code else PLACEHOLDER


def dialled(text):
    """(calling code, area code or None) of each number a CallingCode text gives:
    "1-809; 1-829", "1-876 and 1-658", "1-787, 939" (a second area code), "47-790",
    "44"; none for "NA"."""
    if text == PLACEHOLDER:
        return []
    found = []
    for piece in re.split(r"\s*(?:[,;]|\band\b)\s*", text):
        match = re.fullmatch(r"(\d+)(?:-(\d+))?", piece)
        if not match:
            raise FactbookError(f"calling code {text!r}: no number in {piece!r}")
        if match[2] is None and found and found[-1][1] is not None:
            found.append((found[-1][0], match[1]))
        else:
            found.append((match[1], match[2]))
    return found


def disagreement(text, iso, numbering):
    """How a row's calling code disagrees with libphonenumber's for its ISO code, or
    None where it agrees."""
    expected = numbering.code(iso) if iso else 0
    numbers = dialled(text)
    if not numbers:
        return f"libphonenumber gives {expected}" if expected else None
    for code, area in numbers:
        if int(code) != expected:
            return f"libphonenumber gives {expected or 'none'} for {iso or 'no ISO code'}"
        pattern = numbering.leading_digits(iso)
        if area and pattern and not re.match(pattern, area):
            return f"libphonenumber's numbers of {iso} do not start with {area}"
    return None


def check(records, iso_codes, numbering, judged):
    """Stops at a row whose calling code disagrees with libphonenumber's without a
    judgement, or at a judgement that no disagreement needs."""
    for record in records:
        name = record["Name"]
        found = disagreement(record["CallingCode"], iso_codes[name], numbering)
        if bool(found) != (name in judged):
            raise FactbookError(f"{name}: calling code {record['CallingCode']}: "
                                + (f"{found}; judge it in judgements.json" if found
                                   else "agrees with libphonenumber; the judgement is stale"))
