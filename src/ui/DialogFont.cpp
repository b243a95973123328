// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFont.h"

#include "ui/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtGlobal>

namespace ui {

namespace {

constexpr int LargestPixelSize = 10;
constexpr int SmallestPixelSize = 6;

// The letters whose average width the dialog units stand for: 4 horizontal units.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

bool FitsTheDialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(Alphabet) / Alphabet.size() <= DialogUnitsToPixelsX(4) &&
           metrics.height() <= DialogUnitsToPixelsY(8);
}

} // namespace

QFont FitDialogFont(const QString& family) {
    QFont font(family);
    const bool installed = QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0;
    if (!installed) {
        font = QFont(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    int size = LargestPixelSize;
    for (; size > SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (FitsTheDialogUnits(font))
            break;
    }
    font.setPixelSize(size);
    if (!installed)
        qWarning("The dialog font %s is not installed: the windows use %s at %d pixels instead.",
                 qPrintable(family), qPrintable(QFontInfo(font).family()), size);
    return font;
}

} // namespace ui
