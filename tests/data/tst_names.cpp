// SPDX-License-Identifier: GPL-3.0-or-later
// Every edition's names by their matching keys: the names a new user types lead to the
// rows they name, in the search mode they belong to, and to no other.
#include "support/Editions.h"

#include <QTest>

#include <set>

namespace {

// The names of rows whose key is key exactly, as "Row name" texts, in row order.
QStringList RowsNamed(const Edition& edition, SearchMode mode, std::string_view key) {
    std::set<int> rows;
    for (const NameKey& name : edition.NamesStartingWith(mode, key)) {
        if (name.Key == key)
            rows.insert(name.Row);
    }
    QStringList names;
    for (int row : rows)
        names << QString::fromLatin1(edition.Name(row));
    return names;
}

} // namespace

Q_DECLARE_METATYPE(SearchMode)

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void keysLeadToTheirRows_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        const Edition* e2004 = &support::Facts2004();
        const Edition* e2025 = &support::Facts2025();
        const auto add = [](const QByteArray& name, const Edition* edition, SearchMode mode,
                            const char* key, const QStringList& rows) {
            QTest::newRow(name.constData()) << edition << mode << QString::fromUtf8(key) << rows;
        };
        constexpr SearchMode country = SearchMode::Country;
        for (const Edition* edition : {e2004, e2025}) {
            const QByteArray year(edition->Year().data(), qsizetype(edition->Year().size()));
            const auto row = [&](const char* what) { return year + ' ' + what; };
            add(row("its own entry"), edition, country, "france", {"France"});
            add(row("another English form"), edition, country, "ivory coast", {"Cote d'Ivoire"});
            add(row("a local name"), edition, country, "deutschland", {"Germany"});
            add(row("a former name"), edition, country, "zaire",
                {"Congo, Democratic Republic of the"});
            add(row("Ceylon"), edition, country, "ceylon", {"Sri Lanka"});
            add(row("an abbreviation"), edition, country, "uae", {"United Arab Emirates"});
            add(row("kept by hand"), edition, country, "holland", {"Netherlands"});
            add(row("South Korea"), edition, country, "south korea", {"Korea, South"});
            add(row("a capital's other name"), edition, SearchMode::Capital, "kiev", {"Ukraine"});
            add(row("Peking"), edition, SearchMode::Capital, "peking", {"China"});
            add(row("another code"), edition, SearchMode::InternetCode, "su", {"Russia"});
            add(row("nothing"), edition, country, "zzyzx", {});
            add(row("a capital is not a country"), edition, country, "kiev", {});
        }
        add("2004 Myanmar", e2004, country, "myanmar", {"Burma"});
        add("2004 Turkiye", e2004, country, "turkiye", {"Turkey"});
        add("2004 Reunion, a row of its own", e2004, country, "reunion", {"Reunion"});
        add("2004 several countries", e2004, country, "czechoslovakia",
            {"Czech Republic", "Slovakia"});
        add("2025 Turkey", e2025, country, "turkey", {"Turkey (Turkiye)"});
        add("2025 Czech Republic", e2025, country, "czech republic", {"Czechia"});
        add("2025 Swaziland", e2025, country, "swaziland", {"Eswatini"});
        add("2025 East Timor", e2025, country, "east timor", {"Timor-Leste"});
        add("2025 Cape Verde", e2025, country, "cape verde", {"Cabo Verde"});
        add("2025 Macedonia", e2025, country, "macedonia", {"North Macedonia"});
        add("2025 Reunion, folded into France", e2025, country, "reunion", {"France"});
        add("2025 Rangoon", e2025, SearchMode::Capital, "rangoon", {"Burma"});
        add("2025 several countries", e2025, country, "czechoslovakia", {"Czechia", "Slovakia"});
    }
    void keysLeadToTheirRows() {
        QFETCH(const Edition*, edition);
        QFETCH(SearchMode, mode);
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        QCOMPARE(RowsNamed(*edition, mode, key.toStdString()), rows);
    }

    // Names sorted by key, so that a prefix finds them all at once; every row's list
    // entries among them.
    void everyListEntryIsANameOfItsRow() {
        for (const Edition& edition : Editions()) {
            for (SearchMode mode : SearchModes) {
                const std::span<const NameKey> names = edition.NamesStartingWith(mode, "");
                QVERIFY(std::is_sorted(
                    names.begin(), names.end(),
                    [](const NameKey& a, const NameKey& b) { return a.Key < b.Key; }));
                std::size_t listed = 0;
                for (const NameKey& name : names) {
                    QVERIFY(!name.Key.empty() && !name.Text.empty());
                    listed += name.ListEntry ? 1 : 0;
                }
                QCOMPARE(listed, edition.ListTexts(mode).size());
            }
        }
    }

    void aPrefixFindsEveryNameThatBeginsWithIt() {
        const Edition& edition = support::Facts2025();
        const std::span<const NameKey> names =
            edition.NamesStartingWith(SearchMode::Country, "deutsch");
        QVERIFY(!names.empty());
        for (const NameKey& name : names)
            QVERIFY(name.Key.starts_with("deutsch"));
        QVERIFY(edition.NamesStartingWith(SearchMode::Country, "zzyzx").empty());
    }
};

QTEST_APPLESS_MAIN(TestNames)
#include "tst_names.moc"
