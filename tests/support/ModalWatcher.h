// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the first modal window that appears while a modal run blocks the test: it
// looks from the event loop, so act runs inside that run. If none appears in time it
// closes every window, so that a test that waits for one fails instead of hanging.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act, int timeoutMs = 60000)
        : m_act(std::move(act)) {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                Stop();
                m_seen = modal;
                m_sawOne = true;
                m_act(modal);
            }
        });
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            Stop();
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        });
        m_poll.start(5);
        m_deadline.setSingleShot(true);
        m_deadline.start(timeoutMs);
    }

    // The modal window acted on, while it still exists.
    QWidget* Seen() const { return m_seen; }
    bool SawOne() const { return m_sawOne; }

private:
    void Stop() {
        m_poll.stop();
        m_deadline.stop();
    }

    std::function<void(QWidget*)> m_act;
    QTimer m_poll;
    QTimer m_deadline;
    QPointer<QWidget> m_seen;
    bool m_sawOne = false;
};
