// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's search modes and its list: the list of each mode under its prompt, and
// the search box that the list's selection fills and that selects in the list.
#include "browser/MainWindow.h"

#include "ui/EditBox.h"
#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <QLabel>
#include <QRadioButton>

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
    m_list->AddStrings(m_edition.ListTexts(mode));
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

void MainWindow::OnSearchChange() {
    // Searching after the first entry finds "Albania" for "A", not "Afghanistan".
    m_list->SetCurSel(m_list->FindString(0, m_searchEdit->text().toStdString()));
}

void MainWindow::OnListSelChange() {
    const std::string selected = SelectedEntry();
    SetSearchText(selected);
    m_list->SelectString(-1, selected);
    m_searchEdit->setFocus();
    SelectEditText(0, 50);
}

void MainWindow::OnListDblClk() {
    OpenSelectedCountry();
    SelectEditText(0, 40);
}
