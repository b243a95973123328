// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialog.h"

#include "ui/Accessibility.h"
#include "ui/BackgroundPalette.h"
#include "ui/DialogFont.h"
#include "ui/DialogUnits.h"
#include "ui/EditBox.h"
#include "ui/EmptyTitle.h"
#include "ui/PictureControl.h"
#include "ui/QtText.h"
#include "ui/ScreenFit.h"
#include "ui/SelectableText.h"
#include "ui/SortedListBox.h"
#include "ui/TimePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

// Room for a check box's or radio button's caption beside its indicator.
int CaptionWidth(const QAbstractButton* button, int controlWidth) {
    const QStyle* style = button->style();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                           nullptr, button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                 : QStyle::PM_CheckBoxLabelSpacing,
                           nullptr, button);
    return controlWidth - indicator;
}

// outer moved to the centre of area, or as near as it can be while its top-left corner,
// and with it the title bar, stays in area.
QPoint CentredIn(const QRect& outer, const QRect& area) {
    QRect placed = outer;
    placed.moveCenter(area.center());
    return KeptWithin(placed, area);
}

} // namespace

Dialog::Dialog(const DialogTemplate& tpl, QWidget* parent)
    : QDialog(parent)
    , m_template(tpl) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tpl.Styles & dialogstyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (tpl.Styles & dialogstyle::MaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    InstallAccessibility();
}

Dialog::~Dialog() = default;

QFont Dialog::DialogFont() {
    static const QFont font = FitDialogFont(QStringLiteral("DejaVu Sans Condensed"));
    return font;
}

