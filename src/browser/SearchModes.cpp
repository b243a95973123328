// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "res/ControlIds.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"

using namespace res::browser;

void MainWindow::OnCountryMode() {
    SwitchSearchMode(SearchMode::Country, "Select Country:");
}

void MainWindow::OnCapitalMode() {
    SwitchSearchMode(SearchMode::Capital, "Select Capital:");
}

void MainWindow::OnInternetCodeMode() {
    SwitchSearchMode(SearchMode::InternetCode, "Select Internet Country Code:");
}

void MainWindow::SwitchSearchMode(SearchMode mode, const char* prompt) {
    PromptText = prompt;
    UpdateData(false);
    if (IsDlgButtonChecked(SortCheckId)) {
        // The full list is about to return: every region shows checked again.
        UpdateData(true);
        RegionChecks.fill(1);
        MapChecked = 1;
        UpdateData(false);
    }
    CountryList->ResetContent();
    CountryList->AddStrings(m_edition.ListTexts(mode));
    if (m_edition.DropsFirstEntry(mode))
        CountryList->DeleteString(0);
    CountryList->SetCurSel(0);
    OnListSelChange();
}

void MainWindow::OnSearchChange() {
    UpdateData(true);
    // Searching after the first entry finds "Albania" for "A", not "Afghanistan".
    CountryList->SetCurSel(CountryList->FindString(0, EditText));
}

void MainWindow::OnListSelChange() {
    UpdateData(true);
    EditText = ListText;
    UpdateData(false);
    SelectListText();
    SearchEdit->setFocus();
    SelectEditText(0, 50);
}

void MainWindow::SelectListText() {
    CountryList->SelectString(-1, ListText);
}

void MainWindow::OnListDblClk() {
    OpenSelectedCountry();
    SelectEditText(0, 40);
}
