// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on an entry until its country window shows its pictures, then closing it.

#include "bench/BareResultDialog.h"
#include "bench/Figures.h"
#include "bench/SharedMainWindow.h"
#include "data/Editions.h"
#include "support/CountryWindowCloser.h"
#include "support/FormControls.h"
#include "ui/SortedListBox.h"

namespace {

void OpenCloseMundora(benchmark::State& state) {
    MainWindow& window = SharedMainWindow();
    ClickCountryMode(window);
    auto* list = Find<ui::SortedListBox>(window, QStringLiteral("countryList"));
    list->SetCurSel(list->FindStringExact(-1, "France"));
    for (auto _ : state) {
        if (!OpenAndCloseSelected(window)) {
            state.SkipWithError("the map did not show");
            break;
        }
    }
}

void OpenCloseBaseline(benchmark::State& state) {
    const CountryRecord france = DefaultEdition().Record(*DefaultEdition().FindRow("France"));
    BareResultDialog::Prepare();
    for (auto _ : state) {
        BareResultDialog dialog(france);
        const CloseWhenMapShown closer;
        dialog.exec();
    }
}

} // namespace

void AddResultWindowFigures() {
    AddFigure(
        {"result window open+close", "bare QDialog, same controls, two QImage decodes", 30, 1.5},
        OpenCloseMundora, OpenCloseBaseline);
}
