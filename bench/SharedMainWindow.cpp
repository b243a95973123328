// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/SharedMainWindow.h"

#include "support/FormControls.h"

#include <QCheckBox>
#include <QRadioButton>

#include <QTest>

#include <memory>

namespace {

std::unique_ptr<MainWindow> Window;

} // namespace

MainWindow& SharedMainWindow() {
    if (!Window) {
        Window = std::make_unique<MainWindow>();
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
    Find<QRadioButton>(window, QStringLiteral("countryRadio"))->click();
}

void EnterSortMode(MainWindow& window) {
    ClickCountryMode(window);
    if (auto* sort = Find<QCheckBox>(window, QStringLiteral("sortCheck")); !sort->isChecked())
        sort->click();
}
