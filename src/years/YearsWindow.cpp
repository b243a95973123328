// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/YearsWindow.h"

#include "years/ComparePanel.h"
#include "years/FactChart.h"
#include "years/FactTableModel.h"
#include "years/RankView.h"
#include "years/ValueText.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace years {

namespace {

// The window's size at its first opening, in device-independent pixels.
constexpr QSize StartSize(980, 660);

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QLabel* WrappedLabel() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

YearsWindow::YearsWindow(const QString& code, const QString& shownName, const Context& context,
                         QWidget* parent)
    : QDialog(parent)
    , m_shownName(shownName)
    , m_entity(LoadEntityYears(code)) {
    setWindowTitle(shownName + QStringLiteral(" through the years"));
    setSizeGripEnabled(true);
    if (m_entity)
        Build(context);
    else
        BuildUnknown(code, shownName);
}

YearsWindow::~YearsWindow() = default;

void YearsWindow::BuildUnknown(const QString& code, const QString& shownName) {
    auto* layout = new QVBoxLayout(this);
    auto* message = WrappedLabel();
    message->setObjectName(QStringLiteral("message"));
    message->setText(QStringLiteral("The World Factbook's editions of 1990 to 2025 have no entry "
                                    "with the code \"%1\", so Mundora has no years of %2.")
                         .arg(code, shownName));
    layout->addWidget(message, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void YearsWindow::Build(const Context& context) {
    // Within a small screen (or a large scale) the window keeps a margin to its edges.
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    resize(StartSize.boundedTo(screen->availableGeometry().size() * 0.9));
    auto* layout = new QVBoxLayout(this);

    auto* about = WrappedLabel();
    about->setObjectName(QStringLiteral("about"));
    QString summary = QStringLiteral("In the World Factbook: %1 editions, %2.")
                          .arg(m_entity->Editions.size())
                          .arg(EditionsText(m_entity->Editions));
    QStringList none;
    for (const FactSeries& series : m_entity->Facts) {
        if (!series.HasFigures())
            none << series.Of.Title;
    }
    if (!none.isEmpty())
        summary += QStringLiteral(" No edition gives a figure of: ") + none.join(u", ") + u'.';
    about->setText(summary);
    layout->addWidget(about);

    m_views = new QTabWidget;
    m_views->setObjectName(QStringLiteral("views"));
    // No frame around the views: the window draws less as it opens.
    m_views->setDocumentMode(true);
    m_views->addTab(BuildFiguresPanel(context), QStringLiteral("Through the &years"));
    m_rank = new RankView(*m_entity, m_shownName, context.Edition);
    m_rank->setObjectName(QStringLiteral("rank"));
    m_views->addTab(m_rank, QStringLiteral("&Rank"));

    auto* panels = new QSplitter(Qt::Horizontal);
    panels->setChildrenCollapsible(false);
    panels->addWidget(BuildListsPanel());
    panels->addWidget(m_views);
    panels->setStretchFactor(1, 1);
    panels->setSizes({300, StartSize.width() - 300});
    layout->addWidget(panels, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Enter in the lists and tables must not close the window.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &YearsWindow::CopyTable);

    int first = 0;
    while (first < m_entity->Facts.size() && !m_entity->Facts[first].HasFigures())
        ++first;
    ShowFact(first < m_entity->Facts.size() ? first : 0);
    m_facts->setFocus();
}

QWidget* YearsWindow::BuildListsPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    m_facts = new QListWidget;
    m_facts->setObjectName(QStringLiteral("facts"));
    m_facts->setAccessibleName(QStringLiteral("Facts"));
    for (const FactSeries& series : m_entity->Facts)
        m_facts->addItem(series.HasFigures() ? series.Of.Title
                                             : series.Of.Title + QStringLiteral(" (no figures)"));
    connect(m_facts, &QListWidget::currentRowChanged, this, &YearsWindow::ShowFact);
    layout->addWidget(Caption(QStringLiteral("&Facts:"), m_facts));
    layout->addWidget(m_facts, 1);

    const auto addPeriods = [&](const QString& caption, const QString& name,
                                const QList<Period>& periods, const QString& column,
                                const QString& lost, const QString& none) {
        if (periods.isEmpty()) {
            auto* nothing = new QLabel(none);
            nothing->setObjectName(name);
            layout->addWidget(Caption(caption, nothing));
            layout->addWidget(nothing);
            return;
        }
        auto* table = new QTableWidget(0, 2);
        table->setObjectName(name);
        table->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
        table->setHorizontalHeaderLabels({QStringLiteral("Editions"), column});
        FillPeriods(*table, periods, lost);
        layout->addWidget(Caption(caption, table));
        layout->addWidget(table);
    };
    addPeriods(QStringLiteral("&Names:"), QStringLiteral("names"), m_entity->Names,
               QStringLiteral("Name"),
               QStringLiteral("The archive of the Factbook lost the names of these editions, and "
                              "the editions before and after give different ones."),
               QStringLiteral("No edition gives a name."));
    addPeriods(QStringLiteral("C&apitals:"), QStringLiteral("capitals"), m_entity->Capitals,
               QStringLiteral("Capital"),
               QStringLiteral("The archive of the Factbook lost the capitals of these editions, "
                              "and the editions before and after give different ones."),
               QStringLiteral("No edition names a capital."));
    return panel;
}

void YearsWindow::FillPeriods(QTableWidget& table, const QList<Period>& periods,
                              const QString& lost) {
    table.setRowCount(static_cast<int>(periods.size()));
    for (int row = 0; row < periods.size(); ++row) {
        const Period& period = periods[row];
        auto* editions = new QTableWidgetItem(EditionsText(period.First, period.Last));
        auto* value = new QTableWidgetItem(period.Value.isEmpty() ? QStringLiteral("not known")
                                                                  : period.Value);
        if (period.Value.isEmpty()) {
            QFont italic = value->font();
            italic.setItalic(true);
            value->setFont(italic);
            value->setToolTip(lost);
        } else {
            value->setToolTip(period.Value);
        }
        for (QTableWidgetItem* item : {editions, value})
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table.setItem(row, 0, editions);
        table.setItem(row, 1, value);
    }
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves a table for the next part; the arrow keys go through its rows.
    table.setTabKeyNavigation(false);
    table.setWordWrap(true);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table.horizontalHeader()->setStretchLastSection(true);
    table.resizeRowsToContents();
    // As high as its rows, up to a few of them; the facts list takes the rest.
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount() && row < 6; ++row)
        height += table.rowHeight(row);
    table.setMaximumHeight(height);
    table.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QWidget* YearsWindow::BuildFiguresPanel(const Context& context) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    m_chart = new FactChart;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setMinimumHeight(220);
    m_noFigures = WrappedLabel();
    m_noFigures->setObjectName(QStringLiteral("noFigures"));
    m_noFigures->setAlignment(Qt::AlignCenter);
    m_chartPages = new QStackedWidget;
    m_chartPages->setObjectName(QStringLiteral("chartPages"));
    m_chartPages->addWidget(m_chart);
    m_chartPages->addWidget(m_noFigures);

    m_edition = WrappedLabel();
    m_edition->setObjectName(QStringLiteral("edition"));
    m_edition->setAccessibleName(QStringLiteral("Edition"));
    // Room for three lines whatever it shows, so that the chart above does not move
    // under the pointer; a longer text shows whole in the table's tooltip.
    m_edition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_edition->setFixedHeight(3 * m_edition->fontMetrics().lineSpacing() + 2 * m_edition->margin());

    m_model = new FactTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("figures"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &YearsWindow::OnCurrentRowChanged);

    m_missing = WrappedLabel();
    m_missing->setObjectName(QStringLiteral("missing"));

    connect(m_chart, &FactChart::PointHovered, this, [this](int line, int edition) {
        if (edition) {
            ShowPoint(line, edition);
            QToolTip::showText(m_chart->mapToGlobal(m_chart->PointOf(edition, line)),
                               m_edition->text().section(u'\n', 0, 0), m_chart);
        } else {
            OnCurrentRowChanged();
        }
    });
    connect(m_chart, &FactChart::PointClicked, this,
            [this](int, int edition) { m_table->selectRow(m_model->RowOf(edition)); });

    // Without the program's finding there is no country to compare with.
    if (context.Finder) {
        m_compare = new ComparePanel(context.Finder, m_entity->Code);
        m_compare->setObjectName(QStringLiteral("comparePanel"));
        connect(m_compare, &ComparePanel::Changed, this, [this] { ShowFact(CurrentFact()); });
    }

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    auto* chartPart = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartPart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chartPages, 1);
    chartLayout->addWidget(m_edition);
    if (m_compare)
        chartLayout->addWidget(m_compare);
    auto* tablePart = new QWidget;
    auto* tableLayout = new QVBoxLayout(tablePart);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(Caption(QStringLiteral("Fi&gures by edition:"), m_table));
    tableLayout->addWidget(m_table, 1);
    tableLayout->addWidget(m_missing);
    splitter->addWidget(chartPart);
    splitter->addWidget(tablePart);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    return panel;
}

