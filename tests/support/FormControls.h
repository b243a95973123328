// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>

// A window's control by its objectName in the window's form, as a W; none where the
// window has no such control of that kind.
template <class W = QWidget> W* Find(const QWidget& window, const QString& name) {
    return window.findChild<W*>(name);
}

// A window's control by the number that it carries from the window's design (the dynamic
// property controlId), as screen reader checks and older notes name them; none where the
// window has no such control.
template <class W = QWidget> W* FindNumbered(const QWidget& window, int id) {
    for (W* control : window.findChildren<W*>()) {
        if (control->property("controlId").toInt() == id)
            return control;
    }
    return nullptr;
}

// Whether the button of that name shows checked.
inline bool IsChecked(const QWidget& window, const QString& name) {
    const auto* button = Find<QAbstractButton>(window, name);
    return button && button->isChecked();
}

// Clicks control as the user would, near its left end where a caption or box lies.
inline void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// Clicks the control of that name as the user would.
inline void Click(const QWidget& window, const QString& name) {
    Click(Find(window, name));
}
