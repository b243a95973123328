// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <functional>

// Closes a dialog as soon as the widget in it that a user waits for has been painted, as
// a user who has seen it would; shown runs first. Installed on the application while it
// lives, so that it works on any dialog, ours or a bare one, however it was opened.
class CloseWhenPainted : public QObject {
public:
    // awaited tells the widget whose paint counts.
    CloseWhenPainted(std::function<bool(const QWidget&)> awaited, std::function<void()> shown)
        : m_awaited(std::move(awaited))
        , m_shown(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    ~CloseWhenPainted() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto& widget = *static_cast<const QWidget*>(watched);
        auto* dialog = qobject_cast<QDialog*>(widget.window());
        if (dialog == nullptr || dialog == m_closing || !m_awaited(widget))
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
    std::function<bool(const QWidget&)> m_awaited;
    std::function<void()> m_shown;
    QDialog* m_closing = nullptr;
};
