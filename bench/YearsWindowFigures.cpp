// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the years window of France until its chart has painted, then closing it.

#include "bench/BareYearsDialog.h"
#include "bench/Figures.h"
#include "support/YearsWindowCloser.h"
#include "years/YearsWindow.h"

namespace {

void OpenCloseMundora(benchmark::State& state) {
    for (auto _ : state) {
        years::YearsWindow window(QStringLiteral("FR"), QStringLiteral("France"));
        const CloseWhenChartShown closer;
        window.exec();
    }
}

void OpenCloseBaseline(benchmark::State& state) {
    const years::EntityYears france = *years::LoadEntityYears(QStringLiteral("FR"));
    for (auto _ : state) {
        BareYearsDialog dialog(france);
        const CloseWhenChartShown closer;
        dialog.exec();
    }
}

} // namespace

void AddYearsWindowFigures() {
    // Within a frame of a 60 Hz screen.
    AddFigure({"years window open+close",
               "bare QDialog: QChartView, QTableWidget, QListWidget of "
               "the same figures, read beforehand",
               16.7, 1.5},
              OpenCloseMundora, OpenCloseBaseline);
}
