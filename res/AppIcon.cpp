// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Resources.h"

namespace res {

QIcon LoadAppIcon() {
    // The sizes of title bars and task switchers, decoded once a run (Qt decodes a file
    // as it is added); menus and docks take the larger ones from the installed icon
    // theme.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {16, 24, 32, 48, 64})
            sizes.addFile(QStringLiteral(":/icons/mundora-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

} // namespace res
