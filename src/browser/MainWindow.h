// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/RegionPanel.h"
#include "data/Editions.h"
#include "names/NameFinder.h"
#include "ui/Dialog.h"

#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QRadioButton;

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
    // the facts that the window lists and opens.
    explicit MainWindow(std::string installDir = {}, const Edition& edition = DefaultEdition(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The system menu's About entry.
    static constexpr unsigned AboutCommand = 0x0010;

    // Whether the focus is still to come back to the search box, with its text selected,
    // after a start or an arrow key.
    bool IsFocusTimerRunning() const { return m_focusTimer.isActive(); }

protected:
    void SetUp() override;
    void OnSystemMenuCommand(unsigned id) override;

private:
    // Search modes and the list (SearchModes.cpp).
    void OnCountryMode() { SwitchSearchMode(SearchMode::Country); }
    void OnCapitalMode() { SwitchSearchMode(SearchMode::Capital); }
    void OnInternetCodeMode() { SwitchSearchMode(SearchMode::InternetCode); }
    void OnSearchChange();
    void OnListSelChange();
    void OnListDblClk();
    // Shows the mode's prompt and its full list, every region box checked again in Sort
    // mode, and selects the first entry.
    void SwitchSearchMode(SearchMode mode);
    SearchMode CurrentSearchMode() const;
    // The selected entry's text; empty when none is selected.
    std::string SelectedEntry() const;
    // Puts text in the search box; the same text again leaves the box as it is.
    void SetSearchText(const std::string& text);
    // Selects the first entry from the top that begins with text, unless the entry
    // selected is of that text: of two equal entries ("Kingston"), each keeps its own.
    void SelectEntryAgain(const std::string& text);
    // Finds the rows that the search box's text names by another name, where no entry
    // begins with it, and selects the one or says which they are.
    void FindByOtherNames(const QString& typed);
    // "Deutschland: Germany" for one row that the text names by another name, "Congo:
    // Congo, Democratic Republic of the or Congo, Republic of the" for several.
    QString NamedRowsMessage() const;
    // The entry of row in the list, where its region leaves it one; -1 for none.
    int EntryOfRow(int row) const;
    // Says text under the search box, and to screen readers; empty clears it.
    void ShowMessage(const QString& text);

    // Keyboard and focus.
    void OnUp();
    void OnDown();
    void OnFocusTimer();
    void SelectEditText(int first, int last);

    // Opening the selected entry, or the row that the typed text names: Enter,
    // double-click (OpenCountry.cpp).
    void OpenSelectedCountry();
    // The row to open: the selected entry's, else the one row the search box's text
    // names by another name; none, said under the search box, where it names none or
    // several.
    std::optional<int> RowToOpen();

    // The region panel's handlers.
    void OnSortButton();
    void OnSortCheck();
    void OnAllCheck();
    void OnRegionCheck(int box);

    // The About box, from button 1026 and from the system menu's AboutCommand.
    void OnAboutButton();

    const std::string m_installDir;
    const Edition& m_edition;
    const names::NameFinder m_nameFinder;
    // The rows that the search box's text names by other names, where it begins no entry.
    std::vector<names::NamedRow> m_named;
    QTimer m_focusTimer;
    bool m_panelOpen = false;

    ui::EditBox* m_searchEdit = nullptr;
    ui::SortedListBox* m_list = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_message = nullptr;
    QRadioButton* m_countryRadio = nullptr;
    QRadioButton* m_capitalRadio = nullptr;
    QRadioButton* m_internetCodeRadio = nullptr;
    std::unique_ptr<RegionPanel> m_regionPanel;
};
