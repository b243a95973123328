// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/Context.h"
#include "years/EntityYears.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace years {

class ComparePanel;
class FactChart;
class FactTableModel;
class RankView;

// "France through the years": one fact at a time as a chart over the Factbook's
// editions of 1990-2025 beside a table of the same figures with the Factbook's own
// texts, other countries compared with it, every entity ranked by the fact in an
// edition ("Rank"), and the names and capitals the entity had. The country window runs
// it modally; Escape closes it, Ctrl+C copies the table in sight as tab-separated text.
class YearsWindow : public QDialog {
    Q_OBJECT
public:
    // code: the entity's Factbook code ("FR"); shownName: its name in the window that
    // opens this one; context: what that program lends it. A code without years shows a
    // message instead.
    YearsWindow(const QString& code, const QString& shownName, const Context& context = {},
                QWidget* parent = nullptr);
    ~YearsWindow() override;

    // Shows fact number index of the list.
    void ShowFact(int index);
    int CurrentFact() const;
    // Puts the table in sight on the clipboard: the figures by edition, or the ranking.
    void CopyTable() const;

private:
    void BuildUnknown(const QString& code, const QString& shownName);
    void Build(const Context& context);
    QWidget* BuildFiguresPanel(const Context& context);
    QWidget* BuildListsPanel();
    void FillPeriods(QTableWidget& table, const QList<Period>& periods, const QString& lost);
    // The window's entity and those compared with it, as the chart and table show them.
    QList<EntitySeries> ShownSeries(int fact) const;
    // The value and text of a line's edition under the chart: the one under the
    // pointer, else the table's current row on the window's own line.
    void ShowPoint(int line, int edition);
    void OnCurrentRowChanged();
    // What the chart shows and what it lacks, in words: "From 56,358,331 in 1990 to
    // 68,512,806 in 2025. " and "36 of 36 editions give a figure."
    QString SpanText(const FactSeries& series) const;
    QString MissingText(const FactSeries& series) const;

    const QString m_shownName;
    std::optional<EntityYears> m_entity;
    QListWidget* m_facts = nullptr;
    QTabWidget* m_views = nullptr;
    QStackedWidget* m_chartPages = nullptr;
    FactChart* m_chart = nullptr;
    ComparePanel* m_compare = nullptr;
    QLabel* m_noFigures = nullptr;
    QLabel* m_edition = nullptr;
    QLabel* m_missing = nullptr;
    FactTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    RankView* m_rank = nullptr;
};

} // namespace years
