// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialog.h"
#include "ui/EditBox.h"
#include "ui/SortedListBox.h"
#include "ui/TimePicker.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using ui::ControlKind;
namespace st = ui::style;

constexpr ui::ControlTemplate kControls[] = {
    {5, ControlKind::PushButton, "Go", 4, 4, 40, 14, st::TabStop},
    {10, ControlKind::EditBox, "", 10, 8, 40, 16, st::TabStop},
    {11, ControlKind::ListBox, "", 4, 30, 80, 60, st::TabStop},
    {12, ControlKind::CheckBox, "Check", 90, 4, 40, 10, st::Disabled},
    {13, ControlKind::PushButton, "Hidden", 90, 20, 40, 10, st::Hidden},
    {20, ControlKind::RadioButton, "One", 90, 40, 40, 10},
    {21, ControlKind::RadioButton, "Two", 90, 52, 40, 10},
    {30, ControlKind::Label, "Name:", 90, 70, 40, 10},
    {ui::kNoId, ControlKind::GroupBox, "Frame", 86, 36, 50, 30},
    {ui::kNoId, ControlKind::Label, "Row:", 4, 92, 30, 8},
    {31, ControlKind::PushButton, "...", 34, 92, 8, 8},
    {32, ControlKind::Label, "value", 44, 92, 40, 8},
    {40, ControlKind::TimePicker, "", 90, 84, 45, 12},
};
constexpr ui::DialogTemplate kTemplate = {500, "Test", 140, 100, kControls};
constexpr ui::Accelerator kAccelerators[] = {{Qt::Key_Down, 77}};

class TestDlg : public ui::Dialog {
public:
    TestDlg()
        : ui::Dialog(kTemplate) {}

    std::string Text;
    int Checked = 0;
    platform::AutomationDate Time{1.25, true};
    int Clicks = 0, Edits = 0, Oks = 0, Commands = 0, WithId = 0;
    std::vector<int> Timers;
    bool ClickDuringExchange = false;

    void OnGo() { ++Clicks; }
    void OnEdit() { ++Edits; }
    void OnOkCommand() { ++Oks; }
    void OnCommand77() { ++Commands; }
    void OnRadio(int id) { WithId = id; }

    using ui::Dialog::SetAccelerators;
    using ui::Dialog::SetAccessibleLabel;

protected:
    void BindMessageMap() override {
        static constexpr ui::MessageEntry<TestDlg> map[] = {
            {5, ui::Notify::Clicked, &TestDlg::OnGo},
            {10, ui::Notify::Edited, &TestDlg::OnEdit},
            {1, ui::Notify::Clicked, &TestDlg::OnOkCommand},
            {77, ui::Notify::Clicked, &TestDlg::OnCommand77},
            {20, ui::Notify::Clicked, &TestDlg::OnRadio},
            {21, ui::Notify::Clicked, &TestDlg::OnRadio},
        };
        ui::Dialog::BindMessageMap<TestDlg>(this, map);
    }
    void DoDataExchange(ui::DataExchange& dx) override {
        dx.Text(10, Text);
        dx.Check(12, Checked);
        dx.DateTime(40, Time);
        if (ClickDuringExchange)
            Control<QPushButton>(5)->click();
    }
    // Fires once per start, as the main window's focus timer does.
    void OnTimer(int id) override {
        Timers.push_back(id);
        KillTimer(id);
    }
};

// The timers that Qt holds for object, which fire unless they are stopped.
qsizetype PendingTimers(QObject& object) {
    return QAbstractEventDispatcher::instance()->registeredTimers(&object).size();
}

} // namespace

