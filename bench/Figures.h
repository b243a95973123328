// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One figure of the report: a path of ours beside the bare operation underneath it,
// both measured in the same run, so that their ratio shows our own overhead.
struct Figure {
    std::string Name;
    std::string Baseline;   // what the baseline does
    double TargetMs = 0;    // the bound on our median; 0 for none
    double TargetRatio = 0; // the bound on the ratio to the baseline; 0 for none
};

using BenchmarkBody = void (*)(benchmark::State&);

// Registers the benchmarks "<name>/mundora" and "<name>/baseline", in wall-clock time
// (the paths wait on timers and the event loop), and notes the figure for the report.
void AddFigure(const Figure& figure, BenchmarkBody ours, BenchmarkBody baseline);

// Every figure added, in order.
const std::vector<Figure>& Figures();

// The figures of each area.
void AddDataFigures();
void AddListFigures();
void AddNameFigures();
void AddPictureFigures();
void AddResultWindowFigures();
void AddYearsWindowFigures();
