// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/NearMissIndex.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace names {

namespace {

constexpr int LettersPerSlip = 5;
constexpr int MostSlips = 2;
constexpr char32_t Blank = U' ';

// A distance beyond every limit: that of a cell outside the band of a row.
constexpr int Far = 1 << 20;

// One metric of the walk: a slip of each kind costs one, a wrong letter Wrong.
template <int Wrong> struct Metric {
    // The row of a node of letter at depth from its parent's (above) and, for a swap,
    // its grandparent's (aboveTwo, with parentLetter); its least value. Only the band
    // of cells within limit of the diagonal can be within limit: the others are Far.
    static int Row(std::u32string_view key, char32_t letter, char32_t parentLetter,
                   std::size_t depth, int limit, const int* above, const int* aboveTwo, int* row) {
        const std::size_t width = std::size_t(limit);
        const std::size_t first = depth > width + 1 ? depth - width : 1;
        const std::size_t last = std::min(key.size(), depth + width);
        if (first > last)
            return Far;
        row[0] = int(depth);
        row[first - 1] = first == 1 ? int(depth) : Far;
        if (last < key.size())
            row[last + 1] = row[key.size()] = Far;
        int least = first == 1 ? int(depth) : Far;
        for (std::size_t j = first; j <= last; ++j) {
            const char32_t typed = key[j - 1];
            int value = std::min(
                {above[j] + 1, row[j - 1] + 1, above[j - 1] + (letter == typed ? 0 : Wrong)});
            if (aboveTwo && j >= 2 && letter == key[j - 2] && parentLetter == typed &&
                letter != typed)
                value = std::min(value, aboveTwo[j - 2] + 1);
            row[j] = value;
            least = std::min(least, value);
        }
        return least;
    }
};
using WholeName = Metric<1>;
using FirstWords = Metric<2>;

} // namespace

int SlipsAllowed(std::u32string_view key) {
    const auto letters =
        std::count_if(key.begin(), key.end(), [](char32_t c) { return c != Blank; });
    return std::min(MostSlips, int(letters / LettersPerSlip));
}

NearMissIndex::NearMissIndex(std::vector<IndexedName> names)
    : m_names(std::move(names)) {
    std::sort(m_names.begin(), m_names.end(), [](const IndexedName& a, const IndexedName& b) {
        return std::tie(a.Key, a.Row, b.ListEntry) < std::tie(b.Key, b.Row, a.ListEntry);
    });
    for (const IndexedName& name : m_names)
        m_longestKey = std::max(m_longestKey, name.Key.size());
    m_nodes.push_back({0, 0, 0, 0, 0, std::uint32_t(m_names.size())});
    Build(0, 0);
}

// Lays out the children of node, whose names share their first depth letters, then
// their subtrees: the children of a node are neighbours.
void NearMissIndex::Build(std::uint32_t node, std::size_t depth) {
    std::uint32_t first = m_nodes[node].FirstName;
    const std::uint32_t end = m_nodes[node].NamesEnd;
    while (first < end && m_names[first].Key.size() == depth)
        ++first;
    m_nodes[node].EndingHere = first;
    m_nodes[node].FirstChild = std::uint32_t(m_nodes.size());
    while (first < end) {
        const char32_t letter = m_names[first].Key[depth];
        std::uint32_t last = first;
        while (last < end && m_names[last].Key[depth] == letter)
            ++last;
        m_nodes.push_back({letter, 0, 0, first, first, last});
        first = last;
    }
    m_nodes[node].ChildrenEnd = std::uint32_t(m_nodes.size());
    for (std::uint32_t child = m_nodes[node].FirstChild; child < m_nodes[node].ChildrenEnd; ++child)
        Build(child, depth + 1);
}

