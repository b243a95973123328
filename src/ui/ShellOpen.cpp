#include "ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace ui {

void ShellOpen(const std::string& path) {
    QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    if (QDir::isRelativePath(file))
        file = QDir::currentPath() + u'/' + file;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace ui
