// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditBox.h"
#include "ui/FormDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A window as a form's setupUi leaves it: controls at fixed places, in the form's order.
class TestWindow : public ui::FormDialog {
    Q_OBJECT
public:
    TestWindow() {
        resize(210, 162);
        m_go = Make<QPushButton>("go", {6, 6, 60, 22}, "Go");
        m_edit = Make<ui::EditBox>("edit", {15, 13, 60, 26});
        m_hidden = Make<QPushButton>("hidden", {135, 32, 60, 16}, "Hidden");
        m_hidden->hide();
        m_disabled = Make<QCheckBox>("disabled", {135, 6, 60, 16}, "Check");
        m_disabled->setEnabled(false);
        m_one = Make<QRadioButton>("one", {135, 65, 60, 16}, "One");
        m_two = Make<QRadioButton>("two", {135, 84, 60, 16}, "Two");
        m_three = Make<QRadioButton>("three", {135, 103, 60, 16}, "Three");
        m_label = Make<QLabel>("label", {6, 140, 60, 16}, "Name:");
        m_frame = Make<QGroupBox>("frame", {129, 58, 75, 65}, "Frame");
        m_wide = Make<QCheckBox>("wide", {6, 100, 110, 30}, "A caption far too long for its box");
        for (QWidget* control : {static_cast<QWidget*>(m_go), static_cast<QWidget*>(m_edit),
                                 static_cast<QWidget*>(m_one), static_cast<QWidget*>(m_two),
                                 static_cast<QWidget*>(m_three)})
            control->setFocusPolicy(Qt::StrongFocus);
        connect(m_go, &QPushButton::clicked, this, [this] { ++Clicks; });
        connect(m_two, &QRadioButton::clicked, this, [this] { ++TwoClicks; });
        FinishForm();
    }

    int Clicks = 0;
    int Oks = 0;
    int TwoClicks = 0;
    QPushButton* m_go;
    ui::EditBox* m_edit;
    QPushButton* m_hidden;
    QCheckBox* m_disabled;
    QRadioButton* m_one;
    QRadioButton* m_two;
    QRadioButton* m_three;
    QLabel* m_label;
    QGroupBox* m_frame;
    QCheckBox* m_wide;

protected:
    void OnOK() override { ++Oks; }

private:
    template <class W> W* Make(const char* name, QRect place, const QString& text = {}) {
        auto* control = new W(this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(place);
        if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_base_of_v<QLabel, W>)
            control->setText(text);
        if constexpr (std::is_base_of_v<QGroupBox, W>)
            control->setTitle(text);
        return control;
    }
};

} // namespace

