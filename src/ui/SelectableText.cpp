// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SelectableText.h"

#include "ui/Accessibility.h"
#include "ui/Clipboard.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <functional>

namespace ui {

SelectableText::SelectableText(QWidget* parent)
    : QLabel(parent)
    , m_cursor(&m_document) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    InstallAccessibility();
    m_document.setUndoRedoEnabled(false);
    m_document.setDocumentMargin(0);
    m_document.setDefaultFont(font());
}

void SelectableText::SetScrolls(bool scrolls) {
    if (scrolls == Scrolls())
        return;
    if (scrolls) {
        m_scrollBar = new QScrollBar(Qt::Vertical, this);
        m_scrollBar->setFocusPolicy(Qt::NoFocus); // the tab order stays the form's
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    } else {
        delete m_scrollBar;
        m_scrollBar = nullptr;
    }
    LayOut();
}

void SelectableText::SetText(const QString& text) {
    // The same text again keeps the selection and the scrolling.
    if (text == this->text())
        return;
    AsLabelWithoutFocus([this, &text] { setText(text); });
    m_document.setPlainText(text);
    m_cursor = QTextCursor(&m_document);
    if (m_scrollBar)
        m_scrollBar->setValue(0);
    LayOut();
}

QString SelectableText::SelectedText() const {
    // Offsets of a plain text document are those of the text, line breaks included.
    return text().mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void SelectableText::SetSelection(int first, int last) {
    const int length = static_cast<int>(text().size());
    m_cursor.setPosition(std::clamp(first, 0, length));
    m_cursor.setPosition(std::clamp(last, 0, length), QTextCursor::KeepAnchor);
    update();
}

QString SelectableText::TextToCopy() const {
    return HasSelection() ? SelectedText() : text();
}

QRect SelectableText::CharacterRect(int offset) const {
    if (offset < 0 || offset >= text().size())
        return {};
    const QTextBlock block = m_document.findBlock(offset);
    const QTextLayout* layout = block.layout();
    const int inBlock = offset - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(inBlock);
    const qreal right = line.cursorToX(inBlock + 1);
    const QRectF rect(std::min(left, right), line.y(), std::abs(right - left), line.height());
    return rect.translated(layout->position() + TextOrigin()).toAlignedRect();
}

int SelectableText::OffsetAt(QPoint point) const {
    if (!Viewport().contains(point))
        return -1;
    return m_document.documentLayout()->hitTest(point - TextOrigin(), Qt::ExactHit);
}

void SelectableText::LayOut() {
    // Every change of the document lays it out anew: change only what differs.
    const auto setWidth = [this](qreal width) {
        if (m_document.textWidth() != width)
            m_document.setTextWidth(width);
    };
    // A word longer than the line breaks rather than being cut off.
    const QTextOption::WrapMode wrap =
        wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
    if (m_document.defaultTextOption().wrapMode() != wrap) {
        QTextOption option = m_document.defaultTextOption();
        option.setWrapMode(wrap);
        m_document.setDefaultTextOption(option);
    }
    const QRect inside = contentsRect();
    const int indent = Indent();
    setWidth(wordWrap() ? inside.width() - indent : -1);
    if (m_scrollBar) {
        const bool fits = indent + m_document.size().height() <= inside.height();
        if (fits) {
            m_scrollBar->setRange(0, 0);
        } else {
            const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            if (wordWrap())
                setWidth(inside.width() - indent - extent);
            m_scrollBar->setGeometry(inside.right() + 1 - extent, inside.top(), extent,
                                     inside.height());
            m_scrollBar->setRange(0, indent + qCeil(m_document.size().height()) - inside.height());
            m_scrollBar->setPageStep(inside.height());
            m_scrollBar->setSingleStep(fontMetrics().lineSpacing());
        }
        m_scrollBar->setHidden(fits);
    }
    update();
}

QRect SelectableText::Viewport() const {
    QRect inside = contentsRect();
    if (m_scrollBar && !m_scrollBar->isHidden())
        inside.setRight(m_scrollBar->geometry().left() - 1);
    return inside;
}

QRect SelectableText::ShownArea() const {
    QRect shown = Viewport();
    if (m_scrollBar)
        return shown; // scrolling shows lines in part anyway
    // The document lays itself out when it is first asked where a block lies.
    (void)m_document.documentLayout()->blockBoundingRect(m_document.lastBlock());
    const qreal room = shown.top() + shown.height() - TextOrigin().y();
    qreal wholeLines = 0; // the height of the lines that fit whole
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = layout->position().y() + line.y() + line.height();
            if (bottom > room)
                return wholeLines > 0 ? shown.adjusted(0, 0, 0, -qFloor(room - wholeLines))
                                      : shown; // not even one line fits: the top of it shows
            wholeLines = bottom;
        }
    }
    return shown;
}

