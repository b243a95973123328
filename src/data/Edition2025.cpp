// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Edition2025.h"

#include "data/CountryTable.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view Placeholder = "NA";

constexpr std::size_t ModeIndex(SearchMode mode) {
    return static_cast<std::size_t>(mode);
}

} // namespace

Edition2025::Edition2025(const EditionTableData& data)
    : m_data(data)
    , m_rows(data.Rows.size())
    , m_listTexts(data.Rows.size()) {
    MakeListTexts();
    MakeRegions();
}

void Edition2025::Fill() {
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        AssignRowData(m_rows[row], m_data.Rows[row]);
}

const CountryRecord& Edition2025::Row(int row) const {
    return m_rows.at(static_cast<std::size_t>(row));
}

std::string_view Edition2025::TimeZone(int row) const {
    return m_data.TimeZones[static_cast<std::size_t>(row)];
}

void Edition2025::MakeListTexts() {
    std::vector<CountryRecord> records(m_data.Rows.size());
    for (std::size_t row = 0; row < records.size(); ++row) {
        AssignRowData(records[row], m_data.Rows[row]);
        auto& texts = m_listTexts[row];
        texts[ModeIndex(SearchMode::Country)].push_back(records[row].Name);
        if (records[row].InternetCode != Placeholder)
            texts[ModeIndex(SearchMode::InternetCode)].push_back(records[row].InternetCode);
    }
    for (const RowText& alias : m_data.Aliases)
        m_listTexts.at(static_cast<std::size_t>(alias.Row))[ModeIndex(SearchMode::Country)]
            .emplace_back(alias.Text);
    for (const RowText& capital : m_data.CapitalTexts)
        m_listTexts.at(static_cast<std::size_t>(capital.Row))[ModeIndex(SearchMode::Capital)]
            .emplace_back(capital.Text);

    // A text that several rows list ("Kingston", ".ps") names its row in each entry,
    // so that every entry opens the row it was made from.
    for (std::size_t mode = 0; mode < 3; ++mode) {
        std::map<std::string, int> rowsListing;
        for (const auto& texts : m_listTexts) {
            for (const std::string& text : texts[mode])
                ++rowsListing[text];
        }
        for (std::size_t row = 0; row < records.size(); ++row) {
            for (std::string& text : m_listTexts[row][mode]) {
                if (rowsListing[text] > 1)
                    text += " (" + records[row].Name + ")";
            }
        }
    }
}

void Edition2025::MakeRegions() {
    for (std::size_t region = 0; region < m_regions.size(); ++region) {
        // The panel's boxes and their captions are those of the 2004 regions.
        const std::string_view caption = ::Regions[region].Caption;
        for (const RowText& member : m_data.Regions) {
            if (member.Text == caption)
                m_members[region].push_back(member.Row);
        }
        // Every entry of a member is one of its region texts: no extra removals.
        m_regions[region] = Region{caption, m_members[region], {}};
    }
}

const std::vector<std::string>& Edition2025::ListTexts(int row, SearchMode mode) const {
    return m_listTexts.at(static_cast<std::size_t>(row))[ModeIndex(mode)];
}

std::vector<std::string> Edition2025::FullListTexts(SearchMode mode) const {
    std::vector<std::string> texts;
    for (int row = 0; row < RowCount(); ++row) {
        const std::vector<std::string>& own = ListTexts(row, mode);
        texts.insert(texts.end(), own.begin(), own.end());
    }
    return texts;
}

std::vector<std::string_view> Edition2025::RegionTextsOfRow(int row, SearchMode mode) const {
    const std::vector<std::string>& own = ListTexts(row, mode);
    return {own.begin(), own.end()};
}

std::optional<int> Edition2025::FindCountryIndex(std::string_view text) const {
    if (text.empty())
        return std::nullopt;
    const auto isKey = [text](std::string_view key) { return key != Placeholder && key == text; };
    std::optional<int> found;
    for (int row = 0; row < RowCount(); ++row) {
        const CountryRecord& record = m_rows[static_cast<std::size_t>(row)];
        bool listed = false;
        for (const auto& texts : m_listTexts[static_cast<std::size_t>(row)])
            listed = listed || std::any_of(texts.begin(), texts.end(), isKey);
        if (listed || isKey(record.Name) || isKey(record.Capital) || isKey(record.InternetCode))
            found = row;
    }
    return found;
}

void Edition2025::Select(int row) {
    m_selected = Row(row);
    m_selectedZone = TimeZone(row);
}
