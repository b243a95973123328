// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "years/Context.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace years {

// "Compare with": asks for a country by any name that the program finds ("Deutschland",
// "Peking", "Zaire"). Enter takes the one country that the text names; where it names
// none the dialog says so, and where it names several it lists them to choose from.
// A country that cannot be added (refusal gives why) is said and not taken.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    using Refusal = std::function<QString(const NamedEntity&)>;

    CompareDialog(EntityFinder finder, Refusal refusal, QWidget* parent = nullptr);

    // The country chosen, once the dialog is accepted.
    const std::optional<NamedEntity>& Chosen() const { return m_chosen; }

private:
    // Enter in the text box, or the dialog's button.
    void Find();
    // Takes a country, unless it is refused.
    void Take(const NamedEntity& entity);
    void Say(const QString& text);

    const EntityFinder m_finder;
    const Refusal m_refusal;
    QList<NamedEntity> m_choices;
    std::optional<NamedEntity> m_chosen;
    QLineEdit* m_text = nullptr;
    QLabel* m_message = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace years
