// SPDX-License-Identifier: GPL-3.0-or-later
// CLDR's names files as the program reads them: whole, or not at all where a file is
// missing, unreadable, too large or damaged; never a crash.
#include "names/LanguageNames.h"
#include "support/Editions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestLanguageNames : public QObject {
    Q_OBJECT
private slots:
    void aFileIsReadWholeOrNotAtAll_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("names");
        QTest::newRow("names") << QByteArray("DE\tDeutschland\nFR\tFrankreich\n") << 2;
        QTest::newRow("no line end at the end") << QByteArray("DE\tDeutschland") << 1;
        QTest::newRow("empty lines") << QByteArray("\nDE\tDeutschland\n\n") << 1;
        QTest::newRow("a second tab") << QByteArray("DE\tDeutsch\tland\n") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("a line without a tab")
            << QByteArray("DE\tDeutschland\nFR Frankreich\n") << 0;
        QTest::newRow("a code in small letters") << QByteArray("de\tDeutschland\n") << 0;
        QTest::newRow("a code of three letters") << QByteArray("DEU\tDeutschland\n") << 0;
        QTest::newRow("a code of digits") << QByteArray("01\tWelt\n") << 0;
        QTest::newRow("no name") << QByteArray("DE\t\n") << 0;
        QTest::newRow("not UTF-8") << QByteArray("AT\t\xd6sterreich\n") << 0;
        QTest::newRow("a surrogate in UTF-8") << QByteArray("DE\t\xed\xa0\x80\n") << 0;
        QTest::newRow("a NUL") << QByteArray("DE\tDeutsch\0land\n", 16) << 0;
        QTest::newRow("a carriage return") << QByteArray("DE\tDeutschland\r\n") << 0;
        QTest::newRow("1 MiB") << QByteArray("DE\t" + QByteArray((1 << 20) - 4, 'x') + "\n") << 1;
        QTest::newRow("more than 1 MiB")
            << QByteArray("DE\t" + QByteArray((1 << 20) - 3, 'x') + "\n") << 0;
    }
    void aFileIsReadWholeOrNotAtAll() {
        QFETCH(QByteArray, content);
        QFETCH(int, names);
        const QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("de.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        QCOMPARE(int(names::ReadTerritoryNames(file.fileName().toStdString()).size()), names);
    }

    void whatIsNoFileGivesNoNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.tsv";
        QTest::newRow("a folder") << "folder.tsv";
        QTest::newRow("a pipe") << "pipe.tsv";
    }
    void whatIsNoFileGivesNoNames() {
        QFETCH(QString, name);
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.tsv")));
        QCOMPARE(::mkfifo(qPrintable(folder.filePath(QStringLiteral("pipe.tsv"))), 0600), 0);
        QVERIFY(names::ReadTerritoryNames(folder.filePath(name).toStdString()).empty());
    }

    // A damaged file of the user's language gives no names, and no crash.
    void aDamagedFileOfTheUsersLanguage() {
        const QTemporaryDir folder;
        QFile damaged(folder.filePath(QStringLiteral("ru.tsv")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("RU\tРоссия\nbroken\n");
        damaged.close();
        const names::LanguageChoice choice{{"ru"}, folder.path().toStdString()};
        QVERIFY(names::ReadLanguageNames(support::Facts2025(), choice).empty());
    }

    // Each name under both of its keys, for each row its code leads to.
    void namesOfAFile() {
        const QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("de.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("AT\tÖsterreich\nRE\tRéunion\nXX\tNirgendland\n");
        file.close();
        const names::LanguageChoice choice{{"de"}, folder.path().toStdString()};
        QStringList found;
        const Edition& edition = support::Facts2025();
        for (const names::LanguageName& name : names::ReadLanguageNames(edition, choice))
            found << QString::fromStdString(name.Key) + u'=' +
                         QString::fromLatin1(edition.Name(name.Row));
        QCOMPARE(found,
                 (QStringList{"oesterreich=Austria", "osterreich=Austria", "reunion=France"}));
    }
};

QTEST_APPLESS_MAIN(TestLanguageNames)
#include "tst_languagenames.moc"
