// SPDX-License-Identifier: GPL-3.0-or-later
// The rows that a typed text names, in each edition and search mode, and in the user's
// language as the system's locale chooses it.
#include "names/NameFinder.h"
#include "support/Editions.h"
#include "support/LanguageNames.h"
#include "support/LocaleScope.h"

#include <QTest>

#include <random>

namespace {

using How = names::FoundRows::How;

QStringList Described(const Edition& edition, const std::vector<names::NamedRow>& found) {
    QStringList rows;
    for (const names::NamedRow& named : found)
        rows << QString::fromLatin1(edition.Name(named.Row)) + QStringLiteral(": ") + named.Name;
    return rows;
}

QStringList RowsNamed(const Edition& edition, SearchMode mode, const QString& typed) {
    return Described(edition, names::NameFinder(edition).RowsNamed(mode, typed));
}

// What typed finds, as "Row: the name it goes by", with the names of no language
// besides English.
QStringList Found(const names::NameFinder& finder, const Edition& edition, SearchMode mode,
                  const QString& typed, How how) {
    const names::FoundRows found = finder.Find(mode, typed);
    if (found.Found != how)
        return {QStringLiteral("found otherwise: ") + Described(edition, found.Rows).join(u"; ")};
    return Described(edition, found.Rows);
}

} // namespace

Q_DECLARE_METATYPE(SearchMode)
Q_DECLARE_METATYPE(How)

