// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 edition's table and the lists over it, for what the windows rely on: every
// row filled by the table's rules, every list entry leading back to its own row, the
// regions covering every entry, and each capital's zone known to the system.
#include "support/Editions.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace {

const Edition& Facts = support::Facts2025();

std::optional<int> RowNamed(std::string_view name) {
    for (int row = 0; row < Facts.RowCount(); ++row) {
        if (Facts.Name(row) == name)
            return row;
    }
    return std::nullopt;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

QString RowName(int row) {
    return QString::number(row) + " " + QString::fromLatin1(Facts.Name(row));
}

} // namespace

class TestEdition2025 : public QObject {
    Q_OBJECT
private slots:
    void everyRowKeepsTheTableRules() {
        QVERIFY(Facts.RowCount() > 250);
        const std::regex map(R"(mrc\\[a-z]{2}[0-9]*-map\.gif)");
        const std::regex flag(R"(frc\\([a-z]{2}[0-9]*-lgflag|none)\.gif)");
        for (int row = 0; row < Facts.RowCount(); ++row) {
            const CountryRecord r = Facts.Record(row);
            for (const CountryField<std::string>& field : CountryTextFields) {
                const std::string& text = r.*field.Member;
                const QString where = RowName(row) + " " + field.Name.data();
                QVERIFY2(!text.empty() && text.front() != ' ', qPrintable(where));
                QVERIFY2(std::all_of(text.begin(), text.end(),
                                     [](char c) { return c >= 0x20 && c < 0x7f; }),
                         qPrintable(where));
            }
            QVERIFY2(r.Name != "NA" && r.Area != "NA", qPrintable(RowName(row)));
            QVERIFY2(std::regex_match(r.MapFile, map), r.MapFile.c_str());
            QVERIFY2(std::regex_match(r.FlagFile, flag), r.FlagFile.c_str());
            QVERIFY((r.UtcHours >= -12 && r.UtcHours <= 13) || r.UtcHours == 14);
            QVERIFY(r.DstFlag == 0 || r.DstFlag == 1);
            QVERIFY(r.ExtraMinutes == 0 || r.ExtraMinutes == 30 || r.ExtraMinutes == 45);
        }
    }

    void worldFirstThenEveryNameOnceByName() {
        QCOMPARE(Facts.Name(0), std::string_view("World"));
        for (int row = 2; row < Facts.RowCount(); ++row)
            QVERIFY2(Lower(std::string(Facts.Name(row - 1))) < Lower(std::string(Facts.Name(row))),
                     qPrintable(RowName(row)));
    }