void Dialog::Create() {
    if (m_created)
        return;
    m_created = true;
    setWindowTitle(ToQString(m_template.Caption));
    setFont(DialogFont());
    m_clientSize = ClientSize(m_template);
    setFixedSize(m_clientSize);
    CreateControls();
    BindMessageMap();
    FitToScreen();
    if (m_template.Styles & dialogstyle::Centered)
        move(CentredIn(ShownOuterRect(), AvailableArea()));
    UpdateData(false);
    SetUp();
    for (const ControlTemplate& control : m_template.Controls) {
        QWidget* widget = GetDlgItem(control.Id);
        if ((control.Styles & style::TabStop) && widget && !widget->isHidden() &&
            widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

int Dialog::exec() {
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
    Create();
    const int result = QDialog::exec();
    if (QWidget* owner = parentWidget())
        GiveFocusBack(*owner);
    return result;
}

void Dialog::GiveFocusBack(QWidget& owner) {
    // As the platform's dialogs do: the owner is active again, with the focus where it
    // was, and an edit box that gets the focus back has its whole text selected, so
    // that typing replaces it.
    owner.activateWindow();
    QWidget* focus = owner.focusWidget();
    if (focus == nullptr)
        return;
    focus->setFocus(Qt::ActiveWindowFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
}

void Dialog::CreateControls() {
    for (const ControlTemplate& control : m_template.Controls) {
        QWidget* widget = CreateControl(control);
        m_widgets.push_back(widget);
        widget->setGeometry(DialogUnitsToPixels(control));
        if (control.Id != kNoId) {
            widget->setObjectName(QString::number(control.Id));
            m_controls[control.Id] = widget;
        }
        if (control.Styles & style::Hidden)
            widget->setHidden(true);
        if (control.Styles & style::Disabled)
            widget->setEnabled(false);
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy((control.Styles & style::TabStop) ? Qt::StrongFocus
                                                                     : Qt::ClickFocus);
        widget->installEventFilter(this); // sees it shown and hidden, and its keys
    }
    // Group boxes are frames only: they must not cover the controls inside them.
    for (QGroupBox* group : ControlParent()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        group->lower();
}

QWidget* Dialog::CreateControl(const ControlTemplate& control) {
    QWidget* const parent = ControlParent();
    const QString text = ToQString(control.Text);
    const int width = DialogUnitsToPixels(control).width();
    QWidget* widget = nullptr;
    switch (control.Kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(control.Kind == ControlKind::DefaultPushButton);
        if (control.Styles & style::MultiLine)
            button->setText(WrapCaption(text, button->fontMetrics(), width - 8));
        connect(button, &QPushButton::clicked, this,
                [this, id = control.Id] { Dispatch(id, Notify::Clicked); });
        widget = button;
        break;
    }
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        QAbstractButton* button = nullptr;
        if (control.Kind == ControlKind::RadioButton)
            button = new QRadioButton(text, parent);
        else
            button = new QCheckBox(text, parent);
        if (control.Styles & style::MultiLine)
            button->setText(WrapCaption(text, button->fontMetrics(), CaptionWidth(button, width)));
        connect(button, &QAbstractButton::clicked, this,
                [this, id = control.Id] { Dispatch(id, Notify::Clicked); });
        widget = button;
        break;
    }
    case ControlKind::EditBox: {
        auto* edit = new EditBox(parent);
        connect(edit, &EditBox::userEdited, this,
                [this, id = control.Id] { Dispatch(id, Notify::Edited); });
        widget = edit;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new SortedListBox(parent);
        connect(list, &SortedListBox::selectionChangedByUser, this,
                [this, id = control.Id] { Dispatch(id, Notify::SelectionChanged); });
        connect(list, &SortedListBox::entryDoubleClicked, this,
                [this, id = control.Id] { Dispatch(id, Notify::DoubleClicked); });
        widget = list;
        break;
    }
    case ControlKind::Label: {
        QLabel* label = nullptr;
        if (control.Styles & style::Selectable) {
            auto* selectable = new SelectableText(parent, control.Styles & style::VScroll);
            selectable->SetText(text);
            label = selectable;
        } else {
            label = new QLabel(text, parent);
        }
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(control.Styles & style::WordWrap);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.Styles & style::SunkenEdge)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        else if (control.Styles & style::Border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget = label;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(QIcon(text).pixmap(32, 32));
        widget = label;
        break;
    }
    case ControlKind::Picture:
        widget = new PictureControl(parent);
        break;
    case ControlKind::TimePicker: {
        auto* picker = new TimePicker(parent);
        if (control.Styles & style::RightAlign)
            picker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget = picker;
        break;
    }
    }
    // A caption names its control. A label is named by the text that it shows at the
    // moment, which Qt follows; an icon's text is the path of its picture.
    if (control.Kind != ControlKind::Label && control.Kind != ControlKind::Icon)
        widget->setAccessibleName(QString(text).remove(u'&'));
    return widget;
}

void Dialog::Dispatch(int id, Notify code) {
    if (InDataExchange())
        return;
    const auto [first, last] = m_handlers.equal_range(std::pair{id, code});
    if (first != last) {
        for (auto it = first; it != last; ++it)
            it->second();
        return;
    }
    if (code == Notify::Clicked && id == 1)
        OnOK();
    else if (code == Notify::Clicked && id == 2)
        OnCancel();
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
    UpdateData(true);
    EndDialog(1);
}

void Dialog::OnCancel() {
    EndDialog(2);
}

void Dialog::OnTimer(int) {}

void Dialog::OnSystemMenuCommand(unsigned id) {
    if ((id & ~0xFu) == SystemMenuClose)
        SendCommand(2);
}

void Dialog::reject() {
    SendCommand(2);
}

void Dialog::UpdateData(bool saveAndValidate) {
    ++m_exchangeDepth;
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    --m_exchangeDepth;
}

QWidget* Dialog::GetDlgItem(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void SetControlText(QWidget& control, const QString& text) {
    if (auto* selectable = qobject_cast<SelectableText*>(&control))
        selectable->SetText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        // The same text again leaves the box alone: its selection stays.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&control))
        group->setTitle(text);
}

void Dialog::SetDlgItemText(int id, const QString& text) {
    QWidget* widget = GetDlgItem(id);
    if (widget == nullptr)
        return;
    SetControlText(*widget, text);
    if (m_describedByText.contains(id))
        widget->setAccessibleDescription(text);
    const auto [first, last] = m_labelled.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (QWidget* named = GetDlgItem(it->second))
            named->setAccessibleName(text);
    }
}

bool Dialog::IsDlgButtonChecked(int id) const {
    const auto* button = Control<QAbstractButton>(id);
    return button && button->isChecked();
}

void Dialog::CheckDlgButton(int id, bool checked) {
    if (auto* button = Control<QAbstractButton>(id))
        button->setChecked(checked);
}

void Dialog::CheckRadioButton(int first, int last, int check) {
    for (auto it = m_controls.lower_bound(first); it != m_controls.end() && it->first <= last;
         ++it) {
        if (auto* radio = qobject_cast<QRadioButton*>(it->second)) {
            // An exclusive radio button refuses to be unchecked on its own.
            radio->setAutoExclusive(false);
            radio->setChecked(it->first == check);
            radio->setAutoExclusive(true);
        }
    }
}

void Dialog::SetTimer(int id, int milliseconds) {
    m_timers[id].start(milliseconds, this);
}

void Dialog::KillTimer(int id) {
    if (const auto it = m_timers.find(id); it != m_timers.end())
        it->second.stop();
}

bool Dialog::IsTimerRunning(int id) const {
    const auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void Dialog::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}

QSize Dialog::ExpectedFrame() const {
    if (m_shown)
        return FrameSize();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            return window->frameGeometry().size() - window->geometry().size();
    }
    return {0, 0};
}

QRect Dialog::OuterRect() const {
    if (!m_shown && m_outerRect.isValid())
        return m_outerRect;
    const QSize client = m_clientSize.isValid() ? m_clientSize : size();
    return {m_shown ? frameGeometry().topLeft() : pos(), client + ExpectedFrame()};
}

QRect Dialog::ShownOuterRect() const {
    return {m_shown ? frameGeometry().topLeft() : pos(), size() + ExpectedFrame()};
}

void Dialog::SetOuterRect(const QRect& outer) {
    m_outerRect = outer;
    ApplyOuterRect();
}

QSize Dialog::FrameSize() const {
    return frameGeometry().size() - geometry().size();
}

void Dialog::ApplyOuterRect() {
    if (!m_outerRect.isValid())
        return;
    m_appliedFrame = FrameSize();
    m_clientSize = m_outerRect.size() - m_appliedFrame;
    move(m_outerRect.topLeft());
    if (!FitToScreen())
        KeepOnScreen();
}

QRect Dialog::AvailableArea() const {
    // A centred window opens on the screen it is centred on; another where it lies.
    const QScreen* screen = nullptr;
    if (!(m_template.Styles & dialogstyle::Centered))
        screen = QGuiApplication::screenAt(ShownOuterRect().topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen ? SureArea(screen->availableGeometry(), screen->devicePixelRatio()) : QRect();
}

bool Dialog::FitToScreen() {
    if (!m_created) { // Create fits the window once its controls exist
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

void Dialog::KeepOnScreen() {
    if (const QRect area = AvailableArea(); area.isValid())
        move(KeptWithin(ShownOuterRect(), area));
}

void Dialog::MakeScrollable() {
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus); // the tab order stays the template's
    auto* content = new QWidget;
    // A control that changes its parent goes to the end of the tab order: the order that
    // the controls had comes back once they are all in the scroll area.
    std::vector<QWidget*> tabOrder;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (std::ranges::find(m_widgets, next) != m_widgets.end())
            tabOrder.push_back(next);
    }
    // The controls, in the order they lie over one another.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || std::ranges::find(m_widgets, control) == m_widgets.end())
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

QWidget* Dialog::ControlParent() {
    return m_scrollArea ? m_scrollArea->widget() : this;
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first focus shows from the start, as if Tab had brought it there. Showing
    // the window clears this, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
    m_shown = true;
    // The window manager's frame is known only once the window is up.
    QTimer::singleShot(0, this, &Dialog::ApplyOuterRect);
}

std::vector<QWidget*> Dialog::ControlsOfKind(ControlKind kind) const {
    std::vector<QWidget*> controls;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_template.Controls[i].Kind == kind)
            controls.push_back(m_widgets[i]);
    }
    return controls;
}

QString Dialog::LabelBefore(int id) const {
    const QLabel* label = LabelControlBefore(id);
    return label ? label->text() : QString();
}

QLabel* Dialog::LabelControlBefore(int id) const {
    const ControlTemplate* self = FindControl(m_template, id);
    if (self == nullptr || m_widgets.empty())
        return nullptr;
    for (auto index = static_cast<std::size_t>(self - m_template.Controls.data()); index > 0;) {
        --index;
        if (m_template.Controls[index].Kind == ControlKind::Label)
            return qobject_cast<QLabel*>(m_widgets.at(index));
    }
    return nullptr;
}

bool Dialog::event(QEvent* event) {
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

void Dialog::AddToCaption(std::string_view addition) {
    if (!addition.empty())
        setWindowTitle(windowTitle() + u' ' + ToQString(addition));
}

void Dialog::SetAccessibleLabel(int id, int labelId) {
    m_labelled.emplace(labelId, id);
    if (const auto* label = Control<QLabel>(labelId))
        SetAccessibleName(id, label->text());
}

void Dialog::SetAccessibleName(int id, const QString& name) {
    QWidget* named = GetDlgItem(id);
    if (named == nullptr)
        return;
    named->setAccessibleName(name);
    if (const auto* text = qobject_cast<const QLabel*>(named)) {
        m_describedByText.insert(id);
        named->setAccessibleDescription(text->text());
    }
}

void Dialog::SetBackgroundBrush(const QBrush& brush) {
    // One palette for every window of this class, which the controls inherit: the style
    // caches what it draws under the palette's key, so that a palette of each window's
    // own would add new drawings to the cache with every window.
    QPalette colours = BackgroundPalette(QApplication::palette(), brush);
    colours.setResolveMask(0); // a whole palette, not changes to the theme's
    // Named after the window's own class, which therefore needs a meta-object of its own.
    Q_ASSERT(metaObject() != &Dialog::staticMetaObject);
    const char* const windowClass = metaObject()->className();
    if (QApplication::palette(windowClass) != colours)
        QApplication::setPalette(colours, windowClass);
    setAutoFillBackground(true);
    for (QWidget* control : m_widgets)
        control->setAutoFillBackground(true);
    // A desktop's platform theme may give kinds of widget palettes of their own (dark
    // grounds for labels, buttons, line edits), which a widget takes before its window's:
    // those widgets get the window's palette as their own.
    QPalette own = colours;
    own.setResolveMask(~QPalette::ResolveMask(0));
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!QApplication::palette(widget).isCopyOf(QApplication::palette()))
            widget->setPalette(own);
    }
}

void Dialog::SetAccelerators(std::span<const Accelerator> accelerators) {
    m_accelerators.assign(accelerators.begin(), accelerators.end());
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        watched->parent() == ControlParent())
        NotifyControlsChanged(this);
    if (event->type() == QEvent::KeyPress) {
        // A key event travels up from the focused control through its parents; only
        // its first receiver turns it into a command.
        QWidget* focus = QApplication::focusWidget();
        const bool firstReceiver = watched == (focus ? focus : this);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (firstReceiver && mods == Qt::NoModifier) {
            for (const Accelerator& accelerator : m_accelerators) {
                if (accelerator.Key == key->key()) {
                    SendCommand(accelerator.Command);
                    break;
                }
            }
        }
        // An arrow key on a radio button moves in its group, unless a command has just
        // taken the focus elsewhere.
        if (auto* radio = qobject_cast<QRadioButton*>(watched);
            radio && radio->hasFocus() && mods == Qt::NoModifier &&
            MoveInRadioGroup(*radio, key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event); // the key still reaches its control
}

bool Dialog::MoveInRadioGroup(QRadioButton& from, int key) {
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
    // The group is the run of radio buttons around from in the template's order; those
    // that can take the focus.
    std::vector<QRadioButton*> group;
    bool inFromsGroup = false;
    for (QWidget* control : m_widgets) {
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

void Dialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter; otherwise it is the OK command.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget());
                button && button->isVisible() && button->isEnabled())
                button->click();
            else
                SendCommand(1);
            return;
        case Qt::Key_Escape:
            SendCommand(2);
            return;
        default:
            break;
        }
    }
    event->ignore();
}

} // namespace ui
