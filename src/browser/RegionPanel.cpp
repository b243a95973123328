// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RegionPanel.h"

#include "ui/Dialog.h"
#include "ui/SortedListBox.h"

#include <QCheckBox>

#include <algorithm>

using namespace res::browser;

namespace {

// Where the panel's column begins, in dialog units: the search lies left of it.
constexpr int PanelColumn = 200;

} // namespace

RegionPanel::RegionPanel(const ui::Dialog& window, ui::SortedListBox& list, const Edition& edition)
    : m_edition(edition)
    , m_list(list)
    , m_allBox(window.Control<QCheckBox>(AllCheckId))
    , m_sortBox(window.Control<QCheckBox>(SortCheckId)) {
    const auto& controls = window.Template().Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].X >= PanelColumn && !(controls[i].Styles & ui::style::Hidden))
            m_column.push_back(window.Controls()[i]);
    }
    for (std::size_t i = 0; i < RegionBoxIds.size(); ++i)
        m_regionBoxes[i] = window.Control<QCheckBox>(RegionBoxIds[i]);
    for (std::size_t i = 0; i < NeverShownBoxIds.size(); ++i)
        m_neverShownBoxes[i] = window.Control<QCheckBox>(NeverShownBoxIds[i]);
    // Without a mouse: Tab goes from the "Sort..." button that opens the panel to "All",
    // "Sort..." and the region boxes, in the order they lie in; disabled boxes it passes.
    m_allBox->setFocusPolicy(Qt::StrongFocus);
    m_sortBox->setFocusPolicy(Qt::StrongFocus);
    std::vector<QWidget*> order = {window.Control<QWidget>(SortButtonId), m_allBox, m_sortBox};
    order.insert(order.end(), m_regionBoxes.begin(), m_regionBoxes.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RegionPanel::Show(bool shown) {
    // Where the window manager draws no frame, the narrow window is as wide inside as
    // outside and would show the panel's left edge.
    for (QWidget* control : m_column)
        control->setVisible(shown);
}

void RegionPanel::SetSortMode(bool on) {
    m_sortMode = on;
    for (QCheckBox* box : m_regionBoxes) {
        box->setEnabled(on);
        box->setChecked(on);
    }
    for (QCheckBox* box : m_neverShownBoxes) {
        box->setEnabled(on);
        box->setChecked(on);
    }
    m_sortBox->setChecked(on);
    m_allBox->setChecked(!on);
}

bool RegionPanel::IsSortChecked() const {
    return m_sortBox->isChecked();
}

void RegionPanel::CheckEveryRegion() {
    for (QCheckBox* box : m_regionBoxes)
        box->setChecked(true);
    for (QCheckBox* box : m_neverShownBoxes)
        box->setChecked(true);
}

void RegionPanel::UpdateList(std::size_t region, SearchMode mode) {
    const RegionData& changed = m_edition.Regions()[region];
    const bool checked = m_regionBoxes[region]->isChecked();
    for (const RowText& entry : OwnEntries(changed, mode)) {
        if (checked) {
            m_list.AddString(entry.Text, entry.Row);
        } else if (const int index = m_list.FindEntry(entry.Text, entry.Row); index >= 0) {
            m_list.DeleteString(index);
        }
    }
}

std::vector<RowText> RegionPanel::OwnEntries(const RegionData& region, SearchMode mode) const {
    // A row of two regions is listed once while either of them is checked, so a region
    // leaves that row's texts alone while its other region is checked.
    const std::span<const RegionData> regions = m_edition.Regions();
    const auto listedByAnother = [this, &region, regions](int row) {
        for (std::size_t other = 0; other < regions.size(); ++other) {
            if (&regions[other] != &region && regions[other].Contains(row) &&
                m_regionBoxes[other]->isChecked())
                return true;
        }
        return false;
    };
    std::vector<RowText> entries;
    for (int row : region.Members) {
        if (!listedByAnother(row)) {
            const std::span<const RowText> own = m_edition.ListTextsOfRow(row, mode);
            entries.insert(entries.end(), own.begin(), own.end());
        }
    }
    return entries;
}
