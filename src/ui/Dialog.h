// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Accelerator.h"
#include "ui/DataExchange.h"
#include "ui/DialogTemplate.h"
#include "ui/MessageMap.h"

#include <QBasicTimer>
#include <QDialog>

#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

class QLabel;
class QRadioButton;
class QScrollArea;

namespace ui {

// A dialog built from a template. Every control's objectName is its number. A window
// derived from it sets itself up in SetUp, connects the user's notifications of its
// controls to its handlers with ConnectControl, and runs modally with exec().
//
// The rest of the class emulates the dialog framework that the windows were first
// written against: control numbers, data exchange, message maps and timers by number.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(const DialogTemplate& tpl, QWidget* parent = nullptr);
    ~Dialog() override;

    // Builds the controls and runs SetUp, once; exec() does it when needed.
    void Create();
    // Runs the dialog modally, owned by the active window when it has no owner; the
    // other windows of the program take no input meanwhile, and the owner gets its
    // focus back afterwards.
    int exec() override;
    void EndDialog(int result) { done(result); }

    // Reads the controls into the members (true) or writes the members into them.
    // The dialog's own notifications are dropped while it runs.
    void UpdateData(bool saveAndValidate = true);
    bool InDataExchange() const { return m_exchangeDepth > 0; }

    QWidget* GetDlgItem(int id) const;
    // Every control, numbered or not, in template order.
    const std::vector<QWidget*>& Controls() const { return m_widgets; }
    const DialogTemplate& Template() const { return m_template; }
    // The control numbered id as a W, or none.
    template <class W> W* Control(int id) const { return qobject_cast<W*>(GetDlgItem(id)); }
    void SetDlgItemText(int id, const QString& text);
    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked);
    // Checks `check` and unchecks the other radio buttons from first to last.
    void CheckRadioButton(int first, int last, int check);

    // Starts timer id, or restarts it when it runs.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool IsTimerRunning(int id) const;

    // The window's outer rectangle, frame included where a window manager draws one, at
    // the size the window asks for. Until the window is first shown its frame is unknown;
    // the frame of the program's shown windows stands in for it, so that a rectangle read
    // then keeps its meaning when it is set.
    QRect OuterRect() const;
    // Moves and sizes the window by its outer rectangle. Where the window, as its template
    // or outer rectangle asks, does not fit the available area of the screen it opens on,
    // it shows what fits, its controls scroll inside it, and its title bar stays on the
    // screen.
    void SetOuterRect(const QRect& outer);

    // Runs command id as the control of that number or its key would.
    void SendCommand(int id) { Dispatch(id, Notify::Clicked); }

    // Runs command id of the window's system menu. On Linux the window manager owns
    // that menu and sends the program none.
    void SendSystemMenuCommand(unsigned id) { OnSystemMenuCommand(id); }
    static constexpr unsigned SystemMenuClose = 0xF060;

    // The font that the dialog units are measured against, or where it is missing one
    // that fits them as well; the same for the whole run.
    static QFont DialogFont();

