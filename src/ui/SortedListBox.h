// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A single-selection list that keeps its entries sorted without regard to case and
// allows equal texts. Its texts are the only copy: the view shows them through a model
// that nobody else can change. Changes made through its operations never emit the user
// notifications: only a click or the list's own keys do.
class SortedListBox : public QListView {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);
    ~SortedListBox() override;

    // Inserts the text at its sorted place, after any equal texts; returns its index.
    int AddString(std::string_view text);
    // AddString for each text in turn, in one step where the list is empty: a whole
    // list costs the view one insertion instead of one per entry.
    void AddStrings(std::span<const std::string_view> texts);
    // Returns the number of entries left, or -1 for an index outside the list. Deleting
    // the selected entry leaves no selection, and deleting an entry while none is
    // selected selects none; another entry stays selected.
    int DeleteString(int index);
    void ResetContent();

    int GetCount() const;
    const std::string& GetText(int index) const;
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
