// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"

#include <QTest>

#include <algorithm>
#include <utility>

namespace {

const Edition& Facts = support::Facts2004();

bool Contains(const std::vector<std::string_view>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Rows whose Capital carries a note or an extra character, and the text listed instead.
constexpr std::pair<int, std::string_view> ShortCapitals[] = {
    {28, "Porto-Novo"},     {31, "La Paz"},    {41, "Rangoon"},   {120, "Jerusalem"},
    {128, "Amman"},         {130, "Astana"},   {167, "Plymouth"}, {174, "Amsterdam"},
    {188, "Koror"},         {223, "Pretoria"}, {228, "Colombo"},  {232, "Mbabane"},
    {237, "Dar es Salaam"}, {248, "Funafuti"},
};
constexpr int RussiaRow = 203;

} // namespace

class TestListTexts : public QObject {
    Q_OBJECT
private slots:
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
        const std::vector<std::string_view> texts = Facts.ListTexts(mode);
        QCOMPARE(static_cast<int>(texts.size()), added);
        QVERIFY(!Contains(texts, "NA"));
    }

    void countryListHasAliasesAndListedName() {
        const auto texts = Facts.ListTexts(SearchMode::Country);
        for (std::string_view alias :
             {"Vatican City(Holy See)", "USA", "UK", "Great Britain", "GB"})
            QVERIFY(Contains(texts, alias));
        QVERIFY(Contains(texts, "Ashmore and Cartier Islands"));
        QVERIFY(!Contains(texts, "Ashmoreand Cartier Islands"));
        QVERIFY(Contains(texts, "World"));
    }

    // Only the Capital and Internet Country Code lists lose their first entry.
    void dropsFirstEntry() {
        QVERIFY(!Facts.DropsFirstEntry(SearchMode::Country));
        QVERIFY(Facts.DropsFirstEntry(SearchMode::Capital));
        QVERIFY(Facts.DropsFirstEntry(SearchMode::InternetCode));
    }

    void capitalListUsesShortTexts() {
        const auto texts = Facts.ListTexts(SearchMode::Capital);
        for (const auto& [row, shortText] : ShortCapitals) {
            QVERIFY(Contains(texts, shortText));
            QVERIFY(!Contains(texts, Facts.Record(row).Capital));
        }
        QCOMPARE(std::count(texts.begin(), texts.end(), "Kingston"), 2);
        QVERIFY(Contains(texts, "Pyongyang "));
        QVERIFY(!Contains(texts, "Pago Pago"));
        QVERIFY(!Contains(texts, "none "));
    }

    void internetListSplitsRussia() {
        const auto texts = Facts.ListTexts(SearchMode::InternetCode);
        QVERIFY(Contains(texts, ".ru") && Contains(texts, ".su"));
        QVERIFY(!Contains(texts, Facts.Record(RussiaRow).InternetCode));
        QVERIFY(!Contains(texts, ".io") && !Contains(texts, ".eh"));
        QVERIFY(Contains(texts, ".jm ") && Contains(texts, ".nc ") && Contains(texts, ".sy "));
    }
};

QTEST_APPLESS_MAIN(TestListTexts)
#include "tst_listtexts.moc"
