// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormDialog.h"

#include "ui/Accessibility.h"
#include "ui/BackgroundPalette.h"
#include "ui/DialogFont.h"
#include "ui/EmptyTitle.h"
#include "ui/GiveFocusBack.h"
#include "ui/QtText.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

// Breaks a caption into lines that fit width, at blanks; Qt's buttons do not wrap.
QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    QString wrapped;
    QString line;
    for (const QString& word : caption.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            wrapped += line + u'\n';
            line = word;
        } else {
            line = candidate;
        }
    }
    return wrapped + line;
}

// Room for a button's caption: beside a check box's or radio button's indicator, within
// a push button's margins.
int CaptionWidth(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button))
        return button.width() - 8;
    const QStyle* style = button.style();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                           nullptr, &button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                 : QStyle::PM_CheckBoxLabelSpacing,
                           nullptr, &button);
    return button.width() - indicator;
}

// outer moved to the centre of area, or as near as it can be while its top-left corner,
// and with it the title bar, stays in area.
QPoint CentredIn(const QRect& outer, const QRect& area) {
    QRect placed = outer;
    placed.moveCenter(area.center());
    return KeptWithin(placed, area);
}

} // namespace

FormDialog::FormDialog(QWidget* parent, Qt::WindowFlags buttons)
    : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | buttons);
    setFont(DialogFont());
    InstallAccessibility();
}

FormDialog::~FormDialog() = default;

void FormDialog::FinishForm(Placement placement) {
    m_placement = placement;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        m_controls.push_back(control);
        control->installEventFilter(this); // sees it shown and hidden, and its keys
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // A caption names its button, read as one line.
            if (button->accessibleName().isEmpty())
                button->setAccessibleName(QString(button->text()).remove(u'&'));
            button->setText(
                WrapCaption(button->text(), button->fontMetrics(), CaptionWidth(*button)));
        }
    }
    // Group boxes are frames only: they must not cover the controls inside them.
    for (QWidget* control : m_controls) {
        if (qobject_cast<QGroupBox*>(control))
            control->lower();
    }
    m_clientSize = size();
    m_finished = true;
    FitToScreen();
    if (m_placement == Placement::Centred)
        move(CentredIn(ShownOuterRect(), AvailableArea()));
}

int FormDialog::exec() {
    if (parentWidget() == nullptr) {
        // Like the platform's dialogs, an unowned dialog is owned by the active window,
        // else by the dialog that runs modally now, as a Wayland compositor activates a
        // window only when it gives it the keyboard. The dialog is then transient for its
        // owner, which compositors place and stack it by.
        QWidget* owner = QApplication::activeWindow();
        if (owner == nullptr)
            owner = QApplication::activeModalWidget();
        if (owner && owner != this)
            setParent(owner, windowFlags());
    }
    const int result = QDialog::exec();
    if (QWidget* owner = parentWidget())
        GiveFocusBack(*owner);
    return result;
}

void FormDialog::FocusFirstTabStop() {
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this) && next->isEnabled() &&
            std::ranges::find(m_controls, next) != m_controls.end()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FormDialog::AddToCaption(std::string_view addition) {
    if (!addition.empty())
        setWindowTitle(windowTitle() + u' ' + ToQString(addition));
}

void FormDialog::OnOK() {
    accept();
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter; otherwise it is the window's OK.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget());
                button && button->isVisible() && button->isEnabled())
                button->click();
            else
                OnOK();
            return;
        case Qt::Key_Escape:
            reject();
            return;
        default:
            break;
        }
    }
    event->ignore();
}

QSize FormDialog::ExpectedFrame() const {
    if (m_shown)
        return FrameSize();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            return window->frameGeometry().size() - window->geometry().size();
    }
    return {0, 0};
}

QRect FormDialog::OuterRect() const {
    if (!m_shown && m_outerRect.isValid())
        return m_outerRect;
    const QSize client = m_clientSize.isValid() ? m_clientSize : size();
    return {m_shown ? frameGeometry().topLeft() : pos(), client + ExpectedFrame()};
}

QRect FormDialog::ShownOuterRect() const {
    return {m_shown ? frameGeometry().topLeft() : pos(), size() + ExpectedFrame()};
}

void FormDialog::SetOuterRect(const QRect& outer) {
    m_outerRect = outer;
    ApplyOuterRect();
}

QSize FormDialog::FrameSize() const {
    return frameGeometry().size() - geometry().size();
}

void FormDialog::ApplyOuterRect() {
    if (!m_outerRect.isValid())
        return;
    m_appliedFrame = FrameSize();
    m_clientSize = m_outerRect.size() - m_appliedFrame;
    move(m_outerRect.topLeft());
    if (!FitToScreen())
        KeepOnScreen();
}

