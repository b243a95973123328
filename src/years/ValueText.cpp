// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/ValueText.h"

#include "years/EntityYears.h"

#include <QLocale>

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace years {

namespace {

// The Factbook writes its figures in English: "60,424,213".
const QLocale& Figures() {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

// A number with as many decimals as it has, up to the Factbook's most (six).
QString NumberText(double value) {
    int decimals = 0;
    while (decimals < 6) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::abs(scaled)))
            break;
        ++decimals;
    }
    return Figures().toString(value, 'f', decimals);
}

struct Word {
    double Size;
    const char* Singular;
    const char* Plural;
};
constexpr std::array<Word, 4> Words = {{
    {1e12, "trillion", "trillions"},
    {1e9, "billion", "billions"},
    {1e6, "million", "millions"},
    {1e3, "thousand", "thousands"},
}};

} // namespace

QString ValueText(const Fact& fact, double value) {
    QString number;
    if (fact.Prefix == u"$" && std::abs(value) >= 1e6) {
        for (const Word& word : Words) {
            if (std::abs(value) >= word.Size) {
                // Twelve digits at most: 1.737 and not 1.7369999999.
                number = Figures().toString(value / word.Size, 'g', 12) + u' ' +
                         QLatin1String(word.Singular);
                break;
            }
        }
    } else {
        number = NumberText(value);
    }
    return fact.Prefix + number + fact.Suffix;
}

AxisScale ScaleFor(double largest) {
    for (const Word& word : Words) {
        if (std::abs(largest) >= word.Size)
            return {word.Size, QLatin1String(word.Plural)};
    }
    return {};
}

QString EditionsText(int first, int last) {
    return first == last ? QString::number(first)
                         : QString::number(first) + QChar(0x2013) + QString::number(last);
}

QString EditionsText(QList<int> editions) {
    std::sort(editions.begin(), editions.end());
    QStringList runs;
    for (qsizetype first = 0; first < editions.size();) {
        qsizetype last = first;
        while (last + 1 < editions.size() && editions[last + 1] == editions[last] + 1)
            ++last;
        runs << EditionsText(editions[first], editions[last]);
        first = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

} // namespace years
