// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtGlobal>

namespace ui {

namespace {

constexpr int LargestPixelSize = 10;
constexpr int SmallestPixelSize = 6;
// The base units that the windows' places were laid out for: 4 horizontal units are an
// average letter's width, 8 vertical ones a line's height.
constexpr int BaseUnitWidth = 6;
constexpr int BaseUnitHeight = 13;

// The letters whose average width the dialog units stand for: 4 horizontal units.
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

bool FitsTheDialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(Alphabet) / Alphabet.size() <= BaseUnitWidth &&
           metrics.height() <= BaseUnitHeight;
}

} // namespace

QFont FitDialogFont(const QString& family) {
    QFont font(family);
    // Asked at the first size tried, so that the font that answers is the one measured.
    font.setPixelSize(LargestPixelSize);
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

QFont DialogFont() {
    static const QFont font = FitDialogFont(QStringLiteral("DejaVu Sans Condensed"));
    return font;
}

} // namespace ui
