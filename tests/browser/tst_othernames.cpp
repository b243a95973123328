// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a country by any name a user types, through the main window's own widgets:
// where the text begins an entry everything is as it always was; where it begins none
// but names a country by another name, the list selects that country, the window says
// which name matched and Enter opens it; a name of several countries opens none, and a
// text that names nothing says so and opens nothing.
#include "support/Editions.h"
#include "support/LanguageNames.h"
#include "support/LocaleScope.h"
#include "support/MainWindowDriver.h"
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QLabel>

namespace {

// The label's text counts only while the label is shown, so a hidden label that still holds old
// text reads as empty, which is what the rows expecting no message compare against.
QString Message(const MainWindow& window) {
    const auto* message = Find<QLabel>(window, "message");
    return message->isVisible() ? message->text() : QString();
}

// What Enter opens after typing: the country window's caption, or "(nothing)".
QString EnterOpens(const MainWindow& window) {
    // The caption stays "(nothing)" unless the watcher's callback runs, so a press of Enter that
    // opens no window reports it.
    QString caption = QStringLiteral("(nothing)");
    // The watcher is created before Enter is pressed so it is in place when a window opens; its
    // callback records the window's caption and closes the window.
    ModalWatcher watcher(
        [&](QWidget* modal) {
            caption = modal->windowTitle();
            modal->close();
        },
        5000);
    // Enter goes to the search edit, the same widget that TypeText fills.
    QTest::keyClick(Edit(window), Qt::Key_Return);
    return caption;
}

} // namespace

