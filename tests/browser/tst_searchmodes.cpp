// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"
#include "support/MainWindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

using namespace res::browser;

class TestSearchModes : public QObject {
    Q_OBJECT
private slots:
    // In 2025 no list drops its first entry, and an entry of a text that two rows share
    // names its row.
    void fullLists_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("country") << &support::Facts2004() << CountryRadioId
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
        QTest::newRow("capital")
            << &support::Facts2004() << CapitalRadioId << "Select Capital:" << 227 << "Abuja"
            << "Zagreb" << QStringList{"Amman", "La Paz", "Porto-Novo", "Pyongyang ", "Kingston"}
            << QStringList{"Abu Dhabi", "Pago Pago", "NA", "'Amman", "Pyongyang"};
        QTest::newRow("internet") << &support::Facts2004() << InternetCodeRadioId
                                  << "Select Internet Country Code:" << 235 << ".ae"
                                  << ".zw" << QStringList{".ru", ".su", ".jm ", ".nc ", ".sy "}
                                  << QStringList{".ad", ".io", ".eh", "NA"};
        QTest::newRow("2025 country")
            << &support::Facts2025() << CountryRadioId << "Select Country:" << 264 << "Afghanistan"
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
        QTest::newRow("2025 capital")
            << &support::Facts2025() << CapitalRadioId << "Select Capital:" << 240 << "Abidjan"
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
                           "Pristina (Prishtine, Prishtina)"}
            << QStringList{"Kingston", "NA"};
        QTest::newRow("2025 internet")
            << &support::Facts2025() << InternetCodeRadioId
            << "Select Internet Country Code:" << 241 << ".ad"
            << ".zw"
            << QStringList{".ps (Gaza Strip)", ".ps (West Bank)", ".ss", ".xk", ".fr", ".ru"}
            << QStringList{".ps", ".su", ".yu", "NA"};
    }
    void fullLists() {
        QFETCH(const Edition*, edition);
        QFETCH(int, radio);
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
        QCOMPARE(dlg->Control<QLabel>(PromptId)->text(), prompt);
        QCOMPARE(Edit(*dlg)->accessibleName(), prompt);
        QCOMPARE(Selected(*dlg), first);
        QCOMPARE(Edit(*dlg)->text(), first);
        QCOMPARE(Edit(*dlg)->selectedText(), first);
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
    }

    void capitalListHoldsKingstonTwice() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, CapitalRadioId);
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
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("A") << &support::Facts2004() << CountryRadioId << "A"
                           << "Albania";
        QTest::newRow("Af") << &support::Facts2004() << CountryRadioId << "Af"
                            << "Afghanistan";
        QTest::newRow("ger") << &support::Facts2004() << CountryRadioId << "ger"
                             << "Germany";
        QTest::newRow("fra") << &support::Facts2004() << CountryRadioId << "fra"
                             << "France";
        QTest::newRow("xyz") << &support::Facts2004() << CountryRadioId << "xyz"
                             << "(none)";
        QTest::newRow("capital A") << &support::Facts2004() << CapitalRadioId << "A"
                                   << "Accra";
        QTest::newRow("capital Ab") << &support::Facts2004() << CapitalRadioId << "Ab"
                                    << "Abuja";
        QTest::newRow("code .a") << &support::Facts2004() << InternetCodeRadioId << ".a"
                                 << ".af";
        QTest::newRow("2025 ger") << &support::Facts2025() << CountryRadioId << "ger"
                                  << "Germany";
        QTest::newRow("2025 south s") << &support::Facts2025() << CountryRadioId << "south s"
                                      << "South Sudan";
        QTest::newRow("2025 kingston (") << &support::Facts2025() << CapitalRadioId << "kingston ("
                                         << "Kingston (Jamaica)";
        QTest::newRow("2025 .x") << &support::Facts2025() << InternetCodeRadioId << ".x"
                                 << ".xk";
    }
    void typingSelectsTheNearestEntry() {
        QFETCH(const Edition*, edition);
        QFETCH(int, radio);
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
        Click(*dlg, CountryRadioId);
        QCOMPARE(List(*dlg)->GetCount(), 273);
        QCOMPARE(Selected(*dlg), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->text(), QString("Afghanistan"));
    }

    void sortModeRechecksEveryRegionOnAModeSwitch() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, SortButtonId);
        Click(*dlg, SortCheckId);
        Click(*dlg, AfricaCheckId);
        QVERIFY(!dlg->IsDlgButtonChecked(AfricaCheckId));
        Click(*dlg, InternetCodeRadioId);
        for (int id : RegionPanel::RegionBoxIds)
            QVERIFY(dlg->IsDlgButtonChecked(id));
        QVERIFY(dlg->IsDlgButtonChecked(MapCheckId));
        QCOMPARE(dlg->Control<QLabel>(PromptId)->text(), QString("Select Internet Country Code:"));
    }
};

QTEST_MAIN(TestSearchModes)
#include "tst_searchmodes.moc"
