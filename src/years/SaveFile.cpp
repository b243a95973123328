// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/SaveFile.h"

#include <QSaveFile>

namespace years {

QString SaveFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace years
