// SPDX-License-Identifier: GPL-3.0-or-later
// The first years window in a fresh process. Shows an owner window; then, from the
// moment of "Years...", either opens France's years as the program does, loading the
// module beside it ("module"), or opens the bare dialog of the same parts in a process
// that has Qt Charts linked in ("bare"). Prints the milliseconds until the chart's first
// paint.

#include "bench/BareYearsDialog.h"
#include "support/YearsWindowCloser.h"
#include "years/OpenYears.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString which = app.arguments().value(1);
    if (which != QLatin1String("module") && which != QLatin1String("bare")) {
        std::fprintf(stderr, "usage: mundora_first_years module|bare\n");
        return 2;
    }
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner))
        return 1;
    // The bare dialog gets its figures beforehand.
    const years::EntityYears france = *years::LoadEntityYears(QStringLiteral("FR"));

    QElapsedTimer clock;
    qint64 shownAt = -1;
    const CloseWhenChartShown closer([&] { shownAt = clock.nsecsElapsed(); });
    clock.start();
    if (which == QLatin1String("bare")) {
        BareYearsDialog dialog(france);
        dialog.exec();
    } else if (!years::OpenYearsWindow(QStringLiteral("FR"), QStringLiteral("France"), {}, &owner,
                                       QStringLiteral(MUNDORA_YEARS_MODULE_DIR))) {
        return 1;
    }
    if (shownAt < 0)
        return 1;
    std::printf("%.3f\n", static_cast<double>(shownAt) / 1e6);
    return 0;
}
