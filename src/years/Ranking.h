// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace years {

// One entity's figure of a fact in an edition, in a ranking.
struct RankedFigure {
    QString Code;           // the Factbook's code: "FR"
    QString Name;           // the entity's name in that edition
    bool Aggregate = false; // the World, the European Union, an ocean
    double Value = 0;
    int Estimate = 0; // the year the text dates the figure to; 0 where it gives none
    QString Text;     // the Factbook's own text
    int Rank = 0;     // 1 for the highest; 0 for an aggregate, which has none
};

// Every entity's figure of a fact in an edition, highest first. Ties share a rank (1, 2,
// 2, 4); the aggregates stand at their place by value without one, as the Factbook's
// rank-order pages showed them, and count in no rank.
struct Ranking {
    QList<RankedFigure> Figures;
    int Ranked = 0; // how many have a rank

    // The figure of the entity with that code, or none.
    const RankedFigure* Of(const QString& code) const;
};

// Ranks figures given in any order.
Ranking Rank(QList<RankedFigure> figures);
// The ranking of the fact with that key ("population") in an edition, from the data
// compiled in; empty where the edition gives no figure of it.
Ranking LoadRanking(const QString& factKey, int edition);

// A place in words: "1st", "2nd", "3rd", "11th", "23rd".
QString Ordinal(int place);

} // namespace years
