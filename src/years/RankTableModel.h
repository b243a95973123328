// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"
#include "years/Ranking.h"

#include <QAbstractTableModel>

namespace years {

// The ranking of a fact in an edition as a table: rank, name, value with its unit, the
// year of the estimate and the Factbook's own text, a row per entity, highest first.
// An aggregate's rank cell is empty, as on the Factbook's pages; screen readers hear
// "not ranked". SortRole gives each cell's key for sorting: the rank column sorts by
// value, so that the aggregates keep their place.
class RankTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RankColumn, NameColumn, ValueColumn, EstimateColumn, TextColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    explicit RankTableModel(QObject* parent = nullptr);

    void SetRanking(const Fact& fact, int edition, Ranking ranking);
    const Ranking& Shown() const { return m_ranking; }
    // The row of the entity with that code, or -1.
    int RowOf(const QString& code) const;

    // The rows given, in that order, as tab-separated lines of the texts shown, the
    // header first: what Ctrl+C copies.
    QString ToTabSeparated(const QList<int>& rows) const;
    // The same as CSV for spreadsheets: lines that name the fact, its unit, the edition
    // and the source, then the table with its values as plain numbers.
    QString ToCsv(const QList<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString CellText(const RankedFigure& figure, int column) const;

    Fact m_fact;
    int m_edition = 0;
    Ranking m_ranking;
};

} // namespace years
