// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/CAboutDlg.h"

#include "res/ControlIds.h"
#include "res/Resources.h"
#include "ui/QtText.h"
#include "ui/ShellOpen.h"

#include <QLabel>

using namespace res::about;

CAboutDlg::CAboutDlg(std::string installDir, std::string caption, std::string factsYear,
                     QWidget* parent)
    : ui::Dialog(res::AboutDialog, parent)
    , m_installDir(std::move(installDir))
    , m_caption(std::move(caption))
    , m_factsYear(std::move(factsYear)) {}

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
    if (!m_caption.empty())
        setWindowTitle(windowTitle() + ' ' + ui::ToQString(m_caption));
    qobject_cast<QLabel*>(Controls().at(NoticeIndex))
        ->setText(ui::ToQString(res::AboutNotice(m_factsYear)));
    // The icon stands for the program.
    for (QWidget* icon : ControlsOfKind(ui::ControlKind::Icon))
        icon->setAccessibleName(ui::ToQString(res::LoadStringResource(res::AppNameStringId)));
    const QRect window = GetWindowRect();
    MoveWindow(QRect(window.left(), window.top(), window.width(), window.height() - HeightCut));
    return true;
}

void CAboutDlg::OnViewHistory() {
    // The directory is used as stored: one with a trailing separator gives a doubled
    // one, which the file system accepts; an empty one gives the root.
    ui::ShellOpen(m_installDir + "/ChangeLog.txt");
}
