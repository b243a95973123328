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

// An entry as the list keeps it.
struct Entry {
    std::string Text;
    int Data;
};

bool SortsBefore(std::string_view a, std::string_view b) {
    return platform::CompareIgnoringCase(a, b) < 0;
}

bool EntrySortsBefore(const Entry& a, const Entry& b) {
    return SortsBefore(a.Text, b.Text);
}

} // namespace

// The entries, in list order, their texts shown read-only.
class SortedListBox::Entries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    std::vector<Entry> entries;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return ToQString(entries[static_cast<std::size_t>(index.row())].Text);
    }

    void Insert(int row, Entry entry) {
        beginInsertRows({}, row, row);
        entries.insert(entries.begin() + row, std::move(entry));
        endInsertRows();
    }
    void Remove(int row) {
        beginRemoveRows({}, row, row);
        entries.erase(entries.begin() + row);
        endRemoveRows();
    }
    void Reset(std::vector<Entry> newEntries) {
        beginResetModel();
        entries = std::move(newEntries);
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
    return static_cast<int>(m_entries->entries.size());
}

const std::string& SortedListBox::GetText(int index) const {
    return m_entries->entries.at(static_cast<std::size_t>(index)).Text;
}

int SortedListBox::GetItemData(int index) const {
    return m_entries->entries.at(static_cast<std::size_t>(index)).Data;
}

int SortedListBox::AddString(std::string_view text, int itemData) {
    const std::vector<Entry>& entries = m_entries->entries;
    const auto at = std::upper_bound(
        entries.begin(), entries.end(), text,
        [](std::string_view added, const Entry& entry) { return SortsBefore(added, entry.Text); });
    const int index = static_cast<int>(at - entries.begin());
    const QSignalBlocker blocker(this);
    m_entries->Insert(index, {std::string(text), itemData});
    return index;
}

void SortedListBox::AddStrings(std::span<const ListEntry> entries) {
    if (GetCount() != 0) {
        for (const ListEntry& entry : entries)
            AddString(entry.Text, entry.Data);
        return;
    }
    // A stable sort keeps equal texts in the order given, as AddString does.
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const ListEntry& entry : entries)
        sorted.push_back({std::string(entry.Text), entry.Data});
    std::stable_sort(sorted.begin(), sorted.end(), EntrySortsBefore);
    const QSignalBlocker blocker(this);
    m_entries->Reset(std::move(sorted));
}

void SortedListBox::AddStrings(std::span<const std::string_view> texts) {
    std::vector<ListEntry> entries;
    entries.reserve(texts.size());
    for (std::string_view text : texts)
        entries.push_back({text});
    AddStrings(entries);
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
    const std::vector<Entry>& entries = m_entries->entries;
    const int count = GetCount();
    if (count == 0)
        return -1;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (match(entries[static_cast<std::size_t>(i)].Text))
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

int SortedListBox::FindEntry(std::string_view text, int itemData) const {
    const std::vector<Entry>& entries = m_entries->entries;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [text, itemData](const Entry& e) {
            return e.Data == itemData && platform::EqualsIgnoringCase(e.Text, text);
        });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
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
