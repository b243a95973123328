// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fuzz/FuzzExpect.h"

#include <QByteArray>
#include <QtGlobal>

// Makes the fuzzer's Qt application, once, on the offscreen platform. Statics made
// after it end before it, and it ends before the Qt globals that it made. Qt's warnings
// about the broken inputs would drown the fuzzer's own output; a fatal message still
// aborts.
template <class Application> void StartApplication() {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static Application application(argc, argv);
}
