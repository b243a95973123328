// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare with..." in the years window, driven as a user drives it: countries found by
// any of their names, through the main window's own finding of an edition, each a line
// of the chart and a column of the table, taken off again by keyboard and mouse.
#include "browser/EntitiesNamed.h"
#include "names/NameFinder.h"
#include "support/Editions.h"
#include "support/ModalWatcher.h"
#include "support/YearsWindowDriver.h"
#include "ui/BackgroundPalette.h"
#include "years/ComparePanel.h"
#include "years/FactChart.h"

#include <QApplication>
#include <QChart>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>

#include <map>
#include <memory>

using years::Context;
using years::EntityFinder;
using years::NamedEntity;
using years::YearsWindow;

namespace {

// The main window's finding over an edition, as it lends it to the years window.
EntityFinder FindingOf(const Edition& edition) {
    auto finder = std::make_shared<names::NameFinder>(edition);
    return
        [finder, &edition](const QString& text) { return EntitiesNamed(*finder, edition, text); };
}

// A finding of a few countries by their codes' names, for what does not depend on it.
EntityFinder Fixture() {
    static const std::map<QString, QString> names = {
        {"Germany", "GM"}, {"Poland", "PL"},  {"Ukraine", "UP"}, {"Kenya", "KE"},
        {"Japan", "JA"},   {"Brazil", "BR"},  {"Chile", "CI"},   {"Peru", "PE"},
        {"France", "FR"},  {"Atlantis", "QQ"}};
    return [](const QString& text) {
        const auto found = names.find(text);
        return found == names.end() ? QList<NamedEntity>{}
                                    : QList<NamedEntity>{{found->second, text, text}};
    };
}

// Types text into "Compare with" (Alt+M) and presses Enter; what the dialog then says,
// where it stays open, after which it is closed with Escape. The dialog's list of
// several countries, where it shows, gets choose pressed before Enter.
QString CompareWith(YearsWindow& window, const QString& text, int choose = -1) {
    QString said;
    ModalWatcher answer([&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("compareName");
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClicks(name, text);
        QTest::keyClick(name, Qt::Key_Return);
        if (choose >= 0 && dialog->isVisible()) {
            auto* choices = dialog->findChild<QListWidget*>("compareChoices");
            said = LabelText(*dialog, "compareMessage");
            QVERIFY(choices->isVisible() && choices->hasFocus());
            for (int step = 0; step < choose; ++step)
                QTest::keyClick(choices, Qt::Key_Down);
            QTest::keyClick(choices, Qt::Key_Return);
        }
        if (dialog->isVisible()) {
            said = LabelText(*dialog, "compareMessage");
            QCOMPARE(name->accessibleDescription(), said);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    // A mnemonic clicks its button a moment later.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    [&] { QTRY_VERIFY(answer.SawOne() && !QApplication::activeModalWidget()); }();
    // The desktop gives the keyboard back to the window; the offscreen platform does not.
    window.activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
    return said;
}

QStringList Compared(const YearsWindow& window) {
    QStringList names;
    const auto* list = window.findChild<QListWidget*>("compared");
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// The names that the chart's legend shows.
QStringList Legend(const YearsWindow& window) {
    QStringList names;
    const QChart* chart = window.findChild<years::FactChart*>("chart")->chart();
    for (QAbstractSeries* series : chart->series()) {
        if (qobject_cast<QScatterSeries*>(series))
            names << series->name();
    }
    return chart->legend()->isVisible() ? names : QStringList();
}

QString HeaderOf(const YearsWindow& window, int column) {
    return window.findChild<QTableView*>("figures")
        ->model()
        ->headerData(column, Qt::Horizontal)
        .toString();
}

// A years window of France shown, as the program of the 2004 edition opens it, with a
// finding.
struct France : ShownYearsWindow {
    explicit France(const EntityFinder& finder)
        : ShownYearsWindow("FR", "France", Context{2004, finder}) {}
};

} // namespace

class TestYearsCompare : public QObject {
    Q_OBJECT
private slots:
    // By another name and by a former name, as the main window finds them.
    void comparesWithACountryByAnyName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<QString>("row2004");
        QTest::newRow("in its own language")
            << "Deutschland"
            << "Germany"
            << "2004\t60,424,213\t82,424,609\t2004\t\t60,424,213 (July 2004 est.)";
        QTest::newRow("a former name") << "Zaire"
                                       << "Congo, Democratic Republic of the"
                                       << "2004\t60,424,213\t58,317,930\t2004\t\t60,424,213 (July "
                                          "2004 est.)";
        QTest::newRow("another former name")
            << "Ceylon"
            << "Sri Lanka"
            << "2004\t60,424,213\t19,905,165\t2004\t\t60,424,213 (July 2004 est.)";
        QTest::newRow("a capital's other name")
            << "Peking"
            << "China"
            << "2004\t60,424,213\t1,298,847,624\t2004\t\t60,424,213 (July 2004 est.)";
        QTest::newRow("misspelt")
            << "Phillipines"
            << "Philippines"
            << "2004\t60,424,213\t86,241,697\t2004\t\t60,424,213 (July 2004 est.)";
    }
    void comparesWithACountryByAnyName() {
        QFETCH(QString, typed);
        QFETCH(QString, compared);
        QFETCH(QString, row2004);
        France france(FindingOf(support::Facts2004()));
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, typed), QString());
        QCOMPARE(Compared(france.window), QStringList{compared});
        QCOMPARE(Legend(france.window), QStringList({"France", compared}));
        QCOMPARE(HeaderOf(france.window, 1), QString("France"));
        QCOMPARE(HeaderOf(france.window, 2), compared);
        QCOMPARE(HeaderOf(france.window, 3), QString("Estimate of (France)"));
        QCOMPARE(RowOf(france.window, 2004), row2004);
        QCOMPARE(france.window.findChild<QTableView*>("figures")->accessibleName(),
                 "Population of France by edition, beside " + compared);
        // Its points show as France's do.
        auto* chart = france.window.findChild<years::FactChart*>("chart");
        const QPoint point = chart->PointOf(2004, 1);
        QVERIFY(!point.isNull());
        QTest::mouseMove(chart->viewport(), point + QPoint(0, -40));
        QTest::mouseMove(chart->viewport(), point);
        QTRY_VERIFY2(LabelText(france.window, "edition").startsWith(compared + ", 2004: "),
                     qPrintable(LabelText(france.window, "edition")));
    }

    void aNameOfNoCountrySaysSo() {
        France france(FindingOf(support::Facts2004()));
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, "Zzyzx"), QString("No country is called Zzyzx"));
        QCOMPARE(Compared(france.window), QStringList());
        QCOMPARE(Legend(france.window), QStringList());
    }

    // A name of several countries lists them, and the user chooses one.
    void aNameOfSeveralCountriesLetsTheUserChoose() {
        France france(FindingOf(support::Facts2004()));
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, "Czechoslovakia", 1),
                 QString("Czechoslovakia names 2 countries: choose one"));
        QCOMPARE(Compared(france.window), QStringList{"Slovakia"});
    }

    // South Sudan has no editions before 2011: gaps there, never zeros.
    void aCountryMissingFromSomeEditions() {
        France france(FindingOf(support::Facts2025()));
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, "South Sudan"), QString());
        QCOMPARE(Compared(france.window), QStringList{"South Sudan"});
        QCOMPARE(RowOf(france.window, 2005).section(u'\t', 2, 2), QString("not in this edition"));
        QCOMPARE(RowOf(france.window, 2010).section(u'\t', 2, 2), QString("not in this edition"));
        QCOMPARE(RowOf(france.window, 2011).section(u'\t', 2, 2), QString("8,260,490"));
        auto* chart = france.window.findChild<years::FactChart*>("chart");
        QVERIFY(chart->PointOf(2005, 1).isNull());
        QVERIFY(!chart->PointOf(2011, 1).isNull());
        for (QAbstractSeries* series : chart->chart()->series()) {
            if (series->name() != "South Sudan")
                continue;
            const QList<QPointF> points = static_cast<QXYSeries*>(series)->points();
            QVERIFY(!points.isEmpty());
            for (const QPointF& point : points) {
                QVERIFY(point.x() >= 2011);
                QVERIFY(point.y() > 0);
            }
        }
    }

    // The countries stay while the fact changes, and go again by keyboard and mouse.
    void comparedCountriesStayAndGo() {
        France france(Fixture());
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, "Germany"), QString());
        QCOMPARE(CompareWith(france.window, "Poland"), QString());
        ChooseFact(france.window, "Area");
        QCOMPARE(Compared(france.window), QStringList({"Germany", "Poland"}));
        QCOMPARE(Legend(france.window), QStringList({"France", "Germany", "Poland"}));
        QCOMPARE(RowOf(france.window, 2004).section(u'\t', 0, 3),
                 QString("2004\t547,030 sq km\t357,021 sq km\t312,685 sq km"));

        // Delete in the list (Alt+I) takes the chosen one off.
        QTest::keyClick(&france.window, Qt::Key_I, Qt::AltModifier);
        auto* list = france.window.findChild<QListWidget*>("compared");
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(Compared(france.window), QStringList{"Poland"});
        QCOMPARE(Legend(france.window), QStringList({"France", "Poland"}));
        // The mouse: the country, then "Remove".
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(france.window.findChild<QPushButton*>("removeCompared"), Qt::LeftButton);
        QCOMPARE(Compared(france.window), QStringList());
        QCOMPARE(Legend(france.window), QStringList());
        QCOMPARE(HeaderOf(france.window, 1), QString("Area"));
    }

    // Eight lines at most, the window's own among them; a country is compared once, and
    // not with itself.
    void eightAtMostEachOnce() {
        France france(Fixture());
        QVERIFY(france.shown);
        QCOMPARE(CompareWith(france.window, "France"),
                 QString("France is the country of this window"));
        QCOMPARE(CompareWith(france.window, "Atlantis"),
                 QString("The Factbook's editions have no years of Atlantis"));
        for (const char* name : {"Germany", "Poland", "Ukraine", "Kenya", "Japan", "Brazil"})
            QCOMPARE(CompareWith(france.window, name), QString());
        QCOMPARE(CompareWith(france.window, "Germany"), QString("Germany is compared already"));
        QCOMPARE(CompareWith(france.window, "Chile"), QString());
        QCOMPARE(Legend(france.window).size(), 8);
        auto* compare = france.window.findChild<QPushButton*>("compareWith");
        QVERIFY(!compare->isEnabled());
        auto* panel = france.window.findChild<years::ComparePanel*>("comparePanel");
        QCOMPARE(panel->Add({"PE", "Peru", "Peru"}),
                 QString("8 countries at most: remove one first"));
        panel->Remove(0);
        QVERIFY(compare->isEnabled());
    }

    // Every line reads on the chart's background, under a light palette as under a dark
    // one.
    void everyLineReadsOnLightAndDark() {
        const QPalette before = QApplication::palette();
        for (const QPalette& palette : {QPalette(Qt::white), DarkTheme()}) {
            QApplication::setPalette(palette);
            France france(Fixture());
            QVERIFY(france.shown);
            auto* panel = france.window.findChild<years::ComparePanel*>("comparePanel");
            for (const char* name :
                 {"Germany", "Poland", "Ukraine", "Kenya", "Japan", "Brazil", "Chile"})
                QCOMPARE(panel->Add(Fixture()(name).first()), QString());
            const QChart* chart = france.window.findChild<years::FactChart*>("chart")->chart();
            const QColor background = chart->backgroundBrush().color();
            QCOMPARE(background, palette.color(QPalette::Base));
            QCOMPARE(chart->legend()->labelColor(), palette.color(QPalette::Text));
            int lines = 0;
            for (QAbstractSeries* series : chart->series()) {
                if (auto* line = qobject_cast<QLineSeries*>(series)) {
                    ++lines;
                    QVERIFY2(ui::ContrastRatio(line->pen().color(), background) >= 3.0,
                             qPrintable(line->pen().color().name()));
                }
            }
            QVERIFY(lines >= 8);
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(TestYearsCompare)
#include "tst_yearscompare.moc"