// One search: the rows of the distance tables of the path walked, one per depth, and
// the ranges of names found at the least distance so far.
class NearMissIndex::Walk {
public:
    Walk(const NearMissIndex& index, std::u32string_view key, int maxSlips)
        : m_index(index)
        , m_key(key)
        , m_width(key.size() + 1)
        , m_deepest(key.size() + std::size_t(maxSlips))
        , m_limit(maxSlips)
        , m_whole(m_width * (m_deepest + 1))
        , m_firstWords(m_whole.size()) {
        for (std::size_t j = 0; j < m_width; ++j)
            m_whole[j] = m_firstWords[j] = int(j);
    }

    // Visits the children of node, at depth, whose letter is letter. firstWords: whether
    // names below may still be near by their first words.
    void Children(std::uint32_t node, std::size_t depth, char32_t letter, bool firstWords) {
        const Node& parent = m_index.m_nodes[node];
        for (std::uint32_t child = parent.FirstChild; child < parent.ChildrenEnd; ++child)
            Visit(child, depth + 1, letter, firstWords);
    }

    std::vector<NearRow> Rows() const {
        std::map<int, const IndexedName*> nearest;
        for (const auto& [first, last] : m_found) {
            for (std::uint32_t i = first; i < last; ++i) {
                const IndexedName& name = m_index.m_names[i];
                const IndexedName*& kept = nearest[name.Row];
                if (!kept || (name.ListEntry && !kept->ListEntry))
                    kept = &name;
            }
        }
        std::vector<NearRow> rows;
        for (const auto& [row, name] : nearest)
            rows.push_back({row, name->Text, m_limit});
        return rows;
    }

private:
    void Visit(std::uint32_t index, std::size_t depth, char32_t parentLetter, bool firstWords) {
        if (depth > m_deepest)
            return;
        const Node& node = m_index.m_nodes[index];
        const std::size_t end = m_key.size();
        int* whole = &m_whole[depth * m_width];
        const int* twoAbove = depth >= 2 ? whole - 2 * m_width : nullptr;
        const int least = WholeName::Row(m_key, node.Letter, parentLetter, depth, m_limit,
                                         whole - m_width, twoAbove, whole);
        if (least > m_limit)
            return; // every name below lies further than the nearest found
        if (node.EndingHere > node.FirstName)
            Note(node.FirstName, node.EndingHere, whole[end]);
        if (firstWords) {
            int* first = &m_firstWords[depth * m_width];
            const int* firstTwoAbove = depth >= 2 ? first - 2 * m_width : nullptr;
            firstWords = FirstWords::Row(m_key, node.Letter, parentLetter, depth, m_limit,
                                         first - m_width, firstTwoAbove, first) <= m_limit;
            // A blank next: the names that go on past a word here.
            const Node* next =
                node.FirstChild < node.ChildrenEnd ? &m_index.m_nodes[node.FirstChild] : nullptr;
            if (firstWords && next && next->Letter == Blank)
                Note(next->FirstName, next->NamesEnd, first[end]);
        }
        Children(index, depth, node.Letter, firstWords);
    }

    void Note(std::uint32_t first, std::uint32_t last, int slips) {
        if (slips > m_limit)
            return;
        if (slips < m_limit) {
            m_found.clear();
            m_limit = slips;
        }
        m_found.emplace_back(first, last);
    }

    const NearMissIndex& m_index;
    std::u32string_view m_key;
    std::size_t m_width;
    std::size_t m_deepest;
    int m_limit;
    std::vector<int> m_whole;
    std::vector<int> m_firstWords;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_found;
};

std::vector<NearRow> NearMissIndex::Nearest(std::u32string_view key, int maxSlips) const {
    if (key.empty() || maxSlips < 0 || key.size() > m_longestKey + std::size_t(maxSlips))
        return {};
    // A walk within fewer slips leaves more branches early: the nearest names are
    // mostly one slip away.
    for (int slips = 1; slips <= maxSlips; ++slips) {
        Walk walk(*this, key, slips);
        walk.Children(0, 0, 0, true);
        if (std::vector<NearRow> rows = walk.Rows(); !rows.empty() || slips == maxSlips)
            return rows;
    }
    return {};
}

} // namespace names
