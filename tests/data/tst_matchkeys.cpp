// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"

#include <QTest>

namespace {

const Edition& Facts = support::Facts2004();

} // namespace

class TestMatchKeys : public QObject {
    Q_OBJECT
private slots:
    void resolvesTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row"); // -1: none
        const struct {
            const char* text;
            int row;
        } cases[] = {
            {"World", 0},
            {"Afghanistan", 1},
            {"Ashmore and Cartier Islands", 14},
            {"Ashmoreand Cartier Islands", 14},
            {"Porto-Novo", 28},
            {".ee", 77},
            {"Saint George's", 98},
            {"Vatican City(Holy See)", 108},
            {"Holy See (Vatican City)", 108},
            {"Vatican City", 108},
            {".va", 108},
            {".jm ", 122},
            {".jm", -1},
            {"Kingston", 182},
            {"Amman", 128},
            {"'Amman", 128},
            {"Pyongyang ", 134},
            {"Pyongyang", -1},
            {".ru", 203},
            {".su", 203},
            {"Great Britain", 252},
            {"GB", 252},
            {"UK", 252},
            {"United Kingdom", 252},
            {"London", 252},
            {".uk", 252},
            {"USA", 253},
            {"United States", 253},
            {"Washington, DC", 253},
            {".us", 253},
            {"Taiwan", 267},
            {"Taipei", 267},
            {".tw", 267},
            {"france", -1},
            {"France ", -1},
            {"NA", -1},
            {"", -1},
        };
        for (const auto& c : cases)
            QTest::newRow(*c.text ? c.text : "(empty)") << QString(c.text) << c.row;
    }
    void resolvesTexts() {
        QFETCH(QString, text);
        QFETCH(int, row);
        QCOMPARE(Facts.FindRow(text.toStdString()).value_or(-1), row);
    }

    // Every entry that a list can show opens the row it was made from; the two
    // capitals "Kingston" are one key, which the later row holds.
    void everyListEntryLeadsBackToItsRow_data() {
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("country") << SearchMode::Country;
        QTest::newRow("capital") << SearchMode::Capital;
        QTest::newRow("internet") << SearchMode::InternetCode;
    }
    void everyListEntryLeadsBackToItsRow() {
        QFETCH(SearchMode, mode);
        for (int row = 0; row < Facts.RowCount(); ++row) {
            for (const RowText& entry : Facts.ListTextsOfRow(row, mode)) {
                const int expected = entry.Text == "Kingston" ? 182 : row;
                QVERIFY2(Facts.FindRow(entry.Text) == expected, std::string(entry.Text).c_str());
            }
        }
        const std::pair<std::string_view, int> aliases[] = {{"Vatican City(Holy See)", 108},
                                                            {"USA", 253},
                                                            {"UK", 252},
                                                            {"Great Britain", 252},
                                                            {"GB", 252}};
        for (const auto& [alias, row] : aliases)
            QCOMPARE(Facts.FindRow(alias), std::optional<int>(row));
    }
};

QTEST_APPLESS_MAIN(TestMatchKeys)
#include "tst_matchkeys.moc"
