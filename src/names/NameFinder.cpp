// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/NameFinder.h"

#include "names/MatchingKey.h"

#include <algorithm>
#include <map>

namespace names {

namespace {

// The rows that names of the whole key name, else those that begin with it, each once
// with the first such name.
class Matches {
public:
    void Add(std::string_view typedKey, std::string_view nameKey, int row, const QString& name) {
        if (!nameKey.starts_with(typedKey))
            return;
        auto& rows = nameKey.size() == typedKey.size() ? m_whole : m_begun;
        rows.try_emplace(row, name);
    }

    std::vector<NamedRow> Rows() const {
        const auto& rows = m_whole.empty() ? m_begun : m_whole;
        std::vector<NamedRow> found;
        for (const auto& [row, name] : rows)
            found.push_back({row, name});
        return found;
    }

private:
    std::map<int, QString> m_whole;
    std::map<int, QString> m_begun;
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::u32string CodePoints(std::string_view key) {
    return FromUtf8(key).toStdU32String();
}

} // namespace

NameFinder::NameFinder(const Edition& edition, LanguageChoice languages)
    : m_edition(edition)
    , m_languages(std::move(languages)) {}

NameFinder::~NameFinder() = default;

FoundRows NameFinder::Find(SearchMode mode, const QString& text) const {
    std::vector<std::string> keys = MatchingKeys(text);
    if (keys.front().empty())
        return {};
    if (std::vector<NamedRow> rows = RowsNamed(mode, keys); !rows.empty())
        return {FoundRows::How::Named, std::move(rows)};
    if (std::vector<NamedRow> rows = NearestRows(mode, keys); !rows.empty())
        return {FoundRows::How::Near, std::move(rows)};
    return {};
}

std::vector<NamedRow> NameFinder::RowsNamed(SearchMode mode, const QString& text) const {
    const std::vector<std::string> keys = MatchingKeys(text);
    return keys.front().empty() ? std::vector<NamedRow>() : RowsNamed(mode, keys);
}

std::vector<NamedRow> NameFinder::RowsNamed(SearchMode mode,
                                            const std::vector<std::string>& keys) const {
    Matches matches;
    for (const std::string& key : keys) {
        for (const NameKey& name : m_edition.NamesStartingWith(mode, key))
            matches.Add(key, name.Key, name.Row, FromUtf8(name.Text));
        if (mode != SearchMode::Country)
            continue;
        const std::vector<LanguageName>& translated = UserLanguageNames();
        const auto first = std::lower_bound(
            translated.begin(), translated.end(), key,
            [](const LanguageName& name, const std::string& wanted) { return name.Key < wanted; });
        for (auto name = first; name != translated.end() && name->Key.starts_with(key); ++name)
            matches.Add(key, name->Key, name->Row, name->Text);
    }
    return matches.Rows();
}

std::vector<NamedRow> NameFinder::NearestRows(SearchMode mode,
                                              const std::vector<std::string>& keys) const {
    const NearMissIndex& index = IndexOf(mode);
    const int maxSlips = SlipsAllowed(CodePoints(keys.front()));
    if (maxSlips == 0)
        return {};
    std::vector<NearRow> nearest;
    for (const std::string& key : keys) {
        std::vector<NearRow> found = index.Nearest(CodePoints(key), maxSlips);
        if (found.empty() || (!nearest.empty() && found.front().Slips > nearest.front().Slips))
            continue;
        if (!nearest.empty() && found.front().Slips == nearest.front().Slips)
            found.insert(found.end(), nearest.begin(), nearest.end());
        nearest = std::move(found);
    }
    // A row found by both keys counts once, with the name of the first.
    std::stable_sort(nearest.begin(), nearest.end(),
                     [](const NearRow& a, const NearRow& b) { return a.Row < b.Row; });
    std::vector<NamedRow> rows;
    for (const NearRow& row : nearest) {
        if (rows.empty() || rows.back().Row != row.Row)
            rows.push_back({row.Row, row.Name});
    }
    return rows;
}

const std::vector<LanguageName>& NameFinder::UserLanguageNames() const {
    if (!m_languageNames)
        m_languageNames = ReadLanguageNames(m_edition, m_languages);
    return *m_languageNames;
}

const NearMissIndex& NameFinder::IndexOf(SearchMode mode) const {
    std::unique_ptr<NearMissIndex>& index = m_indexes[ModeIndex(mode)];
    if (index)
        return *index;
    std::vector<IndexedName> names;
    for (const NameKey& name : m_edition.NamesStartingWith(mode, ""))
        names.push_back({CodePoints(name.Key), name.Row, FromUtf8(name.Text), name.ListEntry});
    if (mode == SearchMode::Country) {
        for (const LanguageName& name : UserLanguageNames())
            names.push_back({CodePoints(name.Key), name.Row, name.Text, false});
    }
    index = std::make_unique<NearMissIndex>(std::move(names));
    return *index;
}

} // namespace names
