// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Dialog.h"

#include <string>

// The About box: the version, the maker's notice, and the way to the version history.
class AboutBox : public ui::Dialog {
    Q_OBJECT
public:
    // installDir: the folder of ChangeLog.txt, as the settings store it; caption: what the
    // edition shown adds to the caption, or nothing; factsYear: the year of its facts.
    AboutBox(std::string installDir, std::string caption, std::string factsYear,
             QWidget* parent = nullptr);
    ~AboutBox() override;

    // The box is this many pixels shorter than its template.
    static constexpr int HeightCut = 75;

protected:
    void SetUp() override;

private:
    // Opens ChangeLog.txt in the install directory with the desktop's application for
    // it; the box stays open.
    void OnViewHistory();

    const std::string m_installDir;
    const std::string m_caption;
    const std::string m_factsYear;
};