QRect FormDialog::AvailableArea() const {
    // A centred window opens on the screen it is centred on; another where it lies.
    const QScreen* screen = nullptr;
    if (m_placement != Placement::Centred)
        screen = QGuiApplication::screenAt(ShownOuterRect().topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen ? SureArea(screen->availableGeometry(), screen->devicePixelRatio()) : QRect();
}

bool FormDialog::FitToScreen() {
    if (!m_finished) { // FinishForm fits the window once its controls are known
        setFixedSize(m_clientSize);
        return true;
    }
    QSize shown = m_clientSize;
    if (const QRect area = AvailableArea(); area.isValid())
        shown = FittedClientSize(m_clientSize, area.size() - ExpectedFrame(),
                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (shown != m_clientSize && m_scrollArea == nullptr)
        MakeScrollable();
    if (m_scrollArea) {
        m_scrollArea->widget()->setFixedSize(m_clientSize);
        m_scrollArea->setGeometry(QRect(QPoint(), shown));
    }
    setFixedSize(shown);
    return shown == m_clientSize;
}

void FormDialog::KeepOnScreen() {
    if (const QRect area = AvailableArea(); area.isValid())
        move(KeptWithin(ShownOuterRect(), area));
}

void FormDialog::MakeScrollable() {
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus); // the tab order stays the form's
    auto* content = new QWidget;
    // A control that changes its parent goes to the end of the tab order: the order that
    // the controls had comes back once they are all in the scroll area.
    std::vector<QWidget*> tabOrder;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (std::ranges::find(m_controls, next) != m_controls.end())
            tabOrder.push_back(next);
    }
    // The controls, in the order they lie over one another.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || std::ranges::find(m_controls, control) == m_controls.end())
            continue;
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setHidden(hidden);
    }
    m_scrollArea->setWidget(content);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The window's own background shows through, as it does behind the controls.
    content->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_scrollArea->show();
}

QWidget* FormDialog::ControlParent() {
    return m_scrollArea ? m_scrollArea->widget() : this;
}

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_shown)
        FocusFirstTabStop();
    // The first focus shows from the start, as if Tab had brought it there. Showing
    // the window clears this, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
    m_shown = true;
    // The window manager's frame is known only once the window is up.
    QTimer::singleShot(0, this, &FormDialog::ApplyOuterRect);
}

bool FormDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Qt gives the native window its title when it is made and when the title changes.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::WindowTitleChange)
        ShowEmptyTitle(*this);
    // A window manager frames the window some time after it shows, and moves it into
    // the frame: the outer rectangle then holds only with a smaller client area.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_shown &&
        FrameSize() != m_appliedFrame) {
        if (m_outerRect.isValid()) {
            ApplyOuterRect();
        } else {
            // The frame that the window was fitted with was a guess until now.
            m_appliedFrame = FrameSize();
            if (!FitToScreen())
                KeepOnScreen();
        }
    }
    return handled;
}

void FormDialog::SetBackgroundBrush(const QBrush& brush) {
    // One palette for every window of this class, which the controls inherit: the style
    // caches what it draws under the palette's key, so that a palette of each window's
    // own would add new drawings to the cache with every window.
    QPalette colours = BackgroundPalette(QApplication::palette(), brush);
    colours.setResolveMask(0); // a whole palette, not changes to the theme's
    // Named after the window's own class, which therefore needs a meta-object of its own.
    Q_ASSERT(metaObject() != &FormDialog::staticMetaObject);
    const char* const windowClass = metaObject()->className();
    if (QApplication::palette(windowClass) != colours)
        QApplication::setPalette(colours, windowClass);
    // The window paints the ground, which the controls show through; a control that lies
    // over another one (a "..." button over the end of its label) paints it itself, over
    // what lies beneath.
    setAutoFillBackground(true);
    for (auto control = m_controls.begin(); control != m_controls.end(); ++control) {
        const QRect place = (*control)->geometry();
        if (std::any_of(m_controls.begin(), control, [&place](const QWidget* below) {
                return below->geometry().intersects(place);
            }))
            (*control)->setAutoFillBackground(true);
    }
    // A desktop's platform theme may give kinds of widget palettes of their own (dark
    // grounds for labels, buttons, line edits), which a widget takes before its window's:
    // those widgets get the window's palette as their own. Asked once per kind.
    QPalette own = colours;
    own.setResolveMask(~QPalette::ResolveMask(0));
    QHash<const QMetaObject*, bool> themed;
    for (QWidget* widget : findChildren<QWidget*>()) {
        const auto kind = themed.find(widget->metaObject());
        const bool hasOwn =
            kind != themed.end()
                ? *kind
                : *themed.insert(widget->metaObject(),
                                 !QApplication::palette(widget).isCopyOf(QApplication::palette()));
        if (hasOwn)
            widget->setPalette(own);
    }
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        watched->parent() == ControlParent())
        NotifyControlsChanged(this);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // An arrow key on a radio button moves in its group, unless a handler has just
        // taken the focus elsewhere.
        if (auto* radio = qobject_cast<QRadioButton*>(watched);
            radio && radio->hasFocus() && mods == Qt::NoModifier &&
            MoveInRadioGroup(*radio, key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool FormDialog::MoveInRadioGroup(QRadioButton& from, int key) {
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return false;
    }
    // The group is the run of radio buttons around from in the form's order; those that
    // can take the focus.
    std::vector<QRadioButton*> group;
    bool inFromsGroup = false;
    for (QWidget* control : m_controls) {
        auto* radio = qobject_cast<QRadioButton*>(control);
        if (radio == nullptr) {
            if (inFromsGroup)
                break;
            group.clear();
            continue;
        }
        inFromsGroup = inFromsGroup || radio == &from;
        if (radio->isVisibleTo(this) && radio->isEnabled())
            group.push_back(radio);
    }
    const auto at = std::find(group.begin(), group.end(), &from);
    if (at == group.end() || group.size() < 2)
        return false;
    const auto size = static_cast<std::ptrdiff_t>(group.size());
    QRadioButton* next = group[static_cast<std::size_t>((at - group.begin() + step + size) % size)];
    // The platform's order: the focus first, then the click, so that a handler that
    // puts the focus elsewhere has the last word.
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (!next->isChecked())
        next->click();
    return true;
}

} // namespace ui
