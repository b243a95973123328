// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// A name that a misspelling of it may find.
struct IndexedName {
    std::u32string Key; // its matching key, code point by code point
    int Row;
    QString Text;
    bool ListEntry; // one of the row's own entries in the mode's list
};

// A row near a typed key: its nearest name and how many slips lie between them.
struct NearRow {
    int Row;
    QString Name;
    int Slips;

    bool operator==(const NearRow&) const = default;
};

// The slips that a typed key may hold and still find a name: one per five letters
// (its blanks not counted), two at most; none below five letters.
int SlipsAllowed(std::u32string_view key);

// The names of a search mode as a trie of their keys, walked for the names nearest to
// a typed key with one row of the distance table per node, a branch left as soon as
// its row's least distance exceeds the best found. A slip is a letter missing, one
// too many, one wrong, or two neighbours swapped (optimal string alignment). A key
// may also be near a name's first words, the name less its last words ("Falkland"
// of "Falkland Islands"), but against them a wrong letter counts as two slips: a
// word of its own ("Atlantis") is no slip of another ("Atlantic"), while a letter
// added ("Falklands") or left out is.
class NearMissIndex {
public:
    explicit NearMissIndex(std::vector<IndexedName> names);

    // The rows whose names lie nearest to key, at most maxSlips away, by ascending row,
    // each with its nearest name (its list entry, where that is one of them); none
    // where no name lies so near.
    std::vector<NearRow> Nearest(std::u32string_view key, int maxSlips) const;

private:
    // The names under a node are those whose keys begin with the letters from the
    // root to it, a range of the sorted names: first those that end there.
    struct Node {
        char32_t Letter = 0;
        std::uint32_t FirstChild = 0, ChildrenEnd = 0; // children: a range of nodes
        std::uint32_t FirstName = 0, EndingHere = 0, NamesEnd = 0;
    };
    class Walk;

    void Build(std::uint32_t node, std::size_t depth);

    std::vector<IndexedName> m_names; // sorted by key
    std::vector<Node> m_nodes;        // the root first
    std::size_t m_longestKey = 0;
};

} // namespace names
