// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Resources.h"

namespace res {

QIcon LoadAppIcon() {
    // The sizes of title bars and task switchers, decoded at every start; menus and
    // docks take the larger ones from the installed icon theme.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/mundora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace res
