// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {
class SelectableText;
}

// The country window's detail box: a long value shown whole, from its own row down over
// the rows below, with a scroll bar where it needs one. The short name "United States"
// shows its states.
class DetailBox {
public:
    // box: the form's detail box, hidden until a row shows in it.
    explicit DetailBox(ui::SelectableText& box);

    // Whether a value is too long to show whole in its row's box: its row has a "..."
    // button, which shows it here.
    static bool IsLong(const QString& value);

    // Shows the text of the row whose value box is valueBox, read as that row's fact.
    void Show(const QWidget& valueBox, const QString& fact, const QString& text);
    void Hide();
    // Whether the box shows the row of valueBox.
    bool Shows(const QWidget& valueBox) const;

private:
    ui::SelectableText& m_box;
    const QWidget* m_shownRow = nullptr; // the value box of the row shown last
};
