// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QAbstractTableModel>

namespace years {

// The table beside the chart: a row for every edition that has a text of the fact, with
// the edition, the figure (or why there is none), the year of its estimate and the
// Factbook's own text.
class FactTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { EditionColumn, ValueColumn, EstimateColumn, TextColumn, ColumnCount };

    explicit FactTableModel(QObject* parent = nullptr);

    void SetSeries(const FactSeries& series);
    const FactSeries& Series() const { return m_series; }
    // The row of an edition, or -1.
    int RowOf(int edition) const;

    // The table as tab-separated lines, its header first: what Ctrl+C copies.
    QString ToTabSeparated() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString CellText(const FactPoint& point, int column) const;

    FactSeries m_series;
};

// What a gap's reason says in the table: "not available" for "NA".
QString GapText(const QString& reason);

} // namespace years
