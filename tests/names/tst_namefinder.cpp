// SPDX-License-Identifier: GPL-3.0-or-later
// The rows that a typed text names, in each edition and search mode, and in the user's
// language as the system's locale chooses it.
#include "names/NameFinder.h"
#include "support/Editions.h"
#include "support/LocaleScope.h"

#include <QTest>

namespace {

QStringList RowsNamed(const Edition& edition, SearchMode mode, const QString& typed) {
    QStringList rows;
    for (const names::NamedRow& named : names::NameFinder(edition).RowsNamed(mode, typed))
        rows << QString::fromLatin1(edition.Name(named.Row)) + QStringLiteral(": ") + named.Name;
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(SearchMode)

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
