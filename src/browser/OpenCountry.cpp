// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's opening of the selected entry in a country window.
#include "browser/MainWindow.h"

#include "details/CountryWindow.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"

// Only the selected entry counts, never the typed text: the row is found again from
// the entry's text, whatever the search mode. A text that matches no row opens the
// record opened last again.
void MainWindow::OpenSelectedCountry() {
    const std::string selected = SelectedEntry();
    m_list->SelectString(-1, selected);
    if (const std::optional<int> row = m_edition.FindRow(selected))
        m_openedRow = row;
    CountryWindow window(m_openedRow ? m_edition.Record(*m_openedRow) : CountryRecord{},
                         m_openedRow ? m_edition.Clock(*m_openedRow) : ClockRule{});
    m_searchEdit->setFocus();
    SelectEditText(0, 40);
    SetSearchText(selected);
    m_list->SelectString(-1, selected);
    window.exec();
}
