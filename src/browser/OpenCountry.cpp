// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's opening of the selected entry, or of the row the typed text names, in a
// country window.
#include "browser/MainWindow.h"

#include "details/CountryWindow.h"
#include "ui/EditBox.h"
#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <algorithm>

namespace {

// What the main window says when a text names nothing, in each search mode.
QString NothingNamed(SearchMode mode, const QString& text) {
    switch (mode) {
    case SearchMode::Country:
        return QStringLiteral("No country is called ") + text;
    case SearchMode::Capital:
        return QStringLiteral("No capital is called ") + text;
    case SearchMode::InternetCode:
        return QStringLiteral("No country has the internet code ") + text;
    }
    return {};
}

} // namespace

std::optional<int> MainWindow::RowToOpen() {
    const int selected = m_list->GetCurSel();
    // The selected entry counts, never the typed text; the entry knows its row, so two
    // equal entries ("Kingston") open each its own.
    if (selected >= 0) {
        const int row = m_list->GetItemData(selected);
        return row >= 0 ? std::optional<int>(row) : m_edition.FindRow(m_list->GetText(selected));
    }
    if (m_named.size() == 1)
        return m_named.front().Row;
    const QString typed = m_searchEdit->text().trimmed();
    if (m_named.empty())
        ShowMessage(typed.isEmpty() ? QStringLiteral("Type a name first")
                                    : NothingNamed(CurrentSearchMode(), typed));
    else
        ShowMessage(NamedRowsMessage() + QStringLiteral(": choose one in the list"));
    return std::nullopt;
}

void MainWindow::OpenSelectedCountry() {
    const std::string selected = SelectedEntry();
    SelectEntryAgain(selected);
    const std::optional<int> row = RowToOpen();
    if (!row) {
        // Nothing opens: the text stays, selected for retyping.
        m_searchEdit->setFocus();
        m_searchEdit->selectAll();
        return;
    }
    CountryWindow window(m_edition.Record(*row), m_edition.Clock(*row));
    window.SetYearsEntity(m_edition.Entity(*row));
    // The years window compares with a country that this window's finding names.
    window.SetYearsFinding(m_edition.Year(), [this](const QString& text) {
        std::vector<CountryWindow::NamedEntity> found;
        for (SearchMode mode :
             {SearchMode::Country, SearchMode::Capital, SearchMode::InternetCode}) {
            for (const names::NamedRow& named : m_nameFinder.RowsNamed(mode, text)) {
                const std::string code(m_edition.Entity(named.Row));
                if (!code.empty() &&
                    std::none_of(found.begin(), found.end(),
                                 [&](const auto& entity) { return entity.Code == code; }))
                    found.push_back(
                        {code, ui::ToQString(m_edition.Name(named.Row)).trimmed(), named.Name});
            }
            if (!found.empty())
                break;
        }
        return found;
    });
    m_searchEdit->setFocus();
    SelectEditText(0, 40);
    if (!selected.empty())
        SetSearchText(selected);
    SelectEntryAgain(selected);
    window.exec();
}
