// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process figures: every path a user waits on beside the bare operation under it.
// Runs on Qt's offscreen platform, on a screen of 1280 x 1024 pixels where every window
// fits as on most users' screens (its own is 800 x 800, where the result window would
// scroll), unless QT_QPA_PLATFORM says otherwise.

#include "bench/Figures.h"
#include "bench/RatioReporter.h"
#include "bench/SharedMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
#ifndef NDEBUG
    std::fprintf(stderr,
                 "mundora_bench: not a Release build; its figures mean little (bench/run)\n");
#endif
    QTemporaryFile screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!screen.open() ||
            screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, )"
                         R"("height": 1024}]})") <= 0 ||
            !screen.flush())
            qFatal("Cannot write the offscreen platform's screen");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The pictures' stored paths are relative to the folder that holds frc and mrc.
    if (!QDir::setCurrent(QStringLiteral(MUNDORA_ASSETS_DIR)))
        qFatal("No assets folder");

    // Repetitions interleaved with the other benchmarks, so that a burst of load on a
    // shared machine hits ours and its baseline alike; the command line may override.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.begin() + 1, {repetitions, interleaving, minTime});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    AddListFigures();
    AddNameFigures();
    AddDataFigures();
    AddPictureFigures();
    AddResultWindowFigures();
    AddYearsWindowFigures();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    CloseSharedMainWindow();
    return 0;
}
