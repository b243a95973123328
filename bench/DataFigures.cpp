// The table's paths: finding the row behind a list entry, and filling the table.

#include "bench/Figures.h"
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

} // namespace

void AddDataFigures() {
    AddFigure({"FindCountryIndex (hit)", "one string compare per row", 0, 0}, FindMundora<Hit>,
              FindBaseline<Hit>);
    AddFigure({"FindCountryIndex (miss)", "one string compare per row", 0, 0}, FindMundora<Miss>,
              FindBaseline<Miss>);
    AddFigure({"FillCountryTable", "copying the 268 filled records", 0, 0}, FillMundora,
              FillBaseline);
}
