// SPDX-License-Identifier: GPL-3.0-or-later
// CountryWindow's Ctrl+C: every fact as "Label: value" lines.
#include "details/CountryWindow.h"

#include "ui/Clipboard.h"

#include <QKeyEvent>
#include <QLabel>

void CountryWindow::keyPressEvent(QKeyEvent* event) {
    // A value with a selection copies that itself; here nothing is selected.
    if (event->matches(QKeySequence::Copy)) {
        CopyFacts();
        return;
    }
    ui::Dialog::keyPressEvent(event);
}

void CountryWindow::CopyFacts() const {
    QString facts;
    for (const FactRow& row : FactRows)
        facts +=
            LabelBefore(row.ValueBoxId) + u' ' + Control<QLabel>(row.ValueBoxId)->text() + u'\n';
    ui::CopyToClipboard(facts);
}
