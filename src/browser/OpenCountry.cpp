// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "details/CountryWindow.h"
#include "ui/EditBox.h"

// Only the selected entry counts, never the typed text: the row is found again from
// the entry's text, whatever the search mode. A text that matches no row opens the
// record opened last again.
void MainWindow::OpenSelectedCountry() {
    UpdateData(true);
    UpdateData(false);
    SelectListText();
    EditText = ListText;
    if (const std::optional<int> row = m_edition.FindRow(EditText))
        m_openedRow = row;
    CountryWindow result(m_openedRow ? m_edition.Record(*m_openedRow) : CountryRecord{},
                         m_openedRow ? m_edition.Clock(*m_openedRow) : ClockRule{});
    SearchEdit->setFocus();
    SelectEditText(0, 40);
    UpdateData(false);
    SelectListText();
    result.DoModal();
}
