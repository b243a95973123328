// SPDX-License-Identifier: GPL-3.0-or-later
// "Rank" in the years window, driven as a user drives it: every entity ranked by the
// fact shown in the edition chosen, the place of the window's own, sorting, copying and
// saving the ranking.
#include "support/ModalWatcher.h"
#include "support/ReadFile.h"
#include "support/YearsWindowDriver.h"
#include "years/RankView.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using years::Context;
using years::YearsWindow;

namespace {

// The ranking's table as shown.
QTableView* Ranking(const YearsWindow& window) {
    // Looks the table up by object name, and callers dereference it without a check, so a renamed
    // table fails the test with a crash rather than a message.
    return window.findChild<QTableView*>("ranking");
}

// The first count rows of the ranking as "rank<TAB>name", or the last ones for a
// negative count.
QStringList RanksAndNames(const YearsWindow& window, int count) {
    // Reads through the view's model, so the rows come in the order shown after any sort, not the
    // order the ranking was built in.
    const QAbstractItemModel& model = *Ranking(window)->model();
    const int rows = model.rowCount();
    // For a negative count the window starts count rows before the end, clamped at 0. For example,
    // 239 rows and count -8 give rows 231 to 238, and count -300 gives all of them.
    const int first = count >= 0 ? 0 : std::max(rows + count, 0);
    // For a positive count the window stops at count or at the last row, whichever comes first, so
    // a count past the end returns only the rows there are.
    const int last = count >= 0 ? std::min(count, rows) : rows;
    QStringList shown;
    // Column 0 holds the rank and column 1 the name; an unranked entity has an empty rank, which
    // is why expected rows such as "\tWorld" start with a tab.
    for (int row = first; row < last; ++row)
        shown << model.index(row, 0).data().toString() + u'\t' +
                     model.index(row, 1).data().toString();
    return shown;
}

// Goes to "Rank" (Alt+R) with the fact and the edition chosen by keyboard.
void ShowRanking(YearsWindow& window, const QString& fact, int edition) {
    // The fact is chosen before the tab is opened, and the edition after it, so that the ranking
    // shown is the one for both choices.
    ChooseFact(window, fact);
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(window.findChild<QTabWidget*>("views")->currentWidget(),
             window.findChild<QWidget*>("rank"));
    // Alt+E reaches the edition chooser only once the Rank tab is current, which the check above
    // ensures.
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    auto* editions = window.findChild<QComboBox*>("rankEdition");
    QVERIFY(editions->hasFocus());
    // Typing the year's digits relies on the combo box's keyboard search to select the matching
    // item. The comparison below confirms that the item's data holds that year as an int.
    QTest::keyClicks(editions, QString::number(edition));
    QCOMPARE(editions->currentData().toInt(), edition);
}

// A years window of France, shown, as the program of the 2004 edition opens it.
struct France : ShownYearsWindow {
    // The finding is left empty because ranking never looks up other countries; 2004 is the
    // edition the program is taken to have opened.
    France()
        : ShownYearsWindow("FR", "France", Context{2004, {}}) {}
};

} // namespace