void YearsWindow::ShowFact(int index) {
    if (!m_entity || index < 0 || index >= m_entity->Facts.size())
        return;
    const FactSeries& series = m_entity->Facts[index];
    if (m_facts->currentRow() != index) {
        const QSignalBlocker quiet(m_facts);
        m_facts->setCurrentRow(index);
    }
    const QList<EntitySeries> shown = ShownSeries(index);
    m_model->SetSeries(shown);
    // Once per fact, not at every layout as ResizeToContents would.
    for (int column = FactTableModel::EditionColumn; column <= m_model->NoteColumn(); ++column)
        m_table->resizeColumnToContents(column);
    m_chart->ShowLines(shown);
    m_rank->ShowFact(series.Of);
    QStringList others;
    for (qsizetype line = 1; line < shown.size(); ++line)
        others << shown[line].Name;
    const QString compared = others.join(QStringLiteral(", "));
    const bool figures = std::any_of(shown.begin(), shown.end(), [](const EntitySeries& line) {
        return line.Series.HasFigures();
    });
    if (figures) {
        m_chartPages->setCurrentWidget(m_chart);
    } else {
        m_noFigures->setText(QStringLiteral("%1: no edition of the Factbook gives a figure for %2.")
                                 .arg(series.Of.Title, m_shownName) +
                             (series.Points.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" The table shows the texts it gives.")));
        m_chartPages->setCurrentWidget(m_noFigures);
    }
    m_chart->setAccessibleName(QStringLiteral("Chart of ") + series.Of.Title);
    m_table->setAccessibleName(
        series.Of.Title + QStringLiteral(" of ") + m_shownName + QStringLiteral(" by edition") +
        (compared.isEmpty() ? QString() : QStringLiteral(", beside ") + compared));
    m_missing->setText(MissingText(series));
    m_chart->setAccessibleDescription(
        SpanText(series) + m_missing->text() +
        (compared.isEmpty() ? QString() : QStringLiteral(" Compared with %1.").arg(compared)));
    m_edition->clear();
    m_table->scrollToTop();
}

