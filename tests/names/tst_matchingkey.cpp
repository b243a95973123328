// SPDX-License-Identifier: GPL-3.0-or-later
// The program folds what the user types as the generator folded the names of the
// tables: every pair of the generator's test vectors and of the tables' names agrees.
#include "names/MatchingKey.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The (text, key) pairs of one of the generated JSON Lines files, wherever they stand.
QList<std::pair<QString, QString>> Pairs(const QString& file) {
    QList<std::pair<QString, QString>> pairs;
    QFile lines(QStringLiteral(MUNDORA_SOURCE_DIR "/src/data/") + file);
    if (!lines.open(QIODevice::ReadOnly))
        return pairs;
    while (!lines.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(lines.readLine()).object();
        if (line.contains(u"key"))
            pairs.append({line[u"text"].toString(), line[u"key"].toString()});
        for (const QJsonValue name : line[u"names"].toArray())
            pairs.append({name[u"text"].toString(), name[u"key"].toString()});
    }
    return pairs;
}

} // namespace

class TestMatchingKey : public QObject {
    Q_OBJECT
private slots:
    void foldsAsTheGeneratorDoes_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("test vectors") << "name-key-vectors.jsonl";
        QTest::newRow("2004 names") << "other-names-2004.jsonl";
        QTest::newRow("2025 names") << "other-names-2025.jsonl";
    }
    void foldsAsTheGeneratorDoes() {
        QFETCH(QString, file);
        const auto pairs = Pairs(file);
        QVERIFY(pairs.size() > 50);
        for (const auto& [text, key] : pairs)
            QVERIFY2(QString::fromStdString(names::MatchingKey(text)) == key,
                     qPrintable(text + " -> " + QString::fromStdString(names::MatchingKey(text)) +
                                ", not " + key));
    }

    // What a user types: any case, accents or none, abbreviations, stray blanks and
    // points, any script, very long.
    void typedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("accents and case") << "CURAÇAO"
                                          << "curacao";
        QTest::newRow("apostrophes of every kind") << "Côte d’Ivoire"
                                                   << "cote divoire";
        QTest::newRow("St. for Saint") << "St. Lucia"
                                       << "saint lucia";
        QTest::newRow("St without its point") << "st kitts"
                                              << "saint kitts";
        QTest::newRow("a code") << ".su"
                                << "su";
        QTest::newRow("the") << "The Gambia"
                             << "gambia";
        QTest::newRow("initials") << "U.A.E."
                                  << "uae";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("Cyrillic") << "Германия"
                                  << "германия";
    }
    void typedTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QCOMPARE(QString::fromStdString(names::MatchingKey(typed)), key);
    }

    void aTenThousandCharacterPaste() {
        const QString paste = QStringLiteral("Ü-ß' ").repeated(2000);
        QCOMPARE(QString::fromStdString(names::MatchingKey(paste)),
                 QStringLiteral("u ss ").repeated(2000).trimmed());
    }
};

QTEST_APPLESS_MAIN(TestMatchingKey)
#include "tst_matchingkey.moc"
