// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutBox.h"

#include "res/ControlIds.h"
#include "res/Resources.h"
#include "ui/OpenWithDesktop.h"
#include "ui/QtText.h"
#include "ui/ShowWarning.h"

#include <QLabel>

using namespace res::about;

AboutBox::AboutBox(std::string installDir, std::string caption, std::string factsYear,
                   QWidget* parent)
    : ui::Dialog(res::AboutDialog, parent)
    , m_installDir(std::move(installDir))
    , m_caption(std::move(caption))
    , m_factsYear(std::move(factsYear)) {}

AboutBox::~AboutBox() = default;

void AboutBox::SetUp() {
    ConnectControl(OkButtonId, ui::Notify::Clicked, &AboutBox::accept);
    ConnectControl(ViewHistoryId, ui::Notify::Clicked, &AboutBox::OnViewHistory);
    AddToCaption(m_caption);
    qobject_cast<QLabel*>(Controls().at(NoticeIndex))
        ->setText(ui::ToQString(res::AboutNotice(m_factsYear)));
    // The icon stands for the program.
    for (QWidget* icon : ControlsOfKind(ui::ControlKind::Icon))
        icon->setAccessibleName(ui::ToQString(res::LoadStringResource(res::AppNameStringId)));
    const QRect window = OuterRect();
    SetOuterRect(QRect(window.left(), window.top(), window.width(), window.height() - HeightCut));
}

void AboutBox::OnViewHistory() {
    // The directory is used as stored: one with a trailing separator gives a doubled
    // one, which the file system accepts; an empty one gives the root.
    const std::string history = m_installDir + "/ChangeLog.txt";
    // Without a program to open it the click would do nothing visible.
    if (!ui::OpenWithDesktop(history))
        ui::ShowWarning("No program was found to open the version history, " + history + ".",
                        res::LoadStringResource(res::AppNameStringId), this);
}