class TestNameFinder : public QObject {
    Q_OBJECT
private slots:
    void typedTexts_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows"); // "Row: the name it goes by"
        const Edition* e2004 = &support::Facts2004();
        const Edition* e2025 = &support::Facts2025();
        constexpr SearchMode country = SearchMode::Country;
        for (const Edition* edition : {e2004, e2025}) {
            const QString year = QString::fromLatin1(edition->Year());
            const auto add = [&](const char* name, SearchMode mode, const QString& typed,
                                 const QStringList& rows) {
                QTest::newRow(qPrintable(year + ' ' + name)) << edition << mode << typed << rows;
            };
            add("another English form", country, "Ivory Coast", {"Cote d'Ivoire: Ivory Coast"});
            add("its own name with accents", country, "Côte d’Ivoire",
                {"Cote d'Ivoire: Cote d'Ivoire"});
            add("a local name", country, "Deutschland", {"Germany: Deutschland"});
            add("a former name", country, "Zaire", {"Congo, Democratic Republic of the: Zaire"});
            add("Ceylon", country, "ceylon", {"Sri Lanka: Ceylon"});
            add("an abbreviation", country, "UAE", {"United Arab Emirates: UAE"});
            add("kept by hand", country, "Holland", {"Netherlands: Holland"});
            add("the beginning of one name", country, "Deutschl", {"Germany: Deutschland"});
            add("St. for Saint", country, "St. Lucia", {"Saint Lucia: Saint Lucia"});
            add("a capital's other name", SearchMode::Capital, "Kiev", {"Ukraine: Kiev"});
            add("Peking", SearchMode::Capital, "Peking", {"China: Peking"});
            add("a capital is no country", country, "Peking", {});
            add("another code", SearchMode::InternetCode, ".su", {"Russia: .su"});
            add("nothing", country, "Zzyzx", {});
            add("no letter", country, "...", {});
        }
        QTest::newRow("2004 Myanmar")
            << e2004 << country << "Myanmar" << QStringList{"Burma: Myanmar"};
        QTest::newRow("2004 Türkiye")
            << e2004 << country << "Türkiye" << QStringList{"Turkey: Turkiye"};
        QTest::newRow("2004 several")
            << e2004 << country << "Czechoslovakia"
            << QStringList{"Czech Republic: Czechoslovakia", "Slovakia: Czechoslovakia"};
        QTest::newRow("2025 Czech Republic")
            << e2025 << country << "czech republic" << QStringList{"Czechia: Czech Republic"};
        QTest::newRow("2025 Swaziland")
            << e2025 << country << "Swaziland" << QStringList{"Eswatini: Swaziland"};
        QTest::newRow("2025 East Timor")
            << e2025 << country << "East Timor" << QStringList{"Timor-Leste: East Timor"};
        QTest::newRow("2025 Cape Verde")
            << e2025 << country << "Cape Verde" << QStringList{"Cabo Verde: Cape Verde"};
        QTest::newRow("2025 Macedonia")
            << e2025 << country << "Macedonia" << QStringList{"North Macedonia: Macedonia"};
        QTest::newRow("2025 a folded land")
            << e2025 << country << "Réunion" << QStringList{"France: Reunion"};
        QTest::newRow("2025 Pristina, listed without its other forms")
            << e2025 << SearchMode::Capital << "Pristina" << QStringList{"Kosovo: Pristina"};
        QTest::newRow("2025 Prishtine")
            << e2025 << SearchMode::Capital << "Prishtine" << QStringList{"Kosovo: Prishtine"};
        QTest::newRow("2025 Prishtina")
            << e2025 << SearchMode::Capital << "Prishtina" << QStringList{"Kosovo: Prishtina"};
        QTest::newRow("2025 a folded land's code")
            << e2025 << SearchMode::InternetCode << ".re" << QStringList{"France: .re"};
    }
    void typedTexts() {
        QFETCH(const Edition*, edition);
        QFETCH(SearchMode, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QCOMPARE(RowsNamed(*edition, mode, typed), rows);
    }

    // A misspelt text finds the nearest names of its search mode where no name is the
    // text or begins with it: one slip per five letters, two at most.
    void nearMisses_data() {
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<How>("how");
        QTest::addColumn<QStringList>("rows");
        constexpr SearchMode country = SearchMode::Country;
        constexpr SearchMode capital = SearchMode::Capital;
        const auto add = [](const char* name, SearchMode mode, const QString& typed, How how,
                            const QStringList& rows) {
            QTest::newRow(name) << mode << typed << how << rows;
        };
        add("a wrong letter", country, "Columbia", How::Near, {"Colombia: Colombia"});
        add("a letter too many, one missing", country, "Phillipines", How::Near,
            {"Philippines: Philippines"});
        add("a letter too many", country, "Argentinia", How::Near, {"Argentina: Argentina"});
        add("a letter missing", country, "Swizerland", How::Near, {"Switzerland: Switzerland"});
        add("h missing", country, "Afganistan", How::Near, {"Afghanistan: Afghanistan"});
        add("any case", country, "COLUMBIA", How::Near, {"Colombia: Colombia"});
        add("the first words of a name", country, "Falklands", How::Near,
            {"Falkland Islands (Islas Malvinas): Falkland Islands (Islas Malvinas)"});
        add("ö as oe", country, "Österreich", How::Named, {"Austria: Oesterreich"});
        add("oe as oe", country, "Oesterreich", How::Named, {"Austria: Oesterreich"});
        add("a capital, a letter missing", capital, "Bejing", How::Near, {"China: Beijing"});
        add("a capital, two letters swapped", capital, "Buenos Aries", How::Near,
            {"Argentina: Buenos Aires"});
        add("a code without its point", SearchMode::InternetCode, "fr", How::Named,
            {"France: .fr"});
        add("a capital is no country's near miss", country, "Bejing", How::Nothing, {});
        add("a country is no capital's near miss", capital, "Columbia", How::Nothing, {});
        // Names of nowhere.
        add("Atlantis: a word of its own, no slip of the Atlantic's", country, "Atlantis",
            How::Nothing, {});
        add("Narnia", country, "Narnia", How::Nothing, {});
        add("random letters", country, "Qxwvbnzkt", How::Nothing, {});
        add("six letters, one wrong", country, "Frence", How::Near, {"France: France"});
        add("six letters, one too many", country, "Ittaly", How::Near, {"Italy: Italy"});
        add("four letters, no slip", country, "Spin", How::Nothing, {});
        // A name that begins with the text wins over a nearer misspelling.
        add("Nigeri begins Nigeria", country, "Nigeri", How::Named, {"Nigeria: Nigeria"});
        // Equally near: every row, for the user to choose.
        add("two Koreas, two letters swapped", country, "Kroea", How::Near,
            {"Korea, North: Korea, North", "Korea, South: Korea, South"});
        add("two Congos by their first word", country, "Congos", How::Near,
            {"Congo, Democratic Republic of the: Congo, Democratic Republic of the",
             "Congo, Republic of the: Congo, Republic of the"});
        add("Palau and Papua New Guinea", country, "Papau", How::Near,
            {"Palau: Palau", "Papua New Guinea: Papua New Guinea"});
        add("no letter", country, "?!.", How::Nothing, {});
    }
    void nearMisses() {
        QFETCH(SearchMode, mode);
        QFETCH(QString, typed);
        QFETCH(How, how);
        QFETCH(QStringList, rows);
        for (const Edition& edition : Editions()) {
            const names::NameFinder finder(edition, support::BuildLanguages({}));
            QCOMPARE(Found(finder, edition, mode, typed, how), rows);
        }
    }

    // What the rule finds where a user means no country: common English words, the
    // names of fictional places, random letters, and every list text of one search mode
    // typed into another. A word one slip from a name finds it; nothing else does.
    void falsePositives() {
        const QStringList english =
            QStringLiteral(
                "the of and to in is you that it he was for on are as with his they at be this "
                "have from or one had by word but not what all were we when your can said there "
                "use an each which she do how their if will up other about out many then them "
                "these so some her would make like him into time has look two more write go see "
                "number no way could people my than first water been call who oil its now find "
                "long down day did get come made may part over new sound take only little work "
                "know place year live me back give most very after thing our just name good "
                "sentence man think say great where help through much before line right too mean "
                "old any same tell boy follow came want show also around form three small set put "
                "end does another well large must big even such because turn here why ask went "
                "men read need land different home us move try kind hand picture again change off "
                "play spell air away animal house point page letter mother answer found study "
                "still learn should world high every near add food between own below country "
                "plant last school father keep tree never start city earth eye light thought head "
                "under story saw left few while along might close something seem next hard open "
                "example begin life always those both paper together got group often run important "
                "until children side feet car mile night walk white sea began grow took river four "
                "carry state once book hear stop without second later miss idea enough eat face "
                "watch far really almost let above girl sometimes mountain cut young talk soon "
                "list song being leave family money hungry island islands ocean kingdom union")
                .split(u' ');
        const QStringList fictional = {
            "Atlantis",  "Narnia",    "Mordor",     "Gondor",   "Westeros",  "Wakanda",
            "Genovia",   "Freedonia", "Elbonia",    "Latveria", "Ruritania", "Syldavia",
            "Borduria",  "Zamunda",   "Shangri-La", "Lilliput", "Utopia",    "Oz",
            "Hogwarts",  "Agrabah",   "Arendelle",  "Sokovia",  "Krakozhia", "Panem",
            "Gilead",    "Oceania",   "Eurasia",    "Eastasia", "Camelot",   "Avalon",
            "Lemuria",   "Hyrule",    "Azeroth",    "Tamriel",  "Molvania",  "Markovia",
            "Brigadoon", "Xanadu",    "Erewhon",    "Laputa",   "Gotham",    "Metropolis",
            "Neverland", "Vulgaria"};
        QStringList randomTexts;
        std::mt19937 random(32);
        std::uniform_int_distribution<int> letter(u'a', u'z');
        std::uniform_int_distribution<int> length(3, 16);
        for (int i = 0; i < 300; ++i) {
            QString text;
            for (int n = length(random); n > 0; --n)
                text += QChar(letter(random));
            randomTexts << text;
        }
        // Each a word one slip from a name.
        const QStringList expected = {"would: World",           "while: Chile",
                                      "begin: Benin",           "hungry: Hungary",
                                      "Neverland: Netherlands", "Vulgaria: Bulgaria"};
        for (const Edition& edition : Editions()) {
            const names::NameFinder finder(edition, support::BuildLanguages({}));
            QStringList found;
            for (const QStringList& texts : {english, fictional, randomTexts}) {
                for (const QString& text : texts) {
                    const names::FoundRows rows = finder.Find(SearchMode::Country, text);
                    if (rows.Found == How::Near)
                        found << text + QStringLiteral(": ") +
                                     QString::fromLatin1(edition.Name(rows.Rows.front().Row));
                }
            }
            QCOMPARE(found, expected);
        }
    }

    // A list text of one search mode, typed into another where no name is it or begins
    // with it, finds a name only one slip from it.
    void listTextsOfAnotherMode() {
        for (const Edition& edition : Editions()) {
            const names::NameFinder finder(edition, support::BuildLanguages({}));
            QStringList found;
            for (SearchMode typedIn : SearchModes) {
                for (SearchMode listed : SearchModes) {
                    if (listed == typedIn)
                        continue;
                    for (const std::string_view text : edition.ListTexts(listed)) {
                        const QString typed = QString::fromLatin1(text);
                        const names::FoundRows rows = finder.Find(typedIn, typed);
                        if (rows.Found != How::Near)
                            continue;
                        QStringList rowNames;
                        for (const names::NamedRow& row : rows.Rows)
                            rowNames << row.Name;
                        found << typed + QStringLiteral(": ") + rowNames.join(u", ");
                    }
                }
            }
            found.removeDuplicates();
            found.sort();
            const QString wallisAndFutuna =
                edition.Year() == "2004" ? "Mata-Utu (on Ile Uvea)" : "Mata-Utu";
            QCOMPARE(found, (QStringList{"Luanda: Ruanda", "Malta: " + wallisAndFutuna,
                                         "Manama: Panama", "Paris: Pais Aruba, Pais Korsou"}));
        }
    }

    // CLDR's names in the user's language, in any script, with case and accents folded
    // as the script has them; a misspelling of them is near too.
    void namesOfTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<How>("how");
        QTest::addColumn<QString>("row");
        const auto add = [](const char* name, const char* language, const QString& typed, How how,
                            const char* row) {
            QTest::newRow(name) << language << typed << how << row;
        };
        add("Spanish", "es", "Corea del Sur", How::Named, "Korea, South: Corea del Sur");
        add("Spanish, without its accents", "es", "Japon", How::Named, "Japan: Japón");
        add("Russian", "ru", "Россия", How::Named, "Russia: Россия");
        add("Russian in capitals", "ru", "РОССИЯ", How::Named, "Russia: Россия");
        add("Russian, a letter missing", "ru", "Росия", How::Near, "Russia: Россия");
        add("Ukrainian", "uk", "Німеччина", How::Named, "Germany: Німеччина");
        add("Greek", "el", "Ελλάδα", How::Named, "Greece: Ελλάδα");
        add("Greek in capitals, without its accent", "el", "ΕΛΛΑΔΑ", How::Named, "Greece: Ελλάδα");
        add("Arabic", "ar", "مصر", How::Named, "Egypt: مصر");
        add("Arabic with its vowel marks", "ar", "مِصْر", How::Named, "Egypt: مصر");
        add("Chinese", "zh", "中国", How::Named, "China: 中国");
        add("Chinese, traditional", "zh", "中國", How::Named, "China: 中國");
        add("Japanese", "ja", "ドイツ", How::Named, "Germany: ドイツ");
        add("Japanese, half-width", "ja", "ﾄﾞｲﾂ", How::Named, "Germany: ドイツ");
        add("Japanese voicing marks count", "ja", "トイツ", How::Nothing, "");
        add("Hebrew", "he", "ישראל", How::Named, "Israel: ישראל");
        add("Korean", "ko", "대한민국", How::Named, "Korea, South: 대한민국");
        add("Hindi", "hi", "भारत", How::Named, "India: भारत");
        add("German, ä written as ae", "de", "Daenemark", How::Named, "Denmark: Dänemark");
        add("Swedish, ö written as oe", "sv", "Oesterrike", How::Named, "Austria: Österrike");
        add("Norwegian Bokmål, from Norwegian", "nb", "Sveits", How::Named, "Switzerland: Sveits");
        add("another language's name", "de", "Россия", How::Nothing, "");
        add("English has no file", "en", "Россия", How::Nothing, "");
    }
    void namesOfTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(How, how);
        QFETCH(QString, row);
        for (const Edition& edition : Editions()) {
            const names::NameFinder finder(edition,
                                           support::BuildLanguages({language.toStdString()}));
            QCOMPARE(Found(finder, edition, SearchMode::Country, typed, how),
                     row.isEmpty() ? QStringList() : QStringList{row});
        }
    }

    // The first of the user's languages that has names counts, and only it; English
    // has its names in the editions.
    void theFirstLanguageWithNames_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("found"); // of "Россия", "Allemagne"
        QTest::newRow("Russian") << QStringList{"ru"} << QStringList{"Russia", ""};
        QTest::newRow("Russian before French")
            << QStringList{"ru", "fr"} << QStringList{"Russia", ""};
        QTest::newRow("a language without names, then French")
            << QStringList{"xx", "fr"} << QStringList{"", "Germany"};
        QTest::newRow("English before Russian") << QStringList{"en", "ru"} << QStringList{"", ""};
        QTest::newRow("none") << QStringList{} << QStringList{"", ""};
    }
    void theFirstLanguageWithNames() {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, found);
        std::vector<std::string> chosen;
        for (const QString& language : languages)
            chosen.push_back(language.toStdString());
        const Edition& edition = support::Facts2025();
        const names::NameFinder finder(edition, support::BuildLanguages(chosen));
        QStringList rows;
        for (const char* typed : {"Россия", "Allemagne"}) {
            const std::vector<names::NamedRow> named =
                finder.RowsNamed(SearchMode::Country, QString::fromUtf8(typed));
            rows << (named.empty() ? QString()
                                   : QString::fromLatin1(edition.Name(named.front().Row)));
        }
        QCOMPARE(rows, found);
    }

    // A folded land's names lead to the row that holds it, in every language.
    void aFoldedLandInTheUsersLanguage() {
        const names::NameFinder finder(support::Facts2025(), support::BuildLanguages({"de"}));
        QCOMPARE(Found(finder, support::Facts2025(), SearchMode::Country, "Französisch-Guayana",
                       How::Named),
                 QStringList{"France: Französisch-Guayana"});
    }

    // A French or German user finds a country by its name in the user's language; the
    // same text names nothing in another.
    void theUsersLanguage_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "Frankreich"
                                << QStringList{"France: Frankreich"};
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "Allemagne"
                                << QStringList{"Germany: Allemagne"};
        QTest::newRow("French, with its accents")
            << QByteArray("fr_FR.UTF-8") << "Égypte" << QStringList{"Egypt: Égypte"};
        QTest::newRow("English") << QByteArray("C.UTF-8") << "Frankreich" << QStringList{};
    }
    void theUsersLanguage() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        const LocaleScope scope(locale.constData());
        QVERIFY2(scope.Set(), locale + " is not installed (tools/install-deps.sh --tests)");
        for (const Edition& edition : Editions())
            QCOMPARE(RowsNamed(edition, SearchMode::Country, typed), rows);
    }
};

QTEST_APPLESS_MAIN(TestNameFinder)
#include "tst_namefinder.moc"
