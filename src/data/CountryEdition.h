// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CountryRecord.h"
#include "data/Edition.h"
#include "data/ListTexts.h"
#include "data/Regions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One edition of the country table with what the windows take from it: its rows, the
// lists of the three search modes, the regions of the panel, the way from a list text
// back to its row, and the time zone of each row's capital.
class CountryEdition {
public:
    virtual ~CountryEdition() = default;

    virtual Edition Id() const = 0;

    // Gives the rows their built-in values; the row opened last stays as it was.
    virtual void Fill() = 0;
    virtual int RowCount() const = 0;
    virtual const CountryRecord& Row(int row) const = 0;
    // The IANA zone of the row's capital, or "" where the row's own offset rules its clock.
    virtual std::string_view TimeZone(int row) const = 0;

    // Every text that a mode switch adds to the list, in table order.
    virtual std::vector<std::string> FullListTexts(SearchMode mode) const = 0;
    // Whether a mode switch then removes the entry that stands first.
    virtual bool DropsFirstEntry(SearchMode mode) const = 0;
    // The regions, with the captions of the panel's boxes in their order, as Regions has them.
    virtual std::span<const Region> Regions() const = 0;
    // The texts that row adds to the list when one of its regions is checked.
    virtual std::vector<std::string_view> RegionTextsOfRow(int row, SearchMode mode) const = 0;
    // The row whose keys hold text exactly; the highest of several, or none.
    virtual std::optional<int> FindCountryIndex(std::string_view text) const = 0;

    // The row opened last: Select copies it, with its capital's zone. Before the first
    // opening, an empty record without a zone.
    virtual void Select(int row) = 0;
    virtual const CountryRecord& Selected() const = 0;
    virtual std::string_view SelectedTimeZone() const = 0;
};

// The table of an edition; it lives for the whole run.
CountryEdition& CountryEditionOf(Edition edition);
