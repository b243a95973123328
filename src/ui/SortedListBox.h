// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// An entry of a list: its text, and a number of the program's own that the list keeps
// with it and never shows (-1 for none).
struct ListEntry {
    std::string_view Text;
    int Data = -1;
};

// A single-selection list that keeps its entries sorted without regard to case and
// allows equal texts. Its texts are the only copy: the view shows them through a model
// that nobody else can change. Changes made through its operations never emit the user
// notifications: only a click or the list's own keys do.
class SortedListBox : public QListView {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);
    ~SortedListBox() override;

    // Inserts the text, with its number, at its sorted place, after any equal texts;
    // returns its index.
    int AddString(std::string_view text, int itemData = -1);
    // AddString for each entry in turn, in one step where the list is empty: a whole
    // list costs the view one insertion instead of one per entry.
    void AddStrings(std::span<const ListEntry> entries);
    void AddStrings(std::span<const std::string_view> texts);
    // Returns the number of entries left, or -1 for an index outside the list. Deleting
    // the selected entry leaves no selection, and deleting an entry while none is
    // selected selects none; another entry stays selected.
    int DeleteString(int index);
    void ResetContent();

    int GetCount() const;
    const std::string& GetText(int index) const;
    // The number kept with the entry at index.
    int GetItemData(int index) const;
    // The selected index, or -1.
    int GetCurSel() const;
    // Selects index (-1 clears the selection); an index outside the list changes nothing
    // and returns -1.
    int SetCurSel(int index);

    // The first entry after startAfter (-1: from the top) that begins with prefix,
    // wrapping round to startAfter itself; -1 when none does. An empty prefix matches
    // nothing.
    int FindString(int startAfter, std::string_view prefix) const;
    // FindString, then selects the entry found; the selection stays when none is.
    int SelectString(int startAfter, std::string_view prefix);
    // As FindString, for the whole text.
    int FindStringExact(int startAfter, std::string_view text) const;
    // The first entry from the top whose whole text is text, without regard to case, and
    // whose number is itemData; -1 when none is.
    int FindEntry(std::string_view text, int itemData) const;

signals:
    void selectionChangedByUser();
    void entryDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Entries;

    // The list shows its own entries only.
    void setModel(QAbstractItemModel*) override {}
    template <class Match> int Find(int startAfter, Match match) const;

    Entries* m_entries;
    bool m_selectionChangedInPress = false;
};

} // namespace ui