class TestDialog : public QObject {
    Q_OBJECT
private slots:
    void buildsControlsFromTheTemplate() {
        TestDlg dlg;
        dlg.Create();
        QCOMPARE(dlg.size(), QSize(210, 162));
        QWidget* edit = dlg.findChild<QWidget*>("10");
        QVERIFY(qobject_cast<ui::EditBox*>(edit));
        QCOMPARE(edit->geometry(), QRect(15, 13, 60, 26));
        QVERIFY(qobject_cast<ui::SortedListBox*>(dlg.GetDlgItem(11)));
        QVERIFY(!dlg.GetDlgItem(12)->isEnabled());
        QVERIFY(dlg.GetDlgItem(13)->isHidden());
        QCOMPARE(dlg.GetDlgItem(5)->accessibleName(), QString("Go"));
        QCOMPARE(dlg.GetDlgItem(999), nullptr);
    }

    void exchangesBothWaysAndDropsItsOwnNotifications() {
        TestDlg dlg;
        dlg.Create();
        dlg.Text = "hello";
        dlg.Checked = 1;
        dlg.ClickDuringExchange = true;
        dlg.UpdateData(false);
        QCOMPARE(dlg.Control<QLineEdit>(10)->text(), QString("hello"));
        QVERIFY(dlg.IsDlgButtonChecked(12));
        QCOMPARE(dlg.Clicks, 0);
        QCOMPARE(dlg.Edits, 0);
        dlg.ClickDuringExchange = false;
        dlg.Control<QLineEdit>(10)->setText("changed");
        dlg.CheckDlgButton(12, false);
        dlg.UpdateData(true);
        QCOMPARE(dlg.Text, std::string("changed"));
        QCOMPARE(dlg.Checked, 0);
        QTest::mouseClick(dlg.GetDlgItem(5), Qt::LeftButton);
        QCOMPARE(dlg.Clicks, 1);
    }

    void timersRestartAndFireOnce() {
        TestDlg dlg;
        dlg.Create();
        dlg.SetTimer(7, 30);
        dlg.SetTimer(7, 30);
        QVERIFY(dlg.IsTimerRunning(7));
        // The second start replaced the first: one timer is pending, not two.
        QCOMPARE(PendingTimers(dlg), 1);
        QTRY_COMPARE(dlg.Timers.size(), std::size_t(1));
        QVERIFY(!dlg.IsTimerRunning(7));
        // Nothing else is pending that could fire later.
        QCOMPARE(PendingTimers(dlg), 0);
    }

