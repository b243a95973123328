// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/DataFile.h"

#include <QFile>
#include <QJsonDocument>

namespace years {

QJsonDocument ReadDataFile(const QString& name) {
    QFile file(QStringLiteral(":/years/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

} // namespace years