QPointF SelectableText::TextOrigin() const {
    const QRect inside = contentsRect();
    const int scrolled = m_scrollBar ? m_scrollBar->value() : 0;
    return QPointF(inside.left() + Indent(), inside.top() + Indent() - scrolled);
}

int SelectableText::Indent() const {
    return LabelIndent(*this);
}

int LabelIndent(const QLabel& label) {
    if (label.indent() >= 0)
        return label.indent();
    // What a label with a frame leaves: half the width of an "x".
    return label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(u'x') / 2 : 0;
}

int SelectableText::DocumentOffset(QPointF point) const {
    return m_document.documentLayout()->hitTest(point - TextOrigin(), Qt::FuzzyHit);
}

void SelectableText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption style;
    style.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = style.palette;
    context.palette.setColor(QPalette::Text, style.palette.color(foregroundRole()));
    if (m_cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_cursor;
        selection.format.setBackground(style.palette.brush(QPalette::Highlight));
        selection.format.setForeground(style.palette.brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    painter.setClipRect(ShownArea());
    painter.translate(TextOrigin());
    m_document.documentLayout()->draw(&painter, context);
}

bool SelectableText::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        bool handled = false;
        AsLabelWithoutFocus([this, event, &handled] { handled = QLabel::event(event); });
        return handled;
    }
    return QLabel::event(event);
}

void SelectableText::AsLabelWithoutFocus(const std::function<void()>& step) {
    // QLabel keeps a text control, with a document of its own, for a label that takes the
    // focus, and makes it as its text is set and as it is polished; this one draws its own
    // document, so there it acts as a label that takes none and QLabel keeps no copy that
    // nothing would show. (A control that QLabel makes when the focus comes is its own.)
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    step();
    setFocusPolicy(policy);
}

void SelectableText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    LayOut();
}

void SelectableText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_document.setDefaultFont(font());
        LayOut();
    }
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    m_cursor.setPosition(DocumentOffset(event->position()),
                         extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    update();
}

void SelectableText::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // Dragging past the top or the bottom scrolls on.
    if (m_scrollBar && !m_scrollBar->isHidden()) {
        const QRect viewport = Viewport();
        if (event->position().y() < viewport.top())
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (event->position().y() > viewport.bottom())
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    m_cursor.setPosition(DocumentOffset(event->position()), QTextCursor::KeepAnchor);
    update();
}

void SelectableText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // As elsewhere on X11, a selection can be pasted with the middle button.
    if (HasSelection())
        CopyToSelectionClipboard(SelectedText());
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_cursor.setPosition(DocumentOffset(event->position()));
    m_cursor.select(QTextCursor::WordUnderCursor);
    update();
}

void SelectableText::keyPressEvent(QKeyEvent* event) {
    // Without a selection, copying is the window's to decide.
    if (event->matches(QKeySequence::Copy) && HasSelection()) {
        CopyToClipboard(SelectedText());
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SetSelection(0, static_cast<int>(text().size()));
        return;
    }
    if (m_scrollBar && !m_scrollBar->isHidden() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return;
        case Qt::Key_Down:
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return;
        case Qt::Key_PageUp:
            m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
            return;
        case Qt::Key_PageDown:
            m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            return;
        default:
            break;
        }
    }
    event->ignore();
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy"), this, [this] { CopyToClipboard(TextToCopy()); });
    menu.exec(event->globalPos());
}

void SelectableText::wheelEvent(QWheelEvent* event) {
    if (m_scrollBar && !m_scrollBar->isHidden())
        QCoreApplication::sendEvent(m_scrollBar, event);
    else
        event->ignore();
}

void SelectableText::focusOutEvent(QFocusEvent* event) {
    // The selection goes with the focus, but not to the context menu that copies it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        m_cursor.clearSelection();
        update();
    }
    QLabel::focusOutEvent(event);
}

} // namespace ui
