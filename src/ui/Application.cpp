#include "ui/Application.h"

#include <QApplication>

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
    if (application && application->InitInstance())
        return QApplication::exec();
    return 0;
}

} // namespace ui