// QtTest runs each private slot as a test, and feeds each one the rows of the slot of the same
// name ending in _data.
class TestOtherNames : public QObject {
    Q_OBJECT
private slots:
    // Each row names an edition, the radio clicked before typing, the typed text, and what the
    // list selects, what the message says and what Enter opens afterwards.
    void typedTexts_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opens");
        // The rows hold pointers to editions, so each edition is taken by address rather than as a
        // value.
        const Edition* e2004 = &support::Facts2004();
        const Edition* e2025 = &support::Facts2025();
        // A table of plain C strings keeps each case compact; the loop below turns every text
        // column into a QString.
        const struct {
            const char* name;
            const Edition* edition;
            const char* mode;
            const char* typed;
            // "(none)" marks the rows where the list must select nothing, such as
            // "Czechoslovakia", which names two countries.
            const char* selected;
            // Empty where no message shows; otherwise "typed: entry", with the typed text folded
            // (Türkiye as Turkiye, Österreich as Oesterreich), just the entry when folding turns
            // the text into an entry ("Côte d'Ivoire", "CURAÇAO", "St. Lucia", "fr"), or "did you
            // mean ...?" for a misspelling.
            const char* message;
            // The caption of the window that Enter opens: the country itself even in capital and
            // code modes, so "Peking" selects "Beijing" but opens "China"; "(nothing)" when no
            // window opens.
            const char* opens;
        } cases[] = {
            {"2004 an entry begins it, as ever", e2004, "countryRadio", "ger", "Germany", "",
             "Germany"},
            {"2004 another English form", e2004, "countryRadio", "Ivory Coast", "Cote d'Ivoire",
             "Ivory Coast: Cote d'Ivoire", "Cote d'Ivoire"},
            {"2004 South Korea", e2004, "countryRadio", "South Korea", "Korea, South",
             "South Korea: Korea, South", "Korea, South"},
            {"2004 a local name", e2004, "countryRadio", "Deutschland", "Germany",
             "Deutschland: Germany", "Germany"},
            {"2004 the beginning of a local name", e2004, "countryRadio", "Deutschl", "Germany",
             "Deutschland: Germany", "Germany"},
            {"2004 Myanmar", e2004, "countryRadio", "Myanmar", "Burma", "Myanmar: Burma", "Burma"},
            {"2004 Türkiye", e2004, "countryRadio", "Türkiye", "Turkey", "Turkiye: Turkey",
             "Turkey"},
            {"2004 UAE", e2004, "countryRadio", "UAE", "United Arab Emirates",
             "UAE: United Arab Emirates", "United Arab Emirates"},
            {"2004 Holland", e2004, "countryRadio", "Holland", "Netherlands",
             "Holland: Netherlands", "Netherlands"},
            {"2004 a former name", e2004, "countryRadio", "Zaire",
             "Congo, Democratic Republic of the", "Zaire: Congo, Democratic Republic of the",
             "Congo, Democratic Republic of the"},
            {"2004 Ceylon", e2004, "countryRadio", "Ceylon", "Sri Lanka", "Ceylon: Sri Lanka",
             "Sri Lanka"},
            {"2004 accents", e2004, "countryRadio", "Côte d'Ivoire", "Cote d'Ivoire",
             "Cote d'Ivoire", "Cote d'Ivoire"},
            {"2004 St. for Saint", e2004, "countryRadio", "St. Lucia", "Saint Lucia", "Saint Lucia",
             "Saint Lucia"},
            {"2004 a capital's other name", e2004, "capitalRadio", "Yangon", "Rangoon",
             "Yangon: Rangoon", "Burma"},
            {"2004 Peking", e2004, "capitalRadio", "Peking", "Beijing", "Peking: Beijing", "China"},
            {"2004 several countries", e2004, "countryRadio", "Czechoslovakia", "(none)",
             "Czechoslovakia: Czech Republic or Slovakia", "(nothing)"},
            {"2004 nothing", e2004, "countryRadio", "Zzyzx", "(none)", "", "(nothing)"},
            {"2025 Czech Republic", e2025, "countryRadio", "Czech Republic", "Czechia",
             "Czech Republic: Czechia", "Czechia"},
            {"2025 Swaziland", e2025, "countryRadio", "Swaziland", "Eswatini",
             "Swaziland: Eswatini", "Eswatini"},
            {"2025 East Timor", e2025, "countryRadio", "East Timor", "Timor-Leste",
             "East Timor: Timor-Leste", "Timor-Leste"},
            {"2025 Cape Verde", e2025, "countryRadio", "Cape Verde", "Cabo Verde",
             "Cape Verde: Cabo Verde", "Cabo Verde"},
            {"2025 Macedonia", e2025, "countryRadio", "Macedonia", "North Macedonia",
             "Macedonia: North Macedonia", "North Macedonia"},
            {"2025 a folded land", e2025, "countryRadio", "Réunion", "France", "Reunion: France",
             "France"},
            {"2025 CURAÇAO", e2025, "countryRadio", "CURAÇAO", "Curacao", "Curacao", "Curacao"},
            {"2025 Kiev", e2025, "capitalRadio", "Kiev", "Kyiv", "Kiev: Kyiv", "Ukraine"},
            {"2025 another code", e2025, "internetCodeRadio", ".su", ".ru", ".su: .ru", "Russia"},
            {"2025 a folded land's code", e2025, "internetCodeRadio", ".re", ".fr", ".re: .fr",
             "France"},
            {"2025 nothing", e2025, "countryRadio", "Zzyzx", "(none)", "", "(nothing)"},
            // Misspelt: the nearest name, which Enter opens.
            {"2004 a wrong letter", e2004, "countryRadio", "Columbia", "Colombia",
             "Columbia: did you mean Colombia?", "Colombia"},
            {"2004 a letter twice, one missing", e2004, "countryRadio", "Phillipines",
             "Philippines", "Phillipines: did you mean Philippines?", "Philippines"},
            {"2025 a letter too many", e2025, "countryRadio", "Argentinia", "Argentina",
             "Argentinia: did you mean Argentina?", "Argentina"},
            {"2004 a letter missing", e2004, "countryRadio", "Swizerland", "Switzerland",
             "Swizerland: did you mean Switzerland?", "Switzerland"},
            {"2025 h missing", e2025, "countryRadio", "Afganistan", "Afghanistan",
             "Afganistan: did you mean Afghanistan?", "Afghanistan"},
            {"2004 the beginning of a name", e2004, "countryRadio", "Falklands",
             "Falkland Islands (Islas Malvinas)",
             "Falklands: did you mean Falkland Islands (Islas Malvinas)?",
             "Falkland Islands (Islas Malvinas)"},
            {"2025 ö written as oe", e2025, "countryRadio", "Österreich", "Austria",
             "Oesterreich: Austria", "Austria"},
            {"2004 a capital, a letter missing", e2004, "capitalRadio", "Bejing", "Beijing",
             "Bejing: did you mean Beijing?", "China"},
            {"2025 a capital, two letters swapped", e2025, "capitalRadio", "Buenos Aries",
             "Buenos Aires", "Buenos Aries: did you mean Buenos Aires?", "Argentina"},
            {"2025 a code without its dot", e2025, "internetCodeRadio", "fr", ".fr", ".fr",
             "France"},
            {"2004 a misspelt other name", e2004, "countryRadio", "Deutchland", "Germany",
             "Deutchland: did you mean Deutschland (Germany)?", "Germany"},
            // Equally near: both named, neither selected nor opened.
            {"2004 two Koreas", e2004, "countryRadio", "Kroea", "(none)",
             "Kroea: did you mean Korea, North or Korea, South?", "(nothing)"},
            // Near no name.
            {"2004 Atlantis", e2004, "countryRadio", "Atlantis", "(none)", "", "(nothing)"},
            {"2025 Narnia", e2025, "countryRadio", "Narnia", "(none)", "", "(nothing)"},
            {"2025 random letters", e2025, "countryRadio", "Qzxjvwpk", "(none)", "", "(nothing)"},
            {"2025 a capital of nowhere", e2025, "capitalRadio", "Minas Tirith", "(none)", "",
             "(nothing)"},
        };
        // The typed, selected, message and opens columns hold non-ASCII texts such as "Türkiye"
        // and "中国", so they go through fromUtf8.
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.edition << QString(c.mode) << QString::fromUtf8(c.typed)
                                  << QString::fromUtf8(c.selected) << QString::fromUtf8(c.message)
                                  << QString::fromUtf8(c.opens);
    }
    // The mode radio is clicked before typing so the text is searched among that mode's entries,
    // and Enter comes last because it can open and close a window.
    void typedTexts() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(QString, message);
        QFETCH(QString, opens);
        // The window is checked for null before it is dereferenced.
        const auto window = OpenMainWindow(*edition);
        QVERIFY(window);
        Click(*window, mode);
        TypeText(*window, typed);
        QCOMPARE(Selected(*window), selected);
        QCOMPARE(Message(*window), message);
        QCOMPARE(Edit(*window)->text(), typed); // the search box keeps what was typed
        // The edit's accessible description must equal the visible message, including empty when
        // no message shows.
        QCOMPARE(Edit(*window)->accessibleDescription(), message);
        // This also covers rows whose entry is not the text as typed, such as "Deutschl", which
        // Enter opens as "Germany".
        QCOMPARE(EnterOpens(*window), opens);
        // When Enter opens nothing, a message must show afterwards even for "Zzyzx", whose message
        // was empty before Enter, and the whole typed text must be selected in the edit.
        if (opens == "(nothing)") {
            QVERIFY(!Message(*window).isEmpty());
            QCOMPARE(Edit(*window)->selectedText(), typed);
        }
    }

    // Enter on a text that is equally near two names opens neither and says so.
    void enterOnATieSaysWhichToChoose() {
        // With no edition passed, the window opens with its default edition.
        const auto window = OpenMainWindow();
        QVERIFY(window);
        TypeText(*window, "Kroea");
        // The same text as the "two Koreas" row, where before Enter the message stops after the
        // question mark; pressing Enter adds the request to choose in the list.
        QCOMPARE(EnterOpens(*window), QString("(nothing)"));
        QCOMPARE(Message(*window), QString("Kroea: did you mean Korea, North or Korea, South? "
                                           "Choose one in the list."));
    }

    // A misspelt name whose row its region took away: the list selects nothing, and
    // Enter opens the row all the same.
    void misspeltNameOfARowOutOfTheList() {
        // Opens the panel, turns Sort mode on, then unchecks South America so that Colombia's row
        // leaves the list.
        const auto window = OpenMainWindow();
        QVERIFY(window);
        Click(*window, "sortButton");
        Click(*window, "sortCheck");
        Click(RegionBox(*window, "South America"));
        TypeText(*window, "Columbia");
        // Colombia is not listed, so nothing is selected, yet the message still names it and Enter
        // opens it.
        QCOMPARE(Selected(*window), QString("(none)"));
        QCOMPARE(Message(*window), QString("Columbia: did you mean Colombia?"));
        QCOMPARE(EnterOpens(*window), QString("Colombia"));
    }

    // The names that the speakers of a language use, from CLDR, in their scripts.
    void namesOfTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opens");
        // Each row is named by its language code, which is also passed in as the language to
        // build.
        const auto add = [](const char* language, const char* typed, const char* message,
                            const char* opens) {
            QTest::newRow(language)
                << language << QString::fromUtf8(typed) << QString::fromUtf8(message) << opens;
        };
        add("es", "Corea del Sur", "Corea del Sur: Korea, South", "Korea, South");
        add("ru", "Россия", "Россия: Russia", "Russia");
        add("el", "Ελλάδα", "Ελλάδα: Greece", "Greece");
        add("ar", "مصر", "مصر: Egypt", "Egypt");
        add("zh", "中国", "中国: China", "China");
        add("ja", "ドイツ", "ドイツ: Germany", "Germany");
    }
    // The window gets the 2025 edition and languages built from the single code of the row; the
    // user's locale is not changed here.
    void namesOfTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, opens);
        const auto window =
            OpenMainWindow(support::Facts2025(), support::BuildLanguages({language.toStdString()}));
        QVERIFY(window);
        TypeText(*window, typed);
        // The message keeps the typed text in its own script, as in "Россия: Russia", and only the
        // entry is given in English.
        QCOMPARE(Message(*window), message);
        QCOMPARE(Edit(*window)->text(), typed);
        QCOMPARE(EnterOpens(*window), opens);
    }

    // The list's entries and their count stay as they are: other names are not entries.
    void otherNamesAreNoEntries() {
        // The entries are read before anything is typed so the two lists can be compared as
        // wholes.
        const auto window = OpenMainWindow();
        QVERIFY(window);
        const QStringList before = Entries(*window);
        TypeText(*window, "Deutschland");
        QCOMPARE(Entries(*window), before);
        // Checking that the name is absent from the original list as well shows that the equality
        // above is not due to the name having been listed all along.
        QVERIFY(!before.contains("Deutschland"));
    }

    // A French or German user finds a country by its name in the user's language.
    void theUsersLanguage_data() {
        // The locale is a byte string because it is handed to LocaleScope as a C string.
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "Frankreich"
                                << "Frankreich: France";
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "Allemagne"
                                << "Allemagne: Germany";
        // Under the C locale, "Frankreich" must give no message, so German names are found only
        // when the locale is German.
        QTest::newRow("English") << QByteArray("C.UTF-8") << "Frankreich"
                                 << "";
    }
    void theUsersLanguage() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The scope is held for the whole loop so every edition's window opens under that locale;
        // Set reports whether the locale could be applied, and its failure message names the
        // script that installs it.
        const LocaleScope scope(locale.constData());
        QVERIFY2(scope.Set(), locale + " is not installed (tools/install-deps.sh --tests)");
        // Each edition gets its own window, which is released at the end of its iteration.
        for (const Edition& edition : Editions()) {
            const auto window = OpenMainWindow(edition);
            QVERIFY(window);
            TypeText(*window, typed);
            QCOMPARE(Message(*window), message);
        }
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestOtherNames)
#include "tst_othernames.moc"
