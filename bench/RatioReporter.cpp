// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/RatioReporter.h"

#include "bench/Figures.h"

#include <algorithm>
#include <cstdio>

namespace {

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

std::string Target(const Figure& figure) {
    std::string target;
    char text[32];
    if (figure.TargetMs > 0) {
        std::snprintf(text, sizeof text, "< %g ms", figure.TargetMs);
        target = text;
    }
    if (figure.TargetRatio > 0) {
        std::snprintf(text, sizeof text, "%s<= %gx", target.empty() ? "" : ", ",
                      figure.TargetRatio);
        target += text;
    }
    return target.empty() ? "-" : target;
}

bool Meets(const Figure& figure, double ours, double ratio) {
    return (figure.TargetMs <= 0 || ours * 1e3 < figure.TargetMs) &&
           (figure.TargetRatio <= 0 || ratio <= figure.TargetRatio);
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_seconds[run.run_name.function_name].push_back(seconds);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nMedians of the repetitions; ratio = mundora / baseline.\n");
    std::fprintf(out, "%-28s %12s %12s %7s  %-18s %s\n", "figure", "mundora", "baseline", "ratio",
                 "target", "baseline is");
    for (const Figure& figure : Figures()) {
        const auto ours = m_seconds.find(figure.Name + "/mundora");
        const auto baseline = m_seconds.find(figure.Name + "/baseline");
        if (ours == m_seconds.end() || baseline == m_seconds.end())
            continue; // filtered out
        const double oursMedian = Median(ours->second);
        const double baselineMedian = Median(baseline->second);
        const double ratio = baselineMedian > 0 ? oursMedian / baselineMedian : 0;
        std::fprintf(out, "%-28s %12s %12s %7.2f  %-18s %s\n", figure.Name.c_str(),
                     Duration(oursMedian).c_str(), Duration(baselineMedian).c_str(), ratio,
                     (Target(figure) + (Meets(figure, oursMedian, ratio) ? "" : " MISSED")).c_str(),
                     figure.Baseline.c_str());
    }
    std::fflush(out);
}