    void keysBecomeCommands() {
        TestDlg dlg;
        dlg.Create();
        dlg.SetAccelerators(kAccelerators);
        auto* list = dlg.Control<ui::SortedListBox>(11);
        list->AddString("a");
        list->AddString("b");
        list->SetCurSel(0);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(dlg.Commands, 1);
        QCOMPARE(list->GetCurSel(), 1); // the key still reached the list
        auto* edit = dlg.Control<ui::EditBox>(10);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(dlg.Commands, 2); // once per key, not once per parent it passes
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dlg.Oks, 1);
        auto* go = dlg.Control<QPushButton>(5);
        go->setFocus();
        QTest::keyClick(go, Qt::Key_Return);
        QCOMPARE(dlg.Clicks, 1);
        QCOMPARE(dlg.Oks, 1);
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), 2);
    }

    // A dialog run without an owner is owned by the window that it comes from, and is
    // transient for it, whether that window is active or the keyboard lies elsewhere: a
    // Wayland compositor activates a window only when it gives it the keyboard.
    void unownedRunIsOwnedByTheRunUnderIt_data() {
        QTest::addColumn<bool>("keyboardElsewhere");
        QTest::newRow("the window under it active") << false;
        QTest::newRow("the keyboard in another window") << true;
    }
    void unownedRunIsOwnedByTheRunUnderIt() {
        QFETCH(bool, keyboardElsewhere);
        TestDlg under;
        TestDlg box;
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
                box.EndDialog(2);
            });
            box.exec();
            under.EndDialog(2);
        });
        under.exec();
        QVERIFY(activeAsWanted);
        QCOMPARE(owner, &under);
        QCOMPARE(transientParent, under.windowHandle());
    }

    void closeBoxIsTheCancelCommand() {
        TestDlg dlg;
        dlg.Create();
        dlg.show();
        QVERIFY(dlg.close());
        QCOMPARE(dlg.result(), 2);
    }

    void radioButtonsAndLabels() {
        TestDlg dlg;
        dlg.Create();
        dlg.CheckRadioButton(20, 21, 21);
        QVERIFY(!dlg.IsDlgButtonChecked(20) && dlg.IsDlgButtonChecked(21));
        dlg.CheckRadioButton(20, 21, 0);
        QVERIFY(!dlg.IsDlgButtonChecked(20) && !dlg.IsDlgButtonChecked(21));
        dlg.show();
        QTest::mouseClick(dlg.GetDlgItem(20), Qt::LeftButton);
        QCOMPARE(dlg.WithId, 20);
        dlg.SetAccessibleLabel(10, 30);
        QCOMPARE(dlg.GetDlgItem(10)->accessibleName(), QString("Name:"));
        dlg.SetDlgItemText(30, "Other:");
        QCOMPARE(dlg.GetDlgItem(10)->accessibleName(), QString("Other:"));
    }

    // A label without a number names the next controls; a named text keeps its own
    // text as its description.
    void namesAfterThePrecedingLabel() {
        TestDlg dlg;
        dlg.Create();
        dlg.SetAccessibleLabel(32);
        QCOMPARE(dlg.GetDlgItem(32)->accessibleName(), QString("Row:"));
        QCOMPARE(dlg.GetDlgItem(32)->accessibleDescription(), QString("value"));
        dlg.SetDlgItemText(32, "other value");
        QCOMPARE(dlg.GetDlgItem(32)->accessibleDescription(), QString("other value"));
    }

    // A label is read as the text that it shows now, not as its template's.
    void labelsAreReadAsTheyShow() {
        TestDlg dlg;
        dlg.Create();
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(dlg.GetDlgItem(30));
        QCOMPARE(label->text(QAccessible::Name), QString("Name:"));
        dlg.SetDlgItemText(30, "Other:");
        QCOMPARE(label->text(QAccessible::Name), QString("Other:"));
    }

    // Screen readers meet the controls that show, in template order.
    void hiddenControlsStayOutOfTheAccessibilityTree() {
        TestDlg dlg;
        dlg.Create();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&dlg);
        QCOMPARE(tree->role(), QAccessible::Dialog);
        const auto children = [tree] {
            QList<QObject*> objects;
            for (int i = 0; i < tree->childCount(); ++i)
                objects << tree->child(i)->object();
            return objects;
        };
        QWidget* hidden = dlg.GetDlgItem(13);
        QList<QObject*> shown(dlg.Controls().begin(), dlg.Controls().end());
        shown.removeOne(hidden);
        QCOMPARE(children(), shown);
        QCOMPARE(tree->indexOfChild(QAccessible::queryAccessibleInterface(hidden)), -1);
        hidden->show();
        QCOMPARE(children(), QList<QObject*>(dlg.Controls().begin(), dlg.Controls().end()));
    }

    void exchangesTheTimePickersDateAndTime() {
        TestDlg dlg;
        dlg.Create();
        auto* picker = dlg.Control<ui::TimePicker>(40);
        QCOMPARE(picker->dateTime(), QDateTime(QDate(1899, 12, 31), QTime(6, 0), Qt::UTC));
        // A value without a valid date leaves the picker as it is.
        dlg.Time = {2.5, false};
        dlg.UpdateData(false);
        QCOMPARE(picker->time(), QTime(6, 0));
        picker->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(18, 0), Qt::UTC));
        dlg.UpdateData(true);
        QVERIFY(dlg.Time.Valid);
        QCOMPARE(dlg.Time.Days, 36526.75);
    }

    void groupBoxesLieBeneathTheirControls() {
        TestDlg dlg;
        dlg.Create();
        dlg.show();
        QWidget* radio = dlg.GetDlgItem(20);
        QCOMPARE(dlg.childAt(radio->geometry().center()), radio);
    }
};

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
