// The main window of the 2025 edition, driven as a user drives it: its three lists,
// its regions, and the window of every row with its facts, flag, map and clock.
#include "data/CountryEdition.h"
#include "details/CResult.h"
#include "res/Resources.h"
#include "support/BrowserDriver.h"
#include "support/ModalWatcher.h"
#include "ui/TimePicker.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QTimeZone>

using namespace res::browser;

namespace {

// The 2025 table that every helper and test below reads, returned by reference rather than as a
// copy.
CountryEdition& Table() {
    return CountryEditionOf(Edition::Facts2025);
}

// Scans the rows in order and returns the first whose name matches exactly. It returns -1 when no
// row has that name.
int RowNamed(const QString& name) {
    for (int row = 0; row < Table().RowCount(); ++row) {
        if (QString::fromStdString(Table().Row(row).Name) == name)
            return row;
    }
    return -1;
}

// Keeps the order of texts and reads each one as UTF-8, which is what QString::fromStdString
// assumes.
QStringList ToStringList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Sorts a copy taken by value, so two lists compare by content whatever order the dialog or the
// table gave them.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// Opens the panel and turns Sort mode on, in the search mode of radio.
std::unique_ptr<CBrowserDlg> OpenSortMode(int radio) {
    // Returns null when the panel did not open. Otherwise it clicks, in this order, the Sort
    // button, the search mode and then the Sort check box.
    auto dlg = OpenBrowser(Edition::Facts2025);
    if (!dlg)
        return nullptr;
    Click(*dlg, SortButtonId);
    Click(*dlg, radio);
    Click(*dlg, SortCheckId);
    return dlg;
}

// What a result window showed.
struct Shown {
    QString caption;
    std::map<int, QString> values; // by value box
    bool flag = false;
    bool map = false;
    QTime clock;
    bool clockVisible = false;
};

// Presses Enter in the main window and notes what the result window shows once its
// pictures are in (and, with waitForClock, its clock has ticked), then closes it.
std::optional<Shown> OpenSelected(CBrowserDlg& browser, bool waitForClock = false) {
    // Stays empty when the modal is not a CResult or its picture timer does not stop within
    // qWaitFor's default wait. Callers treat that as a failure.
    std::optional<Shown> shown;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* result = qobject_cast<CResult*>(modal);
        if (result &&
            QTest::qWaitFor([&] { return !result->IsTimerRunning(CResult::PictureTimer); })) {
            // The first tick hides the clock of a row without one; the clock then ticks on.
            if (waitForClock)
                QTest::qWait(600);
            shown.emplace();
            shown->caption = result->windowTitle();
            for (const CResult::FactRow& row : CResult::FactRows)
                shown->values[row.ValueBoxId] = result->Item<QLabel>(row.ValueBoxId)->text();
            // Counts a picture as shown when its label holds a non-null pixmap.
            shown->flag = !result->Item<QLabel>(res::result::FlagPictureId)->pixmap().isNull();
            shown->map = !result->Item<QLabel>(res::result::MapPictureId)->pixmap().isNull();
            const ui::TimePicker* picker = result->Item<ui::TimePicker>(res::result::TimePickerId);
            shown->clockVisible = picker->isVisible();
            shown->clock = picker->time();
        }
        // Escape is pressed whatever the modal was. This ends its loop, so SendCommand below
        // returns instead of waiting for input.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // The result window runs modally inside this call, so the watcher has filled shown, or left it
    // empty, by the time it returns.
    browser.SendCommand(res::OkId);
    return shown;
}

// Selects the first entry whose text is text.
bool SelectEntry(CBrowserDlg& browser, const QString& text) {
    // Searches from the start, because of the -1. The index is set even when the text is absent
    // (-1), and the return tells the caller whether it was found.
    const int index = List(browser)->FindStringExact(-1, text.toStdString());
    List(browser)->SetCurSel(index);
    return index >= 0;
}

} // namespace

