// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SharedMainWindow.h"

#include "res/ControlIds.h"

#include <QTest>

#include <memory>

namespace {

std::unique_ptr<MainWindow> Window;

} // namespace

MainWindow& SharedMainWindow() {
    if (!Window) {
        Window = std::make_unique<MainWindow>();
        Window->Create();
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()) ||
            !QTest::qWaitFor([] { return !Window->IsFocusTimerRunning(); }))
            qFatal("The main window did not come up");
    }
    return *Window;
}

void CloseSharedMainWindow() {
    Window.reset();
}

// A click checks the button, then its handler runs.
void ClickCountryMode(MainWindow& window) {
    using namespace res::browser;
    window.CheckRadioButton(CountryRadioId, InternetCodeRadioId, CountryRadioId);
    window.SendCommand(CountryRadioId);
}

void EnterSortMode(MainWindow& window) {
    using namespace res::browser;
    ClickCountryMode(window);
    if (!window.IsDlgButtonChecked(SortCheckId)) {
        window.CheckDlgButton(SortCheckId, true);
        window.SendCommand(SortCheckId);
    }
}
