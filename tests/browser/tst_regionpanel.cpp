// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"
#include "support/MainWindowDriver.h"

#include <QCheckBox>
#include <QLabel>

using namespace res::browser;

namespace {

QStringList ToStringList(const std::vector<std::string_view>& texts) {
    QStringList list;
    for (std::string_view text : texts)
        list << QString::fromStdString(std::string(text));
    return list;
}

// The entries of before that after lacks, one per missing copy.
QStringList Removed(QStringList before, const QStringList& after) {
    for (const QString& text : after)
        before.removeOne(text);
    return before;
}

// An order-free form, to compare lists as multisets.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// Opens the panel and turns Sort mode on, in the search mode of radio.
std::unique_ptr<MainWindow> OpenSortMode(int radio = CountryRadioId,
                                         const Edition& edition = DefaultEdition()) {
    auto dlg = OpenMainWindow(edition);
    if (!dlg)
        return nullptr;
    Click(*dlg, SortButtonId);
    Click(*dlg, radio);
    Click(*dlg, SortCheckId);
    return dlg;
}

bool AllRegionsChecked(const MainWindow& dlg) {
    return std::ranges::all_of(RegionChecks(dlg), [](bool checked) { return checked; });
}

} // namespace

class TestRegionPanel : public QObject {
    Q_OBJECT
private slots:
    void regionsMatchTheirBoxes_data() {
        QTest::addColumn<const Edition*>("edition");
        for (const Edition& edition : Editions())
            QTest::newRow(edition.Year().data()) << &edition;
    }
    void regionsMatchTheirBoxes() {
        QFETCH(const Edition*, edition);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        const std::span<const RegionData> regions = edition->Regions();
        QCOMPARE(RegionPanel::RegionBoxIds.size(), regions.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const int box = RegionPanel::RegionBoxIds[i];
            QVERIFY(dlg->Control<QCheckBox>(box));
            QCOMPARE(ui::FindControl(dlg->Template(), box)->Text, regions[i].Caption);
            QCOMPARE(RegionPanel::RegionOfBox(box), std::optional<std::size_t>(i));
        }
        // The hidden boxes stand for no region.
        QCOMPARE(RegionPanel::RegionOfBox(AmericaCheckId), std::nullopt);
        QCOMPARE(RegionPanel::RegionOfBox(OtherCheckId), std::nullopt);
    }

