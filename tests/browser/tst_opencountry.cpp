#include "data/CountryTable.h"
#include "details/CResult.h"
#include "support/BrowserDriver.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <optional>

using namespace res::browser;

namespace {

enum class Gesture { Enter, DoubleClick };

// What the result window showed while it ran.
struct Opened {
    QString caption;
    QString capitalBox;
    QString populationBox;
    bool ownedByBrowser = false;
};

// Runs action, which should run the result window modally; notes what the window
// shows and closes it with Escape. None when no result window came up.
std::optional<Opened> OpenedBy(const CBrowserDlg& browser, const std::function<void()>& action) {
    std::optional<Opened> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* result = qobject_cast<CResult*>(QApplication::activeModalWidget());
        if (result == nullptr || !result->isVisible())
            return;
        poll.stop();
        opened = Opened{result->windowTitle(), result->Item<QLabel>(res::result::CapitalId)->text(),
                        result->Item<QLabel>(res::result::PopulationId)->text(),
                        result->parentWidget() == &browser};
        QTest::keyClick(result, Qt::Key_Escape);
    });
    poll.start(10);
    action();
    return opened;
}

// The index of the occurrence-th entry (0: first) whose text is text, or -1.
int EntryIndex(const CBrowserDlg& dlg, const QString& text, int occurrence) {
    int index = -1;
    for (int i = 0; i <= occurrence; ++i) {
        index = List(dlg)->FindStringExact(index, text.toStdString());
        if (index < 0)
            return -1;
    }
    return index;
}

// A user's double-click: the first click selects, the second one opens.
void DoubleClick(const CBrowserDlg& dlg, const QPoint& at) {
    QTest::mouseClick(List(dlg)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(List(dlg)->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestOpenCountry : public QObject {
    Q_OBJECT
private slots:
    void opensTheSelectedEntrysRow_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("row");
        const struct {
            const char* name;
            int mode;
            const char* entry;
            int occurrence;
            Gesture gesture;
            int row;
        } cases[] = {
            {"country USA", CountryRadioId, "USA", 0, Gesture::Enter, 253},
            {"country GB", CountryRadioId, "GB", 0, Gesture::DoubleClick, 252},
            {"country Vatican alias", CountryRadioId, "Vatican City(Holy See)", 0, Gesture::Enter,
             108},
            {"country Ashmore", CountryRadioId, "Ashmore and Cartier Islands", 0,
             Gesture::DoubleClick, 14},
            {"country World", CountryRadioId, "World", 0, Gesture::Enter, 0},
            {"country Taiwan", CountryRadioId, "Taiwan", 0, Gesture::DoubleClick, 267},
            {"capital first Kingston", CapitalRadioId, "Kingston", 0, Gesture::Enter, 182},
            {"capital second Kingston", CapitalRadioId, "Kingston", 1, Gesture::DoubleClick, 182},
            {"capital Porto-Novo", CapitalRadioId, "Porto-Novo", 0, Gesture::Enter, 28},
            {"capital Pyongyang", CapitalRadioId, "Pyongyang ", 0, Gesture::DoubleClick, 134},
            {"capital Amman", CapitalRadioId, "Amman", 0, Gesture::Enter, 128},
            {"internet .su", InternetCodeRadioId, ".su", 0, Gesture::Enter, 203},
            {"internet .jm", InternetCodeRadioId, ".jm ", 0, Gesture::DoubleClick, 122},
            {"internet .ee", InternetCodeRadioId, ".ee", 0, Gesture::Enter, 77},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.mode << c.entry << c.occurrence << c.gesture << c.row;
    }
    void opensTheSelectedEntrysRow() {
        QFETCH(int, mode);
        QFETCH(QString, entry);
        QFETCH(int, occurrence);
        QFETCH(Gesture, gesture);
        QFETCH(int, row);
        const auto dlg = OpenBrowser();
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
        const CountryRecord& expected = CountryTable[static_cast<std::size_t>(row)];
        QVERIFY(SelectedCountry == expected);
        QCOMPARE(opened->caption, QString::fromStdString(expected.Name));
        QCOMPARE(opened->capitalBox, QString::fromStdString(expected.Capital));
        QCOMPARE(opened->populationBox, QString::fromStdString(expected.Population));
        QVERIFY(opened->ownedByBrowser);
        // Back in the main window, the edit box holds the entry and the focus, with the
        // entry selected.
        QCOMPARE(Edit(*dlg)->text(), entry);
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg));
        QCOMPARE(Edit(*dlg)->selectedText(), entry);
    }

    // The selected entry counts, not the typed text.
    void typedPrefixOpensTheSelectedEntry() {
        const auto dlg = OpenBrowser();
        QVERIFY(dlg);
        TypeText(*dlg, "fra");
        QCOMPARE(Selected(*dlg), QString("France"));
        const auto opened = OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); });
        QVERIFY(opened);
        QCOMPARE(opened->caption, QString("France"));
        QCOMPARE(Edit(*dlg)->text(), QString("France"));
    }

    // A search that found nothing opens the record opened last again; before any
    // opening, the empty record.
    void enterWithoutASelection() {
        SelectedCountry = CountryRecord();
        const auto dlg = OpenBrowser();
        QVERIFY(dlg);
        TypeText(*dlg, "xyz");
        QCOMPARE(Selected(*dlg), QString("(none)"));
        const auto first = OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); });
        QVERIFY(first);
        QCOMPARE(first->caption, QString());
        QCOMPARE(first->capitalBox, QString());
        QCOMPARE(Edit(*dlg)->text(), QString());

        TypeText(*dlg, "Jap");
        QVERIFY(OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); }));
        TypeText(*dlg, "xyz");
        const auto again = OpenedBy(*dlg, [&] { QTest::keyClick(Edit(*dlg), Qt::Key_Return); });
        QVERIFY(again);
        QCOMPARE(again->caption, QString("Japan"));
    }

    // An entry longer than the typing limit shows whole; its first 40 characters are
    // selected after a double-click.
    void doubleClickOnALongEntry() {
        const auto dlg = OpenBrowser();
        QVERIFY(dlg);
        const QString entry = "South Georgia and the South Sandwich Islands";
        const int index = EntryIndex(*dlg, entry, 0);
        QVERIFY(index >= 0);
        const QPoint at = EntryPoint(*dlg, index);
        const auto opened = OpenedBy(*dlg, [&] { DoubleClick(*dlg, at); });
        QVERIFY(opened);
        QCOMPARE(opened->caption, entry);
        QCOMPARE(Edit(*dlg)->text(), entry);
        QCOMPARE(Edit(*dlg)->selectedText(), entry.left(40));
        QCOMPARE(dlg->focusWidget(), Edit(*dlg)); // its focus once it is active again
    }
};

QTEST_MAIN(TestOpenCountry)
#include "tst_opencountry.moc"
