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

// A text and the keys that find it: its key, and its written-out key where that differs.
struct Vector {
    QString Text;
    QStringList Keys;
};

// The texts of one of the generated JSON Lines files with their keys, wherever they
// stand; the names of the tables give their key only.
QList<Vector> Vectors(const QString& file) {
    QList<Vector> vectors;
    QFile lines(QStringLiteral(MUNDORA_SOURCE_DIR "/src/data/") + file);
    if (!lines.open(QIODevice::ReadOnly))
        return vectors;
    while (!lines.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(lines.readLine()).object();
        if (line.contains(u"key")) {
            QStringList keys = {line[u"key"].toString()};
            if (line.contains(u"written_out"))
                keys << line[u"written_out"].toString();
            vectors.append({line[u"text"].toString(), keys});
        }
        for (const QJsonValue name : line[u"names"].toArray())
            vectors.append({name[u"text"].toString(), {name[u"key"].toString()}});
    }
    return vectors;
}

QStringList Keys(const QString& text) {
    QStringList keys;
    for (const std::string& key : names::MatchingKeys(text))
        keys << QString::fromStdString(key);
    return keys;
}

} // namespace

class TestMatchingKey : public QObject {
    Q_OBJECT
private slots:
    void foldsAsTheGeneratorDoes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("allKeys");
        QTest::newRow("test vectors") << "name-key-vectors.jsonl" << true;
        QTest::newRow("2004 names") << "other-names-2004.jsonl" << false;
        QTest::newRow("2025 names") << "other-names-2025.jsonl" << false;
    }
    void foldsAsTheGeneratorDoes() {
        QFETCH(QString, file);
        QFETCH(bool, allKeys);
        const QList<Vector> vectors = Vectors(file);
        QVERIFY(vectors.size() > 50);
        for (const auto& [text, keys] : vectors) {
            const QStringList found = Keys(text);
            QVERIFY2(allKeys ? found == keys : found.front() == keys.front(),
                     qPrintable(text + " -> " + found.join(u", ") + ", not " + keys.join(u", ")));
            QCOMPARE(QString::fromStdString(names::MatchingKey(text)), keys.front());
        }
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
