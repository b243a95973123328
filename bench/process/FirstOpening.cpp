// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of a country window in a fresh process. Shows the main window and
// selects "France"; then, from the moment of Enter, either lets the main window open
// the entry ("mundora") or opens the bare window with the same controls for the same
// row ("bare"). Prints the milliseconds until the map's first paint.

#include "bench/BareResultDialog.h"
#include "data/Editions.h"
#include "support/CountryWindowCloser.h"
#include "support/FormControls.h"
#include "ui/SortedListBox.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString which = app.arguments().value(1);
    if (which != QLatin1String("mundora") && which != QLatin1String("bare")) {
        std::fprintf(stderr, "usage: mundora_first_opening mundora|bare\n");
        return 2;
    }
    MainWindow browser;
    browser.show();
    if (!QTest::qWaitForWindowExposed(&browser) ||
        !QTest::qWaitFor([&] { return !browser.IsFocusTimerRunning(); }))
        return 1;
    auto* list = Find<ui::SortedListBox>(browser, QStringLiteral("countryList"));
    list->SetCurSel(list->FindStringExact(-1, "France"));

    // The bare window's places come from its form's file, read before the clock runs.
    BareResultDialog::Prepare();
    QElapsedTimer clock;
    qint64 shownAt = -1;
    const auto shown = [&] { shownAt = clock.nsecsElapsed(); };
    clock.start();
    if (which == QLatin1String("bare")) {
        BareResultDialog dialog(DefaultEdition().Record(*DefaultEdition().FindRow("France")));
        const CloseWhenMapShown closer(shown);
        dialog.exec();
    } else {
        OpenAndCloseSelected(browser, shown);
    }
    if (shownAt < 0)
        return 1;
    std::printf("%.3f\n", static_cast<double>(shownAt) / 1e6);
    return 0;
}
