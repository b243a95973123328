// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/MainWindow.h"

#include "about/AboutBox.h"

void MainWindow::OnAboutButton() {
    AboutBox about(m_installDir, std::string(m_edition.Caption()), std::string(m_edition.Year()));
    about.DoModal();
}

void MainWindow::OnSysCommand(unsigned id, std::intptr_t param) {
    // The system keeps the lowest four bits of the number for itself.
    if ((id & ~0xFu) == AboutCommand)
        OnAboutButton();
    else
        ui::Dialog::OnSysCommand(id, param);
}
