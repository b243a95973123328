// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/CountryWindow.h"
#include "support/CountryWindowDriver.h"
#include "support/Editions.h"
#include "support/MainWindowDriver.h"
#include "ui/TimePicker.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

namespace {

enum class Gesture { Enter, DoubleClick };

// What the country window showed while it ran.
struct Opened {
    QString Caption;
    QString CapitalBox;
    bool OwnedByBrowser = false;
    std::map<QString, QString> Values; // of every value box, by its row
    bool Flag = false;
    bool Map = false;
    bool ClockShown = false;
    QTime Clock;
};

// Runs action, which should run the country window modally; notes what the window
// shows once its pictures are in (and, where given, once it shows what shows asks for,
// for a few seconds at most) and closes it with Escape. None when no country window
// came up.
std::optional<Opened> OpenedBy(const MainWindow& browser, const std::function<void()>& action,
                               const std::function<bool(const CountryWindow&)>& shows = {}) {
    std::optional<Opened> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* result = qobject_cast<CountryWindow*>(QApplication::activeModalWidget());
        if (result == nullptr || !result->isVisible())
            return;
        poll.stop();
        const bool picturesIn = QTest::qWaitFor([&] { return !result->ArePicturesPending(); });
        // A window that does not come to show it fails the caller's checks of what it shows.
        if (shows)
            static_cast<void>(QTest::qWaitFor([&] { return shows(*result); }));
        opened.emplace();
        opened->Caption = result->windowTitle();
        opened->CapitalBox = ValueBox(*result, RowOf(&CountryRecord::Capital))->text();
        opened->OwnedByBrowser = result->parentWidget() == &browser;
        for (const FactRowNames& row : FactRowsShown)
            opened->Values[row.Stem] = ValueBox(*result, row)->text();
        opened->Flag = picturesIn && !Find<QLabel>(*result, "flagPicture")->pixmap().isNull();
        opened->Map = picturesIn && !Find<QLabel>(*result, "mapPicture")->pixmap().isNull();
        const auto* picker = Picker(*result);
        opened->ClockShown = picker->isVisible();
        opened->Clock = picker->time();
        QTest::keyClick(result, Qt::Key_Escape);
    });
    poll.start(10);
    action();
    return opened;
}

// The index of the occurrence-th entry (0: first) whose text is text, or -1.
int EntryIndex(const MainWindow& dlg, const QString& text, int occurrence) {
    int index = -1;
    for (int i = 0; i <= occurrence; ++i) {
        index = List(dlg)->FindStringExact(index, text.toStdString());
        if (index < 0)
            return -1;
    }
    return index;
}

