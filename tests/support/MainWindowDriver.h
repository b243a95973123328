// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/MainWindow.h"
#include "data/Editions.h"
#include "support/FormControls.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <vector>

// A main window of edition, finding names in languages besides the editions' own, shown,
// its first focus timer run.
inline std::unique_ptr<MainWindow>
OpenMainWindow(const Edition& edition = DefaultEdition(),
               names::LanguageChoice languages = names::LanguageChoice::OfUser()) {
    auto dlg = std::make_unique<MainWindow>(std::string(), edition, std::move(languages));
    dlg->show();
    if (!QTest::qWaitForWindowActive(dlg.get()))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !dlg->IsFocusTimerRunning(); }))
        return nullptr;
    return dlg;
}

inline ui::SortedListBox* List(const MainWindow& dlg) {
    return Find<ui::SortedListBox>(dlg, QStringLiteral("countryList"));
}

inline ui::EditBox* Edit(const MainWindow& dlg) {
    return Find<ui::EditBox>(dlg, QStringLiteral("searchEdit"));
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

// The region boxes of the window's edition, in the order of its regions: the places of
// the form that show a region's caption.
inline std::vector<QCheckBox*> RegionBoxes(const MainWindow& dlg) {
    std::vector<QCheckBox*> boxes;
    for (int place = 0;; ++place) {
        auto* box = Find<QCheckBox>(dlg, QStringLiteral("regionBox%1").arg(place));
        if (box == nullptr || box->text().isEmpty())
            return boxes;
        boxes.push_back(box);
    }
}

// The box of the region whose caption reads caption, a wrapped caption read as one line.
inline QCheckBox* RegionBox(const MainWindow& dlg, const QString& caption) {
    for (QCheckBox* box : RegionBoxes(dlg)) {
        if (QString(box->text()).replace(u'\n', u' ') == caption)
            return box;
    }
    return nullptr;
}

// Whether each region box shows checked, in the order of the regions.
inline std::vector<bool> RegionChecks(const MainWindow& dlg) {
    std::vector<bool> checks;
    for (const QCheckBox* box : RegionBoxes(dlg))
        checks.push_back(box->isChecked());
    return checks;
}

// Presses Enter in the search box, as the user opens what is selected or typed.
inline void PressEnter(const MainWindow& dlg) {
    QTest::keyClick(Edit(dlg), Qt::Key_Return);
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
