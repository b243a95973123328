// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>
#include <string_view>
#include <vector>

class QRadioButton;
class QScrollArea;

namespace ui {

// A window of fixed size whose controls lie at fixed places, as its Designer form (res/)
// puts them. A window sets up its form in its constructor, then calls FinishForm.
//
// What every such window does:
// - its controls use the dialog font, which the forms' places were made for, and a
//   caption wider than its button wraps at its blanks;
// - where it does not fit the available area of the screen it opens on, it shows what
//   fits, its controls scroll inside it, and its title bar stays on the screen;
// - run modally, it belongs to the window that it runs over, which gets the focus back
//   afterwards;
// - Enter is its OK (a focused push button takes Enter itself); Escape and the close box
//   close it;
// - the arrow keys move the focus, and then the check, within a group of radio buttons;
// - screen readers meet the controls that it shows, in the form's order.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    // Where the window opens: where it is moved to, or in the middle of the screen.
    enum class Placement { AsMoved, Centred };

    // buttons: the title bar's buttons besides the close box (Qt::WindowMinimizeButtonHint,
    // Qt::WindowMaximizeButtonHint).
    explicit FormDialog(QWidget* parent = nullptr, Qt::WindowFlags buttons = {});
    ~FormDialog() override;

    // Runs the window modally, owned by the active window when it has no owner; the
    // other windows of the program take no input meanwhile, and the owner gets its focus
    // back afterwards.
    int exec() override;

    // The window's outer rectangle, frame included where a window manager draws one, at
    // the size the window asks for. Until the window is first shown its frame is unknown;
    // the frame of the program's shown windows stands in for it, so that a rectangle read
    // then keeps its meaning when it is set.
    QRect OuterRect() const;
    // Moves and sizes the window by its outer rectangle; where that does not fit the
    // screen, the window fits itself as said above.
    void SetOuterRect(const QRect& outer);

    // The form's controls, in its order.
    const std::vector<QWidget*>& Controls() const { return m_controls; }

protected:
    // A form of class Form, set up in window: for the constructor's member initialisers,
    // so that members made after it may take its controls.
    template <class Form, class Window> static std::unique_ptr<Form> SetUpForm(Window& window) {
        auto form = std::make_unique<Form>();
        form->setupUi(&window);
        return form;
    }
    // Takes the controls of the form that setupUi made: their sizes, captions, focus and
    // order. Where placement asks, the window opens in the middle of the screen.
    void FinishForm(Placement placement = Placement::AsMoved);
    // Adds addition to the form's caption after a blank; an empty addition leaves it.
    void AddToCaption(std::string_view addition);
    // Enter, where no push button has the focus; by default it accepts the window.
    virtual void OnOK();
    // Gives the window and every control brush as their background, in a palette that
    // every window of the derived class shares.
    void SetBackgroundBrush(const QBrush& brush);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the focus on the first control that Tab reaches, as the window first shows.
    void FocusFirstTabStop();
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

    Placement m_placement = Placement::AsMoved;
    bool m_finished = false;
    bool m_shown = false;
    std::vector<QWidget*> m_controls;
    QRect m_outerRect;
    QSize m_appliedFrame; // the frame that the window was last fitted with
    QSize m_clientSize;   // what the form or the outer rectangle asks for
    QScrollArea* m_scrollArea = nullptr;
};

} // namespace ui
