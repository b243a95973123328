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

// The words of text, each folded code point by code point.
QStringList FoldedWords(const QString& text) {
    QString out;
    for (const char32_t original : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        const QChar::Category category = QChar::category(original);
        if (category == QChar::Mark_NonSpacing || category == QChar::Other_Format)
            continue;
        const char32_t c = QChar::toCaseFolded(original);
        const auto* stroke = std::find_if(StrokeLetters.begin(), StrokeLetters.end(),
                                          [c](const auto& letter) { return letter.first == c; });
        if (stroke != StrokeLetters.end())
            out += QLatin1String(stroke->second);
        else if (std::find(Apostrophes.begin(), Apostrophes.end(), c) != Apostrophes.end())
            continue;
        else if (c == U'&')
            out += QStringLiteral(" and ");
        else if (Kept(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += u' ';
    }
    return out.split(u' ', Qt::SkipEmptyParts);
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

} // namespace

std::string MatchingKey(const QString& text) {
    QStringList words = JoinInitials(FoldedWords(text));
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == u"st")
            words[i] = QStringLiteral("saint");
    }
    if (words.size() > 1 && words.front() == u"the")
        words.removeFirst();
    return words.join(u' ').toStdString();
}

} // namespace names
