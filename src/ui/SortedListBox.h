#pragma once

#include <QListWidget>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A single-selection list that keeps its entries sorted without regard to case and
// allows equal texts. Changes made through its operations never emit the user
// notifications: only a click or the list's own keys do.
class SortedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);

    // Inserts the text at its sorted place, after any equal texts; returns its index.
    int AddString(std::string_view text);
    // AddString for each text in turn, in one step where the list is empty: a whole
    // list costs the view one insertion instead of one per entry.
    void AddStrings(std::span<const std::string> texts);
    // Returns the number of entries left, or -1 for an index outside the list. Deleting
    // the selected entry leaves no selection; another entry stays selected.
    int DeleteString(int index);
    void ResetContent();

    int GetCount() const { return static_cast<int>(m_texts.size()); }
    const std::string& GetText(int index) const {
        return m_texts.at(static_cast<std::size_t>(index));
    }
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
    template <class Match> int Find(int startAfter, Match match) const;

    std::vector<std::string> m_texts; // mirrors the rows, for searching without QString
    bool m_selectionChangedInPress = false;
};

} // namespace ui
