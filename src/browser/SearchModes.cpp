// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's search modes and its list: the list of each mode under its prompt, and
// the search box that the list's selection fills and that selects in the list.
#include "browser/MainWindow.h"

#include "ui/EditBox.h"
#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <QLabel>
#include <QRadioButton>
#include <QStringList>

namespace {

// What the prompt above the search box says in each mode.
QString Prompt(SearchMode mode) {
    switch (mode) {
    case SearchMode::Country:
        return QStringLiteral("Select Country:");
    case SearchMode::Capital:
        return QStringLiteral("Select Capital:");
    case SearchMode::InternetCode:
        return QStringLiteral("Select Internet Country Code:");
    }
    return {};
}

} // namespace

void MainWindow::SwitchSearchMode(SearchMode mode) {
    // The search box and the list are named after the prompt above them.
    const QString prompt = Prompt(mode);
    m_prompt->setText(prompt);
    m_searchEdit->setAccessibleName(prompt);
    m_list->setAccessibleName(prompt);
    // The full list is about to return: every region shows checked again.
    if (m_regionPanel->IsSortChecked())
        m_regionPanel->CheckEveryRegion();
    m_list->ResetContent();
    std::vector<ui::ListEntry> entries;
    for (const RowText& entry : m_edition.ListEntries(mode))
        entries.push_back({entry.Text, entry.Row});
    m_list->AddStrings(entries);
    if (m_edition.DropsFirstEntry(mode))
        m_list->DeleteString(0);
    m_list->SetCurSel(0);
    OnListSelChange();
}

SearchMode MainWindow::CurrentSearchMode() const {
    if (m_capitalRadio->isChecked())
        return SearchMode::Capital;
    if (m_internetCodeRadio->isChecked())
        return SearchMode::InternetCode;
    return SearchMode::Country;
}

std::string MainWindow::SelectedEntry() const {
    const int selected = m_list->GetCurSel();
    return selected < 0 ? std::string() : m_list->GetText(selected);
}

void MainWindow::SetSearchText(const std::string& text) {
    ui::SetControlText(*m_searchEdit, ui::ToQString(text));
}

void MainWindow::SelectEntryAgain(const std::string& text) {
    const int selected = m_list->GetCurSel();
    if (selected < 0 || m_list->GetText(selected) != text)
        m_list->SelectString(-1, text);
}

void MainWindow::OnSearchChange() {
    const QString typed = m_searchEdit->text();
    // Searching after the first entry finds "Albania" for "A", not "Afghanistan".
    const int found = m_list->FindString(0, typed.toStdString());
    m_list->SetCurSel(found);
    m_named.clear();
    ShowMessage({});
    if (found < 0)
        FindByOtherNames(typed);
}

int MainWindow::EntryOfRow(int row) const {
    for (const RowText& entry : m_edition.ListTextsOfRow(row, CurrentSearchMode())) {
        if (const int index = m_list->FindEntry(entry.Text, row); index >= 0)
            return index;
    }
    return -1;
}

void MainWindow::FindByOtherNames(const QString& typed) {
    m_named = m_nameFinder.RowsNamed(CurrentSearchMode(), typed);
    if (m_named.size() == 1)
        m_list->SetCurSel(EntryOfRow(m_named.front().Row));
    ShowMessage(NamedRowsMessage());
}

QString MainWindow::NamedRowsMessage() const {
    // Each row as the list shows it, or by its name where its region took it away.
    const auto shownName = [this](int row) {
        const int entry = EntryOfRow(row);
        return entry >= 0 ? ui::ToQString(m_list->GetText(entry))
                          : QString::fromLatin1(m_edition.Name(row));
    };
    if (m_named.empty())
        return {};
    if (m_named.size() == 1) {
        const names::NamedRow& named = m_named.front();
        const QString shown = shownName(named.Row);
        return named.Name == shown ? shown : named.Name + QStringLiteral(": ") + shown;
    }
    QStringList rows;
    for (const names::NamedRow& named : m_named)
        rows << shownName(named.Row);
    const QString last = rows.takeLast();
    return m_searchEdit->text().trimmed() + QStringLiteral(": ") + rows.join(QStringLiteral(", ")) +
           QStringLiteral(" or ") + last;
}

void MainWindow::ShowMessage(const QString& text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty()); // nothing for a screen reader to find
    // The focus stays in the search box: a screen reader says what the box describes.
    m_searchEdit->setAccessibleDescription(text);
}

void MainWindow::OnListSelChange() {
    const std::string selected = SelectedEntry();
    SetSearchText(selected);
    SelectEntryAgain(selected);
    m_named.clear();
    ShowMessage({});
    m_searchEdit->setFocus();
    SelectEditText(0, 50);
}

void MainWindow::OnListDblClk() {
    OpenSelectedCountry();
    SelectEditText(0, 40);
}
