#include "ui/PictureControl.h"

#include <QPainter>

namespace ui {

void PictureControl::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter painter(this);
    // Only where the screen's ratio is not the pixmap's, which a scaled screen's twin
    // has at 1.5 x, say.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                       picture);
}

} // namespace ui
