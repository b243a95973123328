// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CaptionFit.h"
#include "support/Editions.h"
#include "support/MainWindowDriver.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// How the focus goes back to the edit box in focusComesBackWithTheTextSelected.
enum class Gesture {
    // Return in the edit box opens the country window, which the test's modal watcher closes with
    // Escape; the edit box should then hold the opened entry, "France".
    CountryWindow,
    AboutBox,
    // Opens the sort panel and clicks All; the data row expects the list back at its first entry,
    // "Afghanistan".
    AllBox,
    // The Sort... button is pressed twice, so the panel's button is pressed again after it has
    // opened the panel.
    SecondSortPress,
    // The check is moved by an arrow key on a radio button. The data rows expect "Abuja" after
    // Right on the country button, and "Afghanistan" after Left on the capital button.
    RightArrowKey,
    LeftArrowKey
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Checks the window exactly as OpenMainWindow gives it: its size, caption, mode and check
    // boxes, and the focused edit box with the first entry wholly selected.
    void startState() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 314, 480));
        QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Mundora \u00ae"));
        QCOMPARE(Find<QLabel>(*dlg, "prompt")->text(), QString("Select Country:"));
        // 273 entries make 272 the last index, which upAndDownAtTheEnds uses as its lower end.
        QCOMPARE(List(*dlg)->GetCount(), 273);
        QCOMPARE(Selected(*dlg), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->text(), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->selectedText(), QString("Afghanistan"));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
        QVERIFY(IsChecked(*dlg, "countryRadio"));
        QVERIFY(IsChecked(*dlg, "allCheck"));
        QVERIFY(!IsChecked(*dlg, "sortCheck"));
        // The size is cast to std::size_t because QCOMPARE needs both sides to have the same type.
        QCOMPARE(RegionBoxes(*dlg).size(), std::size_t(10));
        for (const QCheckBox* box : RegionBoxes(*dlg)) {
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        // The panel lies outside the narrow window.
        QVERIFY(Find(*dlg, "sortGroup")->geometry().left() >= dlg->width());
        // The edit box, unlike the panel, lies wholly within the narrow window.
        QVERIFY(Edit(*dlg)->geometry().right() < dlg->width());
        // The edit box and the list both take the prompt's text as their accessible name.
        QCOMPARE(Edit(*dlg)->accessibleName(), QString("Select Country:"));
        QCOMPARE(List(*dlg)->accessibleName(), QString("Select Country:"));
        // Each control keeps its number.
        QCOMPARE(FindNumbered(*dlg, 1021), Find(*dlg, "countryRadio"));
        QCOMPARE(FindNumbered(*dlg, 1000), Edit(*dlg));
        // The default edition lists Taiwan among its entries.
        QVERIFY(Entries(*dlg).contains("Taiwan"));
        // The program's icon, once the window has shown.
        QTRY_VERIFY(!dlg->windowIcon().isNull());
    }

    // The caption names the edition unless it is the default one.
    void captionNamesTheEdition_data() {
        // Each row carries the address of an edition that support::Facts2004 or Facts2025 returns
        // by reference.
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("caption");
        // The 2004 edition is the default one, so its caption has no year.
        QTest::newRow("2004") << &support::Facts2004() << QString::fromUtf8("Mundora \u00ae");
        QTest::newRow("2025") << &support::Facts2025() << QString::fromUtf8("Mundora \u00ae 2025");
    }
    void captionNamesTheEdition() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, caption);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), caption);
    }

    void everyCaptionFitsItsControl() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        // Clicking Sort... before measuring brings the panel's controls into the check.
        Click(*dlg, "sortButton"); // the panel's captions too
        const QStringList misfits = CaptionsThatDoNotFit(*dlg);
        // On failure, the message lists every caption that does not fit, joined by "; ".
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void upAndDownAtTheEnds_data() {
        QTest::addColumn<int>("start"); // -1: nothing selected
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("expected");
        // The list stops at its ends: Up at index 0 stays at 0, and Down at 272 stays at 272. With
        // nothing selected, either key selects index 0.
        QTest::newRow("up at first") << 0 << Qt::Key_Up << 0;
        QTest::newRow("up") << 5 << Qt::Key_Up << 4;
        QTest::newRow("down") << 5 << Qt::Key_Down << 6;
        QTest::newRow("down at last") << 272 << Qt::Key_Down << 272;
        QTest::newRow("up from none") << -1 << Qt::Key_Up << 0;
        QTest::newRow("down from none") << -1 << Qt::Key_Down << 0;
    }
    void upAndDownAtTheEnds() {
        QFETCH(int, start);
        QFETCH(Qt::Key, key);
        QFETCH(int, expected);
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        // SetCurSel(-1) leaves nothing selected, for the "from none" rows.
        List(*dlg)->SetCurSel(start);
        QTest::keyClick(Edit(*dlg), key);
        QCOMPARE(List(*dlg)->GetCurSel(), expected);
        // The expected text is read back from the list, so the edit box must show exactly the
        // entry that the key selected.
        const QString text = QString::fromStdString(List(*dlg)->GetText(expected));
        QCOMPARE(Edit(*dlg)->text(), text);
        // The focus timer puts the focus back with the text selected.
        QTRY_COMPARE(Edit(*dlg)->selectedText(), text);
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
    }

    // On an emptied list, Up finds no entry, leaves nothing selected and blanks the edit box. Down
    // afterwards selects nothing either.
    void upOnAnEmptyListEmptiesTheEditBox() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        List(*dlg)->ResetContent();
        QTest::keyClick(Edit(*dlg), Qt::Key_Up);
        QCOMPARE(List(*dlg)->GetCurSel(), -1);
        QCOMPARE(Edit(*dlg)->text(), QString());
        QTest::keyClick(Edit(*dlg), Qt::Key_Down);
        QCOMPARE(List(*dlg)->GetCurSel(), -1);
    }

    // With the focus in the list, one Down press goes from index 0 to index 2, Algeria. From the
    // edit box, each press moves one entry.
    void downWithTheFocusInTheListMovesTwo() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        List(*dlg)->setFocus();
        QTest::keyClick(List(*dlg), Qt::Key_Down);
        QCOMPARE(List(*dlg)->GetCurSel(), 2);
        QCOMPARE(Edit(*dlg)->text(), QString("Algeria"));
    }

    // The entry has 42 characters. After the focus timer, only its first 40, the typing limit, are
    // selected. Backspace at the end then leaves 41.
    void entriesLongerThanTheLimitShowWhole() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        const QString entry = "Macedonia, The Former Yugoslav Republic of";
        const int index = List(*dlg)->FindStringExact(-1, entry.toStdString());
        // The index must be above 0, because the entry just before it is selected first so that
        // Down lands on it.
        QVERIFY(index > 0);
        List(*dlg)->SetCurSel(index - 1);
        QTest::keyClick(Edit(*dlg), Qt::Key_Down);
        QCOMPARE(Edit(*dlg)->text(), entry);
        // The selection is checked only once the focus timer has stopped, since it is that timer
        // which selects the text again.
        QTRY_VERIFY(!dlg->IsFocusTimerRunning());
        QCOMPARE(Edit(*dlg)->selectedText(), entry.left(40));
        // The text can be shortened although it is over the typing limit.
        Edit(*dlg)->end(false);
        QTest::keyClick(Edit(*dlg), Qt::Key_Backspace);
        QCOMPARE(Edit(*dlg)->text(), entry.left(41));
    }

    // Two quick Down presses go from index 0 to index 2. The timer is still running straight after
    // them, then stops once, and the selection stays on Algeria.
    void secondArrowKeyLeavesOneTimer() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        QTest::keyClick(Edit(*dlg), Qt::Key_Down);
        QTest::keyClick(Edit(*dlg), Qt::Key_Down);
        QVERIFY(dlg->IsFocusTimerRunning());
        QTRY_VERIFY(!dlg->IsFocusTimerRunning());
        QCOMPARE(Selected(*dlg), QString("Algeria"));
    }

    // Wherever the edit box gets the focus back, its whole text is selected, so that
    // typing replaces it instead of adding to it.
    void focusComesBackWithTheTextSelected_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("text");
        // Typing "fra" selects France. The country window leaves the entry's name, while the About
        // box leaves the typed "fra" as it was.
        QTest::newRow("back from the country window") << Gesture::CountryWindow << "France";
        QTest::newRow("back from the About box") << Gesture::AboutBox << "fra";
        QTest::newRow("after All") << Gesture::AllBox << "Afghanistan";
        QTest::newRow("after the second Sort... press")
            << Gesture::SecondSortPress << "Afghanistan";
        QTest::newRow("Right on the Country button") << Gesture::RightArrowKey << "Abuja";
        QTest::newRow("Left on the Capital button") << Gesture::LeftArrowKey << "Afghanistan";
    }
    void focusComesBackWithTheTextSelected() {
        QFETCH(Gesture, gesture);
        QFETCH(QString, text);
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        TypeText(*dlg, "fra");
        // Each modal window that comes up gets an Escape key, so the country window or the About
        // box closes and the test can go on.
        ModalWatcher closer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        const auto arrowOn = [&](const QString& name, Qt::Key key) {
            // Checked as a click would, the focus there as Tab would put it, without the
            // handler that a click runs.
            auto* radio = Find<QRadioButton>(*dlg, name);
            radio->setChecked(true);
            radio->setFocus(Qt::TabFocusReason);
            QTest::keyClick(radio, key);
        };
        switch (gesture) {
        case Gesture::CountryWindow:
            QTest::keyClick(Edit(*dlg), Qt::Key_Return);
            break;
        case Gesture::AboutBox:
            // As a screen reader's action presses it, the focus staying where it is.
            Find<QPushButton>(*dlg, "aboutButton")->click();
            break;
        case Gesture::AllBox:
            Click(*dlg, "sortButton");
            Click(*dlg, "allCheck");
            break;
        case Gesture::SecondSortPress:
            Click(*dlg, "sortButton");
            Click(*dlg, "sortButton");
            break;
        case Gesture::RightArrowKey:
            arrowOn("countryRadio", Qt::Key_Right);
            break;
        case Gesture::LeftArrowKey:
            arrowOn("capitalRadio", Qt::Key_Left);
            break;
        }
        // The checks of focus and selection wait until the main window is active again, after any
        // modal window has closed.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
        QCOMPARE(Edit(*dlg)->text(), text);
        QCOMPARE(Edit(*dlg)->selectedText(), text);
        // Keys go wherever the focus is, so "antarc" replacing the text proves that the whole text
        // was selected.
        TypeIntoFocus("antarc");
        QCOMPARE(Edit(*dlg)->text(), QString("antarc"));
    }

    void escapeEndsTheWindow() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        // Escape ends the dialog: it is hidden and its result is Rejected.
        QTest::keyClick(Edit(*dlg), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    void closeBoxEndsTheWindow() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        // close() returning true shows that the close was accepted; the result is then Rejected,
        // as it is for Escape.
        QVERIFY(dlg->close());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

private:
    // Types text where the keyboard's focus is, as the user's keys would go.
    static void TypeIntoFocus(const QString& text) {
        // A failing QVERIFY here returns only from this helper, and the calling test function goes
        // on to its next check.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, text);
    }
};

// QTEST_MAIN makes the main function, with the application object that the widgets need, and runs
// every private slot in order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
