// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Editions.h"
#include "platform/InstanceMarker.h"
#include "platform/SettingsKey.h"

#include <string>
#include <vector>

// The application: learns the install directory from the settings, lets one copy of
// the program run its main window, and ends the program when it closes. It runs in
// Qt's application, which main() makes first.
class Application {
public:
    Application();

    // Refuses a second copy, creates the program's keys and runs the main window of the
    // edition that the command line or the settings choose, until it closes; arguments
    // are those that Qt did not take, without the program's name. A command line that
    // it cannot follow ends it at once. The program's exit status: 2 after a command
    // line that it could not follow, else 0.
    int Run(const std::vector<std::string>& arguments);

    // Reads value name of the Settings key into out. out stays as it was when the key
    // cannot be opened, and is empty when the value is missing or too long to read.
    platform::SettingsKey::Result ReadSetting(const char* name, std::string& out);

    // The folder of the version history, exactly as stored, or empty.
    const std::string& InstallDir() const { return m_installDir; }

    // The keys of the settings store that the program creates.
    static constexpr const char* ProductKeyPath = "Software\\Pellvane\\Mundora";
    static constexpr const char* SettingsKeyPath = "Software\\Pellvane\\Mundora\\Settings";

    // Markers of a running instance and of one showing the already-launched warning.
    static constexpr const char* InstanceMarkerName = "Global\\MundoraEvent4002";
    static constexpr const char* WarningMarkerName = "Global\\MundoraEvent5002";

private:
    void CreateKeys();
    // The edition of the main window: the command line's, else the settings' value.
    const Edition& ChosenEdition(const Edition* commandLine);

    std::string m_installDir;
    platform::InstanceMarker m_instanceMarker;
    platform::InstanceMarker m_warningMarker;
};
