// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShowWarning.h"

#include "ui/QtText.h"

#include <QMessageBox>

namespace ui {

void ShowWarning(std::string_view text, std::string_view caption, QWidget* owner) {
    QMessageBox box(QMessageBox::Warning, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ui
