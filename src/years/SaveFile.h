// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QByteArray;

namespace years {

// Writes contents to the file at path as a whole or not at all: into a new file beside
// it that then takes its place, so that a failure leaves a file already there as it
// was. Empty on success, else why it failed ("Permission denied").
QString SaveFile(const QString& path, const QByteArray& contents);

} // namespace years
