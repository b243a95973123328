// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/TableText.h"

namespace years {

QString TabSeparated(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (QString cell : row)
            cells << cell.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace years
