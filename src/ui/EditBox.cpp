// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditBox.h"

#include <algorithm>

namespace ui {

namespace {

// Length of the common prefix and of the common suffix that do not overlap.
std::pair<qsizetype, qsizetype> CommonEnds(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype prefix = 0;
    while (prefix < n && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < n - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    return {prefix, suffix};
}

} // namespace

EditBox::EditBox(QWidget* parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { m_before = text(); });
    connect(this, &QLineEdit::textEdited, this, &EditBox::OnTextEdited);
}

void EditBox::OnTextEdited() {
    // textEdited comes before textChanged, so m_before still holds the text before the edit.
    const QString before = m_before;
    const QString after = text();
    if (after.size() > m_limit && after.size() > before.size()) {
        // Keep what the edit removed, and as much of what it inserted as fits.
        const auto [prefix, suffix] = CommonEnds(before, after);
        qsizetype room = std::max<qsizetype>(0, m_limit - (prefix + suffix));
        if (room > 0 && after[prefix + room - 1].isHighSurrogate())
            --room; // never split a character in two
        const QString cut = after.left(prefix + room) + after.right(suffix);
        setText(cut);
        setCursorPosition(static_cast<int>(prefix + room));
        if (cut == before)
            return; // nothing fitted: as if the key had not been pressed
    }
    emit userEdited();
}

} // namespace ui
