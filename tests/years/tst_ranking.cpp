// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking figures as the Factbook's rank-order pages did: highest first, ties sharing a
// rank, the aggregates at their place without one.
#include "years/Ranking.h"

#include <QTest>

using namespace years;

namespace {

RankedFigure Figure(const char* name, double value, bool aggregate = false) {
    return {QString::fromLatin1(name).left(2).toUpper(),
            QString::fromLatin1(name),
            aggregate,
            value,
            0,
            QString(),
            0};
}

// "rank name" of each figure, in order; "- name" for one without a rank.
QStringList Shown(const Ranking& ranking) {
    QStringList shown;
    for (const RankedFigure& figure : ranking.Figures)
        shown << (figure.Rank ? QString::number(figure.Rank) : QStringLiteral("-")) + u' ' +
                     figure.Name;
    return shown;
}

} // namespace

class TestRanking : public QObject {
    Q_OBJECT
private slots:
    void ranks_data() {
        QTest::addColumn<QList<RankedFigure>>("figures");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("ranked");
        QTest::newRow("highest first")
            << QList<RankedFigure>{Figure("Chad", 3), Figure("Peru", 9), Figure("Mali", 5)}
            << QStringList{"1 Peru", "2 Mali", "3 Chad"} << 3;
        QTest::newRow("ties share a rank, by name")
            << QList<RankedFigure>{Figure("Oman", 5), Figure("Iran", 7), Figure("Fiji", 5),
                                   Figure("Togo", 1)}
            << QStringList{"1 Iran", "2 Fiji", "2 Oman", "4 Togo"} << 4;
        QTest::newRow("aggregates at their place, unranked")
            << QList<RankedFigure>{Figure("Chad", 3), Figure("World", 20, true), Figure("Peru", 9),
                                   Figure("European Union", 4, true), Figure("Mali", 4)}
            << QStringList{"- World", "1 Peru", "- European Union", "2 Mali", "3 Chad"} << 3;
        // A tie across an aggregate still ties.
        QTest::newRow("a tie around an aggregate")
            << QList<RankedFigure>{Figure("Fiji", 4), Figure("Pacific Ocean", 4, true),
                                   Figure("Togo", 4)}
            << QStringList{"1 Fiji", "- Pacific Ocean", "1 Togo"} << 2;
        QTest::newRow("below zero")
            << QList<RankedFigure>{Figure("Niue", -6.4), Figure("Peru", 0), Figure("Chad", -0.1)}
            << QStringList{"1 Peru", "2 Chad", "3 Niue"} << 3;
        QTest::newRow("none") << QList<RankedFigure>{} << QStringList{} << 0;
    }
    void ranks() {
        QFETCH(QList<RankedFigure>, figures);
        QFETCH(QStringList, shown);
        QFETCH(int, ranked);
        const Ranking ranking = Rank(figures);
        QCOMPARE(Shown(ranking), shown);
        QCOMPARE(ranking.Ranked, ranked);
    }

    void ordinals_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("text");
        for (const auto& [place, text] :
             std::initializer_list<std::pair<int, const char*>>{{1, "1st"},
                                                                {2, "2nd"},
                                                                {3, "3rd"},
                                                                {4, "4th"},
                                                                {11, "11th"},
                                                                {12, "12th"},
                                                                {13, "13th"},
                                                                {21, "21st"},
                                                                {22, "22nd"},
                                                                {23, "23rd"},
                                                                {101, "101st"},
                                                                {111, "111th"},
                                                                {112, "112th"},
                                                                {213, "213th"}})
            QTest::addRow("%d", place) << place << QString(text);
    }
    void ordinals() {
        QFETCH(int, place);
        QFETCH(QString, text);
        QCOMPARE(Ordinal(place), text);
    }

    // The data compiled in: a fact of an edition, each entity once under its name of
    // then; an edition or a fact without figures, nothing.
    void rankingsOfTheData() {
        const Ranking zaire = LoadRanking("population", 1995);
        const RankedFigure* congo = zaire.Of("CG");
        QVERIFY(congo);
        QCOMPARE(congo->Name, QString("Zaire"));
        QCOMPARE(congo->Estimate, 1995);
        QVERIFY(congo->Rank > 0);
        QVERIFY(zaire.Of("XX") && zaire.Of("XX")->Aggregate && !zaire.Of("XX")->Rank);
        QVERIFY(LoadRanking("internet_users", 1995).Figures.isEmpty());
        QVERIFY(LoadRanking("no such fact", 2004).Figures.isEmpty());
        QVERIFY(LoadRanking("../population", 2004).Figures.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
