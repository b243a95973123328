#include "CAboutDlg.h"

#include "CBrowserApp.h"
#include "ControlIds.h"
#include "Resources.h"
#include "ShellOpen.h"

using namespace res::about;

CAboutDlg::CAboutDlg(QWidget* parent)
    : ui::Dialog(res::AboutDialog, parent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::BindMessageMap() {
    static const ui::MessageEntry<CAboutDlg> map[] = {
        {OkButtonId, ui::Notify::Clicked, &CAboutDlg::OnOK},
        {ViewHistoryId, ui::Notify::Clicked, &CAboutDlg::OnViewHistory},
    };
    ui::Dialog::BindMessageMap<CAboutDlg>(this, map);
}

bool CAboutDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const QRect window = GetWindowRect();
    MoveWindow(QRect(window.left(), window.top(), window.width(), window.height() - HeightCut));
    return true;
}

void CAboutDlg::OnViewHistory() {
    // The directory is used as stored: one with a trailing separator gives a doubled
    // one, which the file system accepts; an empty one gives the root.
    ui::ShellOpen(CBrowserApp::RunningInstallDir() + "/ChangeLog.txt");
}
