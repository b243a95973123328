// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/CompareDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace years {

CompareDialog::CompareDialog(EntityFinder finder, Refusal refusal, QWidget* parent)
    : QDialog(parent)
    , m_finder(std::move(finder))
    , m_refusal(std::move(refusal)) {
    setWindowTitle(QStringLiteral("Compare with"));
    auto* layout = new QVBoxLayout(this);

    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("compareName"));
    auto* caption = new QLabel(QStringLiteral("&Country, by any of its names:"));
    caption->setBuddy(m_text);
    layout->addWidget(caption);
    layout->addWidget(m_text);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("compareMessage"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("compareChoices"));
    m_list->setAccessibleName(QStringLiteral("Countries of that name"));
    m_list->hide();
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* add = buttons->addButton(QStringLiteral("&Add"), QDialogButtonBox::AcceptRole);
    // Enter adds, wherever the focus is: no button but Add stands in for it.
    for (QPushButton* button : {add, buttons->button(QDialogButtonBox::Cancel)})
        button->setAutoDefault(false);
    add->setDefault(true);
    connect(add, &QPushButton::clicked, this, &CompareDialog::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Enter, in the text box as in the list, presses the default button: Find.
    connect(m_text, &QLineEdit::textEdited, this, [this] {
        m_choices.clear();
        m_list->clear();
        m_list->hide();
        Say({});
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Take(m_choices.at(m_list->row(item))); });
    m_text->setFocus();
}

void CompareDialog::Find() {
    // A country chosen in the list of several.
    if (m_list->isVisible() && m_list->currentRow() >= 0) {
        Take(m_choices.at(m_list->currentRow()));
        return;
    }
    const QString text = m_text->text().trimmed();
    m_choices = text.isEmpty() ? QList<NamedEntity>() : m_finder(text);
    m_list->clear();
    m_list->hide();
    if (m_choices.isEmpty()) {
        Say(text.isEmpty() ? QStringLiteral("Type a name first")
                           : QStringLiteral("No country is called ") + text);
        m_text->selectAll();
        return;
    }
    if (m_choices.size() == 1) {
        Take(m_choices.first());
        return;
    }
    for (const NamedEntity& entity : m_choices)
        m_list->addItem(entity.Name);
    m_list->show();
    m_list->setCurrentRow(0);
    m_list->setFocus();
    Say(QStringLiteral("%1 names %2 countries: choose one").arg(text).arg(m_choices.size()));
}

void CompareDialog::Take(const NamedEntity& entity) {
    if (const QString refused = m_refusal ? m_refusal(entity) : QString(); !refused.isEmpty()) {
        Say(refused);
        m_text->setFocus();
        m_text->selectAll();
        return;
    }
    m_chosen = entity;
    accept();
}

void CompareDialog::Say(const QString& text) {
    m_message->setText(text);
    // Screen readers say it while the focus stays in the text box.
    m_text->setAccessibleDescription(text);
}

} // namespace years
