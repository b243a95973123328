// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace years {

// The Factbook's editions that the data holds.
constexpr int FirstEdition = 1990;
constexpr int LastEdition = 2025;

// A fact that the editions give a figure of, and how its values read.
struct Fact {
    QString Key;    // "population"
    QString Title;  // "Population"
    QString Unit;   // what the chart's axis counts: "people", "sq km", "US$"
    QString Prefix; // written before a value: "$"
    QString Suffix; // and after it: " sq km"
};

// One edition's text of a fact: its figure, or the reason why it gives none.
struct FactPoint {
    int Edition = 0;
    std::optional<double> Value;
    int Estimate = 0; // the year the text dates the figure to; 0 where it gives none
    QString Gap;      // "NA", "other measure", "measure not stated", "no figure", "not read";
                      // empty with a value
    QString Text;     // the Factbook's own text
    QString Covers;   // from this edition on the figure covers more: "now with Mayotte"
};

// A fact through the editions: every edition that has a text of it, in order.
struct FactSeries {
    Fact Of;
    QList<FactPoint> Points;

    // Whether any edition gives a figure.
    bool HasFigures() const;
    // The point of an edition, or none.
    const FactPoint* PointOf(int edition) const;
};

// Editions First to Last in which the entity had one name or capital; an empty Value
// where the editions lost it.
struct Period {
    int First = 0;
    int Last = 0;
    QString Value;
};

// Everything the Factbook's editions of 1990-2025 say of one entity that the years
// window shows.
struct EntityYears {
    QString Code;           // the Factbook's code: "FR"
    QString Name;           // the archive's present-day name
    bool Aggregate = false; // the World, the European Union, an ocean: rankings leave it apart
    QList<int> Editions;
    QList<FactSeries> Facts; // every fact, in the window's order, with figures or not
    QList<Period> Names;
    QList<Period> Capitals;
};

// One entity's series of a fact as a chart or table shows it beside others: its name,
// its points and the editions it is in, so that an edition before it existed reads
// otherwise than one that gives no text.
struct EntitySeries {
    QString Name;
    FactSeries Series;
    QList<int> Editions;
    QColor Colour; // its line's; none for the palette's accent
};

// The years of the entity with that Factbook code ("FR", "YI", "XX" for World; case
// does not matter), read from the data compiled in; none for a code that the Factbook
// never had.
std::optional<EntityYears> LoadEntityYears(const QString& code);

// The facts that the data gives, in the window's order.
const QList<Fact>& AllFacts();

} // namespace years
