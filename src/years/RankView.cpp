// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/RankView.h"

#include "years/RankTableModel.h"
#include "years/SaveFile.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>

#include <array>

namespace years {

namespace {

// "Sort by": each column both ways, in the words of what comes first.
struct SortChoice {
    int Column;
    Qt::SortOrder Order;
    const char* Text;
};
constexpr std::array<SortChoice, 10> SortChoices = {{
    {RankTableModel::RankColumn, Qt::AscendingOrder, "Rank, highest first"},
    {RankTableModel::RankColumn, Qt::DescendingOrder, "Rank, lowest first"},
    {RankTableModel::NameColumn, Qt::AscendingOrder, "Name, A to Z"},
    {RankTableModel::NameColumn, Qt::DescendingOrder, "Name, Z to A"},
    {RankTableModel::ValueColumn, Qt::DescendingOrder, "Value, highest first"},
    {RankTableModel::ValueColumn, Qt::AscendingOrder, "Value, lowest first"},
    {RankTableModel::EstimateColumn, Qt::DescendingOrder, "Year of the estimate, latest first"},
    {RankTableModel::EstimateColumn, Qt::AscendingOrder, "Year of the estimate, earliest first"},
    {RankTableModel::TextColumn, Qt::AscendingOrder, "The Factbook's text, A to Z"},
    {RankTableModel::TextColumn, Qt::DescendingOrder, "The Factbook's text, Z to A"},
}};

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

RankView::RankView(const EntityYears& own, const QString& ownName, int firstEdition,
                   QWidget* parent)
    : QWidget(parent)
    , m_ownCode(own.Code)
    , m_ownName(ownName)
    , m_firstEdition(firstEdition >= FirstEdition && firstEdition <= LastEdition ? firstEdition
                                                                                 : 0) {}

void RankView::BuildParts() {
    m_model = new RankTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(RankTableModel::SortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setSortLocaleAware(true);

    m_editions = new QComboBox;
    m_editions->setObjectName(QStringLiteral("rankEdition"));
    if (m_firstEdition)
        m_editions->addItem(QString::number(m_firstEdition), m_firstEdition);
    for (int edition = LastEdition; edition >= FirstEdition; --edition) {
        if (edition != m_firstEdition)
            m_editions->addItem(QString::number(edition), edition);
    }
    connect(m_editions, &QComboBox::currentIndexChanged, this, &RankView::Refresh);

    m_sortBy = new QComboBox;
    m_sortBy->setObjectName(QStringLiteral("rankSortBy"));
    for (const SortChoice& choice : SortChoices)
        m_sortBy->addItem(QLatin1String(choice.Text));
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &RankView::OnSortChosen);

    m_place = new QLabel;
    m_place->setObjectName(QStringLiteral("rankPlace"));
    m_place->setWordWrap(true);
    m_place->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("ranking"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(RankTableModel::RankColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next part; the arrow keys go through its rows.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &RankView::OnHeaderSorted);
    // The row chosen stays in sight through a sort.
    connect(m_sorted, &QSortFilterProxyModel::layoutChanged, this,
            [this] { m_table->scrollTo(m_table->currentIndex()); });

    m_save = new QPushButton(QStringLiteral("&Save as CSV..."));
    m_save->setObjectName(QStringLiteral("saveCsv"));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &RankView::SaveAsCsv);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Caption(QStringLiteral("&Edition:"), m_editions), 0, 0);
    layout->addWidget(m_editions, 0, 1);
    layout->addWidget(Caption(QStringLiteral("S&ort by:"), m_sortBy), 0, 2);
    layout->addWidget(m_sortBy, 0, 3);
    layout->setColumnStretch(4, 1);
    layout->addWidget(m_save, 0, 5);
    layout->addWidget(m_place, 1, 0, 1, 6);
    layout->addWidget(Caption(QStringLiteral("Ran&king:"), m_table), 2, 0, 1, 6);
    layout->addWidget(m_table, 3, 0, 1, 6);
    layout->setRowStretch(3, 1);
    // Made while the view comes to show: its parts show with it, laid out at once.
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->show();
    layout->activate();
}

void RankView::ShowFact(const Fact& fact) {
    m_fact = fact;
    m_stale = true;
    if (isVisible())
        Refresh();
}

void RankView::ChooseEdition(int edition) {
    if (!m_editions) {
        m_firstEdition = edition;
        return;
    }
    const int index = m_editions->findData(edition);
    if (index >= 0)
        m_editions->setCurrentIndex(index);
}

int RankView::Edition() const {
    if (m_editions)
        return m_editions->currentData().toInt();
    return m_firstEdition ? m_firstEdition : LastEdition;
}

void RankView::showEvent(QShowEvent* event) {
    // Its parts are made when they first show: a window whose ranking is never looked
    // at does not pay for them.
    if (!m_table)
        BuildParts();
    QWidget::showEvent(event);
    if (m_stale)
        Refresh();
}

void RankView::Refresh() {
    if (!isVisible() || !m_table) {
        m_stale = true;
        return;
    }
    m_stale = false;
    const int edition = Edition();
    m_model->SetRanking(m_fact, edition, LoadRanking(m_fact.Key, edition));
    const Ranking& ranking = m_model->Shown();
    for (int column : {RankTableModel::RankColumn, RankTableModel::NameColumn,
                       RankTableModel::ValueColumn, RankTableModel::EstimateColumn})
        m_table->resizeColumnToContents(column);
    const QString where = QStringLiteral("%1, the %2 edition").arg(m_fact.Title).arg(edition);
    m_table->setAccessibleName(QStringLiteral("Ranking: ") + where);
    m_save->setEnabled(!ranking.Figures.isEmpty());

    const RankedFigure* own = ranking.Of(m_ownCode);
    if (ranking.Figures.isEmpty())
        m_place->setText(
            QStringLiteral("The %1 edition gives no figure of %2.").arg(edition).arg(m_fact.Title));
    else if (!own)
        m_place->setText(QStringLiteral("%1: no figure (%2)").arg(m_ownName, where));
    else if (!own->Rank)
        m_place->setText(QStringLiteral("%1: not ranked, as the Factbook leaves the World, the "
                                        "European Union and the oceans (%2)")
                             .arg(m_ownName, where));
    else
        m_place->setText(QStringLiteral("%1: %2 of %3 (%4)")
                             .arg(m_ownName, Ordinal(own->Rank))
                             .arg(ranking.Ranked)
                             .arg(where));
    m_table->setAccessibleDescription(m_place->text());
    // The window's own entity is chosen, and in sight.
    if (const int row = m_model->RowOf(m_ownCode); row >= 0) {
        const QModelIndex shown = m_sorted->mapFromSource(m_model->index(row, 0));
        m_table->setCurrentIndex(shown);
        m_table->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    } else {
        m_table->scrollToTop();
    }
}

QList<int> RankView::RowsShown() const {
    QList<int> rows;
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        rows << m_sorted->mapToSource(m_sorted->index(row, 0)).row();
    return rows;
}

void RankView::OnHeaderSorted(int column, Qt::SortOrder order) {
    for (int index = 0; index < static_cast<int>(SortChoices.size()); ++index) {
        if (SortChoices[index].Column == column && SortChoices[index].Order == order) {
            const QSignalBlocker quiet(m_sortBy);
            m_sortBy->setCurrentIndex(index);
        }
    }
}

void RankView::OnSortChosen(int index) {
    if (index >= 0 && index < static_cast<int>(SortChoices.size()))
        m_table->sortByColumn(SortChoices[index].Column, SortChoices[index].Order);
}

void RankView::CopyRanking() const {
    if (m_model && m_model->rowCount())
        QGuiApplication::clipboard()->setText(m_model->ToTabSeparated(RowsShown()));
}

void RankView::SaveAsCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("%1 %2.csv").arg(m_fact.Title).arg(Edition());
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"),
                                                      QDir(folder).filePath(name),
                                                      QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = SaveFile(path, m_model->ToCsv(RowsShown()).toUtf8());
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Save as CSV"),
                             QStringLiteral("The ranking could not be saved as %1: %2. A file "
                                            "that was there is as it was.")
                                 .arg(QDir::toNativeSeparators(path), error));
}

} // namespace years
