// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/EntityYears.h"
#include "years/ValueText.h"

#include <QDir>
#include <QTest>

#include <algorithm>

using namespace years;

class TestEntityYears : public QObject {
    Q_OBJECT
private slots:
    // Every entity of the data loads, with every fact in order, its figures within its
    // editions and its names over them.
    void everyEntityLoads() {
        const QStringList files = QDir(QStringLiteral(":/years")).entryList({"??.json"});
        QCOMPARE(files.size(), 281);
        for (const QString& file : files) {
            const QString code = file.left(2);
            const std::optional<EntityYears> entity = LoadEntityYears(code);
            QVERIFY2(entity, qPrintable(code));
            QCOMPARE(entity->Code, code);
            QVERIFY(!entity->Editions.isEmpty());
            QCOMPARE(entity->Facts.size(), 13);
            QCOMPARE(entity->Facts.first().Of.Title, QString("Population"));
            for (const FactSeries& series : entity->Facts) {
                for (const FactPoint& point : series.Points) {
                    QVERIFY2(entity->Editions.contains(point.Edition), qPrintable(code));
                    QVERIFY2(point.Value.has_value() != !point.Gap.isEmpty(), qPrintable(code));
                    QVERIFY(!point.Text.isEmpty());
                }
            }
            QVERIFY(!entity->Names.isEmpty());
            QCOMPARE(entity->Names.first().First, entity->Editions.first());
            QCOMPARE(entity->Names.last().Last, entity->Editions.last());
        }
    }

    void valueTexts_data() {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("people") << "population" << 60424213.0 << "60,424,213";
        QTest::newRow("area, decimals") << "area" << 6959.41 << "6,959.41 sq km";
        QTest::newRow("money in words") << "gdp" << 1737e9 << "$1.737 trillion";
        QTest::newRow("money, millions") << "gdp" << 48.3e6 << "$48.3 million";
        QTest::newRow("money below a million") << "gdp_per_capita" << 27600.0 << "$27,600";
        QTest::newRow("a negative rate") << "population_growth" << -0.047 << "-0.047%";
        QTest::newRow("years") << "life_expectancy" << 79.44 << "79.44 years";
    }
    void valueTexts() {
        QFETCH(QString, fact);
        QFETCH(double, value);
        QFETCH(QString, text);
        const std::optional<EntityYears> france = LoadEntityYears("FR");
        const auto series = std::find_if(france->Facts.begin(), france->Facts.end(),
                                         [&](const FactSeries& s) { return s.Of.Key == fact; });
        QVERIFY(series != france->Facts.end());
        QCOMPARE(ValueText(series->Of, value), text);
    }

    void axisScales() {
        QCOMPARE(ScaleFor(68512806).Word, QString("millions"));
        QCOMPARE(ScaleFor(3.7e12).Divisor, 1e12);
        QCOMPARE(ScaleFor(999).Divisor, 1.0);
    }

    void editionRuns() {
        const QString dash(QChar(0x2013));
        QCOMPARE(EditionsText({2018, 1990, 1991, 1992, 2020}), "1990" + dash + "1992, 2018, 2020");
        QCOMPARE(EditionsText(QList<int>{}), QString());
    }
};

QTEST_MAIN(TestEntityYears)
#include "tst_entityyears.moc"