    void theWorldAsItIsNow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        for (const char* name :
             {"South Sudan", "Kosovo", "Curacao", "Sint Maarten", "Saint Barthelemy",
              "Saint Martin", "Serbia", "Montenegro", "Timor-Leste", "Eswatini", "Czechia"})
            QTest::newRow(name) << name << true;
        for (const char* name : {"Serbia and Montenegro", "Netherlands Antilles", "East Timor",
                                 "Swaziland", "European Union"})
            QTest::newRow(name) << name << false;
    }
    void theWorldAsItIsNow() {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(RowNamed(name.toStdString()).has_value(), listed);
    }

    // Each entry of the three lists and each alias opens the row it was made from, and
    // no two entries of a list are alike.
    void everyListEntryOpensItsRow() {
        for (SearchMode mode : SearchModes) {
            std::map<std::string, int> entries;
            for (int row = 0; row < Facts.RowCount(); ++row) {
                for (const RowText& entry : Facts.ListTextsOfRow(row, mode)) {
                    const std::string_view text = entry.Text;
                    QVERIFY2(!text.empty() && text != "NA", qPrintable(RowName(row)));
                    QCOMPARE(Facts.FindRow(text), std::optional<int>(row));
                    QVERIFY2(entries.emplace(Lower(std::string(text)), row).second,
                             std::string(text).c_str());
                }
            }
            QCOMPARE(Facts.ListTexts(mode).size(), entries.size());
            QVERIFY(!Facts.DropsFirstEntry(mode));
        }
    }

    // Where two rows have the same capital or code, each entry names its row.
    void entriesOfSharedTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::newRow("Kingston of Jamaica") << "Kingston (Jamaica)"
                                             << "Jamaica";
        QTest::newRow("Kingston of Norfolk Island") << "Kingston (Norfolk Island)"
                                                    << "Norfolk Island";
        QTest::newRow(".ps of the Gaza Strip") << ".ps (Gaza Strip)"
                                               << "Gaza Strip";
        QTest::newRow(".ps of the West Bank") << ".ps (West Bank)"
                                              << "West Bank";
        QTest::newRow("the stored capital: the higher row") << "Kingston"
                                                            << "Norfolk Island";
        QTest::newRow("one of three capitals") << "Cape Town"
                                               << "South Africa";
        QTest::newRow("alias") << "Great Britain"
                               << "United Kingdom";
        QTest::newRow("stored capital with its note")
            << "Porto-Novo (constitutional capital); Cotonou (seat of government)"
            << "Benin";
        QTest::newRow("no key") << "NA" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("a 2004 name") << "Serbia and Montenegro" << QString();
    }
    void entriesOfSharedTexts() {
        QFETCH(QString, text);
        QFETCH(QString, row);
        const std::optional<int> found = Facts.FindRow(text.toStdString());
        QCOMPARE(found, row.isEmpty() ? std::nullopt : RowNamed(row.toStdString()));
    }

    // The regions are the panel's boxes, those of 2004, and hold every row; together
    // their texts are the full lists, a row of two regions counted once.
    void regionsCoverEveryEntry() {
        const std::span<const RegionData> regions = Facts.Regions();
        const std::span<const RegionData> boxes = support::Facts2004().Regions();
        QCOMPARE(regions.size(), boxes.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            QCOMPARE(regions[i].Caption, boxes[i].Caption);
            QVERIFY2(!regions[i].Members.empty(), regions[i].Caption.data());
        }
        for (int row = 0; row < Facts.RowCount(); ++row)
            QVERIFY2(std::any_of(regions.begin(), regions.end(),
                                 [row](const RegionData& region) { return region.Contains(row); }),
                     qPrintable(RowName(row)));
        for (SearchMode mode : SearchModes) {
            std::vector<std::string_view> covered;
            for (int row = 0; row < Facts.RowCount(); ++row) {
                for (const RowText& entry : Facts.ListTextsOfRow(row, mode))
                    covered.push_back(entry.Text);
            }
            std::vector<std::string_view> full = Facts.ListTexts(mode);
            std::sort(covered.begin(), covered.end());
            std::sort(full.begin(), full.end());
            QVERIFY(covered == full);
        }
    }

    // Each zone is one that the system knows, and its offsets in January and July are
    // the row's numbers: the standard offset, and a summer hour where they differ.
    void everyZoneKnownAndAsTheRowSays() {
        const QDateTime january(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime july(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC);
        int zones = 0;
        for (int row = 0; row < Facts.RowCount(); ++row) {
            const CountryRecord r = Facts.Record(row);
            const std::string_view name = Facts.Clock(row).Zone;
            if (name.empty()) {
                QVERIFY2(r.DstFlag == 0, qPrintable(RowName(row)));
                continue;
            }
            ++zones;
            const QTimeZone zone(QByteArray(name.data(), qsizetype(name.size())));
            QVERIFY2(zone.isValid(), qPrintable(RowName(row) + " " + name.data()));
            const int winter = zone.offsetFromUtc(january);
            const int summer = zone.offsetFromUtc(july);
            QCOMPARE(std::min(winter, summer), r.UtcHours * 3600 + r.ExtraMinutes * 60);
            QCOMPARE(r.DstFlag, winter != summer ? 1 : 0);
        }
        QVERIFY(zones > 230);
    }

    // The clock of a row: its zone, with its numbers for a system that lacks it.
    void clockOfARow() {
        const int chile = *RowNamed("Chile");
        const CountryRecord record = Facts.Record(chile);
        QCOMPARE(Facts.Clock(chile), (ClockRule{"America/Santiago", "", record.UtcHours,
                                                record.DstFlag, record.ExtraMinutes}));
        QCOMPARE(Facts.Clock(*RowNamed("World")).Zone, std::string_view());
    }
};

QTEST_APPLESS_MAIN(TestEdition2025)
#include "tst_edition2025.moc"