class TestYearsRank : public QObject {
    Q_OBJECT
private slots:
    void orderTiesAndAggregatesApart_data() {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<int>("edition");
        // For example, -8 keeps the last eight rows, as RanksAndNames counts them.
        QTest::addColumn<int>("count"); // rows from the top, or from the bottom if negative
        QTest::addColumn<QStringList>("rows");
        // The World and the European Union stand at their place by value, unranked.
        QTest::newRow("population, aggregates apart")
            << "Population" << 2004 << 5
            << QStringList{"\tWorld", "1\tChina", "2\tIndia", "\tEuropean Union",
                           "3\tUnited States"};
        QTest::newRow("area, the oceans apart")
            << "Area" << 2004 << 8
            << QStringList{"\tWorld",        "\tPacific Ocean",  "\tAtlantic Ocean",
                           "\tIndian Ocean", "\tSouthern Ocean", "1\tRussia",
                           "\tArctic Ocean", "2\tAntarctica"};
        // Ties share a rank, and the next rank counts them.
        QTest::newRow("literacy, ties") << "Literacy" << 2004 << 11
                                        << QStringList{"1\tAndorra",
                                                       "1\tAustralia",
                                                       "1\tDenmark",
                                                       "1\tFinland",
                                                       "1\tHoly See (Vatican City)",
                                                       "1\tLiechtenstein",
                                                       "1\tLuxembourg",
                                                       "1\tNorway",
                                                       "9\tCzech Republic",
                                                       "9\tIceland",
                                                       "11\tEstonia"};
        // The growth rates of 1991 that fell or were negligible rank at the foot.
        QTest::newRow("growth of 1991, falling and negligible")
            << "Population growth rate" << 1991 << -8
            << QStringList{"198\tTokelau",  "198\tVatican City", "206\tHungary", "206\tNiue",
                           "208\tBulgaria", "209\tIreland",      "210\tGrenada", "210\tGuyana"};
    }
    // Each data row checks the order shown, the empty rank of aggregates, and shared ranks, by
    // comparing the first or last count rows as rank and name.
    void orderTiesAndAggregatesApart() {
        QFETCH(QString, fact);
        QFETCH(int, edition);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, fact, edition);
        QCOMPARE(RanksAndNames(france.window, count), rows);
    }

    void thePlaceOfTheWindowsOwn_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fact");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("place");
        // The place names the ordinal, the number ranked, the fact and the edition.
        QTest::newRow("France, 2025")
            << "FR"
            << "France"
            << "Population" << 2025 << "France: 23rd of 237 (Population, the 2025 edition)";
        QTest::newRow("France, 1990")
            << "FR"
            << "France"
            << "Population" << 1990 << "France: 17th of 214 (Population, the 1990 edition)";
        QTest::newRow("a tie") << "AN"
                               << "Andorra"
                               << "Literacy" << 2004
                               << "Andorra: 1st of 211 (Literacy, the 2004 edition)";
        // The World is ranked by value but given no rank, so its place explains why instead of
        // giving a number.
        QTest::newRow("the World") << "XX"
                                   << "World"
                                   << "Population" << 2004
                                   << "World: not ranked, as the Factbook leaves the World, the "
                                      "European Union and the oceans (Population, the 2004 "
                                      "edition)";
        QTest::newRow("no figure of its own") << "ZH"
                                              << "Atlantic Ocean"
                                              << "Population (no figures)" << 2004
                                              << "Atlantic Ocean: no figure (Population, the "
                                                 "2004 edition)";
        // When the chosen edition lacks the fact, the place is a whole sentence without the
        // entity's name, so the current-row check below skips it.
        QTest::newRow("an edition without the fact")
            << "FR"
            << "France"
            << "Internet users" << 1995 << "The 1995 edition gives no figure of Internet users.";
    }
    void thePlaceOfTheWindowsOwn() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, fact);
        QFETCH(int, edition);
        QFETCH(QString, place);
        // Each data row needs its own code and name, so the window is built here rather than
        // through France; the program's edition stays 2004.
        YearsWindow window(code, name, Context{2004, {}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShowRanking(window, fact, edition);
        QCOMPARE(LabelText(window, "rankPlace"), place);
        // The window's own row is the current one, for screen readers too.
        const QModelIndex current = Ranking(window)->currentIndex();
        // Only places that begin with the entity's own name and carry a figure have a row to
        // select. The World counts too, since its place starts "World: " and its row stands in the
        // table unranked.
        if (place.startsWith(name + ": ") && !place.contains("no figure"))
            QCOMPARE(current.siblingAtColumn(1).data().toString(), name);
        // The same text serves screen readers as the table's accessible description, so the label
        // and the description must not drift apart.
        QCOMPARE(Ranking(window)->accessibleDescription(), place);
    }

    // The chooser offers the program's own edition first and starts on it; without
    // one, the latest.
    void theProgramsEditionFirst_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("2004") << 2004 << QStringList{"2004", "2025", "2024"};
        QTest::newRow("2025") << 2025 << QStringList{"2025", "2024", "2023"};
        // Zero stands for a program with no edition of its own, and the chooser then starts on the
        // latest.
        QTest::newRow("none") << 0 << QStringList{"2025", "2024", "2023"};
    }
    void theProgramsEditionFirst() {
        QFETCH(int, program);
        QFETCH(QStringList, first);
        // The window is built with the program's edition from the data row, because the order of
        // the chooser depends on it.
        YearsWindow window("FR", "France", Context{program, {}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
        auto* editions = window.findChild<QComboBox*>("rankEdition");
        // All 36 editions stay in the list. The program's edition is moved to the front, not
        // duplicated, so with 2004 the list reads 2004, 2025, 2024, and so on.
        QCOMPARE(editions->count(), 36);
        QStringList shown;
        for (int index = 0; index < first.size(); ++index)
            shown << editions->itemText(index);
        QCOMPARE(shown, first);
        // Index 0 is current, so the chooser starts on the edition placed first.
        QCOMPARE(editions->currentIndex(), 0);
    }

    // The header by mouse and "Sort by" by keyboard sort the same, and each shows what
    // the other chose.
    void sortsByEveryColumnByMouseAndKeyboard() {
        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, "Population", 2004);
        QTableView* table = Ranking(france.window);
        auto* sortBy = france.window.findChild<QComboBox*>("rankSortBy");
        QHeaderView* header = table->horizontalHeader();
        // Clicks the middle of the column's header section, worked out from its viewport position
        // and width, so the click lands on that column whatever the widths are.
        const auto clickHeader = [&](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
        };
        // A first click on Name sorts A to Z, and a second click reverses it. Each time, the "Sort
        // by" combo must show the matching choice.
        clickHeader(1); // Name
        QCOMPARE(RanksAndNames(france.window, 2), QStringList({"38\tAfghanistan", "128\tAlbania"}));
        QCOMPARE(sortBy->currentText(), QString("Name, A to Z"));
        clickHeader(1);
        QCOMPARE(RanksAndNames(france.window, 1), QStringList({"66\tZimbabwe"}));
        QCOMPARE(sortBy->currentText(), QString("Name, Z to A"));

        // Alt+O puts the keyboard on "Sort by"; Home then picks its first entry.
        QTest::keyClick(&france.window, Qt::Key_O, Qt::AltModifier);
        QVERIFY(sortBy->hasFocus());
        const QStringList expected[] = {
            {"\tWorld", "1\tChina"},                          // Rank, highest first
            {"237\tPitcairn Islands", "235\tJohnston Atoll"}, // Rank, lowest first
        };
        // Ranking highest first puts the unranked World on top because it stands at its place by
        // value.
        QTest::keyClick(sortBy, Qt::Key_Home);
        QCOMPARE(RanksAndNames(france.window, 2), expected[0]);
        // Choosing by keyboard must move the header's sort indicator too: column 0, ascending for
        // highest first, then descending for lowest first.
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(RanksAndNames(france.window, 2), expected[1]);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Each column both ways: the keys are in order.
        for (int step = 2; step < sortBy->count(); ++step) {
            QTest::keyClick(sortBy, Qt::Key_Down);
            const QAbstractItemModel& model = *table->model();
            const int column = header->sortIndicatorSection();
            // Compares the sort keys in Qt::UserRole at the top and bottom rows. Keys that are
            // strings pass without a check, and equal ends pass too.
            const QVariant first = model.index(0, column).data(Qt::UserRole);
            const QVariant last = model.index(model.rowCount() - 1, column).data(Qt::UserRole);
            const bool descending = header->sortIndicatorOrder() == Qt::DescendingOrder;
            const QPartialOrdering order = QVariant::compare(first, last);
            QVERIFY2(first.typeId() == QMetaType::QString ||
                         order == QPartialOrdering::Equivalent ||
                         order == (descending ? QPartialOrdering::Greater : QPartialOrdering::Less),
                     qPrintable(sortBy->currentText()));
        }
        // The table's own row stays in sight through a sort.
        const QModelIndex current = table->currentIndex();
        // After every sort the current row is still France's, and the check below requires it to
        // lie within the viewport.
        QCOMPARE(current.siblingAtColumn(1).data().toString(), QString("France"));
        QVERIFY(table->viewport()->rect().intersects(table->visualRect(current)));
    }

    void copiesTheRankingAsShown() {
        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, "Population", 2004);
        // Clearing first means a copy that does nothing cannot pass on text left over from before.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Ranking(france.window), Qt::Key_C, Qt::ControlModifier);
        QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // Splitting on line feeds leaves an empty last element after the final line end, hence the
        // extra 1 beside 237 ranked rows and the two unranked aggregates.
        QCOMPARE(lines.size(), 1 + 237 + 2 + 1); // header, ranked, World and EU, line end
        QCOMPARE(lines.first(),
                 QString("Rank\tName\tPopulation\tEstimate of\tThe Factbook's text"));
        QCOMPARE(lines[1], QString("\tWorld\t6,379,157,361\t2004\t6,379,157,361 (July 2004 est.)"));
        QCOMPARE(lines[2],
                 QString("1\tChina\t1,298,847,624\t2004\t1,298,847,624 (July 2004 est.)"));
        QVERIFY(lines.contains("20\tFrance\t60,424,213\t2004\t60,424,213 (July 2004 est.)"));
        // In the order shown.
        QTest::keyClick(&france.window, Qt::Key_O, Qt::AltModifier);
        // The focus is on "Sort by" after Alt+O. Down moves the sort one choice on, to lowest rank
        // first, so the copy starts at rank 237.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(&france.window, Qt::Key_C, Qt::ControlModifier);
        lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines[1].section(u'\t', 0, 1), QString("237\tPitcairn Islands"));
        // The figures tab copies its own table.
        QTest::keyClick(&france.window, Qt::Key_Y, Qt::AltModifier);
        QTest::keyClick(&france.window, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Edition\tPopulation\t"));
    }

    // "Save as CSV..." writes the ranking with the fact, its unit, the edition and the
    // source before it, its values as plain numbers, and replaces a file already there.
    void savesTheRankingAsCsv() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("population.csv");
        QFile old(path);
        // A file already at the path makes the save dialog ask before it replaces it; the test
        // answers that question.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older file\n") > 0);
        old.close();

        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, "GDP (purchasing power parity)", 2004);
        std::unique_ptr<ModalWatcher> replace;
        QString suggested;
        ModalWatcher save([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // Keeps the name the dialog suggested before the test overrides it with its own path.
            suggested = dialog->selectedFiles().value(0);
            dialog->selectFile(path);
            // The dialog asks before it replaces the file.
            replace = std::make_unique<ModalWatcher>([](QWidget* question) {
                qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
            });
            // The call goes through QDialog, where accept is public, and still reaches the file
            // dialog's own accept because it is virtual.
            static_cast<QDialog*>(dialog)->accept();
        });
        // A mnemonic clicks its button a moment later.
        QTest::keyClick(&france.window, Qt::Key_S, Qt::AltModifier);
        // Waits for the question to have been seen, then for the file to hold the new contents,
        // since the save finishes only as events are processed.
        QTRY_VERIFY(replace && replace->SawOne());
        QTRY_VERIFY(ReadFile(path).startsWith("Fact,"));
        QVERIFY2(suggested.endsWith("/GDP (purchasing power parity) 2004.csv"),
                 qPrintable(suggested));
        // The CSV uses CRLF line ends, so the text is split on them. The final line end leaves an
        // empty last element.
        const QStringList lines = QString::fromUtf8(ReadFile(path)).split(QStringLiteral("\r\n"));
        // Four lines of metadata, a blank line, the column header, then the World. Values are
        // plain numbers, so $51.48 trillion becomes 51480000000000, and a field holding quotes is
        // quoted with its quotes doubled.
        QCOMPARE(lines.mid(0, 7),
                 QStringList({"Fact,GDP (purchasing power parity)", "Unit,US$", "Edition,2004",
                              "Source,\"The World Factbook, 2004 edition (CIA, public domain), "
                              "as collected in the archive \"\"CIA World Factbooks Archive "
                              "1990-2025\"\"\"",
                              "",
                              "Rank,Name,GDP (purchasing power parity) (US$),Estimate of,The "
                              "Factbook's text",
                              ",World,51480000000000,2003,GWP (gross world product) - purchasing "
                              "power parity - $51.48 trillion (2003 est.)"}));
        QVERIFY(lines.contains("1,United States,10990000000000,2003,purchasing power parity - "
                               "$10.99 trillion (2003 est.)"));
        // A name and a text with commas, quoted.
        QVERIFY(lines.contains("211,\"Micronesia, Federated States of\",277000000,,\"purchasing "
                               "power parity - $277 million note: GDP is supplemented by grant "
                               "aid, averaging perhaps $100 million annually (2002 est.)\""));
        // The empty last element proves the file ends with a line end.
        QCOMPARE(lines.last(), QString()); // the last line's end
    }

    // A ranking that cannot be written says so, and a file of that name stays as it was;
    // tests/years/tst_savefile holds the read-only folder and a write that fails midway.
    void aFailedSaveSaysSo() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder "missing" does not exist, so the save is bound to fail before writing.
        const QString path = folder.filePath("missing/population.csv");
        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, "Population", 2004);
        QString message;
        std::unique_ptr<ModalWatcher> warning;
        ModalWatcher answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->selectFile(path);
            // The warning comes once the dialog has gone.
            warning = std::make_unique<ModalWatcher>([&](QWidget* box) {
                // "qt_msgbox_label" is the object name QMessageBox gives its text label.
                message = box->findChild<QLabel*>("qt_msgbox_label")->text();
                box->close();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::keyClick(&france.window, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!message.isEmpty());
        // The message names the path and then the reason, and its last sentence tells the user
        // that any file already there is unchanged.
        QVERIFY2(message.startsWith("The ranking could not be saved as " + path + ": "),
                 qPrintable(message));
        QVERIFY(message.endsWith("A file that was there is as it was."));
    }

    void screenReadersReadTheRanking() {
        France france;
        QVERIFY(france.shown);
        ShowRanking(france.window, "Population", 2004);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Ranking(france.window));
        QVERIFY(table);
        // The accessible name joins the fact and the edition, and the description is the same
        // place text shown under the ranking.
        QCOMPARE(table->text(QAccessible::Name), QString("Ranking: Population, the 2004 edition"));
        QCOMPARE(table->text(QAccessible::Description),
                 QString("France: 20th of 237 (Population, the 2004 edition)"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        // 239 rows: 237 ranked entities plus the unranked World and European Union.
        QCOMPARE(cells->rowCount(), 239);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->columnDescription(0), QString("Rank"));
        QCOMPARE(cells->columnDescription(2), QString("Population"));
        // Row 0 is the World, so China, ranked first, is in row 1.
        QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QString("China"));
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QString("1"));
        // The World has no rank, and says so.
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QString("World"));
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QString("not ranked"));
    }
};

// QTEST_MAIN builds a full GUI application, which the windows, clipboard and dialogs of these
// tests need.
QTEST_MAIN(TestYearsRank)
#include "tst_yearsrank.moc"
