// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// Whether some process of this network namespace holds the instance marker name,
// read from the system's list of Unix sockets, which shows an abstract name after '@'.
// Reading the list takes nothing, unlike trying to create the marker.
inline bool MarkerExists(const char* name) {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QByteArray(" @") + name;
    for (const QByteArray& line : sockets.readAll().split('\n')) {
        if (line.endsWith(wanted))
            return true;
    }
    return false;
}
