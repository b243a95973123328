// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/RegionPanel.h"
#include "data/Editions.h"
#include "names/NameFinder.h"
#include "ui/FormDialog.h"

#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class MainWindow;
}

// The main window: finds a country by name, capital or internet code in a sorted list
// that follows the typing, narrows the list to regions, and opens the chosen country.
class MainWindow : public ui::FormDialog {
    Q_OBJECT
public:
    // installDir: the folder of the version history that the About box opens; edition:
    // the facts that the window lists and opens; languages: whose names of the countries
    // it finds besides the editions' own.
    explicit MainWindow(std::string installDir = {}, const Edition& edition = DefaultEdition(),
                        names::LanguageChoice languages = names::LanguageChoice::OfUser(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Whether the focus is still to come back to the search box, with its text selected,
    // after a start or an arrow key.
    bool IsFocusTimerRunning() const { return m_focusTimer.isActive(); }

protected:
    // Enter: opens the selected entry, or the country that the typed text names.
    void OnOK() override;
    // Up and Down move the list's selection wherever the focus is in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Search modes and the list.
    // Shows the mode's prompt and its full list, every region box checked again in Sort
    // mode, and selects the first entry.
    void SwitchSearchMode(SearchMode mode);
    void OnSearchChange();
    void OnListSelChange();
    void OnListDblClk();
    // The selected entry's text; empty when none is selected.
    std::string SelectedEntry() const;
    // Puts text in the search box; the same text again leaves the box and its selection
    // as they are.
    void SetSearchText(const std::string& text);
    // Selects the first entry from the top that begins with text, unless the entry
    // selected is of that text: of two equal entries ("Kingston"), each keeps its own.
    void SelectEntryAgain(const std::string& text);
    // Finds the rows that the search box's text names by another name, where no entry
    // begins with it, else the rows of the names nearest to it, and selects the one or
    // says which they are.
    void FindByOtherNames(const QString& typed);
    // "Deutschland: Germany" for one row that the text names by another name, "Congo:
    // Congo, Democratic Republic of the or Congo, Republic of the" for several;
    // "Columbia: did you mean Colombia?" for the rows of the names nearest to a
    // misspelt text.
    QString FoundRowsMessage() const;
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
    // double-click.
    void OpenSelectedCountry();
    // The row to open: the selected entry's, else the one row the search box's text
    // names by another name; none, said under the search box, where it names none or
    // several.
    std::optional<int> RowToOpen();

    // The region panel's handlers.
    void OnSortButton();
    void OnSortCheck();
    void OnAllCheck();
    void OnRegionCheck(std::size_t region, bool checked);

    void OnAboutButton();

    const std::unique_ptr<Ui::MainWindow> m_ui;
    const std::string m_installDir;
    const Edition& m_edition;
    const names::NameFinder m_nameFinder;
    SearchMode m_mode = SearchMode::Country;
    // The rows that the search box's text finds by other names or near misses, where it
    // begins no entry.
    names::FoundRows m_found;
    QTimer m_focusTimer;
    bool m_panelOpen = false;
    bool m_iconSet = false;
    RegionPanel m_regionPanel;
};
