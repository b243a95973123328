// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <functional>

// Closes a years window, or its bare yardstick, once its chart (the view named "chart")
// has painted; shown runs first. Installed on the application while it lives.
class CloseWhenChartShown : public QObject {
public:
    explicit CloseWhenChartShown(std::function<void()> shown = {})
        : m_shown(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    ~CloseWhenChartShown() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->parent() ||
            watched->parent()->objectName() != QLatin1String("chart"))
            return false;
        auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window());
        if (!dialog || dialog == m_closing)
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
