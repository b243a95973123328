// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QAbstractTableModel>

namespace years {

// The table beside the chart: a row for every edition that has a text of the fact, with
// the edition, the figure (or why there is none), the year of its estimate, a note where
// the figure's coverage changes, and the Factbook's own text. Entities compared with the
// window's own add a column of their figures each, after its own; an edition before an
// entity existed says so, never a zero.
class FactTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int EditionColumn = 0;
    static constexpr int ValueColumn = 1; // the window's own entity

    explicit FactTableModel(QObject* parent = nullptr);

    // shown: the window's own entity first, then those compared with it.
    void SetSeries(const QList<EntitySeries>& shown);
    // The lines shown, the window's own entity first.
    const QList<EntitySeries>& Shown() const { return m_shown; }
    // The series of the window's own entity.
    const FactSeries& Series() const;
    // The row of an edition, or -1; the edition of a row.
    int RowOf(int edition) const;
    int EditionAt(int row) const;

    // The column of a compared entity's figures, counting from 0.
    int ComparedColumn(int compared) const { return ValueColumn + 1 + compared; }
    int EstimateColumn() const { return ComparedColumn(ComparedCount()); }
    int NoteColumn() const { return EstimateColumn() + 1; }
    int TextColumn() const { return NoteColumn() + 1; }

    // The table as tab-separated lines, its header first: what Ctrl+C copies.
    QString ToTabSeparated() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    int ComparedCount() const { return static_cast<int>(m_shown.size()) - 1; }
    // The entity whose figure a column shows, or -1 for the other columns.
    int EntityOfColumn(int column) const;
    QString CellText(int row, int column) const;

    QList<EntitySeries> m_shown;
    QList<int> m_editions; // a row each
};

// What a gap's reason says in the table: "not available" for "NA".
QString GapText(const QString& reason);
// What a point says of its figure: its value in the fact's unit, or why it has none.
QString FigureText(const Fact& fact, const FactPoint& point);

} // namespace years
