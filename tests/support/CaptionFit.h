// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FormDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

// The captions of a window's shown controls that do not fit their controls at the
// dialog font, as "name: caption (needed > room)".
inline QStringList CaptionsThatDoNotFit(const ui::FormDialog& dialog) {
    QStringList misfits;
    for (QWidget* widget : dialog.Controls()) {
        if (widget->isHidden())
            continue;
        const QFontMetrics metrics(widget->font());
        const QStyle* style = widget->style();
        QString text;
        int room = widget->width();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->pixmap().isNull() == false || label->wordWrap())
                continue;
            text = label->text();
            room -= 2 * label->frameWidth();
            if (text.isEmpty())
                continue;
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            text = group->title();
            room -= 2 * metrics.horizontalAdvance(u' ');
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            // The caption is centred on the whole button and may use its margins, not its
            // frame: small buttons such as "..." have no room for the margins.
            text = push->text();
            room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            text = button->text();
            room -= style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                             : QStyle::PM_IndicatorWidth) +
                    style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                             : QStyle::PM_CheckBoxLabelSpacing);
        } else {
            continue;
        }
        const QStringList lines = text.split(u'\n');
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int tall = static_cast<int>(lines.size()) * metrics.height();
        if (widest > room || tall > widget->height())
            misfits << QStringLiteral("%1: %2 (%3x%4 > %5x%6)")
                           .arg(widget->objectName())
                           .arg(text)
                           .arg(widest)
                           .arg(tall)
                           .arg(room)
                           .arg(widget->height());
    }
    return misfits;
}
