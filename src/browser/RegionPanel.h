// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"

#include <cstddef>
#include <span>
#include <vector>

class QCheckBox;
class QWidget;

namespace ui {
class SortedListBox;
}

// The region panel at the right of the main window: "All" lists every entry, "Sort..."
// turns the region boxes on, and each region's box takes that region's entries out of
// the list and brings them back. It keeps which regions are checked; the main window
// runs its boxes' handlers.
class RegionPanel {
public:
    // What the main window's form gives the panel: the controls that show with it (its
    // frames, labels, "All" and "Sort..."), and the places of the region boxes, in
    // order, of which each region of the edition takes one.
    struct Controls {
        std::vector<QWidget*> Column;
        QCheckBox* All;
        QCheckBox* Sort;
        std::vector<QCheckBox*> RegionPlaces;
    };

    // The panel of edition's regions over the list of its entries. Each region's box
    // shows the region's caption; places that no region takes stay hidden.
    RegionPanel(const Controls& controls, ui::SortedListBox& list, const Edition& edition);

    // The box of region number region of the edition.
    QCheckBox& RegionBox(std::size_t region) const { return *m_regionBoxes.at(region); }
    std::size_t RegionCount() const { return m_regionBoxes.size(); }

    // Shows or hides the panel's controls.
    void Show(bool shown);

    // Sort mode: "Sort..." checked and every region box checked and enabled. All mode:
    // "All" checked and the region boxes unchecked and disabled.
    void SetSortMode(bool on);
    bool IsSortMode() const { return m_sortMode; }
    // Shows every region box checked, as a full list has them.
    void CheckEveryRegion();

    // Brings the region's entries of the mode's list back into the list when checked,
    // or takes them out when not: every entry it took away, aliases included, each entry
    // with its own row.
    void SetRegionChecked(std::size_t region, bool checked, SearchMode mode);

private:
    void ShowChecks(bool checked);
    // The entries of the region's rows that no other checked region lists.
    std::vector<RowText> OwnEntries(std::size_t region, SearchMode mode) const;

    const Edition& m_edition;
    ui::SortedListBox& m_list;
    std::vector<QWidget*> m_column; // the controls that show with the panel
    QCheckBox* m_allBox;
    QCheckBox* m_sortBox;
    std::vector<QCheckBox*> m_regionBoxes; // by region
    std::vector<bool> m_checked;           // by region
    bool m_sortMode = false;
};
