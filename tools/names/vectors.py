# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts and the keys that the folding must give them: each rule of fold.py, and the
traps where Qt's and Python's Unicode functions could part (full against simple case
folding, code points outside the BMP, scripts without case). A third text is the
written-out key where it differs from the key. The generator writes them to
src/data/name-key-vectors.jsonl, against which the program's own folding is tested;
tests/tools/tst_name_keys.py checks fold.py against them."""

VECTORS = [
    # Case and accents.
    ("Côte d'Ivoire", "cote divoire"),
    ("cote d'ivoire", "cote divoire"),
    ("COTE D’IVOIRE", "cote divoire"),
    ("CURAÇAO", "curacao"),
    ("Curaçao", "curacao"),
    ("Türkiye", "turkiye", "tuerkiye"),
    ("Réunion", "reunion"),
    ("São Tomé & Príncipe", "sao tome and principe"),
    ("Åland Islands", "aland islands", "aaland islands"),
    ("İstanbul", "istanbul"),
    ("ΕΛΛΆΣ", "ελλασ"),
    ("Ελλάς", "ελλασ"),
    ("Германия", "германия"),
    ("Україна", "укра\u0456на"),  # ї loses its diaeresis: Cyrillic і
    # Letters that no decomposition takes apart.
    ("Straße", "strasse"),
    ("STRASSE", "strasse"),
    ("ẞ", "ss"),
    ("Færøerne", "faeroerne", "faeroeerne"),
    ("Łódź", "lodz"),
    ("Đakovo", "dakovo"),
    ("Ħamrun", "hamrun"),
    ("Kırgızistan", "kirgizistan"),
    ("Œland", "oeland"),
    # Letters that languages also write as two: the written-out key.
    ("Österreich", "osterreich", "oesterreich"),
    ("ÖSTERREICH", "osterreich", "oesterreich"),
    ("Oesterreich", "oesterreich"),
    ("Ålesund", "alesund", "aalesund"),
    ("Føroyar", "foroyar", "foeroyar"),
    ("Ü\u0323ber", "uber", "ueber"),  # another mark between the letter and its diaeresis
    ("O\u200d\u0308l", "ol", "oel"),  # a joiner between them
    ("Citroën", "citroen"),  # e with a diaeresis is no two letters
    ("Ï", "i"),
    # Marks that are parts of their letters stay; accents of Hebrew and Arabic go.
    ("ドイツ", "\u30c8\u3099\u30a4\u30c4"),
    ("ﾄﾞｲﾂ", "\u30c8\u3099\u30a4\u30c4"),  # half-width kana and voicing mark
    ("パナマ", "\u30cf\u309a\u30ca\u30de"),
    ("ไทย", "ไทย"),
    ("ญี่ปุ่น", "ญี่ปุ่น"),  # Thai vowels and tone marks
    ("हिन्दी", "हिन्दी"),  # a virama
    ("مِصْر", "مصر"),
    ("أستراليا", "استراليا"),  # hamza above comes off its alef
    ("יִשְׂרָאֵל", "ישראל"),
    ("Việt Nam", "viet nam"),
    ("Ёлка", "елка"),
    ("Ｆｒａｎｃｅ", "france"),
    ("𝔉𝔯𝔞𝔫𝔠𝔢", "france"),
    ("ﬁnland", "finland"),
    ("Ⅻ", "xii"),
    ("Fr\u00adance", "france"),
    ("Fran\u200dce", "france"),
    ("\u200fIsrael\u200f", "israel"),
    # Apostrophes go; other marks are blanks; "&" is "and".
    ("N'Djamena", "ndjamena"),
    ("T'bilisi", "tbilisi"),
    ("'Amman", "amman"),
    ("Nuku`alofa", "nukualofa"),
    ("Hawaiʻi", "hawaii"),
    ("Guinea-Bissau", "guinea bissau"),
    ("  Guinea \t Bissau\n", "guinea bissau"),
    ("Congo (Brazzaville)", "congo brazzaville"),
    ("Congo/Brazzaville", "congo brazzaville"),
    ("Trinidad & Tobago", "trinidad and tobago"),
    ("Korea, South", "korea south"),
    # Initials, "St." and a leading "The".
    ("Washington, D.C.", "washington dc"),
    ("Washington, DC", "washington dc"),
    ("U.S. Virgin Islands", "us virgin islands"),
    ("I.O.M.", "iom"),
    ("St. Lucia", "saint lucia"),
    ("St Lucia", "saint lucia"),
    ("ST. KITTS & NEVIS", "saint kitts and nevis"),
    ("Stanley", "stanley"),
    ("Sint Maarten", "sint maarten"),
    ("The Gambia", "gambia"),
    ("the Netherlands", "netherlands"),
    ("The Hague", "hague"),
    ("Theodore", "theodore"),
    ("The", "the"),
    ("Gambia, The", "gambia the"),
    # Internet codes keep no point.
    (".su", "su"),
    (".SU", "su"),
    (".st", "st"),
    # Scripts without case keep their letters and spacing marks; Hangul comes apart.
    ("中国", "中国"),
    ("ישראל", "ישראל"),
    ("مصر", "مصر"),
    ("ประเทศไทย", "ประเทศไทย"),
    ("भारत", "भारत"),
    ("대한민국", "\u1103\u1162\u1112\u1161\u11ab\u1106\u1175\u11ab\u1100\u116e\u11a8"),
    # Nothing to match.
    ("", ""),
    (" . ' ", ""),
    ("🇫🇷", ""),
    ("\ufffd", ""),
]
