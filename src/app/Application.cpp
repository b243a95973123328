// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/EditionChoice.h"
#include "app/LoadStringOrError.h"
#include "app/MundoraSettings.h"
#include "browser/MainWindow.h"
#include "res/Resources.h"
#include "ui/ShowWarning.h"

#include <QApplication>

#include <iostream>

namespace {

using MarkerResult = platform::InstanceMarker::Result;
using SettingsResult = platform::SettingsKey::Result;

// The longest value that the program reads; a longer one reads as empty.
constexpr std::size_t MaxSettingLength = 1023;
// The exit status of a command line that the program cannot follow.
constexpr int UsageError = 2;

} // namespace

Application::Application() {
    platform::UseSettingsStore(MundoraSettingsStore());
    ReadSetting("InstalledDir", m_installDir);
}

SettingsResult Application::ReadSetting(const char* name, std::string& out) {
    platform::SettingsKey key;
    if (const SettingsResult opened = key.Open(SettingsKeyPath); opened != SettingsResult::Success)
        return opened;
    return key.Read(name, MaxSettingLength, out);
}

int Application::Run(const std::vector<std::string>& arguments) {
    const StartRequest request = ReadCommandLine(arguments);
    if (AnswerInformationRequest(request))
        return 0;
    if (request.Asked == StartRequest::Action::Refuse) {
        std::cerr << "mundora: " << request.Error
                  << "\nTry 'mundora --help' for more information.\n";
        return UsageError;
    }

    // Lets the desktop show the windows under the program's menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MUNDORA_APP_ID));

    // Another copy is showing the warning at this very moment.
    if (m_warningMarker.Create(WarningMarkerName) == MarkerResult::AlreadyExists)
        return 0;
    m_warningMarker.Close();

    if (m_instanceMarker.Create(InstanceMarkerName) != MarkerResult::Created) {
        // Held until the application ends. A copy that finds another one warning ends
        // silently, so that copies started together show one warning at most.
        if (m_warningMarker.Create(WarningMarkerName) == MarkerResult::AlreadyExists)
            return 0;
        // The warning has no owner window to take the program's icon from.
        QApplication::setWindowIcon(res::LoadAppIcon());
        ui::ShowWarning(LoadStringOrError(res::AlreadyLaunchedStringId),
                        LoadStringOrError(res::AppNameStringId));
        return 0;
    }

    CreateKeys();
    {
        MainWindow mainWindow(m_installDir, ChosenEdition(request.RequestedEdition));
        mainWindow.exec();
        // Nothing that the marker guards runs after the main window: a copy started
        // while this one takes its window down and ends must run.
        m_instanceMarker.Close();
    }
    return 0;
}

const Edition& Application::ChosenEdition(const Edition* commandLine) {
    std::string setting;
    const SettingsResult read =
        commandLine ? SettingsResult::Success : ReadSetting("Edition", setting);
    const EditionChoice choice = ChooseEdition(commandLine, read, setting);
    if (!choice.Notice.empty())
        std::cerr << "mundora: " << choice.Notice << "\n";
    return *choice.Chosen;
}

void Application::CreateKeys() {
    platform::SettingsKey key;
    for (const char* path : {ProductKeyPath, SettingsKeyPath})
        key.Create(path);
}
