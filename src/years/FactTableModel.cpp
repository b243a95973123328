// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/FactTableModel.h"

#include "years/ValueText.h"

#include <QFont>

namespace years {

FactTableModel::FactTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void FactTableModel::SetSeries(const FactSeries& series) {
    beginResetModel();
    m_series = series;
    endResetModel();
}

int FactTableModel::RowOf(int edition) const {
    for (int row = 0; row < m_series.Points.size(); ++row) {
        if (m_series.Points[row].Edition == edition)
            return row;
    }
    return -1;
}

int FactTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_series.Points.size());
}

int FactTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString GapText(const QString& reason) {
    return reason == u"NA" ? QStringLiteral("not available") : reason;
}

QString FactTableModel::CellText(const FactPoint& point, int column) const {
    switch (column) {
    case EditionColumn:
        return QString::number(point.Edition);
    case ValueColumn:
        return point.Value ? ValueText(m_series.Of, *point.Value) : GapText(point.Gap);
    case EstimateColumn:
        return point.Estimate ? QString::number(point.Estimate) : QString();
    case TextColumn:
        return point.Text;
    }
    return {};
}

QVariant FactTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_series.Points.size())
        return {};
    const FactPoint& point = m_series.Points[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return CellText(point, index.column());
    case Qt::ToolTipRole:
        return index.column() == TextColumn ? point.Text : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == TextColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (index.column() == ValueColumn && !point.Value) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }
    return {};
}

QVariant FactTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case EditionColumn:
        return QStringLiteral("Edition");
    case ValueColumn:
        return m_series.Of.Title;
    case EstimateColumn:
        return QStringLiteral("Estimate of");
    case TextColumn:
        return QStringLiteral("The Factbook's text");
    }
    return {};
}

QString FactTableModel::ToTabSeparated() const {
    // The Factbook's texts hold no tabs or line breaks; a cell never breaks a line.
    const auto cell = [](QString text) { return text.replace(u'\t', u' ').replace(u'\n', u' '); };
    QStringList lines;
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << cell(headerData(column, Qt::Horizontal).toString());
    lines << header.join(u'\t');
    for (const FactPoint& point : m_series.Points) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << cell(CellText(point, column));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace years
