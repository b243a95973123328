// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

class QScrollBar;

namespace ui {

// A static text that the user can read whole and copy: the mouse selects in it, its
// context menu copies the selection or, with nothing selected, the whole text, and a
// text that may scroll shows a vertical scroll bar where it does not fit. It looks as
// a label does and takes the focus on a click only, never from Tab.
//
// It lays out, paints and selects the text itself, for each of Qt's widgets gets part
// of this wrong (Qt 6.4; counts over the 7,905 value boxes of both editions):
// - QLabel with Qt::TextSelectableByMouse clips its text at the indent, cutting off the
//   left edge of a first letter such as T or J: 202 value boxes change (175 at a scale
//   of 2). It cannot scroll, lets a word longer than the line run out of the box, and
//   takes Ctrl+C with nothing selected, so the window never copies every fact. It offers
//   screen readers no text interface, and only its private layout knows where each
//   character lies.
// - A read-only QTextEdit draws the same pixels, but the windows read and bind their
//   values as labels: it could only be a label's child, and the focus would then lie on
//   that child. Besides, it takes Ctrl+C with nothing selected; its menu copies only a
//   selection; it keeps the selection when the focus leaves; Down scrolls a box that has
//   no scroll bar; screen readers find three children inside it; and each setPlainText
//   resets the margins that the indent needs, after which the text lay a pixel scrolled
//   and a text that fits could keep a scroll bar.
// - QPlainTextEdit has one document margin for all four sides: as the indent, it also
//   narrows every line by it, and 131 value boxes change (124 at a scale of 2).
class SelectableText : public QLabel {
    Q_OBJECT
    // Whether a text that does not fit scrolls, with a scroll bar beside it.
    Q_PROPERTY(bool scrolls READ Scrolls WRITE SetScrolls)
public:
    explicit SelectableText(QWidget* parent = nullptr);

    bool Scrolls() const { return m_scrollBar != nullptr; }
    void SetScrolls(bool scrolls);

    // Shows text from its start, with nothing selected. QLabel::setText would change
    // text() without what is drawn.
    void SetText(const QString& text);

    bool HasSelection() const { return m_cursor.hasSelection(); }
    QString SelectedText() const;
    int SelectionStart() const { return m_cursor.selectionStart(); }
    int SelectionEnd() const { return m_cursor.selectionEnd(); }
    // Selects characters first to last - 1; first == last selects nothing.
    void SetSelection(int first, int last);
    // The selection, or the whole text when nothing is selected.
    QString TextToCopy() const;

    // Where a character lies, in this widget's coordinates, scrolled; empty past the end.
    QRect CharacterRect(int offset) const;
    // The character at point, in this widget's coordinates; -1 outside the text.
    int OffsetAt(QPoint point) const;

    // Null unless the text may scroll.
    QScrollBar* ScrollBar() const { return m_scrollBar; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Runs step, a step of QLabel's own, as if this label took no focus.
    void AsLabelWithoutFocus(const std::function<void()>& step);
    // Wraps the text at the room it has, with a scroll bar beside it where it needs one.
    void LayOut();
    // Room inside the frame, beside the scroll bar where one shows.
    QRect Viewport() const;
    // The viewport, where a text that does not scroll overflows it, down to the last of
    // its lines that shows whole: the top half of a line reads as garbage.
    QRect ShownArea() const;
    // Where the text's first line starts, in this widget's coordinates, scrolled.
    QPointF TextOrigin() const;
    // Space before the text, on the left and at the top, as a label leaves it.
    int Indent() const;
    int DocumentOffset(QPointF point) const;

    QTextDocument m_document;
    QTextCursor m_cursor;
    QScrollBar* m_scrollBar = nullptr;
};

// The space that a label leaves before its text, on the left and at the top, inside its
// contents rectangle.
int LabelIndent(const QLabel& label);

} // namespace ui
