#include "CBrowserApp.h"

#include "CBrowserDlg.h"
#include "LoadStringOrError.h"
#include "MessageBox.h"
#include "RegKey.h"
#include "Resources.h"

#include <QApplication>

namespace {

using Result = ui::InstanceMarker::Result;

constexpr unsigned ReadWrite = ui::KeyRead | ui::KeyWrite;
constexpr unsigned long SettingBufferBytes = 1024;

} // namespace

CBrowserApp::CBrowserApp()
    : ProductKeyPath("Software\\Pellvane\\Mundora")
    , SettingsKeyPath(ProductKeyPath + "\\Settings") {
    s_runningInstallDir = &InstallDir;
    ReadSetting("InstalledDir", InstallDir);
}

CBrowserApp::~CBrowserApp() {
    if (s_runningInstallDir == &InstallDir)
        s_runningInstallDir = nullptr;
}

long CBrowserApp::ReadSetting(const char* name, std::string& out) {
    ui::RegKey key;
    if (const long error = key.Open(ui::RegHive::CurrentUser, SettingsKeyPath, ReadWrite))
        return error;
    long error = ui::regerror::Success;
    out = key.ReadString(name, SettingBufferBytes, &error);
    key.Close();
    return error;
}

bool CBrowserApp::InitInstance() {
    // The warning has no owner window to take the program's icon from.
    QApplication::setWindowIcon(res::LoadAppIcon());
    // Lets the desktop show the windows under the program's menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MUNDORA_APP_ID));

    // Another copy is showing the warning at this very moment.
    if (WarningEvent.Create(WarningEventName) == Result::AlreadyExists)
        return false;
    WarningEvent.Close();

    if (InstanceEvent.Create(InstanceEventName) != Result::Created) {
        // Held until the process ends. A copy that finds another one warning ends
        // silently, so that copies started together show one warning at most.
        if (WarningEvent.Create(WarningEventName) == Result::AlreadyExists)
            return false;
        ui::MessageBox(nullptr, LoadStringOrError(res::AlreadyLaunchedStringId),
                       LoadStringOrError(res::AppNameStringId), ui::MessageIcon::Warning);
        return false;
    }

    // Qt's widgets need no common-control set-up, and QApplication exists by now.
    CreateKeys();
    {
        CBrowserDlg mainWindow;
        mainWindow.DoModal();
    }
    InstanceEvent.Close();
    return false;
}

void CBrowserApp::CreateKeys() {
    ui::RegKey key;
    for (const std::string* path : {&ProductKeyPath, &SettingsKeyPath}) {
        key.Create(ui::RegHive::CurrentUser, *path, ReadWrite);
        key.Close();
    }
}
