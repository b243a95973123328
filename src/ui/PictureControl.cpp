// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureControl.h"

#include <QPainter>

namespace ui {

void PictureControl::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(this);
    // Smooth where the pixmap's ratio is not the screen's (a twin on a screen that scales
    // by 1.5, say); at equal ratios nothing is scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                       picture);
}

} // namespace ui
