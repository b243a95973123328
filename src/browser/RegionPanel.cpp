// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "browser/RegionBoxes.h"
#include "platform/TextCompare.h"
#include "res/ControlIds.h"
#include "ui/SortedListBox.h"

#include <QCheckBox>

#include <algorithm>

using namespace res::browser;

namespace {

// How much wider the window grows to bring the whole panel into sight.
constexpr int PanelStep = 212;
// Where the panel's column begins, in dialog units: the search lies left of it.
constexpr int PanelColumn = 200;

} // namespace

void MainWindow::OnSortButton() {
    const QRect window = GetWindowRect();
    PanelOpen = PanelOpen ? 0 : 1;
    const int width = window.width() + (PanelOpen ? PanelStep : -PanelStep);
    MoveWindow(QRect(window.left(), window.top(), width, window.height()));
    ShowPanel(PanelOpen != 0);
    if (!PanelOpen)
        OnAllCheck();
}

void MainWindow::ShowPanel(bool shown) {
    // Where the window manager draws no frame, the narrow window is as wide inside as
    // outside and would show the panel's left edge.
    const auto& controls = Template().Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].X >= PanelColumn && !(controls[i].Styles & ui::style::Hidden))
            Controls()[i]->setVisible(shown);
    }
}

void MainWindow::OnSortCheck() {
    const bool wasSorting = SortChecked != 0; // before the click toggled the box
    UpdateData(true);
    SetSortMode(true);
    UpdateData(false);
    SelectListText();
    if (wasSorting) {
        // Every box shows checked again: the regions unchecked before must return too.
        switch (CurrentSearchMode()) {
        case SearchMode::Country:
            OnCountryMode();
            break;
        case SearchMode::Capital:
            OnCapitalMode();
            break;
        case SearchMode::InternetCode:
            OnInternetCodeMode();
            break;
        }
    }
}

void MainWindow::OnAllCheck() {
    UpdateData(true);
    CheckRadioButton(CountryRadioId, InternetCodeRadioId, CountryRadioId);
    OnCountryMode();
    SetSortMode(false);
    UpdateData(false);
}

void MainWindow::OnRegionCheck(int box) {
    const std::optional<std::size_t> region = RegionOfCheckBox(box);
    if (!region)
        return;
    const RegionData& checked = m_edition.Regions()[*region];
    UpdateData(true);
    if (IsDlgButtonChecked(box))
        AddRegionEntries(checked);
    else
        RemoveRegionEntries(checked);
    UpdateData(false);
    SelectListText(); // the first entry that begins with the text selected before
}

void MainWindow::AddRegionEntries(const RegionData& region) {
    for (std::string_view text : OwnRegionTexts(region, CurrentSearchMode(), &Edition::RegionTexts))
        CountryList->AddString(text);
}

void MainWindow::RemoveRegionEntries(const RegionData& region) {
    const std::vector<std::string_view> removals =
        OwnRegionTexts(region, CurrentSearchMode(), &Edition::RegionRemovals);
    for (auto text = removals.begin(); text != removals.end(); ++text) {
        // One entry per distinct text; an entry that merely begins with it stays.
        const auto sameText = [text](std::string_view other) {
            return platform::EqualsIgnoringCase(other, *text);
        };
        if (std::any_of(removals.begin(), text, sameText))
            continue;
        const int index = CountryList->FindStringExact(-1, *text);
        if (index >= 0)
            CountryList->DeleteString(index);
    }
}

std::vector<std::string_view>
MainWindow::OwnRegionTexts(const RegionData& region, SearchMode mode,
                           std::vector<std::string_view> (Edition::*textsOfRow)(int, SearchMode)
                               const) const {
    // A row of two regions is listed once while either of them is checked, so a region
    // leaves that row's texts alone while its other region is checked.
    const std::span<const RegionData> regions = m_edition.Regions();
    const auto listedByAnother = [this, &region, regions](int row) {
        for (std::size_t other = 0; other < regions.size(); ++other) {
            if (&regions[other] != &region && regions[other].Contains(row) &&
                IsDlgButtonChecked(RegionCheckBoxes[other]))
                return true;
        }
        return false;
    };
    std::vector<std::string_view> texts;
    for (int row : region.Members) {
        if (listedByAnother(row))
            continue;
        for (std::string_view text : (m_edition.*textsOfRow)(row, mode))
            texts.push_back(text);
    }
    return texts;
}

SearchMode MainWindow::CurrentSearchMode() const {
    if (IsDlgButtonChecked(CapitalRadioId))
        return SearchMode::Capital;
    if (IsDlgButtonChecked(InternetCodeRadioId))
        return SearchMode::InternetCode;
    return SearchMode::Country;
}

void MainWindow::SetSortMode(bool on) {
    SortChecked = on ? 1 : 0;
    AllChecked = on ? 0 : 1;
    for (QCheckBox* box : RegionBoxes)
        box->setEnabled(on);
    MapBox->setEnabled(on);
    RegionChecks.fill(SortChecked);
    MapChecked = SortChecked;
}
