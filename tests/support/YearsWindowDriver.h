// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/YearsWindow.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// A years window, shown, as the program opens it with context.
struct ShownYearsWindow {
    ShownYearsWindow(const QString& code, const QString& name, const years::Context& context)
        : window(code, name, context) {
        window.show();
        shown = QTest::qWaitForWindowExposed(&window);
    }
    years::YearsWindow window;
    bool shown = false;
};

// The rows of a table as lines of tab-separated cells, as shown.
inline QStringList Rows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'\t');
    }
    return rows;
}

// The text of the label named name in window.
inline QString LabelText(const QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("(no label %1)").arg(name);
}

// The row of the figures table that starts with the edition, as shown.
inline QString RowOf(const QWidget& window, int edition) {
    const QStringList rows = Rows(*window.findChild<QTableView*>("figures")->model());
    for (const QString& row : rows) {
        if (row.startsWith(QString::number(edition) + u'\t'))
            return row;
    }
    return {};
}

// Selects a fact as a user does: the facts list takes the focus (Alt+F), then the
// arrow keys move to it.
inline void ChooseFact(years::YearsWindow& window, const QString& title) {
    auto* facts = window.findChild<QListWidget*>("facts");
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QVERIFY(facts->hasFocus());
    QTest::keyClick(facts, Qt::Key_Home);
    for (int step = 0; step < facts->count() && facts->currentItem()->text() != title; ++step)
        QTest::keyClick(facts, Qt::Key_Down);
    QCOMPARE(facts->currentItem()->text(), title);
}

// A dark theme as desktops set it: light text on dark grey.
inline QPalette DarkTheme() {
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(32, 33, 36));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(232, 234, 237));
    dark.setColor(QPalette::Mid, QColor(95, 99, 104));
    dark.setColor(QPalette::Highlight, QColor(138, 180, 248));
    return dark;
}
