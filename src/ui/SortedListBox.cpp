// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SortedListBox.h"

#include "platform/TextCompare.h"
#include "ui/QtText.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

bool SortsBefore(std::string_view a, std::string_view b) {
    return platform::CompareIgnoringCase(a, b) < 0;
}

} // namespace

// The entries' texts, in list order, shown read-only.
class SortedListBox::Entries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    std::vector<std::string> texts;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return ToQString(texts[static_cast<std::size_t>(index.row())]);
    }

    void Insert(int row, std::string_view text) {
        beginInsertRows({}, row, row);
        texts.emplace(texts.begin() + row, text);
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        texts.erase(texts.begin() + row);
        endRemoveRows();
    }
    void Reset(std::vector<std::string> newTexts) {
        beginResetModel();
        texts = std::move(newTexts);
        endResetModel();
    }
};

SortedListBox::SortedListBox(QWidget* parent)
    : QListView(parent)
    , m_entries(new Entries(this)) {
    QListView::setModel(m_entries);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (signalsBlocked())
            return; // a change of the program's own
        m_selectionChangedInPress = true;
        emit selectionChangedByUser();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit entryDoubleClicked();
    });
}

SortedListBox::~SortedListBox() = default;

int SortedListBox::GetCount() const {
    return static_cast<int>(m_entries->texts.size());
}

const std::string& SortedListBox::GetText(int index) const {
    return m_entries->texts.at(static_cast<std::size_t>(index));
}

int SortedListBox::AddString(std::string_view text) {
    const std::vector<std::string>& texts = m_entries->texts;
    const auto at = std::upper_bound(texts.begin(), texts.end(), text, SortsBefore);
    const int index = static_cast<int>(at - texts.begin());
    const QSignalBlocker blocker(this);
    m_entries->Insert(index, text);
    return index;
}

void SortedListBox::AddStrings(std::span<const std::string_view> texts) {
    if (GetCount() != 0) {
        for (std::string_view text : texts)
            AddString(text);
        return;
    }
    // A stable sort keeps equal texts in the order given, as AddString does.
    std::vector<std::string> sorted(texts.begin(), texts.end());
    std::stable_sort(sorted.begin(), sorted.end(), SortsBefore);
    const QSignalBlocker blocker(this);
    m_entries->Reset(std::move(sorted));
}

int SortedListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount())
        return -1;
    const QSignalBlocker blocker(this);
    const int selected = GetCurSel();
    m_entries->Remove(index);
    // Qt's view moves its current row off a deleted entry and selects the neighbour it
    // lands on, even when the current row was not selected. A list box selects nothing
    // of its own: only another entry that was selected stays so.
    if (selected == index || selected < 0)
        clearSelection();
    return GetCount();
}

void SortedListBox::ResetContent() {
    const QSignalBlocker blocker(this);
    m_entries->Reset({});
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
    const QModelIndex entry = m_entries->index(index);
    selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    scrollTo(entry);
    return index;
}

template <class Match> int SortedListBox::Find(int startAfter, Match match) const {
    const std::vector<std::string>& texts = m_entries->texts;
    const int count = GetCount();
    if (count == 0)
        return -1;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (match(texts[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

int SortedListBox::FindString(int startAfter, std::string_view prefix) const {
    if (prefix.empty())
        return -1;
    return Find(startAfter, [prefix](const std::string& t) {
        return platform::StartsWithIgnoringCase(t, prefix);
    });
}

int SortedListBox::SelectString(int startAfter, std::string_view prefix) {
    const int found = FindString(startAfter, prefix);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int SortedListBox::FindStringExact(int startAfter, std::string_view text) const {
    return Find(startAfter,
                [text](const std::string& t) { return platform::EqualsIgnoringCase(t, text); });
}

void SortedListBox::mousePressEvent(QMouseEvent* event) {
    // A click on the entry that is already selected still counts as a choice.
    m_selectionChangedInPress = false;
    QListView::mousePressEvent(event);
    if (!m_selectionChangedInPress && event->button() == Qt::LeftButton &&
        indexAt(event->position().toPoint()).isValid() && !signalsBlocked())
        emit selectionChangedByUser();
}

} // namespace ui
