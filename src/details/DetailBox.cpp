// SPDX-License-Identifier: GPL-3.0-or-later
// CountryWindow's "..." buttons and its detail box, which shows a long value whole.
#include "details/CountryWindow.h"
#include "details/UnitedStatesText.h"
#include "ui/SelectableText.h"

#include <QLabel>

#include <algorithm>

using namespace res::result;

namespace {

// Values this long do not fit their box: their rows get a "..." button.
constexpr qsizetype LongValue = 65;
constexpr std::string_view ShortUnitedStates = "United States";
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

void CountryWindow::UpdateMoreButtons() {
    for (const FactRow& row : FactRows) {
        if (Control<QLabel>(row.ValueBoxId)->text().size() < LongValue)
            Control<QWidget>(row.MoreButtonId)->hide();
    }
    // The short name stands for a list of states that the detail box shows.
    if (m_nameBox->text() == QLatin1StringView(ShortUnitedStates))
        Control<QWidget>(NameMoreId)->show();
    for (const FactRow& row : FactRows) {
        if (const QWidget* button = Control<QWidget>(row.MoreButtonId); !button->isHidden())
            KeepClearOf(*LabelControlBefore(row.MoreButtonId), *button);
    }
}

void CountryWindow::KeepClearOf(QLabel& label, const QWidget& button) {
    // The button lies over the label's right end: a long label ("Internet Country Code:")
    // narrows its letters until it ends before the button rather than under it.
    const int room = button.x() - label.x() - label.contentsRect().left() - ui::LabelIndent(label);
    QFont font = label.font();
    const int width = QFontMetrics(font).horizontalAdvance(label.text());
    if (width <= room || room <= 0)
        return;
    constexpr int NarrowestStretch = 60; // percent: narrower would not read
    int stretch = std::max(NarrowestStretch, 100 * room / width);
    for (;; --stretch) {
        font.setStretch(stretch);
        if (stretch == NarrowestStretch ||
            QFontMetrics(font).horizontalAdvance(label.text()) <= room)
            break;
    }
    label.setFont(font);
}

void CountryWindow::OnMoreButton(int buttonId) {
    for (const FactRow& row : FactRows) {
        if (row.MoreButtonId == buttonId)
            ToggleDetail(row.ValueBoxId);
    }
}

void CountryWindow::ToggleDetail(int valueBoxId) {
    if (m_detailBox->isVisible() && m_detailValueBoxId == valueBoxId)
        m_detailBox->hide();
    else
        ShowDetail(valueBoxId);
    NameMoreButtons();
}

void CountryWindow::ShowDetail(int valueBoxId) {
    const QLabel* valueBox = Control<QLabel>(valueBoxId);
    QString text = valueBox->text();
    const QRect rect = valueBox->geometry();
    int height = rect.height() + DetailExtraHeight(text.size());
    if (text == QLatin1StringView(ShortUnitedStates)) {
        text = QString::fromLatin1(UnitedStatesText);
        height += UnitedStatesExtraHeight;
    }
    m_detailBox->setGeometry(rect.left(), rect.top(), rect.width(), height);
    m_detailBox->raise(); // over the rows that it covers
    m_detailBox->show();
    ui::SetControlText(*m_detailBox, text);
    // Read as the fact it shows: "Location:" and the whole text.
    SetAccessibleName(DetailBoxId, LabelBefore(valueBoxId));
    m_detailValueBoxId = valueBoxId;
}

void CountryWindow::NameMoreButtons() {
    for (const FactRow& row : FactRows) {
        QString fact = LabelBefore(row.ValueBoxId);
        if (fact.endsWith(u':'))
            fact.chop(1);
        const bool open = !m_detailBox->isHidden() && m_detailValueBoxId == row.ValueBoxId;
        SetAccessibleName(
            row.MoreButtonId,
            (open ? QStringLiteral("Hide the whole ") : QStringLiteral("Show the whole ")) + fact);
    }
}
