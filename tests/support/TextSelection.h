// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

// The mouse over a text as a user moves it: selecting by dragging, copying from the
// context menu.

// Presses the left button at from, drags to to and lets go.
inline void DragSelect(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

// Opens widget's context menu at pos, as a right click does, and chooses the entry
// captioned choice. The captions of every entry, in order; none when no menu came up.
inline QStringList ChooseFromContextMenu(QWidget* widget, QPoint pos, const QString& choice) {
    QStringList captions;
    QTimer poll; // the menu runs a loop of its own
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        poll.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            captions << action->text();
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return captions;
}
