// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Figures.h"

namespace {

std::vector<Figure>& FigureList() {
    static std::vector<Figure> figures;
    return figures;
}

} // namespace

void AddFigure(const Figure& figure, BenchmarkBody ours, BenchmarkBody baseline) {
    FigureList().push_back(figure);
    for (const auto& [suffix, body] :
         {std::pair{"/mundora", ours}, std::pair{"/baseline", baseline}})
        benchmark::RegisterBenchmark((figure.Name + suffix).c_str(), body)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
}

const std::vector<Figure>& Figures() {
    return FigureList();
}
