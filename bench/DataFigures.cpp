// SPDX-License-Identifier: GPL-3.0-or-later
// The editions' paths: finding the row behind a list entry, and copying a row out for
// the country window, in each edition.

#include "bench/Figures.h"
#include "data/Editions.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

const Edition& EditionOf(std::string_view year) {
    return *FindEdition(year);
}

// The rows of an edition copied out, for the baselines to work on plain data.
const std::vector<CountryRecord>& RecordsOf(std::string_view year) {
    static std::vector<std::pair<std::string_view, std::vector<CountryRecord>>> copies;
    for (const auto& [copyYear, records] : copies) {
        if (copyYear == year)
            return records;
    }
    std::vector<CountryRecord> records;
    const Edition& edition = EditionOf(year);
    for (int row = 0; row < edition.RowCount(); ++row)
        records.push_back(edition.Record(row));
    return copies.emplace_back(year, std::move(records)).second;
}

template <std::string_view const& Year, std::string_view const& Text>
void FindMundora(benchmark::State& state) {
    const Edition& edition = EditionOf(Year);
    for (auto _ : state)
        benchmark::DoNotOptimize(edition.FindRow(Text));
}

// One comparison per row, the least a scan of the table can do.
template <std::string_view const& Year, std::string_view const& Text>
void FindBaseline(benchmark::State& state) {
    const std::vector<CountryRecord>& rows = RecordsOf(Year);
    for (auto _ : state) {
        int found = -1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].Name == Text)
                found = static_cast<int>(row);
        }
        benchmark::DoNotOptimize(found);
    }
}

template <std::string_view const& Year> void RecordMundora(benchmark::State& state) {
    const Edition& edition = EditionOf(Year);
    const int france = *edition.FindRow("France");
    for (auto _ : state)
        benchmark::DoNotOptimize(edition.Record(france));
}

template <std::string_view const& Year> void RecordBaseline(benchmark::State& state) {
    const CountryRecord& france =
        RecordsOf(Year)[static_cast<std::size_t>(*EditionOf(Year).FindRow("France"))];
    for (auto _ : state) {
        CountryRecord copy = france;
        benchmark::DoNotOptimize(copy);
    }
}

constexpr std::string_view Hit = "France";
constexpr std::string_view Miss = "Atlantis";
constexpr std::string_view Year2004 = "2004";
constexpr std::string_view Year2025 = "2025";

} // namespace

void AddDataFigures() {
    AddFigure({"FindRow (hit)", "one string compare per row", 0, 0}, FindMundora<Year2004, Hit>,
              FindBaseline<Year2004, Hit>);
    AddFigure({"FindRow (miss)", "one string compare per row", 0, 0}, FindMundora<Year2004, Miss>,
              FindBaseline<Year2004, Miss>);
    AddFigure({"Record (France)", "copying a filled record", 0, 0}, RecordMundora<Year2004>,
              RecordBaseline<Year2004>);
    AddFigure({"FindRow 2025 (hit)", "one string compare per row", 0, 0},
              FindMundora<Year2025, Hit>, FindBaseline<Year2025, Hit>);
    AddFigure({"FindRow 2025 (miss)", "one string compare per row", 0, 0},
              FindMundora<Year2025, Miss>, FindBaseline<Year2025, Miss>);
    AddFigure({"Record 2025 (France)", "copying a filled record", 0, 0}, RecordMundora<Year2025>,
              RecordBaseline<Year2025>);
}
