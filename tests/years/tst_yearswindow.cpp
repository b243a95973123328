// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalWatcher.h"
#include "support/YearsWindowDriver.h"
#include "years/FactChart.h"
#include "years/OpenYears.h"
#include "years/YearsWindow.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

using years::FactChart;
using years::YearsWindow;

namespace {

// Separator that the window puts between the first and last year of a range. Expected strings are
// built with it so that they match the window's text exactly.
const QString Dash = QString(QChar(0x2013));

// A finding of a country that finds none: the window then offers "Compare with...".
QList<years::NamedEntity> FindNothing(const QString&) {
    // Given as the finder in the Context of the layout and tab tests, so those windows depend on
    // no real lookup.
    return {};
}

} // namespace

// Each slot builds its own YearsWindow, mostly for France, and checks it through the object names
// of its children, such as figures, facts, chart, names, capitals, about and missing. It uses the
// helpers LabelText, RowOf, ChooseFact and Rows, which are not defined in this file.
class TestYearsWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an entity code and a name with text that the "about" label must contain. A
    // year range is checked only where the row spells one out. The lower-case row and the World
    // row check only the count, and the Serbia row checks only the range.
    void titleAndEditions_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("editions");
        QTest::newRow("France") << "FR"
                                << "France"
                                << "36 editions, 1990" + Dash + "2025";
        // The lower-case "fr" must still reach France's 36 editions, so the window accepts the
        // code in either case.
        QTest::newRow("a 2025 row's code, lower case") << "fr"
                                                       << "France"
                                                       << "36 editions";
        // Entities that split or merged later keep their own years.
        QTest::newRow("Serbia and Montenegro") << "YI"
                                               << "Serbia and Montenegro"
                                               << "14 editions, 1992" + Dash + "2005";
        // 1990 to 2010 inclusive would be 21 years, which matches 21 editions.
        QTest::newRow("Netherlands Antilles") << "NT"
                                              << "Netherlands Antilles"
                                              << "21 editions, 1990" + Dash + "2010";
        // Only the range is checked here. 2006 to 2025 spans 20 editions.
        QTest::newRow("Serbia, apart") << "RI"
                                       << "Serbia"
                                       << "2006" + Dash + "2025";
        QTest::newRow("World") << "XX"
                               << "World"
                               << "36 editions";
    }
    // The test uses contains rather than equality, so the label may carry more text. On failure
    // the actual label is printed.
    void titleAndEditions() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, editions);
        YearsWindow window(code, name);
        QCOMPARE(window.windowTitle(), name + " through the years");
        QVERIFY2(LabelText(window, "about").contains(editions),
                 qPrintable(LabelText(window, "about")));
        // The window is never shown in this test, so the check holds if it is modal or still
        // hidden.
        QVERIFY(window.isModal() || !window.isVisible());
    }

    // RowOf gives a row as five tab-joined fields: edition, figure, year of the estimate, note,
    // and the Factbook's text. These are the same columns as the copied header checked in
    // copiesTheTableAsTabSeparatedText.
    void franceByEdition() {
        YearsWindow window("FR", "France");
        auto* table = window.findChild<QTableView*>("figures");
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString("Population"));
        // The fourth field is empty because 2004 carries no note.
        QCOMPARE(RowOf(window, 2004),
                 QString("2004\t60,424,213\t2004\t\t60,424,213 (July 2004 est.)"));
        QCOMPARE(
            RowOf(window, 1990),
            QString("1990\t56,358,331\t1990\t\t56,358,331 (July 1990), growth rate 0.4% (1990)"));
        // The Factbook's figure takes in the overseas regions from 2007, and says so.
        QVERIFY(RowOf(window, 2007)
                    .startsWith("2007\t63,713,926\t2007\tnow with the overseas "
                                "regions\ttotal: 63,713,926"));
        // The figures of 2018-2020 lost their dates in the archive.
        QVERIFY(RowOf(window, 2019).startsWith("2019\t67,364,357\t\t"));
        // There is one row per edition from 1990 to 2025: 2025 - 1990 + 1 = 36.
        QCOMPARE(table->model()->rowCount(), 36);
        QCOMPARE(LabelText(window, "missing"), QString("36 of 36 editions give a figure."));
    }

    // Each row gives the fact's name as listed, the vertical axis title, the expected 2004 row and
    // the summary in "missing". The summary lists runs of editions with no text apart from
    // editions whose text has no figure. In the Area row the estimate field is empty, and in the
    // GDP row the estimate is dated 2003.
    void choosingAFactChangesChartAndTable_data() {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QString>("row2004");
        QTest::addColumn<QString>("missing");
        QTest::newRow("Area")
            << "Area"
            << "sq km, thousands"
            << "2004\t547,030 sq km\t\t\ttotal: 547,030 sq km land: 545,630 sq km "
               "water: 1,400 sq km note: includes only metropolitan France; "
               "excludes the overseas administrative divisions"
            << "36 of 36 editions give a figure.";
        QTest::newRow("GDP") << "GDP (purchasing power parity)"
                             << "US$, trillions"
                             << "2004\t$1.661 trillion\t2003\t\tpurchasing power parity - $1.661 "
                                "trillion (2003 est.)"
                             << "34 of 36 editions give a figure. No figure in the text of 1990" +
                                    Dash + "1991.";
        // 1990 to 2000 have no text (11 editions) and 2025 has text but no figure, so 36 - 12 = 24
        // editions give one.
        QTest::newRow("Internet users, from 2001")
            << "Internet users"
            << "users, millions"
            << "2004\t21,900,000\t2003\t\t21.9 million (2003)"
            << "24 of 36 editions give a figure. No text "
               "in 1990" +
                   Dash +
                   "2000. No figure in "
                   "the text of 2025.";
        // 2015 to 2021 and 2025 have no text (8 editions), and 2022 to 2024 have text but no
        // figure (3). That leaves 36 - 11 = 25. The 2004 figure is dated by its estimate, 1980,
        // not by the edition.
        QTest::newRow("Literacy, left out later")
            << "Literacy"
            << "% of the population"
            << "2004\t99%\t1980\t\tdefinition: age 15 and over "
               "can read and write total population: 99% "
               "male: 99% female: 99% (1980 est.)"
            << "25 of 36 editions give a figure. No text in "
               "2015" +
                   Dash +
                   "2021, 2025. No figure in "
                   "the text of 2022" +
                   Dash + "2024.";
    }
    // Chart title, axis title, the 2004 row, the summary and the table's accessible name must all
    // follow the one fact chosen in the shown window.
    void choosingAFactChangesChartAndTable() {
        QFETCH(QString, fact);
        QFETCH(QString, axis);
        QFETCH(QString, row2004);
        QFETCH(QString, missing);
        YearsWindow window("FR", "France");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ChooseFact(window, fact);
        auto* chart = window.findChild<FactChart*>("chart");
        QCOMPARE(chart->chart()->title(), fact + " of France");
        // The fact's unit appears as the title of the first vertical axis.
        auto* values = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).at(0));
        QCOMPARE(values->titleText(), axis);
        QCOMPARE(RowOf(window, 2004), row2004);
        QCOMPARE(LabelText(window, "missing"), missing);
        QCOMPARE(window.findChild<QTableView*>("figures")->accessibleName(),
                 fact + " of France by edition");
    }

    void theValueUnderThePointer() {
        YearsWindow window("FR", "France");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* chart = window.findChild<FactChart*>("chart");
        // PointOf maps the 2004 edition to a viewport position. A null point would mean it is not
        // plotted.
        const QPoint point = chart->PointOf(2004);
        QVERIFY(!point.isNull());
        // Moving from 40 pixels above onto the point gives a real move onto it, whatever the
        // pointer's earlier place. QTRY_COMPARE then waits for the hover label to update.
        QTest::mouseMove(chart->viewport(), point + QPoint(0, -40));
        QTest::mouseMove(chart->viewport(), point);
        QTRY_COMPARE(LabelText(window, "edition"),
                     QString("2004: 60,424,213 (estimate of 2004)\n"
                             "The Factbook: 60,424,213 (July 2004 est.)"));
        // A click on the point selects its row; the label then follows the table.
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, point);
        auto* table = window.findChild<QTableView*>("figures");
        // Rows start at 1990, so 2004 is row 2004 - 1990 = 14.
        QTRY_COMPARE(table->currentIndex().row(), 14);
        // Leaving the points must not clear the label. It falls back to the selected row's
        // edition.
        QTest::mouseMove(chart->viewport(), QPoint(2, 2));
        QTRY_VERIFY(LabelText(window, "edition").startsWith("2004: "));
        table->setFocus();
        // Down moves the selection to row 15, which is 2005. The label is checked at once, without
        // waiting, so it follows the table immediately.
        QTest::keyClick(table, Qt::Key_Down);
        QVERIFY(LabelText(window, "edition").startsWith("2005: 60,656,178"));
    }

    // Ctrl+C on the table and on the facts list must both copy the whole figures table. The
    // clipboard is cleared before and after each round, so stale text cannot pass the next check.
    void copiesTheTableAsTabSeparatedText() {
        YearsWindow window("FR", "France");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->clear();
        for (const char* from : {"figures", "facts"}) {
            auto* focus = window.findChild<QWidget*>(from);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
            // The copied text ends with a newline, so splitting on '\n' yields an empty last
            // element.
            const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
            QCOMPARE(lines.size(), 1 + 36 + 1); // header, rows, and the last line's end
            QCOMPARE(lines.first(),
                     QString("Edition\tPopulation\tEstimate of\tNote\tThe Factbook's text"));
            QVERIFY(lines.contains("2004\t60,424,213\t2004\t\t60,424,213 (July 2004 est.)"));
            QCOMPARE(lines.last(), QString());
            QGuiApplication::clipboard()->clear();
        }
    }

    // Through the accessibility interface, the table must expose its name, 36 rows, 5 columns,
    // header text and the 2004 cell at row 14. The chart's description must sum up its first and
    // last figures and the edition count.
    void screenReadersReadTheTable() {
        YearsWindow window("FR", "France");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<QTableView*>("figures");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Population of France by edition"));
        QAccessibleTableInterface* cells = accessible->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 36);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->columnDescription(1), QString("Population"));
        QCOMPARE(cells->cellAt(14, 1)->text(QAccessible::Name), QString("60,424,213"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("chart"))
                     ->text(QAccessible::Description),
                 QString("From 56,358,331 in 1990 to 68,512,806 in 2025. 36 of 36 editions give a "
                         "figure."));
        // Each of these widgets needs a non-empty accessible name. A failure reports which widget
        // lacks one.
        for (const char* named : {"facts", "names", "capitals", "chart"}) {
            QAccessibleInterface* other =
                QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(named));
            QVERIFY2(!other->text(QAccessible::Name).isEmpty(), named);
        }
    }

    // Each expected row is a run of editions and their shared text, joined by a tab. A run of a
    // single edition shows one year. Consecutive editions with the same text are merged into one
    // row.
    void namesAndCapitalsThroughTheYears_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Zaire") << "CG"
                               << "names"
                               << QStringList{"1990" + Dash + "1996\tZaire",
                                              "1997" + Dash +
                                                  "2025\tCongo, Democratic Republic of the"};
        // The archive lost the names of 2018-2020, between two different ones.
        QTest::newRow("Swaziland")
            << "WZ"
            << "names"
            << QStringList{"1990" + Dash + "2017\tSwaziland", "2018" + Dash + "2020\tnot known",
                           "2021" + Dash + "2025\tEswatini"};
        QTest::newRow("Kiev and Kyiv") << "UP"
                                       << "capitals"
                                       << QStringList{"1992" + Dash + "2005\tKiev (Kyyiv)",
                                                      "2006" + Dash + "2022\tKyiv (Kiev)",
                                                      "2023\tKyiv (Kiev as the transliteration "
                                                      "from Russian)",
                                                      "2024" + Dash +
                                                          "2025\tKyiv (Kiev is the "
                                                          "transliteration from Russian)"};
        QTest::newRow("Bonn, then Berlin")
            << "GM"
            << "capitals" << QStringList{"1990\tBonn", "1991" + Dash + "2025\tBerlin"};
        // Accents that the archive made blanks in 2024-2025 ("Bogot").
        QTest::newRow("Bogota") << "CO"
                                << "capitals" << QStringList{"1990" + Dash + "2025\tBogota"};
        // 2001 splits the Serbia and Montenegro run in two. A run therefore ends whenever the text
        // changes, even if a later run returns to the same text.
        QTest::newRow("Yugoslavia in 2001")
            << "YI"
            << "names"
            << QStringList{"1992" + Dash + "2000\tSerbia and Montenegro", "2001\tYugoslavia",
                           "2002" + Dash + "2005\tSerbia and Montenegro"};
    }
    // The name "it" is arbitrary, because only the rows of the named table are compared.
    void namesAndCapitalsThroughTheYears() {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QStringList, rows);
        YearsWindow window(code, "it");
        auto* periods = window.findChild<QTableWidget*>(table);
        QVERIFY(periods);
        QCOMPARE(Rows(*periods->model()), rows);
    }

    // Atlantic Ocean has an area but no population. The facts list opens on Area, and facts
    // without figures are listed with "(no figures)". Choosing one swaps the chart page for the
    // noFigures label and empties the table. Choosing Area brings the chart back.
    void anEntityWithoutSeriesSaysWhatIsMissing() {
        YearsWindow window("ZH", "Atlantic Ocean");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // It opens on what there is.
        QCOMPARE(window.findChild<QListWidget*>("facts")->currentItem()->text(), QString("Area"));
        QVERIFY(LabelText(window, "about")
                    .contains("No edition gives a figure of: Population, Internet users,"));
        ChooseFact(window, "Population (no figures)");
        auto* pages = window.findChild<QStackedWidget*>("chartPages");
        QCOMPARE(pages->currentWidget(), window.findChild<QLabel*>("noFigures"));
        QCOMPARE(LabelText(window, "noFigures"),
                 QString("Population: no edition of the Factbook gives a figure for Atlantic "
                         "Ocean."));
        QCOMPARE(window.findChild<QTableView*>("figures")->model()->rowCount(), 0);
        // No edition has any text for this fact, so the whole span 1990 to 2025 is reported as one
        // run.
        QCOMPARE(LabelText(window, "missing"),
                 QString("0 of 36 editions give a figure. No text in 1990" + Dash + "2025."));
        // For this entity, "capitals" is read as a label holding a message, while for France the
        // same object name is a table.
        QCOMPARE(LabelText(window, "capitals"), QString("No edition names a capital."));
        ChooseFact(window, "Area");
        QCOMPARE(pages->currentWidget(), window.findChild<FactChart*>("chart"));
    }

    // These codes must load nothing: an unknown code, an empty code, a path-like code, a file name
    // and a three-letter code.
    void anUnknownCodeSaysSo_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("no such entity") << "QQ";
        QTest::newRow("empty") << "";
        QTest::newRow("a path") << "../FR";
        QTest::newRow("the facts' file") << "facts";
        QTest::newRow("three letters") << "FRA";
    }
    // The title still uses the given name, and no table is built. CurrentFact is -1 because no
    // fact is chosen. CopyTable must then do nothing, and Escape must still close the window.
    void anUnknownCodeSaysSo() {
        QFETCH(QString, code);
        YearsWindow window(code, "Atlantis");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("Atlantis through the years"));
        QVERIFY(LabelText(window, "message").contains("so Mundora has no years of Atlantis"));
        QVERIFY(!window.findChild<QTableView*>());
        QCOMPARE(window.CurrentFact(), -1);
        window.CopyTable(); // nothing to copy, nothing breaks
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The facts list has focus on opening, and each Alt shortcut moves focus to its part. Down in
    // the list picks the second fact, Area, and the table header follows it. Return must not close
    // the dialog, while Escape rejects it.
    void keyboardPaths() {
        YearsWindow window("FR", "France");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.findChild<QListWidget*>("facts")->hasFocus());
        // Each entry pairs an Alt key with the object name of the widget that must then have
        // focus.
        const struct {
            Qt::Key key;
            const char* focus;
        } paths[] = {{Qt::Key_G, "figures"},
                     {Qt::Key_N, "names"},
                     {Qt::Key_A, "capitals"},
                     {Qt::Key_F, "facts"}};
        for (const auto& path : paths) {
            QTest::keyClick(&window, path.key, Qt::AltModifier);
            QVERIFY2(window.findChild<QWidget*>(path.focus)->hasFocus(), path.focus);
        }
        auto* facts = window.findChild<QListWidget*>("facts");
        QTest::keyClick(facts, Qt::Key_Down);
        QCOMPARE(window.findChild<QTableView*>("figures")->model()->headerData(1, Qt::Horizontal),
                 QVariant("Area"));
        // Enter stays in the window; Escape closes it.
        QTest::keyClick(facts, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QTest::keyClick(facts, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void followsADarkPalette() {
        // The application palette is swapped for the dark one and restored afterwards, so later
        // slots run on the previous palette.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkTheme());
        {
            YearsWindow window("FR", "France");
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* chart = window.findChild<FactChart*>("chart");
            // The chart's background, title and axis labels must take these exact colours from the
            // dark palette.
            QCOMPARE(chart->chart()->backgroundBrush().color(), QColor(32, 33, 36));
            QCOMPARE(chart->chart()->titleBrush().color(), QColor(232, 234, 237));
            for (QAbstractAxis* axis : chart->chart()->axes())
                QCOMPARE(axis->labelsBrush().color(), QColor(232, 234, 237));
            // A pixel three from the right edge at mid-height must be the chart's background
            // colour, so no other colour shows at that edge.
            const QImage shot = chart->grab().toImage();
            QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(32, 33, 36));
        }
        // This runs after the inner block, so the window is destroyed before the palette changes
        // back.
        QApplication::setPalette(before);
    }

    void everyPartShowsInTheWindow() {
        // Run at scale 1 and 2 (tst_yearswindow_scaled): the parts of both views lie
        // inside the window and keep room to show their figures.
        YearsWindow window("FR", "France", years::Context{2004, FindNothing});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The lambda maps each part's rectangle into window coordinates and requires it to lie
        // inside the window and be visible. A failed QVERIFY returns from the lambda only, but it
        // still marks the test failed.
        const auto inside = [&](const QStringList& parts) {
            for (const QString& part : parts) {
                auto* widget = window.findChild<QWidget*>(part);
                const QRect place(widget->mapTo(&window, QPoint()), widget->size());
                QVERIFY2(window.rect().contains(place), qPrintable(part));
                QVERIFY2(widget->isVisible(), qPrintable(part));
            }
        };
        // compareWith, compared and removeCompared must show because the finder finds nothing.
        inside({"facts", "names", "capitals", "chart", "figures", "about", "missing", "compareWith",
                "compared", "removeCompared"});
        QVERIFY(window.findChild<FactChart*>("chart")->height() >= 220);
        auto* facts = window.findChild<QListWidget*>("facts");
        // Every fact's row must end above the bottom of the viewport, so the whole list shows
        // without scrolling.
        for (int row = 0; row < facts->count(); ++row)
            QVERIFY(facts->visualItemRect(facts->item(row)).bottom() < facts->viewport()->height());
        // Alt+R switches to the ranking view. Its parts must fit as well, and the ranking table
        // must have room for at least five rows at the default row height.
        QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
        inside({"rankEdition", "rankSortBy", "saveCsv", "rankPlace", "ranking"});
        auto* ranking = window.findChild<QTableView*>("ranking");
        QVERIFY(ranking->viewport()->height() >=
                5 * ranking->verticalHeader()->defaultSectionSize());
    }

    // Tab goes through every part of each view, and the views' tabs.
    void tabReachesEveryPart() {
        YearsWindow window("FR", "France", years::Context{2004, FindNothing});
        window.show();
        // The test waits for the window to be active, not just exposed, because Tab acts on the
        // application's focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The lambda presses Tab 30 times from the current focus and records each focused widget's
        // object name, or its class name if it has none. Order and repeats are not checked; only
        // membership is.
        const auto reached = [&] {
            QStringList parts;
            for (int step = 0; step < 30; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                parts << (focus->objectName().isEmpty() ? focus->metaObject()->className()
                                                        : focus->objectName());
            }
            return parts;
        };
        QStringList parts = reached();
        // qt_tabwidget_tabbar is the object name that Qt gives a QTabWidget's tab bar, so reaching
        // it means the views' tabs are in the Tab chain.
        for (const char* part : {"facts", "names", "capitals", "qt_tabwidget_tabbar", "compareWith",
                                 "compared", "figures"})
            QVERIFY2(parts.contains(part), qPrintable(parts.join(u' ')));
        QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
        parts = reached();
        for (const char* part :
             {"facts", "qt_tabwidget_tabbar", "rankEdition", "rankSortBy", "saveCsv", "ranking"})
            QVERIFY2(parts.contains(part), qPrintable(parts.join(u' ')));
    }

    // OpenYearsWindow loads the module from YEARS_MODULE_DIR and opens the window modally. The
    // watcher records the title and closes the window, so the call returns, and true means the
    // window was shown.
    void theProgramLoadsTheWindowOnFirstUse() {
        QWidget owner;
        owner.show();
        QString title;
        ModalWatcher close([&](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        QVERIFY(years::OpenYearsWindow("FR", "France", {}, &owner, YEARS_MODULE_DIR));
        QCOMPARE(title, QString("France through the years"));
    }

    // With a directory that does not exist, OpenYearsWindow returns false and shows a message box
    // instead. qt_msgbox_label is QMessageBox's text label. A null owner is accepted.
    void aMissingModuleIsAMessage() {
        QString text;
        ModalWatcher close([&](QWidget* modal) {
            text = modal->findChild<QLabel*>("qt_msgbox_label")->text();
            modal->close();
        });
        QVERIFY(!years::OpenYearsWindow("FR", "France", {}, nullptr, "/nonexistent"));
        QVERIFY2(text.startsWith("The years of France cannot be shown: "), qPrintable(text));
    }
};

// QTEST_MAIN provides main with a QApplication, which the widgets need. The moc file is included
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestYearsWindow)
#include "tst_yearswindow.moc"
