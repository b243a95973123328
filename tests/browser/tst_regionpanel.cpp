// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"
#include "support/MainWindowDriver.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Each string_view goes through std::string because QString::fromStdString takes a std::string.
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
    // Sorting a copy lets two lists with the same texts and counts compare equal whatever their
    // order.
    list.sort();
    return list;
}

// Opens the panel and turns Sort mode on, in the search mode of radio.
std::unique_ptr<MainWindow> OpenSortMode(const QString& radio = QStringLiteral("countryRadio"),
                                         const Edition& edition = DefaultEdition()) {
    // Returns nullptr when the window fails to open, which callers catch with QVERIFY; the panel
    // is opened first, since that is where the mode radios and sortCheck are clicked.
    auto dlg = OpenMainWindow(edition);
    if (!dlg)
        return nullptr;
    Click(*dlg, "sortButton");
    Click(*dlg, radio);
    Click(*dlg, "sortCheck");
    return dlg;
}

// Clicks the box of the region whose caption reads region.
void ClickRegion(const MainWindow& dlg, const QString& region) {
    // The box is found by its caption, so a caption has to be given exactly, including any
    // trailing spaces.
    Click(RegionBox(dlg, region));
}

// Clicks every region box in turn.
void ClickEveryRegion(const MainWindow& dlg) {
    // Each call toggles every box, so two calls in a row turn every region off and then on again.
    for (QCheckBox* box : RegionBoxes(dlg))
        Click(box);
}

bool AllRegionsChecked(const MainWindow& dlg) {
    // all_of yields true on an empty range, so a window without region boxes would also pass.
    return std::ranges::all_of(RegionChecks(dlg), [](bool checked) { return checked; });
}

} // namespace

class TestRegionPanel : public QObject {
    Q_OBJECT
private slots:
    // One row per edition, named by its year.
    void regionsMatchTheirBoxes_data() {
        QTest::addColumn<const Edition*>("edition");
        for (const Edition& edition : Editions())
            QTest::newRow(edition.Year().data()) << &edition;
    }
    // Boxes are paired with regions by index, so the regions' order sets both the boxes' order and
    // their object names regionBox0, regionBox1 and so on.
    void regionsMatchTheirBoxes() {
        QFETCH(const Edition*, edition);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        // Each region of the edition has a box with its caption, in the form's places.
        const std::span<const RegionData> regions = edition->Regions();
        const std::vector<QCheckBox*> boxes = RegionBoxes(*dlg);
        QCOMPARE(boxes.size(), regions.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const QString caption = QString::fromStdString(std::string(regions[i].Caption));
            // Line breaks in the box text are turned into spaces before the comparison, so a
            // caption shown on two lines still matches.
            QCOMPARE(boxes[i]->text().replace(u'\n', u' '), caption);
            QCOMPARE(boxes[i]->accessibleName(), caption);
            QCOMPARE(boxes[i]->objectName(), QStringLiteral("regionBox%1").arg(i));
        }
        // The places' numbers, from the first region's to the last's.
        const int numbers[] = {1061, 1062, 1063, 1064, 1065, 1066, 1067, 1072, 1073, 1075};
        // boxes.at(i) throws when there are fewer boxes than numbers, so this loop also requires
        // at least ten boxes.
        for (std::size_t i = 0; i < std::size(numbers); ++i)
            QCOMPARE(FindNumbered(*dlg, numbers[i]), boxes.at(i));
        // The hidden boxes stand for no region.
        QVERIFY(Find(*dlg, "americaCheck")->isHidden());
        QVERIFY(Find(*dlg, "otherCheck")->isHidden());
        Click(*dlg, "sortButton");
        QVERIFY(Find(*dlg, "americaCheck")->isHidden());
        QVERIFY(Find(*dlg, "otherCheck")->isHidden());
    }