class TestFormDialog : public QObject {
    Q_OBJECT
private slots:
    void takesTheFormAsItStands() {
        TestWindow window;
        QCOMPARE(window.size(), QSize(210, 162));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.Controls().size(), std::size_t(10));
        QCOMPARE(window.Controls().front(), window.m_go);
        QCOMPARE(window.font(), window.m_edit->font());
        // A caption wider than its box wraps at its blanks; one that fits stays.
        QVERIFY(window.m_wide->text().contains(u'\n'));
        QCOMPARE(window.m_wide->text().replace(u'\n', u' '),
                 QString("A caption far too long for its box"));
        // Screen readers read it as one line.
        QCOMPARE(window.m_wide->accessibleName(), QString("A caption far too long for its box"));
        QCOMPARE(window.m_go->text(), QString("Go"));
    }

    // The first control that Tab reaches has the focus when the window shows: not a
    // hidden or a disabled one.
    void firstFocusIsTheFirstTabStop() {
        TestWindow window;
        window.m_go->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.m_edit);
    }

    // Enter is the window's OK, unless a push button has the focus; Escape closes it.
    void enterAndEscape() {
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.m_edit->setFocus();
        QTest::keyClick(window.m_edit, Qt::Key_Return);
        QCOMPARE(window.Oks, 1);
        window.m_go->setFocus();
        QTest::keyClick(window.m_go, Qt::Key_Return);
        QCOMPARE(window.Clicks, 1);
        QCOMPARE(window.Oks, 1);
        QTest::keyClick(window.m_edit, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void closeBoxClosesAsEscapeDoes() {
        TestWindow window;
        window.show();
        QVERIFY(window.close());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // The arrow keys move the focus within a run of radio buttons, round at its ends, and
    // then check the button as a click does.
    void arrowKeysMoveInARadioGroup_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("down") << "one" << Qt::Key_Down << "two";
        QTest::newRow("right") << "one" << Qt::Key_Right << "two";
        QTest::newRow("up round") << "one" << Qt::Key_Up << "three";
        QTest::newRow("down round") << "three" << Qt::Key_Down << "one";
        QTest::newRow("left") << "two" << Qt::Key_Left << "one";
    }
    void arrowKeysMoveInARadioGroup() {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* start = window.findChild<QRadioButton*>(from);
        start->setFocus();
        QTest::keyClick(start, key);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QVERIFY(window.findChild<QRadioButton*>(to)->isChecked());
        QCOMPARE(window.TwoClicks, to == QLatin1String("two") ? 1 : 0);
    }

    // A window run without an owner is owned by the window that it comes from, and is
    // transient for it, whether that window is active or the keyboard lies elsewhere: a
    // Wayland compositor activates a window only when it gives it the keyboard.
    void unownedRunIsOwnedByTheRunUnderIt_data() {
        QTest::addColumn<bool>("keyboardElsewhere");
        QTest::newRow("the window under it active") << false;
        QTest::newRow("the keyboard in another window") << true;
    }
    void unownedRunIsOwnedByTheRunUnderIt() {
        QFETCH(bool, keyboardElsewhere);
        TestWindow under;
        TestWindow box;
        QWindow elsewhere; // another program's window, say
        bool activeAsWanted = false;
        const QWidget* owner = nullptr;
        const QWindow* transientParent = nullptr;
        QTimer::singleShot(0, &under, [&] {
            if (keyboardElsewhere)
                elsewhere.show();
            QWidget* const active = keyboardElsewhere ? nullptr : &under;
            activeAsWanted =
                QTest::qWaitFor([active] { return QApplication::activeWindow() == active; });
            QTimer::singleShot(0, &box, [&] {
                owner = box.parentWidget();
                transientParent = box.windowHandle()->transientParent();
                box.reject();
            });
            box.exec();
            under.reject();
        });
        under.exec();
        QVERIFY(activeAsWanted);
        QCOMPARE(owner, &under);
        QCOMPARE(transientParent, under.windowHandle());
    }

    // The owner gets its focus back, an edit box with its whole text selected.
    void theOwnerGetsItsFocusBack() {
        TestWindow under;
        under.show();
        QVERIFY(QTest::qWaitForWindowActive(&under));
        under.m_edit->setText("typed");
        under.m_edit->setFocus();
        under.m_edit->deselect();
        TestWindow box;
        QTimer::singleShot(0, &box, [&] { box.reject(); });
        box.exec();
        QVERIFY(QTest::qWaitForWindowActive(&under));
        QTRY_COMPARE(QApplication::focusWidget(), under.m_edit);
        QCOMPARE(under.m_edit->selectedText(), QString("typed"));
    }

    // Screen readers meet the controls that show, in the form's order.
    void hiddenControlsStayOutOfTheAccessibilityTree() {
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(tree->role(), QAccessible::Dialog);
        const auto children = [tree] {
            QList<QObject*> objects;
            for (int i = 0; i < tree->childCount(); ++i)
                objects << tree->child(i)->object();
            return objects;
        };
        QList<QObject*> shown(window.Controls().begin(), window.Controls().end());
        shown.removeOne(window.m_hidden);
        QCOMPARE(children(), shown);
        QCOMPARE(tree->indexOfChild(QAccessible::queryAccessibleInterface(window.m_hidden)), -1);
        window.m_hidden->show();
        QCOMPARE(children(), QList<QObject*>(window.Controls().begin(), window.Controls().end()));
    }

    void groupBoxesLieBeneathTheirControls() {
        TestWindow window;
        window.show();
        QCOMPARE(window.childAt(window.m_two->geometry().center()), window.m_two);
    }
};

QTEST_MAIN(TestFormDialog)
#include "tst_formdialog.moc"
