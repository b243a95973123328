// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GiveFocusBack.h"

#include <QLineEdit>
#include <QWidget>

namespace ui {

void GiveFocusBack(QWidget& owner) {
    owner.activateWindow();
    QWidget* focus = owner.focusWidget();
    if (focus == nullptr)
        return;
    focus->setFocus(Qt::ActiveWindowFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
}

} // namespace ui
