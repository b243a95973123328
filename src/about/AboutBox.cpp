// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutBox.h"

#include "res/Resources.h"
#include "res/ui_AboutBox.h"
#include "ui/OpenWithDesktop.h"
#include "ui/QtText.h"
#include "ui/ShowWarning.h"

AboutBox::AboutBox(std::string installDir, std::string_view caption, std::string_view factsYear,
                   QWidget* parent)
    : ui::FormDialog(parent)
    , m_ui(std::make_unique<Ui::AboutBox>())
    , m_installDir(std::move(installDir)) {
    m_ui->setupUi(this);
    AddToCaption(caption);
    m_ui->versionLabel->setText(QStringLiteral("Mundora Version " MUNDORA_VERSION));
    m_ui->noticeLabel->setText(ui::ToQString(res::AboutNotice(factsYear)));
    // The icon stands for the program.
    m_ui->icon->setAccessibleName(ui::ToQString(res::LoadStringResource(res::AppNameStringId)));
    connect(m_ui->okButton, &QPushButton::clicked, this, &AboutBox::accept);
    connect(m_ui->viewHistoryButton, &QPushButton::clicked, this, &AboutBox::OnViewHistory);
    FinishForm(Placement::Centred);
}

AboutBox::~AboutBox() = default;

void AboutBox::OnViewHistory() {
    // The directory is used as stored: one with a trailing separator gives a doubled
    // one, which the file system accepts; an empty one gives the root.
    const std::string history = m_installDir + "/ChangeLog.txt";
    // Without a program to open it the click would do nothing visible.
    if (!ui::OpenWithDesktop(history))
        ui::ShowWarning("No program was found to open the version history, " + history + ".",
                        res::LoadStringResource(res::AppNameStringId), this);
}
