# SPDX-License-Identifier: GPL-3.0-or-later
"""The matching key of a name: one folding that the generator applies to every name
and the program applies to what the user types, so that "Côte d’Ivoire",
"cote d'ivoire" and "COTE D'IVOIRE" meet. The program computes it with Qt 6.4
(Unicode 14.0, as Python 3.11), so each step is one that Qt offers as it stands:

1. Compatibility decomposition, NFKD (QString::normalized(NormalizationForm_KD)):
   accents come apart from their letters, ligatures and full-width forms become
   plain letters.
2. Every nonspacing mark (general category Mn: the accents) and every format
   character (Cf: soft hyphens, joiners, direction marks) goes.
3. Simple case folding of each code point (QChar::toCaseFolded(char32_t)), never the
   full folding that turns one letter into several.
4. Letters that carry a stroke or are written joined, which no decomposition takes
   apart, become the letters people type for them: STROKE_LETTERS.
5. Apostrophes go ("N'Djamena" is "Ndjamena", "T'bilisi" is "Tbilisi"); "&" is the
   word "and"; every other code point that is neither a letter (L*), a mark (M*:
   after step 2 the spacing vowel signs of Indic scripts, Mc, and enclosing marks,
   Me) nor a number (N*) is a blank.
6. Runs of blanks become one blank, and blanks at either end go.
7. Words: a run of two or more words of one code point each becomes one word, so that
   initials meet with or without their points ("D.C." and "DC", "U.S." and "US");
   then "st" followed by another word is "saint" ("St. Lucia", "St Kitts"; ".st" stays
   Sao Tome's code); then a leading "the" followed by another word goes ("The Gambia"
   is "Gambia", "the Netherlands" is "Netherlands").

The steps run on code points, not UTF-16 units.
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


def fold(text):
    decomposed = unicodedata.normalize("NFKD", text)
    out = []
    for ch in decomposed:
        if unicodedata.category(ch) in ("Mn", "Cf"):
            continue
        ch = simple_case_fold(ch)
        ch = STROKE_LETTERS.get(ch, ch)
        if ch in APOSTROPHES:
            continue
        if ch == "&":
            out.append(" and ")
        elif len(ch) > 1 or unicodedata.category(ch)[0] in "LMN":
            out.append(ch)
        else:
            out.append(" ")
    words = join_initials([word for word in "".join(out).split(" ") if word])
    words = [WORDS.get(word, word) if index + 1 < len(words) else word
             for index, word in enumerate(words)]
    if len(words) > 1 and words[0] == "the":
        words = words[1:]
    return " ".join(words)
