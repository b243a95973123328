// SPDX-License-Identifier: GPL-3.0-or-later
// The table's paths: finding the row behind a list entry, and filling the table, in
// each edition.

#include "bench/Figures.h"
#include "data/CountryEdition.h"
#include "data/CountryTable.h"
#include "data/MatchKeys.h"

#include <algorithm>
#include <string_view>

namespace {

template <std::string_view const& Text> void FindMundora(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCountryIndex(Text));
}

// One comparison per row, the least a scan of the table can do.
template <std::string_view const& Text> void FindBaseline(benchmark::State& state) {
    for (auto _ : state) {
        int found = -1;
        for (int row = 0; row < kCountryRowCount; ++row) {
            if (CountryTable[static_cast<std::size_t>(row)].Name == Text)
                found = row;
        }
        benchmark::DoNotOptimize(found);
    }
}

constexpr std::string_view Hit = "France";
constexpr std::string_view Miss = "Atlantis";

void FillMundora(benchmark::State& state) {
    for (auto _ : state) {
        FillCountryTable();
        benchmark::ClobberMemory();
    }
}

void FillBaseline(benchmark::State& state) {
    std::array<CountryRecord, kCountryRowCount> copy;
    for (auto _ : state) {
        std::copy_n(CountryTable.begin(), kCountryRowCount, copy.begin());
        benchmark::ClobberMemory();
    }
}

// The same in the 2025 edition, through its table.
CountryEdition& Table2025() {
    CountryEdition& table = CountryEditionOf(Edition::Facts2025);
    table.Fill();
    return table;
}

template <std::string_view const& Text> void Find2025Mundora(benchmark::State& state) {
    const CountryEdition& table = Table2025();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.FindCountryIndex(Text));
}

// The rows of the 2025 table copied out, for the baselines to work on plain data.
const std::vector<CountryRecord>& Rows2025() {
    static const std::vector<CountryRecord> rows = [] {
        const CountryEdition& table = Table2025();
        std::vector<CountryRecord> copy;
        for (int row = 0; row < table.RowCount(); ++row)
            copy.push_back(table.Row(row));
        return copy;
    }();
    return rows;
}

template <std::string_view const& Text> void Find2025Baseline(benchmark::State& state) {
    const std::vector<CountryRecord>& rows = Rows2025();
    for (auto _ : state) {
        int found = -1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].Name == Text)
                found = static_cast<int>(row);
        }
        benchmark::DoNotOptimize(found);
    }
}

void Fill2025Mundora(benchmark::State& state) {
    CountryEdition& table = Table2025();
    for (auto _ : state) {
        table.Fill();
        benchmark::ClobberMemory();
    }
}

void Fill2025Baseline(benchmark::State& state) {
    const std::vector<CountryRecord>& rows = Rows2025();
    std::vector<CountryRecord> copy(rows.size());
    for (auto _ : state) {
        std::copy(rows.begin(), rows.end(), copy.begin());
        benchmark::ClobberMemory();
    }
}

} // namespace

void AddDataFigures() {
    AddFigure({"FindCountryIndex (hit)", "one string compare per row", 0, 0}, FindMundora<Hit>,
              FindBaseline<Hit>);
    AddFigure({"FindCountryIndex (miss)", "one string compare per row", 0, 0}, FindMundora<Miss>,
              FindBaseline<Miss>);
    AddFigure({"FillCountryTable", "copying the 268 filled records", 0, 0}, FillMundora,
              FillBaseline);
    AddFigure({"FindCountryIndex 2025 (hit)", "one string compare per row", 0, 0},
              Find2025Mundora<Hit>, Find2025Baseline<Hit>);
    AddFigure({"FindCountryIndex 2025 (miss)", "one string compare per row", 0, 0},
              Find2025Mundora<Miss>, Find2025Baseline<Miss>);
    AddFigure({"fill of the 2025 table", "copying the 259 filled records", 0, 0}, Fill2025Mundora,
              Fill2025Baseline);
}