// A user's double-click: the first click selects, the second one opens.
void DoubleClick(const MainWindow& dlg, const QPoint& at) {
    QTest::mouseClick(List(dlg)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(List(dlg)->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestOpenCountry : public QObject {
    Q_OBJECT
private slots:
    // The country window finds its pictures relative to the current directory.
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(MUNDORA_ASSETS_DIR))); }

    // In 2025 an entry of a text that two rows share names its row, and opens it.
    void opensTheSelectedEntrysRow_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("row");
        const struct {
            const char* name;
            const Edition* edition;
            const char* mode;
            const char* entry;
            int occurrence;
            Gesture gesture;
            int row;
        } cases[] = {
            {"country USA", &support::Facts2004(), "countryRadio", "USA", 0, Gesture::Enter, 253},
            {"country GB", &support::Facts2004(), "countryRadio", "GB", 0, Gesture::DoubleClick,
             252},
            {"country Vatican alias", &support::Facts2004(), "countryRadio",
             "Vatican City(Holy See)", 0, Gesture::Enter, 108},
            {"country Ashmore", &support::Facts2004(), "countryRadio",
             "Ashmore and Cartier Islands", 0, Gesture::DoubleClick, 14},
            {"country World", &support::Facts2004(), "countryRadio", "World", 0, Gesture::Enter, 0},
            {"country Taiwan", &support::Facts2004(), "countryRadio", "Taiwan", 0,
             Gesture::DoubleClick, 267},
            // Each "Kingston" opens its own country.
            {"capital first Kingston", &support::Facts2004(), "capitalRadio", "Kingston", 0,
             Gesture::Enter, 122},
            {"capital second Kingston", &support::Facts2004(), "capitalRadio", "Kingston", 1,
             Gesture::DoubleClick, 182},
            {"capital Porto-Novo", &support::Facts2004(), "capitalRadio", "Porto-Novo", 0,
             Gesture::Enter, 28},
            {"capital Pyongyang", &support::Facts2004(), "capitalRadio", "Pyongyang ", 0,
             Gesture::DoubleClick, 134},
            {"capital Amman", &support::Facts2004(), "capitalRadio", "Amman", 0, Gesture::Enter,
             128},
            {"internet .su", &support::Facts2004(), "internetCodeRadio", ".su", 0, Gesture::Enter,
             203},
            {"internet .jm", &support::Facts2004(), "internetCodeRadio", ".jm ", 0,
             Gesture::DoubleClick, 122},
            {"internet .ee", &support::Facts2004(), "internetCodeRadio", ".ee", 0, Gesture::Enter,
             77},
            {"2025 USA", &support::Facts2025(), "countryRadio", "USA", 0, Gesture::Enter, 245},
            {"2025 Vatican alias", &support::Facts2025(), "countryRadio", "Vatican City(Holy See)",
             0, Gesture::DoubleClick, 105},
            {"2025 Kingston of Jamaica", &support::Facts2025(), "capitalRadio",
             "Kingston (Jamaica)", 0, Gesture::Enter, 119},
            {"2025 Kingston of Norfolk Island", &support::Facts2025(), "capitalRadio",
             "Kingston (Norfolk Island)", 0, Gesture::DoubleClick, 171},
            {"2025 third capital", &support::Facts2025(), "capitalRadio", "Bloemfontein", 0,
             Gesture::Enter, 214},
            {"2025 .ps of the Gaza Strip", &support::Facts2025(), "internetCodeRadio",
             ".ps (Gaza Strip)", 0, Gesture::Enter, 89},
            {"2025 .ps of the West Bank", &support::Facts2025(), "internetCodeRadio",
             ".ps (West Bank)", 0, Gesture::DoubleClick, 255},
            {"2025 first code", &support::Facts2025(), "internetCodeRadio", ".ad", 0,
             Gesture::Enter, 6},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.edition << c.mode << c.entry << c.occurrence << c.gesture
                                  << c.row;
    }
    void opensTheSelectedEntrysRow() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, mode);
        QFETCH(QString, entry);
        QFETCH(int, occurrence);
        QFETCH(Gesture, gesture);
        QFETCH(int, row);
        const auto dlg = OpenMainWindow(*edition);
        QVERIFY(dlg);
        Click(*dlg, mode);
        const int index = EntryIndex(*dlg, entry, occurrence);
        QVERIFY(index >= 0);
        const QPoint at = EntryPoint(*dlg, index);
        const auto opened = OpenedBy(*dlg, [&] {
            if (gesture == Gesture::Enter) {
                QTest::mouseClick(List(*dlg)->viewport(), Qt::LeftButton, {}, at);
                QTest::keyClick(Edit(*dlg), Qt::Key_Return);
            } else {
                DoubleClick(*dlg, at);
            }
        });
        QVERIFY(opened);
        const CountryRecord expected = edition->Record(row);
        QCOMPARE(opened->Caption, QString::fromStdString(expected.Name));
        for (const FactRowNames& fact : FactRowsShown)
            QCOMPARE(opened->Values.at(fact.Stem), QString::fromStdString(expected.*fact.Field));
        QVERIFY(opened->OwnedByBrowser);
        // Back in the main window, the edit box holds the entry and the focus, with the
        // entry selected.
        QCOMPARE(Edit(*dlg)->text(), entry);
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
        QCOMPARE(Edit(*dlg)->selectedText(), entry);
    }

    // The 2025 facts as checked against their sources reach the window: current currency
    // codes, true calling codes, texts with their letters back, capitals listed without
    // their notes but shown whole.
    void repairedFactsOf2025_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Pitcairn dialled through New Zealand") << "countryRadio"
                                                              << "Pitcairn Islands"
                                                              << "callingCode"
                                                              << "64";
        QTest::newRow("Akrotiri on Cyprus's code") << "countryRadio"
                                                   << "Akrotiri"
                                                   << "callingCode"
                                                   << "357";
        QTest::newRow("Curacao's guilder of 2025") << "countryRadio"
                                                   << "Curacao"
                                                   << "currency"
                                                   << "Caribbean guilders (XCG)";
        QTest::newRow("Paracel Islands' area without its stray note") << "countryRadio"
                                                                      << "Paracel Islands"
                                                                      << "area"
                                                                      << "about 8 sq km ";
        QTest::newRow("Kyiv listed by its name, shown with its note")
            << "capitalRadio"
            << "Kyiv"
            << "capital"
            << "Kyiv (Kiev is the transliteration from Russian)";
    }
    void repairedFactsOf2025() {
        QFETCH(QString, mode);
        QFETCH(QString, entry);
        QFETCH(QString, row);
        QFETCH(QString, shown);
        const auto dlg = OpenMainWindow(support::Facts2025());
        QVERIFY(dlg);
        Click(*dlg, mode);
        const int index = EntryIndex(*dlg, entry, 0);
        QVERIFY(index >= 0);
        const QPoint at = EntryPoint(*dlg, index);
        const auto opened = OpenedBy(*dlg, [&] { DoubleClick(*dlg, at); });
        QVERIFY(opened);
        QCOMPARE(opened->Values.at(row), shown);
    }

    // The selected entry counts, not the typed text.
    void typedPrefixOpensTheSelectedEntry() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        TypeText(*dlg, "fra");
        QCOMPARE(Selected(*dlg), QString("France"));
        const auto opened = OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); });
        QVERIFY(opened);
        QCOMPARE(opened->Caption, QString("France"));
        QCOMPARE(Edit(*dlg)->text(), QString("France"));
    }

    // A text that names no country opens nothing, before the first opening or after
    // one: the main window says so and keeps the text selected for retyping.
    void enterOnATextThatNamesNothing() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        const auto enterOn = [&](const QString& text) {
            TypeText(*dlg, text);
            return OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); });
        };
        QVERIFY(!enterOn("Zzyzx"));
        QCOMPARE(Find<QLabel>(*dlg, "message")->text(), QString("No country is called Zzyzx"));
        QCOMPARE(Edit(*dlg)->text(), QString("Zzyzx"));
        QCOMPARE(Edit(*dlg)->selectedText(), QString("Zzyzx"));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
        const auto japan = enterOn("Jap");
        QVERIFY(japan);
        QCOMPARE(japan->Caption, QString("Japan"));
        QVERIFY(!enterOn("Zzyzx"));
        QVERIFY(!enterOn(""));
        QCOMPARE(Find<QLabel>(*dlg, "message")->text(), QString("Type a name first"));
    }

    // Every row of the 2025 edition, opened from its name: its facts, flag and map.
    void everyRowOf2025ShowsItsWindow_data() {
        QTest::addColumn<int>("row");
        const Edition& facts = support::Facts2025();
        for (int row = 0; row < facts.RowCount(); ++row)
            QTest::addRow("%d %s", row, std::string(facts.Name(row)).c_str()) << row;
    }
    void everyRowOf2025ShowsItsWindow() {
        QFETCH(int, row);
        if (!m_browser2025)
            m_browser2025 = OpenMainWindow(support::Facts2025());
        QVERIFY(m_browser2025);
        const CountryRecord record = support::Facts2025().Record(row);
        const int index = EntryIndex(*m_browser2025, QString::fromStdString(record.Name), 0);
        QVERIFY(index >= 0);
        List(*m_browser2025)->SetCurSel(index);
        const auto opened = OpenedBy(*m_browser2025, [&] { PressEnter(*m_browser2025); });
        QVERIFY(opened);
        QCOMPARE(opened->Caption, QString::fromStdString(record.Name));
        for (const FactRowNames& fact : FactRowsShown)
            QCOMPARE(opened->Values.at(fact.Stem), QString::fromStdString(record.*fact.Field));
        QVERIFY(opened->Flag);
        QVERIFY(opened->Map);
    }

    // An opened row of 2025 shows its capital's time by its zone, or no clock.
    void openedRowOf2025KeepsItsCapitalsTime_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("zone"); // empty: no clock
        QTest::newRow("France") << "France" << QByteArray("Europe/Paris");
        QTest::newRow("New Zealand") << "New Zealand" << QByteArray("Pacific/Auckland");
        QTest::newRow("Nepal") << "Nepal" << QByteArray("Asia/Kathmandu");
        QTest::newRow("World, no clock") << "World" << QByteArray();
    }
    void openedRowOf2025KeepsItsCapitalsTime() {
        QFETCH(QString, name);
        QFETCH(QByteArray, zone);
        const auto dlg = OpenMainWindow(support::Facts2025());
        QVERIFY(dlg);
        List(*dlg)->SetCurSel(EntryIndex(*dlg, name, 0));
        // The time in the zone, and how far a clock that shows shown is from it.
        const auto there = [&] {
            return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone)).time();
        };
        const auto apart = [&](const QTime& shown) { return qAbs(shown.secsTo(there())); };
        const auto closeEnough = [&](const QTime& shown) {
            return apart(shown) <= 3 || apart(shown) >= 86400 - 3;
        };
        // Until the clock has ticked, the picker shows the computer's own time.
        const auto showsCapitalTime = [&](const CountryWindow& window) {
            const auto* picker = Picker(window);
            return zone.isEmpty() ? picker->isHidden() : closeEnough(picker->time());
        };
        const auto opened = OpenedBy(
            *dlg, [&] { PressEnter(*dlg); }, showsCapitalTime);
        QVERIFY(opened);
        QCOMPARE(opened->ClockShown, !zone.isEmpty());
        if (zone.isEmpty())
            return;
        QVERIFY2(closeEnough(opened->Clock),
                 qPrintable(opened->Clock.toString() + " " + there().toString()));
    }

    void cleanupTestCase() { m_browser2025.reset(); }

    // An entry longer than the typing limit shows whole; its first 40 characters are
    // selected after a double-click.
    void doubleClickOnALongEntry() {
        const auto dlg = OpenMainWindow();
        QVERIFY(dlg);
        const QString entry = "South Georgia and the South Sandwich Islands";
        const int index = EntryIndex(*dlg, entry, 0);
        QVERIFY(index >= 0);
        const QPoint at = EntryPoint(*dlg, index);
        const auto opened = OpenedBy(*dlg, [&] { DoubleClick(*dlg, at); });
        QVERIFY(opened);
        QCOMPARE(opened->Caption, entry);
        QCOMPARE(Edit(*dlg)->text(), entry);
        QCOMPARE(Edit(*dlg)->selectedText(), entry.left(40));
        QCOMPARE(dlg->focusWidget(), Edit(*dlg)); // its focus once it is active again
    }

private:
    // One main window for the openings of every row.
    std::unique_ptr<MainWindow> m_browser2025;
};

QTEST_MAIN(TestOpenCountry)
#include "tst_opencountry.moc"
