# SPDX-License-Identifier: GPL-3.0-or-later
"""The matching key of a name: one folding that the generator applies to every name
and the program applies to what the user types, so that "Côte d’Ivoire",
"cote d'ivoire" and "COTE D'IVOIRE" meet. The program computes it with Qt 6.4
(Unicode 14.0, as Python 3.11), so each step is one that Qt offers as it stands:

1. Compatibility decomposition, NFKD (QString::normalized(NormalizationForm_KD)):
   accents come apart from their letters, ligatures and full-width forms become
   plain letters.
2. Every accent goes: a nonspacing mark (general category Mn) of ACCENT_MARKS, the
   blocks of combining diacritics that Latin, Greek and Cyrillic letters carry and
   the vowel points of Hebrew and Arabic, which their writers mostly leave out. The
   nonspacing marks of other scripts are parts of their letters and stay (the voicing
   marks of Japanese kana, the vowel signs and viramas of Indic scripts, Thai vowels
   and tone marks). Every format character (Cf: soft hyphens, joiners, direction
   marks) goes.
3. Simple case folding of each code point (QChar::toCaseFolded(char32_t)), never the
   full folding that turns one letter into several.
4. Letters that carry a stroke or are written joined, which no decomposition takes
   apart, become the letters people type for them: STROKE_LETTERS.
5. Apostrophes go ("N'Djamena" is "Ndjamena", "T'bilisi" is "Tbilisi"); "&" is the
   word "and"; every other code point that is neither a letter (L*), a mark (M*:
   after step 2 the marks of other scripts, the spacing vowel signs of Indic scripts,
   Mc, and enclosing marks, Me) nor a number (N*) is a blank.
6. Runs of blanks become one blank, and blanks at either end go.
7. Words: a run of two or more words of one code point each becomes one word, so that
   initials meet with or without their points ("D.C." and "DC", "U.S." and "US");
   then "st" followed by another word is "saint" ("St. Lucia", "St Kitts"; ".st" stays
   Sao Tome's code); then a leading "the" followed by another word goes ("The Gambia"
   is "Gambia", "the Netherlands" is "Netherlands").

The steps run on code points, not UTF-16 units.

Letters that languages also write as two ("Österreich" and "Oesterreich", "Ålesund"
and "Aalesund", "Føroyar" and "Foeroyar") give a name a second key, written_out=True:
the same steps, but a, o or u with a diaeresis, a with a ring and ø are written as
two letters (WRITTEN_OUT) where step 2 and 4 leave one. A name is found by both of
its keys, and a typed text looks for both of its own.
"""
import unicodedata

STROKE_LETTERS = {
    "\u00df": "ss",  # ß; ẞ folds to it in step 3
    "\u00e6": "ae",  # æ
    "\u00f8": "o",  # ø
    "\u0111": "d",  # đ
    "\u0127": "h",  # ħ
    "\u0131": "i",  # dotless ı
    "\u0142": "l",  # ł
    "\u0153": "oe",  # œ
    "\u0167": "t",  # ŧ
}
APOSTROPHES = {
    "\u0027",  # '
    "\u0060",  # `
    "\u02bb",  # ʻ
    "\u02bc",  # ʼ
    "\u2018",  # ‘
    "\u2019",  # ’
    "\u201b",  # ‛
    "\u2032",  # ′
}
WORDS = {"st": "saint"}
# Nonspacing marks that are accents: ranges of code points, each end included.
ACCENT_MARKS = (
    (0x0300, 0x036F),  # combining diacritical marks
    (0x0483, 0x0487),  # Cyrillic titlo and the like
    (0x0591, 0x05C7),  # Hebrew points and cantillation
    (0x0610, 0x061A),  # Arabic honorifics and small marks
    (0x064B, 0x065F),  # Arabic vowel signs, shadda, sukun, hamza above and below
    (0x0670, 0x0670),  # Arabic superscript alef
    (0x06D6, 0x06ED),  # Arabic Quranic marks
    (0x1AB0, 0x1AFF),  # combining diacritical marks extended
    (0x1DC0, 0x1DFF),  # combining diacritical marks supplement
    (0x20D0, 0x20FF),  # combining marks for symbols
    (0xFE20, 0xFE2F),  # combining half marks
)
# A letter and the mark after it that the written-out key writes as two letters: the
# mark's letter follows the base.
WRITTEN_OUT = {
    ("a", "\u0308"): "e",  # ä
    ("o", "\u0308"): "e",  # ö
    ("u", "\u0308"): "e",  # ü
    ("a", "\u030a"): "a",  # å
}
# Letters that the written-out key writes otherwise than STROKE_LETTERS.
WRITTEN_OUT_LETTERS = {"\u00f8": "oe"}  # ø


def simple_case_fold(ch):
    """Unicode's simple case folding (CaseFolding.txt, statuses C and S), as Qt's
    toCaseFolded: Python's casefold() is the full one, so where that gives several
    code points the simple folding is the one-letter lower case, if any."""
    folded = ch.casefold()
    if len(folded) == 1:
        return folded
    lower = ch.lower()
    return lower if len(lower) == 1 else ch


def join_initials(words):
    """Each run of two or more one-letter words as one word: ["u", "s"] is ["us"]."""
    joined = []
    for index, word in enumerate(words):
        if len(word) == 1 and index > 0 and len(words[index - 1]) == 1:
            joined[-1] += word
        else:
            joined.append(word)
    return joined


def is_accent(ch):
    code = ord(ch)
    return unicodedata.category(ch) == "Mn" and any(
        first <= code <= last for first, last in ACCENT_MARKS)


def folded(text, written_out):
    """Steps 1 to 5: the text folded code point by code point."""
    out = []
    base = None  # the letter before the marks that follow it
    for ch in unicodedata.normalize("NFKD", text):
        category = unicodedata.category(ch)
        if category in ("Mn", "Cf"):
            if written_out and (base, ch) in WRITTEN_OUT:
                out.append(WRITTEN_OUT[base, ch])
                base = None
            if category == "Mn" and not is_accent(ch):
                out.append(ch)
            continue
        ch = simple_case_fold(ch)
        base = ch
        if written_out and ch in WRITTEN_OUT_LETTERS:
            ch = WRITTEN_OUT_LETTERS[ch]
        ch = STROKE_LETTERS.get(ch, ch)
        if ch in APOSTROPHES:
            continue
        if ch == "&":
            out.append(" and ")
        elif len(ch) > 1 or unicodedata.category(ch)[0] in "LMN":
            out.append(ch)
        else:
            out.append(" ")
    return "".join(out)


def fold(text, written_out=False):
    words = join_initials([word for word in folded(text, written_out).split(" ") if word])
    words = [WORDS.get(word, word) if index + 1 < len(words) else word
             for index, word in enumerate(words)]
    if len(words) > 1 and words[0] == "the":
        words = words[1:]
    return " ".join(words)