// Most tests open their own browser. everyRowShowsItsWindow keeps one in m_browser for all its
// rows.
class TestBrowser2025 : public QObject {
    Q_OBJECT
private slots:
    // The result window finds its pictures relative to the current directory.
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(MUNDORA_ASSETS_DIR))); }

    // Unlike 2004's, no list drops its first entry, and each entry of a text that two
    // rows share names its row.
    void fullLists_data() {
        // count is the number of entries in the list, and first and last are its ends. Each text
        // of listed must appear in it, and none of absent.
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("country") << CountryRadioId << 264 << "Afghanistan"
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
                                 << QStringList{"Serbia and Montenegro", "Netherlands Antilles",
                                                "NA"};
        QTest::newRow("capital") << CapitalRadioId << 240 << "Abidjan"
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
        QTest::newRow("internet")
            << InternetCodeRadioId << 241 << ".ad"
            << ".zw"
            << QStringList{".ps (Gaza Strip)", ".ps (West Bank)", ".ss", ".xk", ".fr", ".ru"}
            << QStringList{".ps", ".su", ".yu", "NA"};
    }
    void fullLists() {
        QFETCH(int, radio);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, absent);
        // A fresh browser for each data row, so no earlier mode or region choice carries over.
        const auto dlg = OpenBrowser(Edition::Facts2025);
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
        // After a change of mode, the first entry is selected and its text fills the edit box.
        QCOMPARE(Selected(*dlg), first);
        QCOMPARE(Edit(*dlg)->text(), first);
    }

    void typingSelectsTheNearestEntry_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        // Partial, lower-case text selects the nearest entry. For "kingston (", the first match is
        // the Jamaica entry, since J comes before N.
        QTest::newRow("ger") << CountryRadioId << "ger"
                             << "Germany";
        QTest::newRow("south s") << CountryRadioId << "south s"
                                 << "South Sudan";
        QTest::newRow("kingston") << CapitalRadioId << "kingston ("
                                  << "Kingston (Jamaica)";
        QTest::newRow(".x") << InternetCodeRadioId << ".x"
                            << ".xk";
    }
    void typingSelectsTheNearestEntry() {
        QFETCH(int, radio);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        const auto dlg = OpenBrowser(Edition::Facts2025);
        QVERIFY(dlg);
        Click(*dlg, radio);
        TypeText(*dlg, typed);
        QCOMPARE(Selected(*dlg), selected);
    }

    // The region list and the check boxes must match one for one and in the same order: box i is
    // checked against region i's caption.
    void regionsMatchTheirBoxes() {
        const std::span<const Region> regions = Table().Regions();
        QCOMPARE(regions.size(), RegionCheckBoxes.size());
        for (std::size_t i = 0; i < regions.size(); ++i)
            QCOMPARE(ui::FindControl(res::BrowserDialog, RegionCheckBoxes[i])->text,
                     regions[i].Caption);
    }

    // Each region takes its members' entries out of the list and, checked again, gives
    // back exactly those (the aliases too); with every region out the list is empty.
    void eachRegionGivesBackWhatItTook_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << CountryRadioId << SearchMode::Country;
        QTest::newRow("capital") << CapitalRadioId << SearchMode::Capital;
        QTest::newRow("internet") << InternetCodeRadioId << SearchMode::InternetCode;
    }
    void eachRegionGivesBackWhatItTook() {
        QFETCH(int, radio);
        QFETCH(SearchMode, mode);
        const auto dlg = OpenSortMode(radio);
        QVERIFY(dlg);
        // The dialog's entries, with every region checked, must equal the table's full list for
        // this mode, compared without regard to order.
        const QStringList full = Sorted(Entries(*dlg));
        QCOMPARE(full, Sorted(ToStringList(Table().FullListTexts(mode))));
        const std::span<const Region> regions = Table().Regions();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // A member of a second region, still checked, stays listed.
            QStringList without = full;
            // Builds the expected list without region i. Each member removes its own texts once,
            // so a text that other rows also list keeps their copies.
            for (int row : regions[i].Members) {
                // The count includes region i itself, so a count above 1 means some other region
                // also holds the row, and its texts stay.
                if (std::ranges::count_if(regions, [row](auto& r) { return r.Contains(row); }) > 1)
                    continue;
                for (std::string_view text : Table().RegionTextsOfRow(row, mode))
                    without.removeOne(QString::fromStdString(std::string(text)));
            }
            const QString caption = QString::fromStdString(std::string(regions[i].Caption));
            // The first click unchecks the region and the second checks it again. Between them the
            // list must lack exactly the texts found above.
            Click(*dlg, RegionCheckBoxes[i]);
            QVERIFY2(Sorted(Entries(*dlg)) == without, qPrintable(caption));
            Click(*dlg, RegionCheckBoxes[i]);
            QVERIFY2(Sorted(Entries(*dlg)) == full, qPrintable(caption));
        }
        // Unchecking every box empties the list. Checking them all again must bring back the full
        // list, with nothing lost or doubled.
        for (int box : RegionCheckBoxes)
            Click(*dlg, box);
        QCOMPARE(Entries(*dlg), QStringList());
        for (int box : RegionCheckBoxes)
            Click(*dlg, box);
        QCOMPARE(Sorted(Entries(*dlg)), full);
    }

    // USA is an alias of United States. Both must go with North America, and rechecking must bring
    // USA back exactly once.
    void northAmericaTakesAndGivesBackUsa() {
        const auto dlg = OpenSortMode(CountryRadioId);
        QVERIFY(dlg);
        Click(*dlg, NorthAmericaCheckId);
        for (const char* gone :
             {"Bermuda", "Canada", "Mexico", "Saint Pierre and Miquelon", "United States", "USA"})
            QVERIFY2(!Entries(*dlg).contains(gone), gone);
        Click(*dlg, NorthAmericaCheckId);
        QCOMPARE(Entries(*dlg).count("USA"), 1);
    }

    // Whatever the mode, an entry opens the row it was made from.
    void entryOpensItsRow_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("row");
        // Each row pairs a list entry (alias, shared capital or shared code) with the row name the
        // result window must show as its caption.
        QTest::newRow("USA") << CountryRadioId << "USA"
                             << "United States";
        QTest::newRow("Vatican City(Holy See)") << CountryRadioId << "Vatican City(Holy See)"
                                                << "Holy See (Vatican City)";
        QTest::newRow("Kingston of Jamaica") << CapitalRadioId << "Kingston (Jamaica)"
                                             << "Jamaica";
        QTest::newRow("Kingston of Norfolk Island") << CapitalRadioId << "Kingston (Norfolk Island)"
                                                    << "Norfolk Island";
        QTest::newRow("Bloemfontein") << CapitalRadioId << "Bloemfontein"
                                      << "South Africa";
        QTest::newRow("Sucre") << CapitalRadioId << "Sucre"
                               << "Bolivia";
        QTest::newRow(".ps of the Gaza Strip") << InternetCodeRadioId << ".ps (Gaza Strip)"
                                               << "Gaza Strip";
        QTest::newRow(".ps of the West Bank") << InternetCodeRadioId << ".ps (West Bank)"
                                              << "West Bank";
        QTest::newRow(".ad") << InternetCodeRadioId << ".ad"
                             << "Andorra";
    }
    void entryOpensItsRow() {
        QFETCH(int, radio);
        QFETCH(QString, entry);
        QFETCH(QString, row);
        const auto dlg = OpenBrowser(Edition::Facts2025);
        QVERIFY(dlg);
        Click(*dlg, radio);
        QVERIFY(SelectEntry(*dlg, entry));
        const std::optional<Shown> shown = OpenSelected(*dlg);
        QVERIFY(shown);
        // The caption is the row's own name, which differs from the entry for aliases and shared
        // texts.
        QCOMPARE(shown->caption, row);
        // The edit box keeps the entry as typed, not the name of the row it opened.
        QCOMPARE(Edit(*dlg)->text(), entry);
    }

    // Every row, opened from its name: its facts, its flag and its map.
    void everyRowShowsItsWindow_data() {
        QTest::addColumn<int>("row");
        // Fills the table here, before RowCount and Row are read for the names of the data rows.
        Table().Fill();
        for (int row = 0; row < Table().RowCount(); ++row)
            QTest::addRow("%d %s", row, Table().Row(row).Name.c_str()) << row;
    }
    void everyRowShowsItsWindow() {
        QFETCH(int, row);
        // Opened on the first data row and kept, so the panel is not reopened for each of the
        // table's rows. cleanupTestCase releases it.
        if (!m_browser)
            m_browser = OpenBrowser(Edition::Facts2025);
        QVERIFY(m_browser);
        const CountryRecord& record = Table().Row(row);
        QVERIFY(SelectEntry(*m_browser, QString::fromStdString(record.Name)));
        const std::optional<Shown> shown = OpenSelected(*m_browser);
        QVERIFY(shown);
        QCOMPARE(shown->caption, QString::fromStdString(record.Name));
        // Each fact row holds a pointer to the record field whose text its value box must show.
        // The value is looked up by box id with at, which throws on a box that was not read.
        for (const CResult::FactRow& fact : CResult::FactRows)
            QCOMPARE(shown->values.at(fact.ValueBoxId), QString::fromStdString(record.*fact.Field));
        QVERIFY(shown->flag);
        QVERIFY(shown->map);
    }

    // The clock of an opened row keeps its capital's time, or hides without one.
    void openedRowsClock_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("France") << "France";
        QTest::newRow("New Zealand") << "New Zealand";
        QTest::newRow("Nepal") << "Nepal";
        QTest::newRow("World, no clock") << "World";
    }
    void openedRowsClock() {
        QFETCH(QString, name);
        const auto dlg = OpenBrowser(Edition::Facts2025);
        QVERIFY(dlg);
        QVERIFY(SelectEntry(*dlg, name));
        const std::optional<Shown> shown = OpenSelected(*dlg, true);
        QVERIFY(shown);
        // An empty zone means the row has no clock, so the clock must be hidden.
        const std::string_view zone = Table().TimeZone(RowNamed(name));
        QCOMPARE(shown->clockVisible, !zone.empty());
        if (zone.empty())
            return;
        // Converts the current UTC time to the row's zone, taken by its time zone id, as the
        // expected time there.
        const QTime there = QDateTime::currentDateTimeUtc()
                                .toTimeZone(QTimeZone(QByteArray(zone.data(), zone.size())))
                                .time();
        // Allows 3 seconds either way, and also allows a wrap past midnight. For example, shown
        // 23:59:59 against 00:00:01 there gives secsTo of -86398, whose size reaches 86397.
        QVERIFY2(qAbs(shown->clock.secsTo(there)) <= 3 ||
                     qAbs(shown->clock.secsTo(there)) >= 86400 - 3,
                 qPrintable(shown->clock.toString() + " " + there.toString()));
    }

    // Releases the browser that everyRowShowsItsWindow kept open across its rows.
    void cleanupTestCase() { m_browser.reset(); }

private:
    // Shared by the data rows of everyRowShowsItsWindow only; the other tests open their own.
    std::unique_ptr<CBrowserDlg> m_browser;
};

QTEST_MAIN(TestBrowser2025)
#include "tst_browser2025.moc"