    void sortButtonShowsAndHidesThePanel() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        // Closed, the window is 314 wide; opening the panel widens it to 526 and keeps the height
        // of 480.
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 314, 480));
        Click(*dlg, "sortButton");
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 526, 480));
        for (const QWidget* control :
             {Find(*dlg, "allCheck"), Find(*dlg, "sortCheck"), Find(*dlg, "sortGroup"),
              Find(*dlg, "regionBox0"), Find(*dlg, "regionBox9")}) {
            // Each control must lie within the window and be visible; its object name is the
            // failure message.
            QVERIFY2(dlg->rect().contains(control->geometry()), qPrintable(control->objectName()));
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        QCOMPARE(List(*dlg)->GetCount(), 273); // opening changes neither mode nor list
        QVERIFY(IsChecked(*dlg, "allCheck"));

        // Closing returns to "All" and the Country list from any state.
        Click(*dlg, "capitalRadio");
        Click(*dlg, "sortCheck");
        ClickRegion(*dlg, "Asia");
        TypeText(*dlg, "Lon");
        Click(*dlg, "sortButton");
        QCOMPARE(dlg->OuterRect(), QRect(0, 0, 314, 480));
        // Besides being hidden, the group sits at or beyond the right edge of the narrowed window.
        QVERIFY(Find(*dlg, "sortGroup")->geometry().left() >= dlg->width());
        QVERIFY(Find(*dlg, "sortGroup")->isHidden());
        QVERIFY(IsChecked(*dlg, "allCheck"));
        QVERIFY(!IsChecked(*dlg, "sortCheck"));
        QVERIFY(IsChecked(*dlg, "countryRadio"));
        QVERIFY(!IsChecked(*dlg, "capitalRadio"));
        QCOMPARE(Find<QLabel>(*dlg, "prompt")->text(), QString("Select Country:"));
        // Only the contents are compared, as multisets, since the order of the list is not part of
        // this check.
        QCOMPARE(Sorted(Entries(*dlg)),
                 Sorted(ToStringList(DefaultEdition().ListTexts(SearchMode::Country))));
        // After closing, the selection and the edit both return to "Afghanistan".
        QCOMPARE(Selected(*dlg), QString("Afghanistan"));
        QCOMPARE(Edit(*dlg)->text(), QString("Afghanistan"));
        // Region boxes are left unchecked and disabled, matching All mode.
        for (const QCheckBox* box : RegionBoxes(*dlg)) {
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
    }

    void sortCheckEnablesEveryRegion() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "sortButton");
        // Typing before switching to Sort mode makes the selection of "Germany" something the
        // switch has to keep.
        TypeText(*dlg, "ger");
        const QStringList before = Entries(*dlg);
        Click(*dlg, "sortCheck");
        QVERIFY(IsChecked(*dlg, "sortCheck"));
        QVERIFY(!IsChecked(*dlg, "allCheck"));
        QCOMPARE(RegionBoxes(*dlg).size(), std::size_t(10));
        for (const QCheckBox* box : RegionBoxes(*dlg)) {
            QVERIFY(box->isChecked());
            QVERIFY(box->isEnabled());
        }
        QVERIFY(Find(*dlg, "americaCheck")->isHidden());
        QVERIFY(Find(*dlg, "otherCheck")->isHidden());
        // Turning Sort mode on leaves the list unchanged, and the list still holds the aliases of
        // the All list.
        QCOMPARE(Entries(*dlg), before);
        for (const char* alias : {"USA", "UK", "GB", "Great Britain"})
            QVERIFY(before.contains(alias));
        QCOMPARE(Selected(*dlg), QString("Germany"));
    }

    // A click on the box already checked keeps its mode and brings back the full list.
    void secondClickOnAModeBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // In the All row the list must again hold 273 entries starting with "Afghanistan", the
        // count and selection that the window shows when it opens.
        QTest::newRow("All, from Capital") << "allCheck"
                                           << "capitalRadio" << 273 << "Afghanistan";
        QTest::newRow("Sort..., in Capital") << "sortCheck"
                                             << "capitalRadio" << 227 << "Abuja";
        QTest::newRow("Sort..., in Internet") << "sortCheck"
                                              << "internetCodeRadio" << 235 << ".ae";
    }
    void secondClickOnAModeBox() {
        QFETCH(QString, box);
        QFETCH(QString, radio);
        QFETCH(int, count);
        QFETCH(QString, first);
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "sortButton");
        Click(*dlg, radio);
        // For sortCheck, two regions are unchecked first, so the second click also has to bring
        // them back.
        const bool sorting = box == QLatin1String("sortCheck");
        if (sorting) {
            Click(*dlg, "sortCheck");
            ClickRegion(*dlg, "Asia");
            ClickRegion(*dlg, "Europe");
        }
        // Typing "x" changes the edit text, which the second click must replace with the first
        // entry.
        TypeText(*dlg, "x");
        Click(*dlg, box);
        QVERIFY(IsChecked(*dlg, box));
        // Exactly one of the two mode boxes ends checked, and the region boxes are checked and
        // enabled only in Sort mode.
        QCOMPARE(IsChecked(*dlg, "sortCheck"), sorting);
        QCOMPARE(IsChecked(*dlg, "allCheck"), !sorting);
        for (const QCheckBox* region : RegionBoxes(*dlg)) {
            QCOMPARE(region->isChecked(), sorting);
            QCOMPARE(region->isEnabled(), sorting);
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
        QTest::addColumn<QString>("radio");
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << "countryRadio" << SearchMode::Country;
        QTest::newRow("capital") << "capitalRadio" << SearchMode::Capital;
        QTest::newRow("internet") << "internetCodeRadio" << SearchMode::InternetCode;
    }
    void everyRegionOffAndOnAgain() {
        QFETCH(QString, radio);
        QFETCH(SearchMode, mode);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        // The edit text left by opening Sort mode is recorded, because emptying the list must
        // leave it alone.
        const QString first = Edit(*dlg)->text();
        ClickEveryRegion(*dlg);
        QCOMPARE(Entries(*dlg), QStringList());
        QCOMPARE(Selected(*dlg), QString("(none)"));
        QCOMPARE(Edit(*dlg)->text(), first);
        ClickEveryRegion(*dlg);
        QVERIFY(AllRegionsChecked(*dlg));
        // All that the mode's fill adds, the entry that it then drops and the aliases too.
        QCOMPARE(Sorted(Entries(*dlg)), Sorted(ToStringList(DefaultEdition().ListTexts(mode))));
    }

    // In 2025 each region takes its members' entries out of the list and, checked again,
    // gives back exactly those, the aliases too; with every region out the list is empty.
    void regionOf2025GivesBackWhatItTook_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << "countryRadio" << SearchMode::Country;
        QTest::newRow("capital") << "capitalRadio" << SearchMode::Capital;
        QTest::newRow("internet") << "internetCodeRadio" << SearchMode::InternetCode;
    }
    // For each region in turn, the expected list is the full list minus the texts of its members
    // that no other region holds.
    void regionOf2025GivesBackWhatItTook() {
        QFETCH(QString, radio);
        QFETCH(SearchMode, mode);
        const Edition& table = support::Facts2025();
        const auto dlg = OpenSortMode(radio, table);
        QVERIFY(dlg);
        // Sorted once here so every later comparison against it is order-free.
        const QStringList full = Sorted(Entries(*dlg));
        QCOMPARE(full, Sorted(ToStringList(table.ListTexts(mode))));
        const std::span<const RegionData> regions = table.Regions();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // A member of a second region, still checked, stays listed.
            QStringList without = full;
            for (int row : regions[i].Members) {
                // The count includes region i itself, so more than one means another checked
                // region also holds the row and keeps its texts listed.
                if (std::ranges::count_if(regions, [row](auto& r) { return r.Contains(row); }) > 1)
                    continue;
                // One copy is removed per text of the row, so texts that appear twice in the list
                // lose only the copy this row adds.
                for (const RowText& entry : table.ListTextsOfRow(row, mode))
                    without.removeOne(QString::fromStdString(std::string(entry.Text)));
            }
            const char* caption = regions[i].Caption.data();
            // The box is toggled off and then on again, so the next region starts from the full
            // list.
            Click(RegionBoxes(*dlg).at(i));
            QVERIFY2(Sorted(Entries(*dlg)) == without, caption);
            Click(RegionBoxes(*dlg).at(i));
            QVERIFY2(Sorted(Entries(*dlg)) == full, caption);
        }
        // With every region out the list is empty, and with all of them back it is the full
        // multiset again.
        ClickEveryRegion(*dlg);
        QCOMPARE(Entries(*dlg), QStringList());
        ClickEveryRegion(*dlg);
        QCOMPARE(Sorted(Entries(*dlg)), full);
    }

    void northAmericaOffAndOn() {
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        const QStringList full = Entries(*dlg);
        ClickRegion(*dlg, "North America");
        const QStringList without = Entries(*dlg);
        // Removed keeps the order of full, so the six texts are expected in the order the full
        // list gives them.
        QCOMPARE(Removed(full, without),
                 (QStringList{"Bermuda", "Canada", "Mexico", "Saint Pierre and Miquelon",
                              "United States", "USA"}));
        // Back by keyboard: the boxes are tab stops and toggle with Space.
        QCheckBox* box = RegionBox(*dlg, "North America");
        // The box is turned back on with focus and Space instead of a click, to cover keyboard
        // use.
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
        // Every region except Africa is unchecked, leaving only Africa's entries.
        for (QCheckBox* box : RegionBoxes(*dlg)) {
            if (box != RegionBox(*dlg, "Africa"))
                Click(box);
        }
        const QStringList africa = Entries(*dlg);
        QCOMPARE(africa.size(), 60);
        // These names include pairs where one name begins the other, such as "Niger" and
        // "Nigeria"; all of them must stay listed.
        for (const char* name : {"Guinea", "Guinea-Bissau", "Niger", "Nigeria", "Reunion"})
            QVERIFY(africa.contains(name));
        ClickRegion(*dlg, "Africa");
        QCOMPARE(Entries(*dlg), QStringList());
    }

    // Removal deletes whole texts only, and one copy of a text two regions share.
    void otherRegionsCapitalsStay_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("removed");
        // Unchecking Oceania removes 22 capitals; the other row passes its caption with two
        // trailing spaces and expects none removed.
        QTest::newRow("Oceania") << "Oceania" << 22;
        QTest::newRow("Antarctic Region  ") << "Antarctic Region  " << 0;
    }
    void otherRegionsCapitalsStay() {
        QFETCH(QString, region);
        QFETCH(int, removed);
        const auto dlg = OpenSortMode("capitalRadio");
        QVERIFY(dlg);
        const QStringList full = Entries(*dlg);
        ClickRegion(*dlg, region);
        const QStringList left = Entries(*dlg);
        QCOMPARE(Removed(full, left).size(), removed);
        QVERIFY(left.contains("Nairobi"));
        QVERIFY(left.contains("Nassau"));
        // "Kingston" is listed twice in the capital list; Oceania takes one copy away and leaves
        // the other, while the other region leaves both.
        QCOMPARE(left.count("Kingston"), region == QLatin1String("Oceania") ? 1 : 2);
    }

    // A region checked again lists the entry that its mode's full list drops first.
    void regionBackListsTheDroppedFirstEntry_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Abu Dhabi") << "capitalRadio"
                                   << "Asia"
                                   << "Abu Dhabi";
        QTest::newRow(".ad") << "internetCodeRadio"
                             << "Europe"
                             << ".ad";
    }
    void regionBackListsTheDroppedFirstEntry() {
        QFETCH(QString, radio);
        QFETCH(QString, region);
        QFETCH(QString, entry);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        // The entry is absent from the list Sort mode opens with, and must appear exactly once
        // after its region is unchecked and checked again.
        QVERIFY(!Entries(*dlg).contains(entry));
        ClickRegion(*dlg, region);
        ClickRegion(*dlg, region);
        QCOMPARE(Entries(*dlg).count(entry), 1);
    }

    // The closing exchange selects the first entry that begins with the text selected
    // before; the edit box keeps its text. When that entry went, nothing else is selected,
    // so Enter cannot open a country that the box does not name.
    void selectionAfterARegionStep_data() {
        // Each row gives a typed text, whether the edit is emptied afterwards, the region clicked,
        // whether that region is unchecked beforehand, and the selection expected after the click.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("thenEmptied");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("checkAgain");
        QTest::addColumn<QString>("selected");
        QTest::newRow("kept") << "Zimbabwe" << false << "Asia" << false << "Zimbabwe";
        QTest::newRow("kept while entries join")
            << "Zimbabwe" << false << "Asia" << true << "Zimbabwe";
        QTest::newRow("deleted") << "Kenya" << false << "Africa" << false << "(none)";
        QTest::newRow("deleted, a longer text follows")
            << "India" << false << "Asia" << false << "Indian Ocean";
        QTest::newRow("deleted, its neighbours too")
            << "Guinea" << false << "Africa" << false << "(none)";
        QTest::newRow("deleted, the region's first entry")
            << "Dominica" << false << "Central America and the Caribbean" << false << "(none)";
        QTest::newRow("deleted, the box emptied before")
            << "Ger" << true << "Europe" << false << "(none)";
    }
    void selectionAfterARegionStep() {
        QFETCH(QString, typed);
        QFETCH(bool, thenEmptied);
        QFETCH(QString, region);
        QFETCH(bool, checkAgain);
        QFETCH(QString, selected);
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        // The first click takes the region out before typing, so the final click puts it back
        // instead of removing it.
        if (checkAgain)
            ClickRegion(*dlg, region);
        TypeText(*dlg, typed);
        // A precondition for every row: before the region step, the selection begins with the
        // typed text.
        QVERIFY(Selected(*dlg).startsWith(typed));
        if (thenEmptied)
            TypeText(*dlg, {});
        // For "India", unchecking Asia removes it, and the first remaining entry that begins with
        // "India" is "Indian Ocean"; for "Guinea", Africa takes away every entry that begins with
        // it, so nothing is selected.
        ClickRegion(*dlg, region);
        QCOMPARE(Selected(*dlg), selected);
        // The edit keeps what was typed, or stays empty when it was emptied before the click.
        QCOMPARE(Edit(*dlg)->text(), thenEmptied ? QString() : typed);
    }

    // "Iceland" and "Russia" belong to two regions each: listed once while either
    // region is checked, gone when neither is.
    void rowsOfTwoRegions_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("russia");
        QTest::addColumn<QStringList>("iceland");
        QTest::newRow("country") << "countryRadio" << QStringList{"Russia"}
                                 << QStringList{"Iceland"};
        QTest::newRow("capital") << "capitalRadio" << QStringList{"Moscow"}
                                 << QStringList{"Reykjavik"};
        // In internet mode Russia has two texts, ".ru" and ".su", which must always be listed
        // together.
        QTest::newRow("internet") << "internetCodeRadio" << QStringList{".ru", ".su"}
                                  << QStringList{".is"};
    }
    void rowsOfTwoRegions() {
        QFETCH(QString, radio);
        QFETCH(QStringList, russia);
        QFETCH(QStringList, iceland);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        // Returns how many copies each text has when all the texts have the same count, and -1
        // when the counts differ, so ".ru" and ".su" must come and go together.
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
        // From all regions checked: Europe off keeps both (Asia, Arctic); Asia off drops Russia;
        // Arctic off drops Iceland; Asia on restores Russia; Europe on restores Iceland; toggling
        // Arctic twice changes nothing; Europe off drops Iceland only.
        const struct {
            const char* region;
            int russiaCopies;
            int icelandCopies;
        } steps[] = {
            {"Europe", 1, 1}, {"Asia", 0, 1},          {"Arctic Region", 0, 0}, {"Asia", 1, 0},
            {"Europe", 1, 1}, {"Arctic Region", 1, 1}, {"Arctic Region", 1, 1}, {"Europe", 1, 0},
        };
        for (const auto& step : steps) {
            ClickRegion(*dlg, step.region);
            QCOMPARE(listed(russia), step.russiaCopies);
            QCOMPARE(listed(iceland), step.icelandCopies);
        }
    }

    void modeSwitchInSortModeChecksEveryRegionAgain() {
        const auto dlg = OpenSortMode();
        QVERIFY(dlg);
        ClickRegion(*dlg, "Asia");
        ClickRegion(*dlg, "Oceania");
        // The mode switch has to check Asia and Oceania again, which the count of 227 and the
        // region boxes confirm.
        Click(*dlg, "capitalRadio");
        QVERIFY(AllRegionsChecked(*dlg));
        for (const QCheckBox* box : RegionBoxes(*dlg))
            QVERIFY(box->isEnabled());
        QCOMPARE(List(*dlg)->GetCount(), 227);
        // With Asia out, "Tokyo" goes while "Canberra" stays, which shows that Oceania really came
        // back.
        ClickRegion(*dlg, "Asia");
        QVERIFY(!Entries(*dlg).contains("Tokyo"));
        QVERIFY(Entries(*dlg).contains("Canberra"));
    }

    void regionBoxesIgnoreClicksInAllMode() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        Click(*dlg, "sortButton");
        const QStringList before = Entries(*dlg);
        // In All mode neither a click nor Space may check a box.
        for (QCheckBox* box : RegionBoxes(*dlg)) {
            Click(box);
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(!box->isChecked());
        }
        // The list, and All mode itself, are the same as before the clicks.
        QCOMPARE(Entries(*dlg), before);
        QVERIFY(IsChecked(*dlg, "allCheck"));
    }
};

QTEST_MAIN(TestRegionPanel)
#include "tst_regionpanel.moc"
