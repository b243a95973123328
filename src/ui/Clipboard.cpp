// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void CopyToSelectionClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

} // namespace ui
