// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include "ui/FormDialog.h"
#include "ui/SelectableText.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace ui {

namespace {

// A dialog whose children are its shown controls: the hidden buttons that carry
// commands, the hidden boxes that hold file paths and the like are not for reading.
class DialogInterface : public QAccessibleWidget {
public:
    explicit DialogInterface(FormDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(ShownControls().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = ShownControls();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        const std::vector<QWidget*> shown = ShownControls();
        const auto it = std::ranges::find(shown, child->object());
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

private:
    std::vector<QWidget*> ShownControls() const {
        std::vector<QWidget*> shown;
        for (QWidget* control : static_cast<const FormDialog*>(widget())->Controls()) {
            if (!control->isHidden())
                shown.push_back(control);
        }
        return shown;
    }
};

// A selectable text as read-only text: named after its label, read whole through the
// text interface. Its scroll bar is a way of showing the text, not a control of its own.
class SelectableTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SelectableTextInterface(SelectableText* text)
        : QAccessibleWidget(text, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = Text()->wordWrap();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Text()->text();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override {
        const bool selected = index == 0 && Text()->HasSelection();
        *start = selected ? Text()->SelectionStart() : 0;
        *end = selected ? Text()->SelectionEnd() : 0;
    }
    int selectionCount() const override { return Text()->HasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { Text()->SetSelection(start, end); }
    void removeSelection(int) override { Text()->SetSelection(0, 0); }
    void setSelection(int, int start, int end) override { Text()->SetSelection(start, end); }
    int cursorPosition() const override { return Text()->SelectionEnd(); }
    void setCursorPosition(int position) override { Text()->SetSelection(position, position); }
    QString text(int start, int end) const override {
        return Text()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Text()->text().size()); }

    QRect characterRect(int offset) const override {
        const QRect rect = Text()->CharacterRect(offset);
        return rect.isNull() ? rect : rect.translated(Text()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        return Text()->OffsetAt(Text()->mapFromGlobal(point));
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    SelectableText* Text() const { return static_cast<SelectableText*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    if (auto* dialog = qobject_cast<FormDialog*>(object))
        return new DialogInterface(dialog);
    if (auto* text = qobject_cast<SelectableText*>(object))
        return new SelectableTextInterface(text);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}

void NotifyControlsChanged(QWidget* dialog) {
    QAccessibleEvent event(dialog, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
