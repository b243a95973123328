// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/CommandLine.h"

#include <algorithm>
#include <string>
#include <vector>

// The one application object. Its constructor reads the install directory before
// main() runs.
Application theApplication;

int main(int argc, char* argv[]) {
    // The help and the version need no display, so they come before Qt starts. The rest
    // of the command line waits until Qt has taken its own options.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (AnswerInformationRequest(ReadCommandLine(arguments)))
        return 0;
    return ui::RunProgram(argc, argv);
}
