// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpenWithDesktop.h"

#include "ui/QtText.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace ui {

bool OpenWithDesktop(const std::string& path) {
    QString file = ToQString(path);
    if (QDir::isRelativePath(file))
        file = QDir::currentPath() + u'/' + file;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace ui
