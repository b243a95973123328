// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QJsonDocument;
class QString;

namespace years {

// A file of the data compiled in ("FR.json", "rank/population-2004.json"); an empty
// document where there is none.
QJsonDocument ReadDataFile(const QString& name);

} // namespace years
