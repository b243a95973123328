// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ui {

// The program's one object. It is constructed before Qt's application exists, so its
// constructor may use only the platform services that need none (the settings store);
// RunProgram then creates Qt's application and runs Start.
class Program {
public:
    Program();
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Returns false to end the program at once, true to run Qt's event loop.
    virtual bool Start() { return false; }
    // The exit status of a program whose Start returned false.
    virtual int ExitStatus() { return 0; }

    // The program's arguments that Qt did not take as its own, without the program's
    // name; RunProgram sets them before Start runs.
    const std::vector<std::string>& Arguments() const { return m_arguments; }
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }

    // The program object, or none.
    static Program* Get();

private:
    std::vector<std::string> m_arguments;
};

// The program's entry: creates Qt's application and drives the program object.
int RunProgram(int argc, char* argv[]);

} // namespace ui
