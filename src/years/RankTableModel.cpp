// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/RankTableModel.h"

#include "years/TableText.h"
#include "years/ValueText.h"

#include <QFont>
#include <QLocale>

namespace years {

namespace {

// A CSV field (RFC 4180): quoted where it holds a comma, a quote or a line break.
QString CsvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString CsvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace

RankTableModel::RankTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void RankTableModel::SetRanking(const Fact& fact, int edition, Ranking ranking) {
    beginResetModel();
    m_fact = fact;
    m_edition = edition;
    m_ranking = std::move(ranking);
    endResetModel();
}

int RankTableModel::RowOf(const QString& code) const {
    for (int row = 0; row < m_ranking.Figures.size(); ++row) {
        if (m_ranking.Figures[row].Code == code)
            return row;
    }
    return -1;
}

int RankTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_ranking.Figures.size());
}

int RankTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString RankTableModel::CellText(const RankedFigure& figure, int column) const {
    switch (column) {
    case RankColumn:
        return figure.Rank ? QString::number(figure.Rank) : QString();
    case NameColumn:
        return figure.Name;
    case ValueColumn:
        return ValueText(m_fact, figure.Value);
    case EstimateColumn:
        return figure.Estimate ? QString::number(figure.Estimate) : QString();
    case TextColumn:
        return figure.Text;
    }
    return {};
}

QVariant RankTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_ranking.Figures.size())
        return {};
    const RankedFigure& figure = m_ranking.Figures[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return CellText(figure, column);
    case Qt::AccessibleTextRole:
        return column == RankColumn && !figure.Rank ? QStringLiteral("not ranked") : QVariant();
    case SortRole:
        switch (column) {
        case RankColumn:
            return index.row(); // the order by value, aggregates in their places
        case ValueColumn:
            return figure.Value;
        case EstimateColumn:
            return figure.Estimate;
        default:
            return CellText(figure, column);
        }
    case Qt::ToolTipRole:
        if (column == TextColumn)
            return figure.Text;
        if (column == RankColumn && !figure.Rank)
            return QStringLiteral("Not ranked: the World, the European Union and the oceans "
                                  "stand apart, as in the Factbook's rankings.");
        return {};
    case Qt::TextAlignmentRole:
        return column == NameColumn || column == TextColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (figure.Aggregate) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }
    return {};
}

QVariant RankTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RankColumn:
        return QStringLiteral("Rank");
    case NameColumn:
        return QStringLiteral("Name");
    case ValueColumn:
        return m_fact.Title;
    case EstimateColumn:
        return QStringLiteral("Estimate of");
    case TextColumn:
        return QStringLiteral("The Factbook's text");
    }
    return {};
}

QString RankTableModel::ToTabSeparated(const QList<int>& rows) const {
    QList<QStringList> lines;
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << headerData(column, Qt::Horizontal).toString();
    lines << header;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << CellText(m_ranking.Figures[row], column);
        lines << cells;
    }
    return TabSeparated(lines);
}

QString RankTableModel::ToCsv(const QList<int>& rows) const {
    const QString edition = QString::number(m_edition);
    QString csv = CsvLine({QStringLiteral("Fact"), m_fact.Title}) +
                  CsvLine({QStringLiteral("Unit"), m_fact.Unit}) +
                  CsvLine({QStringLiteral("Edition"), edition}) +
                  CsvLine({QStringLiteral("Source"),
                           QStringLiteral("The World Factbook, %1 edition (CIA, public domain), "
                                          "as collected in the archive \"CIA World Factbooks "
                                          "Archive 1990-2025\"")
                               .arg(edition)}) +
                  QStringLiteral("\r\n") +
                  CsvLine({QStringLiteral("Rank"), QStringLiteral("Name"),
                           QStringLiteral("%1 (%2)").arg(m_fact.Title, m_fact.Unit),
                           QStringLiteral("Estimate of"), QStringLiteral("The Factbook's text")});
    for (int row : rows) {
        const RankedFigure& figure = m_ranking.Figures[row];
        csv += CsvLine({CellText(figure, RankColumn), figure.Name,
                        QString::number(figure.Value, 'f', QLocale::FloatingPointShortest),
                        CellText(figure, EstimateColumn), figure.Text});
    }
    return csv;
}

} // namespace years
