// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/DetailBox.h"

#include "details/UnitedStatesText.h"
#include "ui/SelectableText.h"

namespace {

// The value of a row long enough to have a "..." button.
constexpr qsizetype LongValue = 65;
constexpr int UnitedStatesExtraHeight = 132;

// Pixels added to a value box's height so that the detail box holds the whole text:
// one more step at every 65 characters, up to 325.
int DetailExtraHeight(qsizetype length) {
    constexpr int steps[] = {12, 24, 36, 48, 60};
    int extra = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (length >= LongValue * static_cast<qsizetype>(i + 1))
            extra += steps[i];
    }
    return extra;
}

} // namespace

DetailBox::DetailBox(ui::SelectableText& box)
    : m_box(box) {
    // It moves over the rows under its own: it paints its ground over them.
    m_box.setAutoFillBackground(true);
    m_box.SetText(QString());
    m_box.hide();
}

bool DetailBox::IsLong(const QString& value) {
    return value.size() >= LongValue;
}

void DetailBox::Show(const QWidget& valueBox, const QString& fact, const QString& text) {
    QString shown = text;
    const QRect rect = valueBox.geometry();
    int height = rect.height() + DetailExtraHeight(text.size());
    if (text == QLatin1StringView(ShortUnitedStates)) {
        shown = QString::fromLatin1(UnitedStatesText);
        height += UnitedStatesExtraHeight;
    }
    m_box.setGeometry(rect.left(), rect.top(), rect.width(), height);
    m_box.raise(); // over the rows that it covers
    m_box.show();
    m_box.SetText(shown);
    // Read as the fact it shows: "Location:" and the whole text.
    m_box.setAccessibleName(fact);
    m_box.setAccessibleDescription(shown);
    m_shownRow = &valueBox;
}

void DetailBox::Hide() {
    m_box.hide();
}

bool DetailBox::Shows(const QWidget& valueBox) const {
    return !m_box.isHidden() && m_shownRow == &valueBox;
}
