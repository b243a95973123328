// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ui {

// The program's one application object. It is constructed before Qt's application
// exists, so its constructor may use only the platform services that need none (the
// settings store); RunApplication then creates Qt's application and runs InitInstance.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns false to end the program at once, true to run the message loop.
    virtual bool InitInstance() { return false; }
    // The exit status of a program whose InitInstance returned false.
    virtual int ExitInstance() { return 0; }

    // The program's arguments that Qt did not take as its own, without the program's
    // name; RunApplication sets them before InitInstance runs.
    const std::vector<std::string>& CommandLine() const { return m_commandLine; }
    void SetCommandLine(std::vector<std::string> arguments) {
        m_commandLine = std::move(arguments);
    }

    // The application object, or none.
    static Application* Get();

private:
    std::vector<std::string> m_commandLine;
};

// The program's entry: creates Qt's application and drives the application object.
int RunApplication(int argc, char* argv[]);

} // namespace ui
