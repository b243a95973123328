// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DataExchange.h"

#include "ui/Dialog.h"
#include "ui/SortedListBox.h"
#include "ui/TimePicker.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace ui {

QWidget* DataExchange::Item(int id) const {
    return m_dialog.GetDlgItem(id);
}

void DataExchange::Text(int id, std::string& value) {
    if (!m_save) {
        m_dialog.SetDlgItemText(id, QString::fromStdString(value));
        return;
    }
    QWidget* widget = Item(id);
    QString text;
    if (const auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (const auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    value = text.toStdString();
}

void DataExchange::ListString(int id, std::string& value) {
    const auto* list = qobject_cast<SortedListBox*>(Item(id));
    if (list == nullptr || !m_save)
        return;
    const int selected = list->GetCurSel();
    value = selected < 0 ? std::string() : list->GetText(selected);
}

void DataExchange::Check(int id, int& value) {
    if (m_save)
        value = m_dialog.IsDlgButtonChecked(id) ? 1 : 0;
    else
        m_dialog.CheckDlgButton(id, value != 0);
}

void DataExchange::DateTime(int id, platform::AutomationDate& value) {
    auto* picker = qobject_cast<TimePicker*>(Item(id));
    if (picker == nullptr)
        return;
    if (m_save) {
        const std::optional<double> days = platform::ToAutomationDate(picker->Time());
        value = {days.value_or(0), days.has_value()};
        return;
    }
    if (!value.Valid)
        return;
    if (const std::optional<platform::CalendarTime> time = platform::FromAutomationDate(value.Days))
        picker->SetTime(*time);
}

} // namespace ui
