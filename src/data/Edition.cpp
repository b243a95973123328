// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Edition.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Placeholder = "NA";

// The texts of row in a table of texts by ascending row.
struct ByRow {
    bool operator()(const RowText& text, int row) const { return text.Row < row; }
    bool operator()(int row, const RowText& text) const { return row < text.Row; }
};

std::span<const RowText> TextsOfRow(std::span<const RowText> texts, int row) {
    const auto [first, last] = std::equal_range(texts.begin(), texts.end(), row, ByRow());
    return {first, last};
}

// Where a field stands among the texts or the numbers of CountryRowData.
template <class T, std::size_t N>
constexpr std::size_t FieldIndex(const std::array<CountryField<T>, N>& fields,
                                 T CountryRecord::*member) {
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].Member == member)
            return i;
    }
    return N;
}

constexpr std::size_t TextIndex(std::string CountryRecord::*member) {
    return FieldIndex(CountryTextFields, member);
}

constexpr std::int32_t NumberOf(const CountryRowData& facts, std::int32_t CountryRecord::*member) {
    return facts.Numbers[FieldIndex(CountryNumberFields, member)];
}

// The stored fields that stand for their row, besides its list texts.
constexpr std::array<std::size_t, 3> KeyFields = {TextIndex(&CountryRecord::Name),
                                                  TextIndex(&CountryRecord::Capital),
                                                  TextIndex(&CountryRecord::InternetCode)};

} // namespace

bool RegionData::Contains(int row) const {
    return std::find(Members.begin(), Members.end(), row) != Members.end();
}

const EditionRowData& Edition::RowData(int row) const {
    return m_data->Rows[static_cast<std::size_t>(row)];
}

CountryRecord Edition::Record(int row) const {
    const CountryRowData& facts = RowData(row).Facts;
    CountryRecord record;
    for (std::size_t i = 0; i < CountryTextFields.size(); ++i)
        record.*CountryTextFields[i].Member = facts.Texts[i];
    for (std::size_t i = 0; i < CountryNumberFields.size(); ++i)
        record.*CountryNumberFields[i].Member = facts.Numbers[i];
    return record;
}

std::string_view Edition::Name(int row) const {
    return RowData(row).Facts.Texts[KeyFields[0]];
}

std::string_view Edition::Entity(int row) const {
    return RowData(row).Entity;
}

ClockRule Edition::Clock(int row) const {
    const EditionRowData& data = RowData(row);
    return {data.TimeZone, data.FallbackZone, NumberOf(data.Facts, &CountryRecord::UtcHours),
            NumberOf(data.Facts, &CountryRecord::DstFlag),
            NumberOf(data.Facts, &CountryRecord::ExtraMinutes)};
}

std::vector<std::string_view> Edition::ListTexts(SearchMode mode) const {
    std::vector<std::string_view> texts;
    for (const RowText& entry : ListEntries(mode))
        texts.push_back(entry.Text);
    return texts;
}

std::span<const RowText> Edition::ListTextsOfRow(int row, SearchMode mode) const {
    return TextsOfRow(m_data->ListTexts[ModeIndex(mode)], row);
}

std::span<const NameKey> Edition::NamesStartingWith(SearchMode mode,
                                                    std::string_view keyPrefix) const {
    const std::span<const NameKey> names = m_data->Names[ModeIndex(mode)];
    const auto first = std::lower_bound(
        names.begin(), names.end(), keyPrefix,
        [](const NameKey& name, std::string_view prefix) { return name.Key < prefix; });
    const auto last = std::partition_point(first, names.end(), [keyPrefix](const NameKey& name) {
        return name.Key.starts_with(keyPrefix);
    });
    return {first, last};
}

std::span<const RowText> Edition::RowsOfTerritory(std::string_view code) const {
    const auto [first, last] =
        std::equal_range(m_data->Territories.begin(), m_data->Territories.end(), RowText{0, code},
                         [](const RowText& a, const RowText& b) { return a.Text < b.Text; });
    return {first, last};
}

std::optional<int> Edition::FindRow(std::string_view text) const {
    if (text.empty())
        return std::nullopt;
    std::optional<int> found;
    const auto note = [&found](int row) { found = std::max(found.value_or(row), row); };
    for (int row = 0; row < RowCount(); ++row) {
        for (std::size_t field : KeyFields) {
            const std::string_view key = RowData(row).Facts.Texts[field];
            if (key != Placeholder && key == text)
                note(row);
        }
    }
    for (std::span<const RowText> texts : m_data->ListTexts) {
        for (const RowText& key : texts) {
            if (key.Text == text)
                note(key.Row);
        }
    }
    return found;
}
