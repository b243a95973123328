// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SortedListBox.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using ui::SortedListBox;

namespace {

std::vector<std::string> Texts(const SortedListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        texts.push_back(list.GetText(i));
        // The shown entry and the searched text stay the same.
        if (list.model()->index(i, 0).data().toString().toStdString() != texts.back())
            return {};
    }
    return texts;
}

void Fill(SortedListBox& list, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        list.AddString(text);
}

} // namespace

class TestSortedListBox : public QObject {
    Q_OBJECT
private slots:
    void sortsWithoutRegardToCase() {
        SortedListBox list;
        Fill(list, {"banana", "Apple", "cherry", "apple", "Abu Dhabi", "Abuja", ".ae", "'Amman"});
        const std::vector<std::string> expected = {"'Amman", ".ae",   "Abu Dhabi", "Abuja",
                                                   "Apple",  "apple", "banana",    "cherry"};
        QCOMPARE(Texts(list), expected);
    }

    void keepsEqualTextsAndTrailingBlanks() {
        SortedListBox list;
        Fill(list, {"Kingston", "Pyongyang ", "Kingston", "Pyongyang"});
        const std::vector<std::string> expected = {"Kingston", "Kingston", "Pyongyang",
                                                   "Pyongyang "};
        QCOMPARE(Texts(list), expected);
    }

