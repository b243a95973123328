// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/MainWindow.h"
#include "res/ControlIds.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <functional>

// Closes a country window as soon as its map has been painted, as a user who has seen
// the window would. The test stands for the user, so it works on any dialog with a
// map picture control, ours or a bare one.
class CloseWhenMapShown : public QObject {
public:
    // shown runs after the map's first paint, before the window closes.
    explicit CloseWhenMapShown(std::function<void()> shown = {})
        : m_shown(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    ~CloseWhenMapShown() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint ||
            watched->objectName() != QString::number(res::result::MapPictureId))
            return false;
        const auto* map = qobject_cast<QLabel*>(watched);
        auto* dialog = map ? qobject_cast<QDialog*>(map->window()) : nullptr;
        if (dialog == nullptr || map->pixmap().isNull() || dialog == m_closing)
            return false;
        m_closing = dialog;
        // After the paint has reached the screen.
        QMetaObject::invokeMethod(
            this,
            [this, dialog] {
                if (m_shown)
                    m_shown();
                dialog->reject();
                m_closing = nullptr;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_shown;
    QDialog* m_closing = nullptr;
};

// Presses Enter in the main window and closes the country window that it opens once the
// map shows. False when no map showed within the time limit; the window is closed then
// too, so that a missing picture cannot hang the caller.
inline bool OpenAndCloseSelected(MainWindow& browser, std::function<void()> shown = {}) {
    bool mapShown = false;
    const CloseWhenMapShown closer([&] {
        mapShown = true;
        if (shown)
            shown();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    limit.start(10'000);
    browser.SendCommand(res::OkId);
    return mapShown;
}
