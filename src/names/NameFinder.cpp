// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/NameFinder.h"

#include "names/MatchingKey.h"
#include "platform/MessageCatalogue.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace names {

namespace {

constexpr const char* IsoCountryNames = "iso_3166-1";

// The rows that names of the whole key name, else those that begin with it, each once
// with the first such name.
class Matches {
public:
    explicit Matches(std::string_view key)
        : m_key(key) {}

    void Add(std::string_view nameKey, int row, const QString& name) {
        if (!nameKey.starts_with(m_key))
            return;
        auto& rows = nameKey.size() == m_key.size() ? m_whole : m_begun;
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
    std::string_view m_key;
    std::map<int, QString> m_whole;
    std::map<int, QString> m_begun;
};

} // namespace

std::vector<NamedRow> NameFinder::RowsNamed(SearchMode mode, const QString& text) const {
    const std::string key = MatchingKey(text);
    if (key.empty())
        return {};
    Matches matches(key);
    for (const NameKey& name : m_edition.NamesStartingWith(mode, key))
        matches.Add(name.Key, name.Row,
                    QString::fromUtf8(name.Text.data(), qsizetype(name.Text.size())));
    if (mode == SearchMode::Country) {
        const std::vector<TranslatedName>& translated = TranslatedNames();
        const auto first =
            std::lower_bound(translated.begin(), translated.end(), key,
                             [](const TranslatedName& name, const std::string& wanted) {
                                 return name.Key < wanted;
                             });
        for (auto name = first; name != translated.end() && name->Key.starts_with(key); ++name)
            matches.Add(name->Key, name->Row, name->Text);
    }
    return matches.Rows();
}

const std::vector<NameFinder::TranslatedName>& NameFinder::TranslatedNames() const {
    if (m_translatedRead)
        return m_translated;
    m_translatedRead = true;
    for (const RowText& msgid : m_edition.TranslatedNames()) {
        const std::string english(msgid.Text);
        const std::string translation = platform::Translate(IsoCountryNames, english);
        if (translation == english)
            continue; // the English names are among the edition's own
        const QString text = QString::fromStdString(translation);
        m_translated.push_back({MatchingKey(text), msgid.Row, text});
    }
    std::sort(m_translated.begin(), m_translated.end(),
              [](const TranslatedName& a, const TranslatedName& b) {
                  return std::tie(a.Key, a.Row) < std::tie(b.Key, b.Row);
              });
    return m_translated;
}

} // namespace names
