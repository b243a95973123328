// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/EntityYears.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace years {

class RankTableModel;

// "Rank": every entity with a figure of the fact shown, in the edition chosen, highest
// first, as the Factbook's rank-order pages listed them; a line says where the window's
// own entity stands ("France: 23rd of 238"). The table sorts by any column, by its
// header or by "Sort by"; Ctrl+C copies it as shown, "Save as CSV..." writes it for
// spreadsheets. It makes its parts when it first shows, and reads its data only while
// it shows.
class RankView : public QWidget {
    Q_OBJECT
public:
    // own: the window's entity; firstEdition: the edition the chooser offers first (the
    // program's own), 0 for the latest.
    RankView(const EntityYears& own, const QString& ownName, int firstEdition,
             QWidget* parent = nullptr);

    // The fact to rank; the edition chosen stays.
    void ShowFact(const Fact& fact);
    void ChooseEdition(int edition);
    int Edition() const;

    // Puts the table on the clipboard as tab-separated text, in the order shown.
    void CopyRanking() const;
    // Asks where, then writes the table as CSV, whole or not at all; says so where it
    // cannot.
    void SaveAsCsv();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildParts();
    // Ranks the fact in the edition chosen, once the view shows.
    void Refresh();
    // The rows of the model in the order shown.
    QList<int> RowsShown() const;
    // The sort that the header shows, in "Sort by", and the other way round.
    void OnHeaderSorted(int column, Qt::SortOrder order);
    void OnSortChosen(int index);

    const QString m_ownCode;
    const QString m_ownName;
    int m_firstEdition; // until the chooser is made, the edition it starts on; 0 for the latest
    Fact m_fact;
    bool m_stale = true;
    QComboBox* m_editions = nullptr;
    QComboBox* m_sortBy = nullptr;
    QLabel* m_place = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_save = nullptr;
    RankTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
};

} // namespace years
