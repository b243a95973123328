// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/MainWindow.h"
#include "browser/RegionPanel.h"
#include "data/Editions.h"
#include "res/ControlIds.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

// A main window of edition, initialised and shown, its first focus timer run.
inline std::unique_ptr<MainWindow> OpenMainWindow(const Edition& edition = DefaultEdition()) {
    auto dlg = std::make_unique<MainWindow>(std::string(), edition);
    dlg->Create();
    dlg->show();
    if (!QTest::qWaitForWindowActive(dlg.get()))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !dlg->IsFocusTimerRunning(); }))
        return nullptr;
    return dlg;
}

inline ui::SortedListBox* List(const MainWindow& dlg) {
    return dlg.Control<ui::SortedListBox>(res::browser::CountryListId);
}

inline ui::EditBox* Edit(const MainWindow& dlg) {
    return dlg.Control<ui::EditBox>(res::browser::SearchEditId);
}

inline QStringList Entries(const MainWindow& dlg) {
    QStringList entries;
    const ui::SortedListBox* list = List(dlg);
    for (int i = 0; i < list->GetCount(); ++i)
        entries << QString::fromStdString(list->GetText(i));
    return entries;
}

// The selected entry's text, or "(none)".
inline QString Selected(const MainWindow& dlg) {
    const ui::SortedListBox* list = List(dlg);
    const int index = list->GetCurSel();
    return index < 0 ? QStringLiteral("(none)") : QString::fromStdString(list->GetText(index));
}

// Where entry index of the list shows, scrolled into sight, in the list's viewport.
inline QPoint EntryPoint(const MainWindow& dlg, int index) {
    ui::SortedListBox* list = List(dlg);
    const QModelIndex entry = list->model()->index(index, 0);
    list->scrollTo(entry);
    return list->visualRect(entry).center();
}

// Clicks entry index of the list as the user would.
inline void ClickEntry(const MainWindow& dlg, int index) {
    const QPoint at = EntryPoint(dlg, index);
    QTest::mouseClick(List(dlg)->viewport(), Qt::LeftButton, {}, at);
}

// Every box that Sort mode checks and enables: each region's, then the two never shown.
inline constexpr auto SortModeBoxes = [] {
    std::array<int, RegionPanel::RegionBoxIds.size() + RegionPanel::NeverShownBoxIds.size()>
        boxes{};
    std::ranges::copy(RegionPanel::NeverShownBoxIds,
                      std::ranges::copy(RegionPanel::RegionBoxIds, boxes.begin()).out);
    return boxes;
}();

// Whether each of SortModeBoxes shows checked, in that order.
inline std::array<bool, SortModeBoxes.size()> RegionChecks(const MainWindow& dlg) {
    std::array<bool, SortModeBoxes.size()> checks{};
    for (std::size_t i = 0; i < SortModeBoxes.size(); ++i)
        checks[i] = dlg.IsDlgButtonChecked(SortModeBoxes[i]);
    return checks;
}

// Clicks a control as the user would.
inline void Click(const MainWindow& dlg, int id) {
    QWidget* widget = dlg.GetDlgItem(id);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

// Empties the edit box and types text into it.
inline void TypeText(const MainWindow& dlg, const QString& text) {
    ui::EditBox* edit = Edit(dlg);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        // Qt Test's keys are ASCII: a letter beyond, as a keyboard layout sends it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}
