// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FormDialog.h"

#include <memory>
#include <string>

namespace Ui {
class AboutBox;
}

// The About box: the version, the maker's notice, and the way to the version history.
class AboutBox : public ui::FormDialog {
    Q_OBJECT
public:
    // installDir: the folder of ChangeLog.txt, as the settings store it; caption: what the
    // edition shown adds to the caption, or nothing; factsYear: the year of its facts.
    AboutBox(std::string installDir, std::string_view caption, std::string_view factsYear,
             QWidget* parent = nullptr);
    ~AboutBox() override;

private:
    // Opens ChangeLog.txt in the install directory with the desktop's application for
    // it; the box stays open.
    void OnViewHistory();

    const std::unique_ptr<Ui::AboutBox> m_ui;
    const std::string m_installDir;
};
