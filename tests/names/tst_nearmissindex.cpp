// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest names of a typed key: the slips that count, the first words of a name,
// rows equally near, and how many slips a key of its length may hold.
#include "names/NearMissIndex.h"

#include <QTest>

namespace {

// An index of a few names; each is the list entry of the row of its position, unless
// it starts with "~" (another name of the row before).
names::NearMissIndex Index(const QStringList& texts) {
    std::vector<names::IndexedName> indexed;
    int row = -1;
    for (const QString& text : texts) {
        const bool other = text.startsWith(u'~');
        row += other ? 0 : 1;
        const QString name = other ? text.mid(1) : text;
        indexed.push_back({name.toLower().toStdU32String(), row, name, !other});
    }
    return names::NearMissIndex(std::move(indexed));
}

QStringList Nearest(const names::NearMissIndex& index, const QString& key, int maxSlips) {
    QStringList found;
    for (const names::NearRow& row : index.Nearest(key.toStdU32String(), maxSlips))
        found << QStringLiteral("%1 %2 %3").arg(row.Row).arg(row.Name).arg(row.Slips);
    return found;
}

} // namespace

class TestNearMissIndex : public QObject {
    Q_OBJECT
private slots:
    void slipsThatCount_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("maxSlips");
        QTest::addColumn<QStringList>("found"); // "row name slips"
        QTest::newRow("a wrong letter") << "columbia" << 1 << QStringList{"0 Colombia 1"};
        QTest::newRow("a letter too many") << "argentinia" << 1 << QStringList{"1 Argentina 1"};
        QTest::newRow("a letter missing") << "swizerland" << 1 << QStringList{"2 Switzerland 1"};
        QTest::newRow("two neighbours swapped")
            << "swtizerland" << 1 << QStringList{"2 Switzerland 1"};
        QTest::newRow("two slips, one allowed") << "colmubia" << 1 << QStringList{};
        QTest::newRow("two slips allowed") << "colmubia" << 2 << QStringList{"0 Colombia 2"};
        QTest::newRow("the nearest of several") << "argentine" << 2 << QStringList{"1 Argentina 1"};
        QTest::newRow("first words: a letter too many")
            << "falklands" << 1 << QStringList{"3 Falkland Islands 1"};
        QTest::newRow("first words: two swapped")
            << "falkalnd" << 1 << QStringList{"3 Falkland Islands 1"};
        QTest::newRow("first words: a wrong letter counts two") << "falklant" << 1 << QStringList{};
        QTest::newRow("first words: within two")
            << "falklant" << 2 << QStringList{"3 Falkland Islands 2"};
        QTest::newRow("the middle of a word is no first word") << "falkl" << 1 << QStringList{};
        QTest::newRow("another name") << "holand" << 1 << QStringList{"4 Holland 1"};
        QTest::newRow("equally near: both rows")
            << "kroea" << 1 << QStringList{"5 Korea 1", "6 Korea 1"};
        QTest::newRow("of a row's names equally near, its list entry")
            << "chilu" << 1 << QStringList{"7 Chile 1"};
        QTest::newRow("no slips allowed") << "columbia" << 0 << QStringList{};
        QTest::newRow("nothing near") << "atlantis" << 1 << QStringList{};
        QTest::newRow("longer than every name") << QString(200, u'x') << 2 << QStringList{};
        QTest::newRow("empty") << "" << 2 << QStringList{};
    }
    void slipsThatCount() {
        QFETCH(QString, key);
        QFETCH(int, maxSlips);
        QFETCH(QStringList, found);
        const names::NearMissIndex index = Index(
            {"Colombia", "Argentina", "Switzerland", "Falkland Islands", "Netherlands", "~Holland",
             "Korea, North", "~Korea", "Korea, South", "~Korea", "Chile", "~Chila"});
        QCOMPARE(Nearest(index, key, maxSlips), found);
    }

    void slipsAllowed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("slips");
        QTest::newRow("four letters") << "peru" << 0;
        QTest::newRow("five") << "chile" << 1;
        QTest::newRow("nine") << "falklands" << 1;
        QTest::newRow("ten") << "swizerland" << 2;
        QTest::newRow("blanks do not count") << "c o s t a" << 1;
        QTest::newRow("thirty, two at most") << QString(30, u'a') << 2;
        QTest::newRow("five ideographs") << "中华民国台" << 1;
    }
    void slipsAllowed() {
        QFETCH(QString, key);
        QFETCH(int, slips);
        QCOMPARE(names::SlipsAllowed(key.toStdU32String()), slips);
    }
};

QTEST_APPLESS_MAIN(TestNearMissIndex)
#include "tst_nearmissindex.moc"
