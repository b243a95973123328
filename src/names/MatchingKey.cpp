// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/MatchingKey.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace names {

namespace {

// Letters that carry a stroke or are written joined, which no decomposition takes
// apart, as people type them.
constexpr std::array<std::pair<char32_t, const char*>, 9> StrokeLetters = {{
    {U'\u00df', "ss"},
    {U'\u00e6', "ae"},
    {U'\u00f8', "o"},
    {U'\u0111', "d"},
    {U'\u0127', "h"},
    {U'\u0131', "i"},
    {U'\u0142', "l"},
    {U'\u0153', "oe"},
    {U'\u0167', "t"},
}};

constexpr std::array<char32_t, 8> Apostrophes = {U'\'',     U'`',      U'\u02bb', U'\u02bc',
                                                 U'\u2018', U'\u2019', U'\u201b', U'\u2032'};

// The blocks of nonspacing marks that are accents, which go: the combining diacritics
// of Latin, Greek and Cyrillic and the vowel points of Hebrew and Arabic. The marks of
// other scripts are parts of their letters (Japanese voicing marks, Indic viramas).
constexpr std::array<std::pair<char32_t, char32_t>, 11> AccentMarks = {{
    {0x0300, 0x036F},
    {0x0483, 0x0487},
    {0x0591, 0x05C7},
    {0x0610, 0x061A},
    {0x064B, 0x065F},
    {0x0670, 0x0670},
    {0x06D6, 0x06ED},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF},
    {0xFE20, 0xFE2F},
}};

// A letter, the mark after it, and the letter that the written-out key adds for the
// mark: ä, ö, ü and å.
struct WrittenOutMark {
    char32_t Letter;
    char32_t Mark;
    char16_t Added;
};
constexpr std::array<WrittenOutMark, 4> WrittenOutMarks = {{
    {U'a', U'\u0308', u'e'},
    {U'o', U'\u0308', u'e'},
    {U'u', U'\u0308', u'e'},
    {U'a', U'\u030a', u'a'},
}};
// ø, which the written-out key writes otherwise than StrokeLetters.
constexpr char32_t OSlash = U'\u00f8';

bool IsAccent(char32_t c) {
    return std::any_of(AccentMarks.begin(), AccentMarks.end(),
                       [c](const auto& range) { return range.first <= c && c <= range.second; });
}

bool Kept(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// The text folded code point by code point, as its key (Folded) and its written-out
// key (WrittenOut) have it; they differ only where the written-out key adds letters.
struct FoldedTexts {
    QString Folded;
    QString WrittenOut;
    bool Differ = false;

    void Append(const QString& text) {
        Folded += text;
        WrittenOut += text;
    }
};

FoldedTexts FoldCodePoints(const QString& text) {
    FoldedTexts out;
    char32_t base = 0; // the letter before the marks that follow it
    for (const char32_t original : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        const QChar::Category category = QChar::category(original);
        if (category == QChar::Mark_NonSpacing || category == QChar::Other_Format) {
            const auto* written =
                std::find_if(WrittenOutMarks.begin(), WrittenOutMarks.end(), [&](const auto& mark) {
                    return mark.Letter == base && mark.Mark == original;
                });
            if (written != WrittenOutMarks.end()) {
                out.WrittenOut += QChar(written->Added);
                out.Differ = true;
                base = 0;
            }
            if (category == QChar::Mark_NonSpacing && !IsAccent(original))
                out.Append(QString::fromUcs4(&original, 1));
            continue;
        }
        const char32_t c = QChar::toCaseFolded(original);
        base = c;
        const auto* stroke = std::find_if(StrokeLetters.begin(), StrokeLetters.end(),
                                          [c](const auto& letter) { return letter.first == c; });
        if (c == OSlash) {
            out.Folded += u'o';
            out.WrittenOut += QStringLiteral("oe");
            out.Differ = true;
        } else if (stroke != StrokeLetters.end())
            out.Append(QLatin1String(stroke->second));
        else if (std::find(Apostrophes.begin(), Apostrophes.end(), c) != Apostrophes.end())
            continue;
        else if (c == U'&')
            out.Append(QStringLiteral(" and "));
        else if (Kept(c))
            out.Append(QString::fromUcs4(&c, 1));
        else
            out.Append(QStringLiteral(" "));
    }
    return out;
}

// A run of two or more words of one code point each is one word: "U.S." is "us".
QStringList JoinInitials(const QStringList& words) {
    const auto single = [](const QString& word) { return word.toUcs4().size() == 1; };
    QStringList joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0 && single(words[i]) && single(words[i - 1]))
            joined.back() += words[i];
        else
            joined << words[i];
    }
    return joined;
}

// The key of text folded code point by code point: its words, initials joined, "st"
// for "saint" and a leading "the" gone.
std::string KeyOfFolded(const QString& folded) {
    QStringList words = JoinInitials(folded.split(u' ', Qt::SkipEmptyParts));
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == u"st")
            words[i] = QStringLiteral("saint");
    }
    if (words.size() > 1 && words.front() == u"the")
        words.removeFirst();
    return words.join(u' ').toStdString();
}

} // namespace

std::string MatchingKey(const QString& text) {
    return KeyOfFolded(FoldCodePoints(text).Folded);
}

std::vector<std::string> MatchingKeys(const QString& text) {
    const FoldedTexts folded = FoldCodePoints(text);
    std::vector<std::string> keys = {KeyOfFolded(folded.Folded)};
    if (folded.Differ) {
        std::string writtenOut = KeyOfFolded(folded.WrittenOut);
        if (writtenOut != keys.front())
            keys.push_back(std::move(writtenOut));
    }
    return keys;
}

} // namespace names
