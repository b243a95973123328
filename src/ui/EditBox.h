// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace ui {

// A one-line edit box whose limit applies to typing and pasting only: a longer text
// that the program puts in shows whole and can still be edited and shortened.
// Only edits of the user raise userEdited; setText never does.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    void LimitText(int maxTyped) { m_limit = maxTyped; }
    int TypedLimit() const { return m_limit; }

signals:
    void userEdited();

private:
    void OnTextEdited();

    int m_limit = 32767;
    QString m_before; // the text before the edit under way
};

} // namespace ui
