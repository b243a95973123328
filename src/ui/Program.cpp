// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Program.h"

#include <QApplication>

#include <algorithm>

namespace ui {

namespace {
Program* g_program = nullptr;
}

Program::Program() {
    g_program = this;
}

Program::~Program() {
    if (g_program == this)
        g_program = nullptr;
}

Program* Program::Get() {
    return g_program;
}

int RunProgram(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Program* program = Program::Get();
    if (!program)
        return 0;
    // Qt has taken its own options out of argv by now.
    program->SetArguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (program->Start())
        return QApplication::exec();
    return program->ExitStatus();
}

} // namespace ui
