// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace years {

// Rows of cells as tab-separated lines, each ended by a line break: what Ctrl+C copies
// from a table, for spreadsheets and editors. A tab or line break inside a cell becomes
// a blank, so that a cell never breaks its line.
QString TabSeparated(const QList<QStringList>& rows);

} // namespace years
