// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutomationDate.h"

#include <QWidget>

#include <string>

namespace ui {

class Dialog;

// One run of a dialog's data exchange, in one direction: reading the controls into the
// members, or writing the members into the controls.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate)
        : m_dialog(dialog)
        , m_save(saveAndValidate) {}

    bool IsReading() const { return m_save; }

    // The text of an edit box, label or button.
    void Text(int id, std::string& value);
    // The selected entry's text, empty when none is; read only, for the selection is
    // the program's own step (SortedListBox::SelectString).
    void ListString(int id, std::string& value);
    // A check box's state, 0 or 1.
    void Check(int id, int& value);
    // A time picker's date and time; a value without a valid date leaves the picker as it is.
    void DateTime(int id, platform::AutomationDate& value);
    // Binds a control object to its control.
    template <class W> void Control(int id, W*& control);

private:
    QWidget* Item(int id) const;

    Dialog& m_dialog;
    bool m_save;
};

template <class W> void DataExchange::Control(int id, W*& control) {
    control = qobject_cast<W*>(Item(id));
}

} // namespace ui
