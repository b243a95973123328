// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Edition.h"
#include "res/ControlIds.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QWidget;

namespace ui {
class Dialog;
class SortedListBox;
} // namespace ui

// The region panel at the right of the main window: "All" lists every entry, "Sort..."
// turns the region boxes on, and each region's box takes that region's entries out of
// the list and brings them back. The main window owns it and runs its boxes' handlers.
class RegionPanel {
public:
    // The check box of each region of the edition, by the region's index in Regions().
    static constexpr std::array<int, 10> RegionBoxIds = {
        res::browser::CentralAmericaCheckId, res::browser::NorthAmericaCheckId,
        res::browser::SouthAmericaCheckId,   res::browser::AfricaCheckId,
        res::browser::AsiaCheckId,           res::browser::EuropeCheckId,
        res::browser::OceaniaCheckId,        res::browser::AntarcticCheckId,
        res::browser::ArcticCheckId,         res::browser::MapCheckId,
    };
    // Two boxes that stand for no region and never show, checked and enabled with the
    // region boxes all the same.
    static constexpr std::array<int, 2> NeverShownBoxIds = {res::browser::AmericaCheckId,
                                                            res::browser::OtherCheckId};

    // The index in Regions() of the region whose box is boxId, or none.
    static constexpr std::optional<std::size_t> RegionOfBox(int boxId) {
        for (std::size_t i = 0; i < RegionBoxIds.size(); ++i) {
            if (RegionBoxIds[i] == boxId)
                return i;
        }
        return std::nullopt;
    }

    // The panel of window, whose controls exist, over its list of edition's entries.
    RegionPanel(const ui::Dialog& window, ui::SortedListBox& list, const Edition& edition);

    // Shows or hides the controls of the panel's column, the never shown ones aside.
    void Show(bool shown);

    // Sort mode: "Sort..." checked and every region box checked and enabled. All mode:
    // "All" checked and the region boxes unchecked and disabled.
    void SetSortMode(bool on);
    bool IsSortMode() const { return m_sortMode; }
    // Whether "Sort..." shows checked.
    bool IsSortChecked() const;
    // Shows every region box checked, as a full list has them.
    void CheckEveryRegion();

    // Brings the region's entries of the mode's list back into the list while its box
    // shows checked, or takes them out while it does not: every entry it took away,
    // aliases included, each entry with its own row.
    void UpdateList(std::size_t region, SearchMode mode);

private:
    // The entries of the region's rows that no other checked region lists.
    std::vector<RowText> OwnEntries(const RegionData& region, SearchMode mode) const;

    const Edition& m_edition;
    ui::SortedListBox& m_list;
    std::vector<QWidget*> m_column; // the controls that show with the panel
    QCheckBox* m_allBox;
    QCheckBox* m_sortBox;
    std::array<QCheckBox*, RegionBoxIds.size()> m_regionBoxes{};
    std::array<QCheckBox*, NeverShownBoxIds.size()> m_neverShownBoxes{};
    bool m_sortMode = false;
};
