// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/CommandLine.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The program's arguments, without its name.
std::vector<std::string> Arguments(int argc, char* argv[]) {
    return {argv + std::min(argc, 1), argv + argc};
}

} // namespace

int main(int argc, char* argv[]) {
    // The help and the version need no display, so they come before Qt starts. The rest
    // of the command line waits until Qt has taken its own options out of argv.
    if (AnswerInformationRequest(ReadCommandLine(Arguments(argc, argv))))
        return 0;
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Application application;
    return application.Run(Arguments(argc, argv));
}
