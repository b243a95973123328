// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/Ranking.h"

#include "years/DataFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace years {

const RankedFigure* Ranking::Of(const QString& code) const {
    for (const RankedFigure& figure : Figures) {
        if (figure.Code == code)
            return &figure;
    }
    return nullptr;
}

Ranking Rank(QList<RankedFigure> figures) {
    // By value, and within a tie by name, so that the order is the same at every run.
    std::sort(figures.begin(), figures.end(), [](const RankedFigure& a, const RankedFigure& b) {
        return a.Value != b.Value ? a.Value > b.Value : a.Name < b.Name;
    });
    Ranking ranking;
    const RankedFigure* previous = nullptr;
    for (RankedFigure& figure : figures) {
        if (figure.Aggregate) {
            figure.Rank = 0;
            continue;
        }
        ++ranking.Ranked;
        figure.Rank = previous && previous->Value == figure.Value ? previous->Rank : ranking.Ranked;
        previous = &figure;
    }
    ranking.Figures = std::move(figures);
    return ranking;
}

Ranking LoadRanking(const QString& factKey, int edition) {
    QList<RankedFigure> figures;
    const QString file = QStringLiteral("rank/%1-%2.json").arg(factKey).arg(edition);
    for (const QJsonValue& value : ReadDataFile(file).array()) {
        const QJsonObject figure = value.toObject();
        figures.append({figure[u"code"].toString(), figure[u"name"].toString(),
                        figure[u"aggregate"].toBool(), figure[u"value"].toDouble(),
                        figure[u"estimate"].toInt(), figure[u"text"].toString()});
    }
    return Rank(std::move(figures));
}

QString Ordinal(int place) {
    const int lastTwo = place % 100;
    const int last = place % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return QString::number(place) + QLatin1String(suffix);
}

} // namespace years
