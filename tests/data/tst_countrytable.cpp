#include "CountryTable.h"

#include <QTest>

#include <algorithm>
#include <cctype>

namespace {

int CountRows(auto predicate) {
    return static_cast<int>(
        std::count_if(CountryTable.begin(), CountryTable.begin() + kCountryRowCount, predicate));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

class TestCountryTable : public QObject {
    Q_OBJECT
private slots:
    void defaultRecordIsEmpty() {
        const CountryRecord record;
        QVERIFY(record.Name.empty() && record.CallingCode.empty() && record.FlagFile.empty());
        QCOMPARE(record.UtcHours, 0);
        QCOMPARE(record.DstFlag, 0);
        QCOMPARE(record.ExtraMinutes, 0);
        QCOMPARE(SelectedCountry, CountryRecord{});
        // The fill leaves the selected slot as it was.
        FillCountryTable();
        QCOMPARE(SelectedCountry, CountryRecord{});
        QCOMPARE(&SelectedCountry, &CountryTable[268]);
    }

    void copyTakesEveryField() {
        SelectedCountry = CountryTable[173];
        QCOMPARE(SelectedCountry, CountryTable[173]);
        QCOMPARE(SelectedCountry.ExtraMinutes, 45);
        SelectedCountry = CountryRecord{};
    }

    void textsAreExactBytes() {
        QCOMPARE(CountryTable[0].Name, std::string("World"));
        QCOMPARE(CountryTable[0].Capital, std::string("NA"));
        QCOMPARE(CountryTable[267].Name, std::string("Taiwan"));
        QCOMPARE(CountryTable[1].Area, std::string("647,500 sq km "));
        QCOMPARE(CountryTable[134].Capital, std::string("Pyongyang "));
        QVERIFY(CountryTable[134].Capital != "Pyongyang");
        QCOMPARE(CountryTable[122].InternetCode, std::string(".jm "));
        QCOMPARE(CountryTable[14].Name, std::string("Ashmoreand Cartier Islands"));
        QCOMPARE(CountryTable[128].Capital, std::string("'Amman"));
        QCOMPARE(CountryTable[263].Capital, std::string("none "));
        QCOMPARE(CountryTable[122].Capital, CountryTable[182].Capital);
    }

    void everyRowKeepsTheTableRules() {
        for (int row = 0; row < kCountryRowCount; ++row) {
            const CountryRecord& r = CountryTable[row];
            for (const std::string* text :
                 {&r.Name, &r.Capital, &r.Population, &r.Area, &r.Location, &r.Coordinates,
                  &r.Nationality, &r.EthnicGroups, &r.Religions, &r.Languages, &r.Independence,
                  &r.Currency, &r.InternetCode, &r.InternetUsers, &r.MapFile, &r.FlagFile,
                  &r.CallingCode}) {
                QVERIFY2(!text->empty(), qPrintable(QString::number(row)));
                QVERIFY2(text->front() != ' ', qPrintable(QString::number(row)));
                QVERIFY(std::all_of(text->begin(), text->end(),
                                    [](char c) { return c >= 0x20 && c < 0x7f; }));
            }
            QVERIFY(r.Name != "NA" && r.MapFile != "NA" && r.FlagFile != "NA");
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
    }

    void sharedPictureCodes() {
        for (auto [a, b] :
             {std::pair{21, 172}, {52, 60}, {115, 116}, {125, 127}, {163, 189}, {176, 201}}) {
            QCOMPARE(CountryTable[a].MapFile, CountryTable[b].MapFile);
            QCOMPARE(CountryTable[a].FlagFile, CountryTable[b].FlagFile);
        }
        QCOMPARE(CountryTable[115].MapFile, std::string("mrc\\id-map.gif"));
        QCOMPARE(CountryTable[115].FlagFile, std::string("frc\\id-lgflag.gif"));
    }

    void secondFillChangesNothing() {
        const auto before = CountryTable;
        FillCountryTable();
        QVERIFY(before == CountryTable);
    }
};

QTEST_APPLESS_MAIN(TestCountryTable)
#include "tst_countrytable.moc"
