// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CountryTable.h"
#include "data/ListTexts.h"

#include <QTest>

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class TestListTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillCountryTable(); }

    // Entries added per mode; the list then drops its first one in two modes.
    void fullListSizes_data() {
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<int>("added");
        QTest::newRow("country") << SearchMode::Country << 273;
        QTest::newRow("capital") << SearchMode::Capital << 228;
        QTest::newRow("internet") << SearchMode::InternetCode << 236;
    }
    void fullListSizes() {
        QFETCH(SearchMode, mode);
        QFETCH(int, added);
        const std::vector<std::string> texts = FullListTexts(mode);
        QCOMPARE(static_cast<int>(texts.size()), added);
        QVERIFY(!Contains(texts, "NA"));
    }

    void countryListHasAliasesAndListedName() {
        const auto texts = FullListTexts(SearchMode::Country);
        for (const CountryAlias& alias : CountryExtras)
            QVERIFY(Contains(texts, alias.text));
        QVERIFY(Contains(texts, "Ashmore and Cartier Islands"));
        QVERIFY(!Contains(texts, "Ashmoreand Cartier Islands"));
        QVERIFY(Contains(texts, "World"));
    }

    void capitalListUsesShortTexts() {
        const auto texts = FullListTexts(SearchMode::Capital);
        for (const ShortCapital& s : ShortCapitals) {
            QVERIFY(Contains(texts, s.text));
            QVERIFY(!Contains(texts, CountryTable[s.row].Capital));
        }
        QCOMPARE(std::count(texts.begin(), texts.end(), "Kingston"), 2);
        QVERIFY(Contains(texts, "Pyongyang "));
        QVERIFY(!Contains(texts, "Pago Pago"));
        QVERIFY(!Contains(texts, "none "));
    }

    void internetListSplitsRussia() {
        const auto texts = FullListTexts(SearchMode::InternetCode);
        QVERIFY(Contains(texts, ".ru") && Contains(texts, ".su"));
        QVERIFY(!Contains(texts, CountryTable[RussiaRow].InternetCode));
        QVERIFY(!Contains(texts, ".io") && !Contains(texts, ".eh"));
        QVERIFY(Contains(texts, ".jm ") && Contains(texts, ".nc ") && Contains(texts, ".sy "));
    }
};

QTEST_APPLESS_MAIN(TestListTexts)
#include "tst_listtexts.moc"
