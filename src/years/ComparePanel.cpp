// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/ComparePanel.h"

#include "ui/GiveFocusBack.h"
#include "years/CompareDialog.h"
#include "years/ReadableColour.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <array>

namespace years {

namespace {

// The compared countries' colours, in the order they are given: hues apart from one
// another and from the palette's accent, which the window's own line takes. The chart
// makes each lighter or darker where the background needs it.
constexpr std::array<QRgb, ComparePanel::MostShown - 1> Colours = {
    0xE69F00, 0x009E73, 0xCC79A7, 0xD55E00, 0x56B4E9, 0x999933, 0x882255,
};

QString TooMany() {
    return QStringLiteral("%1 countries at most: remove one first").arg(ComparePanel::MostShown);
}

QIcon Swatch(const QColor& colour) {
    QPixmap swatch(12, 12);
    swatch.fill(colour);
    return QIcon(swatch);
}

} // namespace

ComparePanel::ComparePanel(EntityFinder finder, const QString& ownCode, QWidget* parent)
    : QWidget(parent)
    , m_finder(std::move(finder))
    , m_ownCode(ownCode.toUpper()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_add = new QPushButton(QStringLiteral("Co&mpare with..."));
    m_add->setObjectName(QStringLiteral("compareWith"));
    m_add->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, &ComparePanel::AskForCountry);
    layout->addWidget(m_add, 0, Qt::AlignTop);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("compared"));
    m_list->setAccessibleName(QStringLiteral("Compared countries"));
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setFixedHeight(2 * (m_list->fontMetrics().height() + 6) + 2 * m_list->frameWidth());
    m_list->installEventFilter(this);
    auto* caption = new QLabel(QStringLiteral("Compared countr&ies:"));
    caption->setBuddy(m_list);
    layout->addWidget(caption, 0, Qt::AlignTop);
    layout->addWidget(m_list, 1);

    m_remove = new QPushButton(QStringLiteral("Remo&ve"));
    m_remove->setObjectName(QStringLiteral("removeCompared"));
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &ComparePanel::RemoveChosen);
    layout->addWidget(m_remove, 0, Qt::AlignTop);
    ShowList();
}

QString ComparePanel::Refusal(const NamedEntity& entity) const {
    const QString code = entity.Code.toUpper();
    if (code == m_ownCode)
        return QStringLiteral("%1 is the country of this window").arg(entity.Name);
    for (const Compared& compared : m_compared) {
        if (compared.Years.Code == code)
            return QStringLiteral("%1 is compared already").arg(entity.Name);
    }
    if (m_compared.size() + 1 >= MostShown)
        return TooMany();
    if (!LoadEntityYears(code))
        return QStringLiteral("The Factbook's editions have no years of %1").arg(entity.Name);
    return {};
}

QString ComparePanel::Add(const NamedEntity& entity) {
    if (const QString refused = Refusal(entity); !refused.isEmpty())
        return refused;
    EntityYears years = *LoadEntityYears(entity.Code);
    // The first colour that no compared country has.
    QColor colour;
    for (QRgb candidate : Colours) {
        if (std::none_of(m_compared.begin(), m_compared.end(), [&](const Compared& compared) {
                return compared.Colour == QColor(candidate);
            })) {
            colour = QColor(candidate);
            break;
        }
    }
    m_compared.append({std::move(years), entity.Name, colour});
    ShowList();
    emit Changed();
    return {};
}

void ComparePanel::Remove(int index) {
    if (index < 0 || index >= m_compared.size())
        return;
    m_compared.removeAt(index);
    ShowList();
    m_list->setCurrentRow(std::min(index, static_cast<int>(m_list->count()) - 1));
    emit Changed();
}

void ComparePanel::AskForCountry() {
    CompareDialog ask(
        m_finder, [this](const NamedEntity& entity) { return Refusal(entity); }, this);
    const bool chosen = ask.exec() == QDialog::Accepted && ask.Chosen();
    ui::GiveFocusBack(*window());
    if (chosen)
        Add(*ask.Chosen());
}

void ComparePanel::RemoveChosen() {
    Remove(m_list->currentRow());
    if (m_compared.isEmpty())
        m_add->setFocus();
}

void ComparePanel::ShowList() {
    m_list->clear();
    // The colour that the chart draws on this background.
    const QColor background = palette().color(QPalette::Base);
    for (const Compared& compared : m_compared)
        m_list->addItem(
            new QListWidgetItem(Swatch(ReadableOn(compared.Colour, background)), compared.Name));
    m_remove->setEnabled(!m_compared.isEmpty());
    m_add->setEnabled(m_compared.size() + 1 < MostShown);
    m_add->setToolTip(m_add->isEnabled() ? QString() : TooMany());
}

void ComparePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowList();
}

bool ComparePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RemoveChosen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace years
