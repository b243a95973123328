// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Editions.h"
#include "ui/Accelerator.h"
#include "ui/Dialog.h"

#include <QIcon>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QPushButton;

namespace ui {
class EditBox;
class SortedListBox;
} // namespace ui

// The main window: finds a country by name, capital or internet code in a sorted list
// that follows the typing, narrows the list to regions, and opens the chosen country.
class MainWindow : public ui::Dialog {
    Q_OBJECT
public:
    // installDir: the folder of the version history that the About box opens; edition:
    // the country table that the window lists and opens.
    explicit MainWindow(std::string installDir = {}, const Edition& edition = DefaultEdition(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    static constexpr int FocusTimer = 1;
    // The system menu's About entry.
    static constexpr unsigned AboutCommand = 0x0010;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void BindMessageMap() override;
    void OnTimer(int id) override;
    void OnSysCommand(unsigned id, std::intptr_t param) override;

private:
    // Search modes and the list.
    void OnCountryMode();
    void OnCapitalMode();
    void OnInternetCodeMode();
    void OnSearchChange();
    void OnListSelChange();
    void OnListDblClk();
    void SwitchSearchMode(SearchMode mode, const char* prompt);
    SearchMode CurrentSearchMode() const;
    // Selects the first entry from the top that begins with ListText; the selection
    // stays when none does.
    void SelectListText();

    // Keyboard and focus.
    void OnUp();
    void OnDown();
    void SelectEditText(int first, int last);

    // Opening the selected entry (Enter, double-click).
    void OpenSelectedCountry();

    // Region panel.
    void OnSortButton();
    // Shows or hides the controls of the panel's column, the never shown ones aside.
    void ShowPanel(bool shown);
    void OnSortCheck();
    void OnAllCheck();
    void OnRegionCheck(int box);
    void OnHiddenRegionCheck() {} // 1060 and 1068 are never shown, so never clicked
    void AddRegionEntries(const RegionData& region);
    void RemoveRegionEntries(const RegionData& region);
    // Sets the members of Sort mode (every region checked) or All mode (none), and
    // enables the region boxes in Sort mode only.
    void SetSortMode(bool on);
    // The texts of the region's rows that no other checked region lists, as textsOfRow
    // gives them.
    std::vector<std::string_view>
    OwnRegionTexts(const RegionData& region, SearchMode mode,
                   std::vector<std::string_view> (Edition::*textsOfRow)(int, SearchMode)
                       const) const;

    // The About box, from button 1026 and from the system menu's AboutCommand.
    void OnAboutButton();

    const std::string m_installDir;
    const Edition& m_edition;
    // The row opened last, which a text that names no row opens again.
    std::optional<int> m_openedRow;

    // Members exchanged with the controls, in declaration order.
    QIcon AppIcon;
    ui::EditBox* SearchEdit = nullptr;
    std::string EditText;
    std::string ListText;
    ui::SortedListBox* CountryList = nullptr;
    QPushButton* CancelButton = nullptr;
    std::string PromptText;
    std::array<int, 11> RegionChecks{};
    std::array<QCheckBox*, 11> RegionBoxes{};
    int SortChecked = 0;
    int AllChecked = 0;
    int MapChecked = 0;
    QCheckBox* MapBox = nullptr;
    int PanelOpen = 0;
    std::span<const ui::Accelerator> Accelerators;
};
