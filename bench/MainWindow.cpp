// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/MainWindow.h"

#include "res/ControlIds.h"

#include <QTest>

#include <memory>

namespace {

std::unique_ptr<CBrowserDlg> Window;

} // namespace

CBrowserDlg& MainWindow() {
    if (!Window) {
        Window = std::make_unique<CBrowserDlg>();
        Window->Create();
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()) ||
            !QTest::qWaitFor([] { return !Window->IsTimerRunning(CBrowserDlg::FocusTimer); }))
            qFatal("The main window did not come up");
    }
    return *Window;
}

void CloseMainWindow() {
    Window.reset();
}

// A click checks the button, then its handler runs.
void ClickCountryMode(CBrowserDlg& window) {
    using namespace res::browser;
    window.CheckRadioButton(CountryRadioId, InternetCodeRadioId, CountryRadioId);
    window.SendCommand(CountryRadioId);
}

void EnterSortMode(CBrowserDlg& window) {
    using namespace res::browser;
    ClickCountryMode(window);
    if (!window.IsDlgButtonChecked(SortCheckId)) {
        window.CheckDlgButton(SortCheckId, true);
        window.SendCommand(SortCheckId);
    }
}
