// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/FactTableModel.h"

#include "years/TableText.h"
#include "years/ValueText.h"

#include <QFont>

#include <algorithm>

namespace years {

namespace {

const FactSeries NoSeries;

} // namespace

QString GapText(const QString& reason) {
    return reason == u"NA" ? QStringLiteral("not available") : reason;
}

QString FigureText(const Fact& fact, const FactPoint& point) {
    return point.Value ? ValueText(fact, *point.Value) : GapText(point.Gap);
}

FactTableModel::FactTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void FactTableModel::SetSeries(const QList<EntitySeries>& shown) {
    beginResetModel();
    m_shown = shown;
    m_editions.clear();
    for (const EntitySeries& entity : m_shown) {
        for (const FactPoint& point : entity.Series.Points)
            m_editions.append(point.Edition);
    }
    std::sort(m_editions.begin(), m_editions.end());
    m_editions.erase(std::unique(m_editions.begin(), m_editions.end()), m_editions.end());
    endResetModel();
}

const FactSeries& FactTableModel::Series() const {
    return m_shown.isEmpty() ? NoSeries : m_shown.first().Series;
}

int FactTableModel::RowOf(int edition) const {
    return static_cast<int>(m_editions.indexOf(edition));
}

int FactTableModel::EditionAt(int row) const {
    return row >= 0 && row < m_editions.size() ? m_editions[row] : 0;
}

int FactTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_editions.size());
}

int FactTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_shown.isEmpty() ? 0 : TextColumn() + 1;
}

int FactTableModel::EntityOfColumn(int column) const {
    if (column == ValueColumn)
        return 0;
    if (column > ValueColumn && column < EstimateColumn())
        return column - ValueColumn;
    return -1;
}

QString FactTableModel::CellText(int row, int column) const {
    const int edition = m_editions[row];
    if (column == EditionColumn)
        return QString::number(edition);
    if (const int entity = EntityOfColumn(column); entity >= 0) {
        const EntitySeries& shown = m_shown[entity];
        if (const FactPoint* point = shown.Series.PointOf(edition))
            return FigureText(shown.Series.Of, *point);
        return shown.Editions.contains(edition) ? QStringLiteral("no text")
                                                : QStringLiteral("not in this edition");
    }
    const FactPoint* own = Series().PointOf(edition);
    if (!own)
        return {};
    if (column == EstimateColumn())
        return own->Estimate ? QString::number(own->Estimate) : QString();
    if (column == NoteColumn())
        return own->Covers;
    if (column == TextColumn())
        return own->Text;
    return {};
}

QVariant FactTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_editions.size())
        return {};
    const int column = index.column();
    const int entity = EntityOfColumn(column);
    const FactPoint* point =
        entity >= 0 ? m_shown[entity].Series.PointOf(m_editions[index.row()]) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), column);
    case Qt::ToolTipRole:
        if (column == TextColumn() || column == NoteColumn())
            return CellText(index.row(), column);
        if (entity > 0 && point) // a compared entity's own words and date
            return m_shown[entity].Name + QStringLiteral(": ") + point->Text;
        return {};
    case Qt::TextAlignmentRole:
        return column == TextColumn() || column == NoteColumn()
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (entity >= 0 && !(point && point->Value)) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }
    return {};
}

QVariant FactTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || m_shown.isEmpty())
        return QAbstractTableModel::headerData(section, orientation, role);
    // Beside others, the columns of the window's own entity name it.
    const QString own =
        ComparedCount() ? QStringLiteral(" (%1)").arg(m_shown.first().Name) : QString();
    if (section == EditionColumn)
        return QStringLiteral("Edition");
    if (const int entity = EntityOfColumn(section); entity >= 0)
        return ComparedCount() ? m_shown[entity].Name : Series().Of.Title;
    if (section == EstimateColumn())
        return QStringLiteral("Estimate of") + own;
    if (section == NoteColumn())
        return QStringLiteral("Note") + own;
    if (section == TextColumn())
        return QStringLiteral("The Factbook's text") + own;
    return {};
}

QString FactTableModel::ToTabSeparated() const {
    QList<QStringList> lines;
    QStringList header;
    for (int column = 0; column < columnCount(); ++column)
        header << headerData(column, Qt::Horizontal).toString();
    lines << header;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << CellText(row, column);
        lines << cells;
    }
    return TabSeparated(lines);
}

} // namespace years