    // Adding a whole list at once orders it as adding its texts one by one does, equal
    // texts in the order given.
    void addStringsMatchesAddStringInTurn_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("added");
        const QStringList texts = {"banana",    "Kingston", "Apple",      "apple",     "Kingston",
                                   "Abu Dhabi", "'Amman",   "Pyongyang ", "Pyongyang", "APPLE"};
        QTest::newRow("empty list") << QStringList() << texts;
        QTest::newRow("list with entries") << QStringList{"cherry", "Apple", "kingston"} << texts;
        QTest::newRow("nothing added") << QStringList{"cherry"} << QStringList();
        // Enough texts that equal ignoring case for a sort that is not stable to mix them.
        QStringList variants;
        for (int i = 0; i < 12; ++i)
            variants += QStringList{"gb", "z", "GB", "Gb", "gB"};
        QTest::newRow("many equal texts") << QStringList() << variants;
    }
    void addStringsMatchesAddStringInTurn() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, added);
        SortedListBox inTurn;
        SortedListBox atOnce;
        std::vector<std::string> owned;
        for (const QString& text : before) {
            inTurn.AddString(text.toStdString());
            atOnce.AddString(text.toStdString());
        }
        for (const QString& text : added) {
            inTurn.AddString(text.toStdString());
            owned.push_back(text.toStdString());
        }
        atOnce.AddStrings(std::vector<std::string_view>(owned.begin(), owned.end()));
        QCOMPARE(Texts(atOnce), Texts(inTurn));
        QCOMPARE(atOnce.GetCount(), before.size() + added.size());
    }

    void prefixSearchStartsAfterIndexAndWraps_data() {
        QTest::addColumn<int>("startAfter");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("found");
        // entries: 0 Afghanistan, 1 Albania, 2 Algeria, 3 Germany
        QTest::newRow("after first") << 0 << "a" << 1;
        QTest::newRow("from top") << -1 << "a" << 0;
        QTest::newRow("only first matches") << 0 << "af" << 0;
        QTest::newRow("wraps round") << 2 << "al" << 1;
        QTest::newRow("ignores case") << 0 << "GER" << 3;
        QTest::newRow("no match") << 0 << "xyz" << -1;
        QTest::newRow("empty text") << 0 << "" << -1;
        QTest::newRow("start past end") << 9 << "a" << 0;
        QTest::newRow("longer than entries") << 0 << "Afghanistan and more" << -1;
    }
    void prefixSearchStartsAfterIndexAndWraps() {
        QFETCH(int, startAfter);
        QFETCH(QString, prefix);
        QFETCH(int, found);
        SortedListBox list;
        Fill(list, {"Germany", "Algeria", "Afghanistan", "Albania"});
        QCOMPARE(list.FindString(startAfter, prefix.toStdString()), found);
    }

    void exactSearchIgnoresCaseOnly() {
        SortedListBox list;
        Fill(list, {"Dominica", "Dominican Republic", "Guinea", "Guinea-Bissau", "Tripoli "});
        QCOMPARE(list.FindStringExact(-1, "dominica"), 0);
        QCOMPARE(list.FindStringExact(-1, "Guinea"), 2);
        QCOMPARE(list.FindStringExact(-1, "Tripoli"), -1);
        QCOMPARE(list.FindStringExact(-1, "Tripoli "), 4);
        QCOMPARE(list.FindStringExact(-1, "Domin"), -1);
    }

    void selectionByProgramIsSilent() {
        SortedListBox list;
        Fill(list, {"a", "b", "c"});
        QSignalSpy spy(&list, &SortedListBox::selectionChangedByUser);
        QCOMPARE(list.SetCurSel(1), 1);
        QCOMPARE(list.GetCurSel(), 1);
        QCOMPARE(list.SetCurSel(7), -1); // outside: nothing changes
        QCOMPARE(list.GetCurSel(), 1);
        QCOMPARE(list.SelectString(-1, "C"), 2);
        QCOMPARE(list.SelectString(-1, "zz"), -1);
        QCOMPARE(list.GetCurSel(), 2);
        list.DeleteString(0);
        list.AddString("0");
        list.SetCurSel(-1);
        QCOMPARE(list.GetCurSel(), -1);
        list.ResetContent();
        QCOMPARE(spy.count(), 0);
    }

    void deleteOutsideTheListFails() {
        SortedListBox list;
        Fill(list, {"a", "b"});
        QCOMPARE(list.DeleteString(2), -1);
        QCOMPARE(list.DeleteString(-1), -1);
        QCOMPARE(list.DeleteString(0), 1);
        QCOMPARE(list.GetText(0), std::string("b"));
    }

    void deletingKeepsTheSelectionOnItsEntry_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("selectedAfter"); // "" for none
        QTest::newRow("before it") << 2 << 0 << "c";
        QTest::newRow("after it") << 1 << 2 << "b";
        QTest::newRow("it, in the middle") << 1 << 1 << "";
        QTest::newRow("it, the last") << 3 << 3 << "";
        // The view's current row stays where the selection was; deleting it must not
        // select a neighbour.
        QTest::newRow("none, after it was cleared") << -1 << 1 << "";
    }
    void deletingKeepsTheSelectionOnItsEntry() {
        QFETCH(int, selected);
        QFETCH(int, deleted);
        QFETCH(QString, selectedAfter);
        SortedListBox list;
        Fill(list, {"a", "b", "c", "d"});
        list.SetCurSel(1);
        list.SetCurSel(selected);
        list.DeleteString(deleted);
        const int index = list.GetCurSel();
        QCOMPARE(index < 0 ? QString() : QString::fromStdString(list.GetText(index)),
                 selectedAfter);
    }

    // What the view shows is the list's own texts: nothing outside its operations
    // changes them.
    void theViewCannotBeChangedAround() {
        SortedListBox list;
        Fill(list, {"a", "b"});
        QAbstractItemModel* model = list.model();
        QVERIFY(!model->insertRows(0, 1));
        QVERIFY(!model->removeRows(0, 1));
        QVERIFY(!model->setData(model->index(0, 0), "z"));
        QStringListModel other(QStringList{"x", "y", "z"});
        static_cast<QAbstractItemView&>(list).setModel(&other);
        QCOMPARE(list.model(), model);
        QCOMPARE(Texts(list), (std::vector<std::string>{"a", "b"}));
    }

    void userActionsNotify() {
        SortedListBox list;
        Fill(list, {"a", "b", "c"});
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy changed(&list, &SortedListBox::selectionChangedByUser);
        QSignalSpy doubled(&list, &SortedListBox::entryDoubleClicked);
        const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(list.GetCurSel(), 1);
        QCOMPARE(changed.count(), 1);
        // A click on the entry already selected is a choice as well.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(changed.count(), 2);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.GetCurSel(), 2);
        QCOMPARE(changed.count(), 3);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(doubled.count(), 1);
    }
};

QTEST_MAIN(TestSortedListBox)
#include "tst_sortedlistbox.moc"
