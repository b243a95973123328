// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/RegionPanel.h"

#include "ui/QtText.h"
#include "ui/SortedListBox.h"

#include <QCheckBox>

RegionPanel::RegionPanel(const Controls& controls, ui::SortedListBox& list, const Edition& edition)
    : m_edition(edition)
    , m_list(list)
    , m_column(controls.Column)
    , m_allBox(controls.All)
    , m_sortBox(controls.Sort) {
    const std::span<const RegionData> regions = m_edition.Regions();
    Q_ASSERT(regions.size() <= controls.RegionPlaces.size());
    for (std::size_t i = 0; i < controls.RegionPlaces.size(); ++i) {
        QCheckBox* place = controls.RegionPlaces[i];
        if (i >= regions.size()) {
            place->hide();
            continue;
        }
        place->setText(ui::ToQString(regions[i].Caption));
        m_regionBoxes.push_back(place);
        m_column.push_back(place);
    }
    m_checked.assign(m_regionBoxes.size(), false);
}

void RegionPanel::Show(bool shown) {
    // Where the window manager draws no frame, the narrow window is as wide inside as
    // outside and would show the panel's left edge.
    for (QWidget* control : m_column)
        control->setVisible(shown);
}

void RegionPanel::SetSortMode(bool on) {
    m_sortMode = on;
    for (QCheckBox* box : m_regionBoxes)
        box->setEnabled(on);
    ShowChecks(on);
    m_sortBox->setChecked(on);
    m_allBox->setChecked(!on);
}

void RegionPanel::CheckEveryRegion() {
    ShowChecks(true);
}

void RegionPanel::ShowChecks(bool checked) {
    m_checked.assign(m_regionBoxes.size(), checked);
    for (QCheckBox* box : m_regionBoxes)
        box->setChecked(checked);
}

void RegionPanel::SetRegionChecked(std::size_t region, bool checked, SearchMode mode) {
    m_checked.at(region) = checked;
    m_regionBoxes[region]->setChecked(checked);
    for (const RowText& entry : OwnEntries(region, mode)) {
        if (checked) {
            m_list.AddString(entry.Text, entry.Row);
        } else if (const int index = m_list.FindEntry(entry.Text, entry.Row); index >= 0) {
            m_list.DeleteString(index);
        }
    }
}

std::vector<RowText> RegionPanel::OwnEntries(std::size_t region, SearchMode mode) const {
    // A row of two regions is listed once while either of them is checked, so a region
    // leaves that row's texts alone while its other region is checked.
    const std::span<const RegionData> regions = m_edition.Regions();
    const auto listedByAnother = [this, region, regions](int row) {
        for (std::size_t other = 0; other < m_checked.size(); ++other) {
            if (other != region && m_checked[other] && regions[other].Contains(row))
                return true;
        }
        return false;
    };
    std::vector<RowText> entries;
    for (int row : regions[region].Members) {
        if (!listedByAnother(row)) {
            const std::span<const RowText> own = m_edition.ListTextsOfRow(row, mode);
            entries.insert(entries.end(), own.begin(), own.end());
        }
    }
    return entries;
}
