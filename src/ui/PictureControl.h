// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

// A picture control: shows its pixmap at the pixmap's own size, centred and cut at the
// control's edges, never scaled, whatever the pixmap's ratio of device pixels. (Qt's
// label cuts a pixmap of more pixels than the screen off-centre.)
class PictureControl : public QLabel {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent)
        : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