    void sortButtonShowsAndHidesThePanel() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 314, 480));
        Click(*dlg, SortButtonId);
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 526, 480));
        for (int id : {AllCheckId, SortCheckId, SortGroupId, CentralAmericaCheckId, MapCheckId})
            QVERIFY2(dlg->rect().contains(dlg->GetDlgItem(id)->geometry()),
                     qPrintable(QString::number(id)));
        QCOMPARE(List(*dlg)->GetCount(), 273); // opening changes neither mode nor list
        QVERIFY(dlg->IsDlgButtonChecked(AllCheckId));

        // Closing returns to "All" and the Country list from any state.
        Click(*dlg, CapitalRadioId);
        Click(*dlg, SortCheckId);
        Click(*dlg, AsiaCheckId);
        TypeText(*dlg, "Lon");
        Click(*dlg, SortButtonId);
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 314, 480));
        QVERIFY(dlg->GetDlgItem(SortGroupId)->geometry().left() >= dlg->width());
        QVERIFY(dlg->IsDlgButtonChecked(AllCheckId));
        QVERIFY(!dlg->IsDlgButtonChecked(SortCheckId));
        QVERIFY(dlg->IsDlgButtonChecked(CountryRadioId));
        QVERIFY(!dlg->IsDlgButtonChecked(CapitalRadioId));
        QCOMPARE(dlg->Control<QLabel>(PromptId)->text(), QString("Select Country:"));
        QCOMPARE(Sorted(Entries(*dlg)),
                 Sorted(ToStringList(DefaultEdition().ListTexts(SearchMode::Country))));
        QCOMPARE(Selected(*dlg), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->text(), QString("Afghanistan"));
        for (int id : RegionPanel::RegionBoxIds) {
            QVERIFY(!dlg->IsDlgButtonChecked(id));
            QVERIFY(!dlg->GetDlgItem(id)->isEnabled());
        }
        QCOMPARE(RegionChecks(*dlg), (std::array<bool, SortModeBoxes.size()>{}));
    }

    void sortCheckEnablesEveryRegion() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, SortButtonId);
        TypeText(*dlg, "ger");
        const QStringList before = Entries(*dlg);
        Click(*dlg, SortCheckId);
        QVERIFY(dlg->IsDlgButtonChecked(SortCheckId));
        QVERIFY(!dlg->IsDlgButtonChecked(AllCheckId));
        for (int id : RegionPanel::RegionBoxIds) {
            QVERIFY(dlg->IsDlgButtonChecked(id));
            QVERIFY(dlg->GetDlgItem(id)->isEnabled());
        }
        QVERIFY(std::ranges::all_of(RegionChecks(*dlg), [](bool checked) { return checked; }));
        QVERIFY(dlg->GetDlgItem(AmericaCheckId)->isHidden());
        QVERIFY(dlg->GetDlgItem(OtherCheckId)->isHidden());
        QCOMPARE(Entries(*dlg), before);
        for (const char* alias : {"USA", "UK", "GB", "Great Britain"})
            QVERIFY(before.contains(alias));
        QCOMPARE(Selected(*dlg), QString("Germany"));
    }

    // A click on the box already checked keeps its mode and brings back the full list.
    void secondClickOnAModeBox_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("All, from Capital") << AllCheckId << CapitalRadioId << 273 << "Afghanistan";
        QTest::newRow("Sort..., in Capital") << SortCheckId << CapitalRadioId << 227 << "Abuja";
        QTest::newRow("Sort..., in Internet") << SortCheckId << InternetCodeRadioId << 235 << ".ae";
    }
    void secondClickOnAModeBox() {
        QFETCH(int, box);
        QFETCH(int, radio);
        QFETCH(int, count);
        QFETCH(QString, first);
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, SortButtonId);
        Click(*dlg, radio);
        if (box == SortCheckId) {
            Click(*dlg, SortCheckId);
            Click(*dlg, AsiaCheckId);
            Click(*dlg, EuropeCheckId);
        }
        TypeText(*dlg, "x");
        Click(*dlg, box);
        QVERIFY(dlg->IsDlgButtonChecked(box));
        const bool sorting = box == SortCheckId;
        QCOMPARE(dlg->IsDlgButtonChecked(SortCheckId), sorting);
        QCOMPARE(dlg->IsDlgButtonChecked(AllCheckId), !sorting);
        for (int id : RegionPanel::RegionBoxIds) {
            QCOMPARE(dlg->IsDlgButtonChecked(id), sorting);
            QCOMPARE(dlg->GetDlgItem(id)->isEnabled(), sorting);
        }
        QCOMPARE(List(*dlg)->GetCount(), count);
        QCOMPARE(Entries(*dlg).first(), first);
        QCOMPARE(Selected(*dlg), first);
        QCOMPARE(Edit(*dlg)->text(), first);
    }

    // Unchecking every region empties the list; checking them again lists each region's
    // own texts: no alias, stored texts where the full lists show others, and what the
    // full lists drop first.
    void everyRegionOffAndOnAgain_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << CountryRadioId << SearchMode::Country;
        QTest::newRow("capital") << CapitalRadioId << SearchMode::Capital;
        QTest::newRow("internet") << InternetCodeRadioId << SearchMode::InternetCode;
    }
    void everyRegionOffAndOnAgain() {
        QFETCH(int, radio);
        QFETCH(SearchMode, mode);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        const QString first = Edit(*dlg)->text();
        for (int id : RegionPanel::RegionBoxIds)
            Click(*dlg, id);
        QCOMPARE(Entries(*dlg), QStringList());
        QCOMPARE(Selected(*dlg), QString("(none)"));
        QCOMPARE(Edit(*dlg)->text(), first);
        for (int id : RegionPanel::RegionBoxIds)
            Click(*dlg, id);
        QVERIFY(AllRegionsChecked(*dlg));
        // All that the mode's fill adds, the entry that it then drops and the aliases too.
        QCOMPARE(Sorted(Entries(*dlg)), Sorted(ToStringList(DefaultEdition().ListTexts(mode))));
    }

    // In 2025 each region takes its members' entries out of the list and, checked again,
    // gives back exactly those, the aliases too; with every region out the list is empty.
    void regionOf2025GivesBackWhatItTook_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << CountryRadioId << SearchMode::Country;
        QTest::newRow("capital") << CapitalRadioId << SearchMode::Capital;
        QTest::newRow("internet") << InternetCodeRadioId << SearchMode::InternetCode;
    }
    void regionOf2025GivesBackWhatItTook() {
        QFETCH(int, radio);
        QFETCH(SearchMode, mode);
        const Edition& table = support::Facts2025();
        const auto dlg = OpenSortMode(radio, table);
        QVERIFY(dlg);
        const QStringList full = Sorted(Entries(*dlg));
        QCOMPARE(full, Sorted(ToStringList(table.ListTexts(mode))));
        const std::span<const RegionData> regions = table.Regions();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // A member of a second region, still checked, stays listed.
            QStringList without = full;
            for (int row : regions[i].Members) {
                if (std::ranges::count_if(regions, [row](auto& r) { return r.Contains(row); }) > 1)
                    continue;
                for (const RowText& entry : table.ListTextsOfRow(row, mode))
                    without.removeOne(QString::fromStdString(std::string(entry.Text)));
            }
            const char* caption = regions[i].Caption.data();
            Click(*dlg, RegionPanel::RegionBoxIds[i]);
            QVERIFY2(Sorted(Entries(*dlg)) == without, caption);
            Click(*dlg, RegionPanel::RegionBoxIds[i]);
            QVERIFY2(Sorted(Entries(*dlg)) == full, caption);
        }
        for (int box : RegionPanel::RegionBoxIds)
            Click(*dlg, box);
        QCOMPARE(Entries(*dlg), QStringList());
        for (int box : RegionPanel::RegionBoxIds)
            Click(*dlg, box);
        QCOMPARE(Sorted(Entries(*dlg)), full);
    }

    void northAmericaOffAndOn() {
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        const QStringList full = Entries(*dlg);
        Click(*dlg, NorthAmericaCheckId);
        const QStringList without = Entries(*dlg);
        QCOMPARE(Removed(full, without),
                 (QStringList{"Bermuda", "Canada", "Mexico", "Saint Pierre and Miquelon",
                              "United States", "USA"}));
        // Back by keyboard: the boxes are tab stops and toggle with Space.
        QCheckBox* box = dlg->Control<QCheckBox>(NorthAmericaCheckId);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        // It brings back all it took away, its alias too.
        QCOMPARE(Removed(full, Entries(*dlg)), QStringList());
        QCOMPARE(Removed(Entries(*dlg), without),
                 (QStringList{"Bermuda", "Canada", "Mexico", "Saint Pierre and Miquelon",
                              "United States", "USA"}));
    }

    void lastRegionAfricaLeavesNothing() {
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        for (int id : RegionPanel::RegionBoxIds) {
            if (id != AfricaCheckId)
                Click(*dlg, id);
        }
        const QStringList africa = Entries(*dlg);
        QCOMPARE(africa.size(), 60);
        for (const char* name : {"Guinea", "Guinea-Bissau", "Niger", "Nigeria", "Reunion"})
            QVERIFY(africa.contains(name));
        Click(*dlg, AfricaCheckId);
        QCOMPARE(Entries(*dlg), QStringList());
    }

    // Removal deletes whole texts only, and one copy of a text two regions share.
    void otherRegionsCapitalsStay_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("removed");
        QTest::newRow("Oceania") << OceaniaCheckId << 22;
        QTest::newRow("Antarctic Region  ") << AntarcticCheckId << 0;
    }
    void otherRegionsCapitalsStay() {
        QFETCH(int, box);
        QFETCH(int, removed);
        const auto dlg = OpenSortMode(CapitalRadioId);
        QVERIFY(dlg);
        const QStringList full = Entries(*dlg);
        Click(*dlg, box);
        const QStringList left = Entries(*dlg);
        QCOMPARE(Removed(full, left).size(), removed);
        QVERIFY(left.contains("Nairobi"));
        QVERIFY(left.contains("Nassau"));
        QCOMPARE(left.count("Kingston"), box == OceaniaCheckId ? 1 : 2);
    }

    // A region checked again lists the entry that its mode's full list drops first.
    void regionBackListsTheDroppedFirstEntry_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Abu Dhabi") << CapitalRadioId << AsiaCheckId << "Abu Dhabi";
        QTest::newRow(".ad") << InternetCodeRadioId << EuropeCheckId << ".ad";
    }
    void regionBackListsTheDroppedFirstEntry() {
        QFETCH(int, radio);
        QFETCH(int, box);
        QFETCH(QString, entry);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        QVERIFY(!Entries(*dlg).contains(entry));
        Click(*dlg, box);
        Click(*dlg, box);
        QCOMPARE(Entries(*dlg).count(entry), 1);
    }

    // The closing exchange selects the first entry that begins with the text selected
    // before; the edit box keeps its text. When that entry went, nothing else is selected,
    // so Enter cannot open a country that the box does not name.
    void selectionAfterARegionStep_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("thenEmptied");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("checkAgain");
        QTest::addColumn<QString>("selected");
        QTest::newRow("kept") << "Zimbabwe" << false << AsiaCheckId << false << "Zimbabwe";
        QTest::newRow("kept while entries join")
            << "Zimbabwe" << false << AsiaCheckId << true << "Zimbabwe";
        QTest::newRow("deleted") << "Kenya" << false << AfricaCheckId << false << "(none)";
        QTest::newRow("deleted, a longer text follows")
            << "India" << false << AsiaCheckId << false << "Indian Ocean";
        QTest::newRow("deleted, its neighbours too")
            << "Guinea" << false << AfricaCheckId << false << "(none)";
        QTest::newRow("deleted, the region's first entry")
            << "Dominica" << false << CentralAmericaCheckId << false << "(none)";
        QTest::newRow("deleted, the box emptied before")
            << "Ger" << true << EuropeCheckId << false << "(none)";
    }
    void selectionAfterARegionStep() {
        QFETCH(QString, typed);
        QFETCH(bool, thenEmptied);
        QFETCH(int, box);
        QFETCH(bool, checkAgain);
        QFETCH(QString, selected);
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        if (checkAgain)
            Click(*dlg, box);
        TypeText(*dlg, typed);
        QVERIFY(Selected(*dlg).startsWith(typed));
        if (thenEmptied)
            TypeText(*dlg, {});
        Click(*dlg, box);
        QCOMPARE(Selected(*dlg), selected);
        QCOMPARE(Edit(*dlg)->text(), thenEmptied ? QString() : typed);
    }

    // "Iceland" and "Russia" belong to two regions each: listed once while either
    // region is checked, gone when neither is.
    void rowsOfTwoRegions_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QStringList>("russia");
        QTest::addColumn<QStringList>("iceland");
        QTest::newRow("country") << CountryRadioId << QStringList{"Russia"}
                                 << QStringList{"Iceland"};
        QTest::newRow("capital") << CapitalRadioId << QStringList{"Moscow"}
                                 << QStringList{"Reykjavik"};
        QTest::newRow("internet") << InternetCodeRadioId << QStringList{".ru", ".su"}
                                  << QStringList{".is"};
    }
    void rowsOfTwoRegions() {
        QFETCH(int, radio);
        QFETCH(QStringList, russia);
        QFETCH(QStringList, iceland);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        const auto listed = [&](const QStringList& texts) {
            int copies = -1;
            for (const QString& text : texts) {
                const int n = static_cast<int>(Entries(*dlg).count(text));
                if (copies != -1 && n != copies)
                    return -1;
                copies = n;
            }
            return copies;
        };
        const struct {
            int box;
            int russiaCopies;
            int icelandCopies;
        } steps[] = {
            {EuropeCheckId, 1, 1}, {AsiaCheckId, 0, 1},   {ArcticCheckId, 0, 0},
            {AsiaCheckId, 1, 0},   {EuropeCheckId, 1, 1}, {ArcticCheckId, 1, 1},
            {ArcticCheckId, 1, 1}, {EuropeCheckId, 1, 0},
        };
        for (const auto& step : steps) {
            Click(*dlg, step.box);
            QCOMPARE(listed(russia), step.russiaCopies);
            QCOMPARE(listed(iceland), step.icelandCopies);
        }
    }

    void modeSwitchInSortModeChecksEveryRegionAgain() {
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        Click(*dlg, AsiaCheckId);
        Click(*dlg, OceaniaCheckId);
        Click(*dlg, CapitalRadioId);
        QVERIFY(AllRegionsChecked(*dlg));
        for (int id : RegionPanel::RegionBoxIds)
            QVERIFY(dlg->GetDlgItem(id)->isEnabled());
        QCOMPARE(List(*dlg)->GetCount(), 227);
        Click(*dlg, AsiaCheckId);
        QVERIFY(!Entries(*dlg).contains("Tokyo"));
        QVERIFY(Entries(*dlg).contains("Canberra"));
    }

    void regionBoxesIgnoreClicksInAllMode() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, SortButtonId);
        const QStringList before = Entries(*dlg);
        for (int id : RegionPanel::RegionBoxIds) {
            Click(*dlg, id);
            QTest::keyClick(dlg->GetDlgItem(id), Qt::Key_Space);
            QVERIFY(!dlg->IsDlgButtonChecked(id));
        }
        QCOMPARE(Entries(*dlg), before);
        QCOMPARE(RegionChecks(*dlg), (std::array<bool, SortModeBoxes.size()>{}));
        QVERIFY(!dlg->IsDlgButtonChecked(MapCheckId));
        QVERIFY(dlg->IsDlgButtonChecked(AllCheckId));
    }
};

QTEST_MAIN(TestRegionPanel)
#include "tst_regionpanel.moc"
