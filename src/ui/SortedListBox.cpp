#include "SortedListBox.h"

#include "TextCompare.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

bool SortsBefore(std::string_view a, std::string_view b) {
    return CompareIgnoringCase(a, b) < 0;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SortedListBox::SortedListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionChangedInPress = true;
        emit selectionChangedByUser();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &SortedListBox::entryDoubleClicked);
}

int SortedListBox::AddString(std::string_view text) {
    const auto at = std::upper_bound(m_texts.begin(), m_texts.end(), text, SortsBefore);
    const int index = static_cast<int>(at - m_texts.begin());
    m_texts.emplace(at, text);
    const QSignalBlocker blocker(this);
    insertItem(index, ToQString(text));
    return index;
}

void SortedListBox::AddStrings(std::span<const std::string> texts) {
    if (!m_texts.empty()) {
        for (const std::string& text : texts)
            AddString(text);
        return;
    }
    // A stable sort keeps equal texts in the order given, as AddString does.
    m_texts.assign(texts.begin(), texts.end());
    std::stable_sort(m_texts.begin(), m_texts.end(), SortsBefore);
    QStringList items;
    items.reserve(static_cast<qsizetype>(m_texts.size()));
    for (const std::string& text : m_texts)
        items.append(ToQString(text));
    const QSignalBlocker blocker(this);
    addItems(items);
}

int SortedListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount())
        return -1;
    const QSignalBlocker blocker(this);
    const bool wasSelected = index == GetCurSel();
    m_texts.erase(m_texts.begin() + index);
    delete takeItem(index);
    // A list box leaves no selection behind; Qt's view would select a neighbour.
    if (wasSelected)
        clearSelection();
    return GetCount();
}

void SortedListBox::ResetContent() {
    const QSignalBlocker blocker(this);
    m_texts.clear();
    clear();
}

int SortedListBox::GetCurSel() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int SortedListBox::SetCurSel(int index) {
    if (index < -1 || index >= GetCount())
        return -1;
    const QSignalBlocker blocker(this);
    if (index == -1) {
        clearSelection();
        return -1;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
    return index;
}

template <class Match> int SortedListBox::Find(int startAfter, Match match) const {
    const int count = GetCount();
    if (count == 0)
        return -1;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (match(m_texts[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

int SortedListBox::FindString(int startAfter, std::string_view prefix) const {
    if (prefix.empty())
        return -1;
    return Find(startAfter,
                [prefix](const std::string& t) { return StartsWithIgnoringCase(t, prefix); });
}

int SortedListBox::SelectString(int startAfter, std::string_view prefix) {
    const int found = FindString(startAfter, prefix);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int SortedListBox::FindStringExact(int startAfter, std::string_view text) const {
    return Find(startAfter, [text](const std::string& t) { return EqualsIgnoringCase(t, text); });
}

void SortedListBox::mousePressEvent(QMouseEvent* event) {
    // A click on the entry that is already selected still counts as a choice.
    m_selectionChangedInPress = false;
    QListWidget::mousePressEvent(event);
    if (!m_selectionChangedInPress && event->button() == Qt::LeftButton &&
        itemAt(event->position().toPoint()) != nullptr && !signalsBlocked())
        emit selectionChangedByUser();
}

} // namespace ui