QList<EntitySeries> YearsWindow::ShownSeries(int fact) const {
    QList<EntitySeries> shown{{m_shownName, m_entity->Facts[fact], m_entity->Editions, {}}};
    for (const ComparePanel::Compared& compared :
         m_compare ? m_compare->Shown() : QList<ComparePanel::Compared>())
        shown.append({compared.Name, compared.Years.Facts.value(fact), compared.Years.Editions,
                      compared.Colour});
    return shown;
}

int YearsWindow::CurrentFact() const {
    return m_facts ? m_facts->currentRow() : -1;
}

QString YearsWindow::SpanText(const FactSeries& series) const {
    const FactPoint* first = nullptr;
    const FactPoint* last = nullptr;
    for (const FactPoint& point : series.Points) {
        if (point.Value) {
            first = first ? first : &point;
            last = &point;
        }
    }
    if (!first)
        return {};
    return QStringLiteral("From %1 in %2 to %3 in %4. ")
        .arg(ValueText(series.Of, *first->Value))
        .arg(first->Edition)
        .arg(ValueText(series.Of, *last->Value))
        .arg(last->Edition);
}

QString YearsWindow::MissingText(const FactSeries& series) const {
    QList<int> figures;
    QList<int> unread;
    QList<int> noText = m_entity->Editions;
    for (const FactPoint& point : series.Points) {
        (point.Value ? figures : unread).append(point.Edition);
        noText.removeOne(point.Edition);
    }
    QString text = QStringLiteral("%1 of %2 editions give a figure.")
                       .arg(figures.size())
                       .arg(m_entity->Editions.size());
    if (!noText.isEmpty())
        text += QStringLiteral(" No text in %1.").arg(EditionsText(noText));
    if (!unread.isEmpty())
        text += QStringLiteral(" No figure in the text of %1.").arg(EditionsText(unread));
    return text;
}

void YearsWindow::OnCurrentRowChanged() {
    const QModelIndex current = m_table->currentIndex();
    const int edition = current.isValid() ? m_model->EditionAt(current.row()) : 0;
    m_chart->MarkEdition(edition);
    if (edition)
        ShowPoint(0, edition);
    else
        m_edition->clear();
}

void YearsWindow::ShowPoint(int line, int edition) {
    const QList<EntitySeries>& shown = m_model->Shown();
    if (line < 0 || line >= shown.size())
        return;
    const FactPoint* point = shown[line].Series.PointOf(edition);
    if (!point) {
        m_edition->setText(QStringLiteral("%1: no text of %2").arg(edition).arg(shown[line].Name));
        return;
    }
    QString text = line ? shown[line].Name + QStringLiteral(", ") : QString();
    text +=
        QString::number(edition) + QStringLiteral(": ") + FigureText(shown[line].Series.Of, *point);
    if (point->Estimate)
        text += QStringLiteral(" (estimate of %1)").arg(point->Estimate);
    if (!point->Covers.isEmpty())
        text += QStringLiteral("; ") + point->Covers;
    m_edition->setText(text + u'\n' + QStringLiteral("The Factbook: ") + point->Text);
}

void YearsWindow::CopyTable() const {
    if (m_views && m_views->currentWidget() == m_rank)
        m_rank->CopyRanking();
    else if (m_model)
        QGuiApplication::clipboard()->setText(m_model->ToTabSeparated());
}

} // namespace years
