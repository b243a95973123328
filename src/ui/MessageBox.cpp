// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "ui/QtText.h"

#include <QMessageBox>

namespace ui {

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon) {
    QMessageBox box(ToQt(icon), ToQString(caption), ToQString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IdOk;
}

} // namespace ui
