// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <initializer_list>

// A prompt, an edit box, a plain list and a check box, shown.
struct BareListWindow {
    QWidget window;
    QLabel* prompt = new QLabel(&window);
    QLineEdit* edit = new QLineEdit(&window);
    QListWidget* list = new QListWidget(&window);
    QCheckBox* box = new QCheckBox(QStringLiteral("Africa"), &window);

    explicit BareListWindow(const QStringList& texts) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : std::initializer_list<QWidget*>{prompt, edit, list, box})
            layout->addWidget(widget);
        window.resize(314, 480);
        list->setUniformItemSizes(true); // as the list box has it
        list->addItems(texts);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("The bare list window did not come up");
    }

    // A keystroke's search: the edit box's text set, the first entry that begins with
    // it selected and shown.
    void Search(const QString& typed) {
        edit->setText(typed);
        const QList<QListWidgetItem*> found = list->findItems(typed, Qt::MatchStartsWith);
        if (found.isEmpty()) {
            list->clearSelection();
        } else {
            list->setCurrentItem(found.first());
            list->scrollToItem(found.first());
        }
    }
};
