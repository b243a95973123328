// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/EntityYears.h"

#include "years/DataFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace years {

namespace {

QList<Fact> ReadFacts() {
    QList<Fact> facts;
    for (const QJsonValue& value : ReadDataFile(QStringLiteral("facts.json")).array()) {
        const QJsonObject fact = value.toObject();
        facts.append({fact[u"key"].toString(), fact[u"title"].toString(), fact[u"unit"].toString(),
                      fact[u"prefix"].toString(), fact[u"suffix"].toString()});
    }
    return facts;
}

QList<Period> ReadPeriods(const QJsonArray& periods) {
    QList<Period> read;
    for (const QJsonValue& value : periods) {
        const QJsonArray period = value.toArray();
        read.append({period[0].toInt(), period[1].toInt(), period[2].toString()});
    }
    return read;
}

FactPoint ReadPoint(const QJsonObject& point) {
    FactPoint read{point[u"edition"].toInt(),  std::nullopt,
                   point[u"estimate"].toInt(), point[u"gap"].toString(),
                   point[u"text"].toString(),  point[u"covers"].toString()};
    if (point.contains(u"value"))
        read.Value = point[u"value"].toDouble();
    return read;
}

} // namespace

bool FactSeries::HasFigures() const {
    return std::any_of(Points.begin(), Points.end(),
                       [](const FactPoint& point) { return point.Value.has_value(); });
}

const FactPoint* FactSeries::PointOf(int edition) const {
    for (const FactPoint& point : Points) {
        if (point.Edition == edition)
            return &point;
    }
    return nullptr;
}

const QList<Fact>& AllFacts() {
    static const QList<Fact> facts = ReadFacts();
    return facts;
}

std::optional<EntityYears> LoadEntityYears(const QString& code) {
    // A code names a file of the data: two letters and nothing else.
    static const QRegularExpression factbookCode(QStringLiteral("^[A-Z]{2}$"));
    const QString upper = code.toUpper();
    if (!factbookCode.match(upper).hasMatch())
        return std::nullopt;
    const QJsonObject data = ReadDataFile(upper + QStringLiteral(".json")).object();
    if (data.isEmpty())
        return std::nullopt;

    EntityYears entity;
    entity.Code = data[u"code"].toString();
    entity.Name = data[u"name"].toString();
    entity.Aggregate = data[u"aggregate"].toBool();
    for (const QJsonValue& edition : data[u"editions"].toArray())
        entity.Editions.append(edition.toInt());
    entity.Names = ReadPeriods(data[u"names"].toArray());
    entity.Capitals = ReadPeriods(data[u"capitals"].toArray());
    const QJsonObject facts = data[u"facts"].toObject();
    for (const Fact& fact : AllFacts()) {
        FactSeries series{fact, {}};
        for (const QJsonValue& point : facts[fact.Key].toArray())
            series.Points.append(ReadPoint(point.toObject()));
        entity.Facts.append(series);
    }
    return entity;
}

} // namespace years