protected:
    // The window's own set-up, once its controls exist and before it first shows; the
    // first tab stop then takes the focus.
    virtual void SetUp() {}
    // Runs handler when the user's notification code comes from control id; for
    // Notify::Clicked also when a key or SendCommand gives command id. Handlers may take
    // the control's number.
    template <class D> void ConnectControl(int id, Notify code, void (D::*handler)());
    template <class D> void ConnectControl(int id, Notify code, void (D::*handler)(int));
    // Adds addition to the caption after a blank; an empty addition leaves it as it is.
    void AddToCaption(std::string_view addition);

    virtual void DoDataExchange(DataExchange& dx);
    virtual void BindMessageMap() {}
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnTimer(int id);
    // The default handling closes the window for SystemMenuClose and leaves every other
    // command to the window manager.
    virtual void OnSystemMenuCommand(unsigned id);

    // The controls of one kind, in template order.
    std::vector<QWidget*> ControlsOfKind(ControlKind kind) const;
    // The text of the nearest label before control id in the template, as it shows now:
    // the row label of a value. Empty when there is none.
    QString LabelBefore(int id) const;
    // That label; none when there is none.
    QLabel* LabelControlBefore(int id) const;

    // Makes the accessible name of control `id` follow the text of label `labelId`.
    void SetAccessibleLabel(int id, int labelId);
    // Names control `id` after the nearest label before it in the template, for labels
    // without a number.
    void SetAccessibleLabel(int id) { SetAccessibleName(id, LabelBefore(id)); }
    // Gives control `id` the name that a screen reader says instead of its caption, or
    // of a label's shown text. A named text control keeps its own text as its
    // description, so that a reader says both: "Capital: Paris".
    void SetAccessibleName(int id, const QString& name);
    // Gives the dialog and every control brush as their background.
    void SetBackgroundBrush(const QBrush& brush);
    void SetAccelerators(std::span<const Accelerator> accelerators);

    template <class D> void BindMessageMap(D* self, MessageMap<D> map);

    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Escape and the close box arrive here; they run command 2.
    void reject() override;

private:
    void CreateControls();
    QWidget* CreateControl(const ControlTemplate& control);
    void Dispatch(int id, Notify code);
    static void GiveFocusBack(QWidget& owner);
    // Arrow keys in a group of radio buttons; false when key is not one of them.
    bool MoveInRadioGroup(QRadioButton& from, int key);
    // What the window manager's frame adds to the client area; none until it is known.
    QSize FrameSize() const;
    // The frame, or until it is known the frame of another window of the program.
    QSize ExpectedFrame() const;
    // The outer rectangle at the size that the window shows.
    QRect ShownOuterRect() const;
    void ApplyOuterRect();
    // The available area of the screen that the window opens on, as far as the screen is
    // sure to hold it; none without a screen.
    QRect AvailableArea() const;
    // Sizes the window to its client size or, where that does not fit the screen, to
    // what fits; true where it fits.
    bool FitToScreen();
    // Moves the window as little as it takes to lie on the screen, its title bar first.
    void KeepOnScreen();
    // Puts the controls into a scroll area, for a window smaller than its client size.
    void MakeScrollable();
    // The widget that holds the controls: the window, or the scroll area's.
    QWidget* ControlParent();

    const DialogTemplate& m_template;
    bool m_created = false;
    bool m_shown = false;
    int m_exchangeDepth = 0;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_widgets;
    std::map<int, QBasicTimer> m_timers;
    std::multimap<int, int> m_labelled; // label id -> controls named by it
    std::set<int> m_describedByText;    // named text controls whose text is their description
    std::vector<Accelerator> m_accelerators;
    std::multimap<std::pair<int, Notify>, std::function<void()>> m_handlers;
    QRect m_outerRect;
    QSize m_appliedFrame; // the frame that the window was last fitted with
    QSize m_clientSize;   // what the template or the outer rectangle asks for
    QScrollArea* m_scrollArea = nullptr;
};

// Shows text in a control of any kind that templates make: a label or a selectable text,
// an edit box (where the same text again leaves the box and its selection alone), a
// button or a group box.
void SetControlText(QWidget& control, const QString& text);

template <class D> void Dialog::ConnectControl(int id, Notify code, void (D::*handler)()) {
    m_handlers.emplace(std::pair{id, code},
                       [self = static_cast<D*>(this), handler] { (self->*handler)(); });
}

template <class D> void Dialog::ConnectControl(int id, Notify code, void (D::*handler)(int)) {
    m_handlers.emplace(std::pair{id, code},
                       [self = static_cast<D*>(this), handler, id] { (self->*handler)(id); });
}

template <class D> void Dialog::BindMessageMap(D*, MessageMap<D> map) {
    for (const MessageEntry<D>& entry : map)
        std::visit([&](auto handler) { ConnectControl<D>(entry.Id, entry.Code, handler); },
                   entry.Handler);
}

} // namespace ui
