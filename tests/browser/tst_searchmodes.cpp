// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"
#include "support/MainWindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

class TestSearchModes : public QObject {
    Q_OBJECT
private slots:
    // In 2025 no list drops its first entry, and an entry of a text that two rows share
    // names its row.
    void fullLists_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("country") << &support::Facts2004() << "countryRadio"
                                 << "Select Country:" << 273 << "Afghanistan"
                                 << "Zimbabwe"
                                 << QStringList{"World",
                                                "Taiwan",
                                                "USA",
                                                "UK",
                                                "Great Britain",
                                                "GB",
                                                "Vatican City(Holy See)",
                                                "Ashmore and Cartier Islands"}
                                 << QStringList{"Ashmoreand Cartier Islands", "NA"};
        QTest::newRow("capital") << &support::Facts2004() << "capitalRadio"
                                 << "Select Capital:" << 227 << "Abuja"
                                 << "Zagreb"
                                 << QStringList{"Amman", "La Paz", "Porto-Novo", "Pyongyang ",
                                                "Kingston"}
                                 << QStringList{"Abu Dhabi", "Pago Pago", "NA", "'Amman",
                                                "Pyongyang"};
        QTest::newRow("internet") << &support::Facts2004() << "internetCodeRadio"
                                  << "Select Internet Country Code:" << 235 << ".ae"
                                  << ".zw" << QStringList{".ru", ".su", ".jm ", ".nc ", ".sy "}
                                  << QStringList{".ad", ".io", ".eh", "NA"};
        QTest::newRow("2025 country")
            << &support::Facts2025() << "countryRadio"
            << "Select Country:" << 264 << "Afghanistan"
            << "Zimbabwe"
            << QStringList{"World",
                           "USA",
                           "UK",
                           "GB",
                           "Great Britain",
                           "Vatican City(Holy See)",
                           "South Sudan",
                           "Kosovo",
                           "Curacao",
                           "Serbia",
                           "Montenegro",
                           "Timor-Leste",
                           "Ashmore and Cartier Islands"}
            << QStringList{"Serbia and Montenegro", "Netherlands Antilles", "NA"};
        QTest::newRow("2025 capital") << &support::Facts2025() << "capitalRadio"
                                      << "Select Capital:" << 240 << "Abidjan"
                                      << "Zagreb"
                                      << QStringList{"Abu Dhabi",
                                                     "Kingston (Jamaica)",
                                                     "Kingston (Norfolk Island)",
                                                     "Pretoria",
                                                     "Cape Town",
                                                     "Bloemfontein",
                                                     "La Paz",
                                                     "Sucre",
                                                     "Juba",
                                                     "Pristina"}
                                      << QStringList{"Kingston", "NA"};
        QTest::newRow("2025 internet")
            << &support::Facts2025() << "internetCodeRadio"
            << "Select Internet Country Code:" << 241 << ".ad"
            << ".zw"
            << QStringList{".ps (Gaza Strip)", ".ps (West Bank)", ".ss", ".xk", ".fr", ".ru"}
            << QStringList{".ps", ".su", ".yu", "NA"};
    }
    void fullLists() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, radio);
        QFETCH(QString, prompt);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, absent);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        Click(*dlg, radio);
        const QStringList entries = Entries(*dlg);
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.first(), first);
        QCOMPARE(entries.last(), last);
        for (const QString& text : listed)
            QVERIFY2(entries.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!entries.contains(text), qPrintable(text));
        QCOMPARE(Find<QLabel>(*dlg, "prompt")->text(), prompt);
        QCOMPARE(Edit(*dlg)->accessibleName(), prompt);
        QCOMPARE(Selected(*dlg), first);
        QCOMPARE(Edit(*dlg)->text(), first);
        QCOMPARE(Edit(*dlg)->selectedText(), first);
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
    }

    void capitalListHoldsKingstonTwice() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "capitalRadio");
        QCOMPARE(Entries(*dlg).count("Kingston"), 2);
        // Each "Kingston" keeps its own selection: Down reaches the second, Up the first.
        const int first = List(*dlg)->FindStringExact(-1, "Kingston");
        List(*dlg)->SetCurSel(first);
        QTest::keyClick(Edit(*dlg), Qt::Key_Down);
        QCOMPARE(List(*dlg)->GetCurSel(), first + 1);
        QCOMPARE(Edit(*dlg)->text(), QString("Kingston"));
        QVERIFY(List(*dlg)->GetItemData(first) != List(*dlg)->GetItemData(first + 1));
        QTest::keyClick(Edit(*dlg), Qt::Key_Up);
        QCOMPARE(List(*dlg)->GetCurSel(), first);
    }

    void typingSelectsTheNearestEntry_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("A") << &support::Facts2004() << "countryRadio"
                           << "A"
                           << "Albania";
        QTest::newRow("Af") << &support::Facts2004() << "countryRadio"
                            << "Af"
                            << "Afghanistan";
        QTest::newRow("ger") << &support::Facts2004() << "countryRadio"
                             << "ger"
                             << "Germany";
        QTest::newRow("fra") << &support::Facts2004() << "countryRadio"
                             << "fra"
                             << "France";
        QTest::newRow("xyz") << &support::Facts2004() << "countryRadio"
                             << "xyz"
                             << "(none)";
        QTest::newRow("capital A") << &support::Facts2004() << "capitalRadio"
                                   << "A"
                                   << "Accra";
        QTest::newRow("capital Ab") << &support::Facts2004() << "capitalRadio"
                                    << "Ab"
                                    << "Abuja";
        QTest::newRow("code .a") << &support::Facts2004() << "internetCodeRadio"
                                 << ".a"
                                 << ".af";
        QTest::newRow("2025 ger") << &support::Facts2025() << "countryRadio"
                                  << "ger"
                                  << "Germany";
        QTest::newRow("2025 south s") << &support::Facts2025() << "countryRadio"
                                      << "south s"
                                      << "South Sudan";
        QTest::newRow("2025 kingston (") << &support::Facts2025() << "capitalRadio"
                                         << "kingston ("
                                         << "Kingston (Jamaica)";
        QTest::newRow("2025 .x") << &support::Facts2025() << "internetCodeRadio"
                                 << ".x"
                                 << ".xk";
    }
    void typingSelectsTheNearestEntry() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, radio);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        Click(*dlg, radio);
        TypeText(*dlg, typed);
        QCOMPARE(Selected(*dlg), selected);
        QCOMPARE(Edit(*dlg)->text(), typed); // the search never changes the typing
    }

    void emptyingTheEditBoxLeavesNoSelection() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        TypeText(*dlg, "");
        QCOMPARE(Selected(*dlg), QString("(none)"));
    }

    void hugeOrForeignPasteIsCut() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Edit(*dlg)->selectAll();
        QApplication::clipboard()->setText("Ger" + QString(10000, u'x'));
        QTest::keyClick(Edit(*dlg), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Edit(*dlg)->text().size(), 40);
        QCOMPARE(Selected(*dlg), QString("(none)"));
        Edit(*dlg)->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8("\u00c5land \u65e5\u672c"));
        QTest::keyClick(Edit(*dlg), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Selected(*dlg), QString("(none)"));
        TypeText(*dlg, "ger");
        QCOMPARE(Selected(*dlg), QString("Germany"));
    }

    void clickingAnEntryCopiesIt() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        ClickEntry(*dlg, List(*dlg)->FindStringExact(-1, "Algeria"));
        QCOMPARE(Edit(*dlg)->text(), QString("Algeria"));
        QCOMPARE(Edit(*dlg)->selectedText(), QString("Algeria"));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
    }

    void clickingTheCurrentModeRebuildsItsList() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        TypeText(*dlg, "ger");
        List(*dlg)->DeleteString(0);
        Click(*dlg, "countryRadio");
        QCOMPARE(List(*dlg)->GetCount(), 273);
        QCOMPARE(Selected(*dlg), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->text(), QString("Afghanistan"));
    }

    void sortModeRechecksEveryRegionOnAModeSwitch() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "sortButton");
        Click(*dlg, "sortCheck");
        Click(RegionBox(*dlg, "Africa"));
        QVERIFY(!RegionBox(*dlg, "Africa")->isChecked());
        Click(*dlg, "internetCodeRadio");
        for (const QCheckBox* box : RegionBoxes(*dlg))
            QVERIFY(box->isChecked());
        QCOMPARE(Find<QLabel>(*dlg, "prompt")->text(), QString("Select Internet Country Code:"));
    }
};

QTEST_MAIN(TestSearchModes)
#include "tst_searchmodes.moc"
