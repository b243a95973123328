// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QApplication>

#include <algorithm>

namespace ui {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    g_application = this;
}

Application::~Application() {
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::Get() {
    return g_application;
}

int RunApplication(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Application* application = Application::Get();
    if (!application)
        return 0;
    // Qt has taken its own options out of argv by now.
    application->SetCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (application->InitInstance())
        return QApplication::exec();
    return application->ExitInstance();
}

} // namespace ui
