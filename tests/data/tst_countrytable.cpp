// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Editions.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// The 2004 edition's rows, as records.
const std::vector<CountryRecord> CountryTable = support::RecordsOf(support::Facts2004());
constexpr int kCountryRowCount = 268;

using RowTest = bool (*)(const CountryRecord&);

int CountRows(auto predicate) {
    return static_cast<int>(std::count_if(CountryTable.begin(), CountryTable.end(), predicate));
}

QList<int> RowsWhere(RowTest test) {
    QList<int> rows;
    for (int row = 0; row < kCountryRowCount; ++row)
        if (test(CountryTable[row]))
            rows.append(row);
    return rows;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

Q_DECLARE_METATYPE(CountryRecord)
Q_DECLARE_METATYPE(RowTest)
Q_DECLARE_METATYPE(ClockRule)

class TestCountryTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(static_cast<int>(CountryTable.size()), kCountryRowCount); }

    void defaultRecordIsEmpty() {
        const CountryRecord record;
        QVERIFY(record.Name.empty() && record.CallingCode.empty() && record.FlagFile.empty());
        QCOMPARE(record.UtcHours, 0);
        QCOMPARE(record.DstFlag, 0);
        QCOMPARE(record.ExtraMinutes, 0);
    }

    void copyTakesEveryField() {
        CountryRecord copy;
        copy = CountryTable[173];
        QCOMPARE(copy, CountryTable[173]);
        QCOMPARE(copy.ExtraMinutes, 45);
    }

    void textsAreExactBytes() {
        QCOMPARE(CountryTable[0].Name, std::string("World"));
        QCOMPARE(CountryTable[0].Capital, std::string("NA"));
        QCOMPARE(CountryTable[267].Name, std::string("Taiwan"));
        QCOMPARE(CountryTable[1].Area, std::string("647,500 sq km "));
        QCOMPARE(CountryTable[134].Capital, std::string("Pyongyang "));
        QVERIFY(CountryTable[134].Capital != "Pyongyang");
        QCOMPARE(CountryTable[3].Population, std::string("32,129,324  "));
        QVERIFY(CountryTable[144].Independence.starts_with("Definition  Field Listing 23 January"));
        QCOMPARE(CountryTable[122].InternetCode, std::string(".jm "));
        QCOMPARE(CountryTable[14].Name, std::string("Ashmoreand Cartier Islands"));
        QCOMPARE(CountryTable[128].Capital, std::string("'Amman"));
        QCOMPARE(CountryTable[263].Capital, std::string("none "));
        QCOMPARE(CountryTable[235].InternetCode, std::string(".sy "));
        QCOMPARE(CountryTable[122].Capital, std::string("Kingston"));
        QCOMPARE(CountryTable[182].Capital, std::string("Kingston"));
    }

    void everyRowKeepsTheTableRules() {
        for (int row = 0; row < kCountryRowCount; ++row) {
            const CountryRecord& r = CountryTable[row];
            for (const CountryField<std::string>& field : CountryTextFields) {
                const std::string* text = &(r.*field.Member);
                QVERIFY2(!text->empty(), qPrintable(QString::number(row)));
                QVERIFY2(text->front() != ' ', qPrintable(QString::number(row)));
                QVERIFY(std::all_of(text->begin(), text->end(),
                                    [](char c) { return c >= 0x20 && c < 0x7f; }));
            }
            QVERIFY(r.Name != "NA" && r.MapFile != "NA" && r.FlagFile != "NA");
            QVERIFY2(r.Area != "NA" && r.Location != "NA", qPrintable(QString::number(row)));
            const std::string code = r.MapFile.substr(4, 2);
            QCOMPARE(r.MapFile, "mrc\\" + code + "-map.gif");
            QVERIFY(r.FlagFile == "frc\\" + code + "-lgflag.gif" || r.FlagFile == "frc\\none.gif");
            QVERIFY((r.UtcHours >= -11 && r.UtcHours <= 13) || r.UtcHours == 14);
            QVERIFY(r.DstFlag == 0 || r.DstFlag == 1);
            QVERIFY(r.ExtraMinutes == 0 || r.ExtraMinutes == 30 || r.ExtraMinutes == 45);
            QVERIFY(r.UtcHours >= 0 || r.ExtraMinutes == 0);
        }
    }

    void namesAscendWithoutRegardToCase() {
        for (int row = 2; row <= 266; ++row)
            QVERIFY2(Lower(CountryTable[row - 1].Name) < Lower(CountryTable[row].Name),
                     CountryTable[row].Name.c_str());
        QCOMPARE(CountryTable[266].Name, std::string("Zimbabwe"));
        std::vector<std::string> names;
        for (int row = 0; row < kCountryRowCount; ++row)
            names.push_back(CountryTable[row].Name);
        std::sort(names.begin(), names.end());
        QVERIFY(std::adjacent_find(names.begin(), names.end()) == names.end());
    }

    void keyColumnCounts() {
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.Capital == "NA"; }), 36);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.InternetCode == "NA"; }), 31);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.CallingCode == "NA"; }), 53);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.UtcHours == 14; }), 44);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.DstFlag == 1; }), 75);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.FlagFile == "frc\\none.gif"; }),
                 11);
        for (int row : {1, 114, 117, 182, 228})
            QCOMPARE(CountryTable[row].ExtraMinutes, 30);
        QCOMPARE(CountRows([](const CountryRecord& r) { return r.ExtraMinutes != 0; }), 6);
        QCOMPARE(CountryTable[173].UtcHours, 5);
    }

    void sharedPictureCodes() {
        for (auto [a, b] :
             {std::pair{21, 172}, {52, 60}, {115, 116}, {125, 127}, {163, 189}, {176, 201}}) {
            QCOMPARE(CountryTable[a].MapFile, CountryTable[b].MapFile);
            QCOMPARE(CountryTable[a].FlagFile, CountryTable[b].FlagFile);
        }
        // No other row shares its pictures.
        std::map<std::string, int> rowsPerCode;
        for (int row = 0; row < kCountryRowCount; ++row)
            ++rowsPerCode[CountryTable[row].MapFile.substr(4, 2)];
        std::map<std::string, int> shared;
        for (const auto& [code, rows] : rowsPerCode)
            if (rows > 1)
                shared[code] = rows;
        const std::map<std::string, int> expected = {{"bq", 2}, {"cr", 2}, {"id", 2},
                                                     {"jq", 2}, {"mq", 2}, {"re", 2}};
        QVERIFY(shared == expected);
        QCOMPARE(CountryTable[115].MapFile, std::string("mrc\\id-map.gif"));
        QCOMPARE(CountryTable[115].FlagFile, std::string("frc\\id-lgflag.gif"));
    }

    // The import of the long texts must leave these rows exactly as written.
    void givenRowsHoldEveryField_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<CountryRecord>("expected");
        QTest::newRow("World")
            << 0
            << CountryRecord{
                   .Name = "World",
                   .Capital = "NA",
                   .Population = "6,379,157,361",
                   .Area = "510.072 million sq km ",
                   .Location = "Earth",
                   .Coordinates = "NA",
                   .Nationality = "NA",
                   .EthnicGroups = "NA",
                   .Religions = "Christians 32.79% (Roman Catholics 17.33%, Protestants 5.62%, "
                                "Orthodox 3.51%, Anglicans 1.31%), Muslims 19.6%, Hindus 13.31%, "
                                "Buddhists 5.88%",
                   .Languages = "Chinese, Mandarin 14.37%, Hindi 6.02%, English 5.61%, Spanish "
                                "5.59% and others",
                   .Independence = "NA",
                   .Currency = "NA",
                   .InternetCode = "NA",
                   .InternetUsers = "604,111,719",
                   .MapFile = "mrc\\xx-map.gif",
                   .FlagFile = "frc\\none.gif",
                   .UtcHours = 14,
                   .DstFlag = 0,
                   .ExtraMinutes = 0,
                   .CallingCode = "NA",
               };
        QTest::newRow("Afghanistan")
            << 1
            << CountryRecord{
                   .Name = "Afghanistan",
                   .Capital = "Kabul",
                   .Population = "28,513,677",
                   .Area = "647,500 sq km ",
                   .Location = "Southern Asia, north and west of Pakistan, east of Iran",
                   .Coordinates = "33 00 N, 65 00 E",
                   .Nationality = "Afghan(s)",
                   .EthnicGroups = "Pashtun 42%, Tajik 27%, Hazara 9%, Uzbek 9%, Aimak 4%, "
                                   "Turkmen 3%, Baloch 2%, other 4%",
                   .Religions = "Sunni Muslim 80%, Shi'a Muslim 19%, other 1%",
                   .Languages = "Pashtu (official) 35%, Afghan Persian (Dari) 50% and others",
                   .Independence = "19 August 1919 (from UK control over Afghan foreign affairs)",
                   .Currency = "afghani (AFA)",
                   .InternetCode = ".af",
                   .InternetUsers = "1,000 (2002)",
                   .MapFile = "mrc\\af-map.gif",
                   .FlagFile = "frc\\af-lgflag.gif",
                   .UtcHours = 4,
                   .DstFlag = 0,
                   .ExtraMinutes = 30,
                   .CallingCode = "93",
               };
        QTest::newRow("Bassas da India")
            << 24
            << CountryRecord{
                   .Name = "Bassas da India",
                   .Capital = "NA",
                   .Population = "uninhabited",
                   .Area = "0.2 sq km ",
                   .Location = "Southern Africa, islands in the southern Mozambique Channel, "
                               "about one-half of the way from Madagascar to Mozambique",
                   .Coordinates = "21 30 S, 39 50 E",
                   .Nationality = "NA",
                   .EthnicGroups = "NA",
                   .Religions = "NA",
                   .Languages = "NA",
                   .Independence = "NA",
                   .Currency = "NA",
                   .InternetCode = "NA",
                   .InternetUsers = "NA",
                   .MapFile = "mrc\\bs-map.gif",
                   .FlagFile = "frc\\bs-lgflag.gif",
                   .UtcHours = 14,
                   .DstFlag = 0,
                   .ExtraMinutes = 0,
                   .CallingCode = "NA",
               };
    }
    void givenRowsHoldEveryField() {
        QFETCH(int, row);
        QFETCH(CountryRecord, expected);
        const CountryRecord& actual = CountryTable[row];
        for (const CountryField<std::string>& field : CountryTextFields)
            QVERIFY2(actual.*field.Member == expected.*field.Member, field.Name.data());
        for (const CountryField<std::int32_t>& field : CountryNumberFields)
            QVERIFY2(actual.*field.Member == expected.*field.Member, field.Name.data());
        QCOMPARE(actual, expected);
    }

    // Rows that share a trait, named by number.
    void rowsOfAKind_data() {
        QTest::addColumn<RowTest>("test");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("no flag") << RowTest([](const CountryRecord& r) {
            return r.FlagFile == "frc\\none.gif";
        }) << QList<int>{0, 8, 10, 15, 90, 186, 192, 225, 227, 262, 263};
        QTest::newRow("extra minutes")
            << RowTest([](const CountryRecord& r) { return r.ExtraMinutes != 0; })
            << QList<int>{1, 114, 117, 173, 182, 228};
        QTest::newRow("capital equals name")
            << RowTest([](const CountryRecord& r) { return r.Capital == r.Name; })
            << QList<int>{68, 94, 101, 136, 146, 165, 190, 211, 218};
        QTest::newRow("dependency")
            << RowTest([](const CountryRecord& r) { return r.Independence.starts_with("none"); })
            << QList<int>{4,   7,   13,  29,  37,  47,  52,  54,  59,  80,  81,  85,  86,
                          94,  97,  99,  100, 102, 110, 126, 147, 155, 157, 160, 167, 175,
                          176, 182, 183, 196, 199, 201, 205, 208, 231, 240, 247, 261};
        QTest::newRow("no independence")
            << RowTest([](const CountryRecord& r) { return r.Independence == "NA"; })
            << QList<int>{0,   8,   10,  14,  15,  21,  24,  34,  36,  53,  60,  79,  87,
                          90,  95,  107, 111, 115, 123, 125, 127, 129, 132, 163, 172, 186,
                          189, 192, 224, 225, 227, 243, 259, 260, 262, 263, 267};
    }
    void rowsOfAKind() {
        QFETCH(RowTest, test);
        QFETCH(QList<int>, rows);
        QCOMPARE(RowsWhere(test), rows);
    }

    // The fixed offsets with a summer hour from May to October showed a wrong time for
    // months: a capital's clock follows its zone, the offset serves a row without one.
    void capitalsTellTheirTimeByTheirZone_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<ClockRule>("clock");
        QTest::newRow("Canberra") << 16 << ClockRule{"Australia/Sydney", "", 10, 1, 0};
        QTest::newRow("Paris") << 84 << ClockRule{"Europe/Paris", "", 1, 1, 0};
        QTest::newRow("Oslo, with a fallback")
            << 184 << ClockRule{"Europe/Oslo", "Europe/Berlin", 1, 1, 0};
        QTest::newRow("Alofi, whose offset had the wrong sign")
            << 181 << ClockRule{"Pacific/Niue", "", 11, 0, 0};
        QTest::newRow("Belgrade, which had no summer hour")
            << 215 << ClockRule{"Europe/Belgrade", "", 1, 0, 0};
        QTest::newRow("no clock") << 0 << ClockRule{"", "", 14, 0, 0};
        QTest::newRow("no inhabited place, the offset") << 127 << ClockRule{"", "", -10, 0, 0};
    }
    void capitalsTellTheirTimeByTheirZone() {
        QFETCH(int, row);
        QFETCH(ClockRule, clock);
        QCOMPARE(support::Facts2004().Clock(row), clock);
    }
};

QTEST_APPLESS_MAIN(TestCountryTable)
#include "tst_countrytable.moc"
