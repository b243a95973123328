// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all, as "Save as CSV..." does: a failure says why and
// leaves a file already there as it was.
#include "support/OrdinaryUser.h"
#include "support/ReadFile.h"
#include "years/SaveFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using years::SaveFile;

namespace {

const QByteArray Older = "Rank,Name\r\n1,an older ranking\r\n";

// The exit code of call, run in a child process of its own.
int InChild(const std::function<int()>& call) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(call());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void writesTheWholeFileAndReplacesOne() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("ranking.csv");
        QCOMPARE(SaveFile(path, "new\r\n"), QString());
        QCOMPARE(ReadFile(path), QByteArray("new\r\n"));
        QVERIFY(Write(path, Older));
        const QByteArray longer(100000, 'x');
        QCOMPARE(SaveFile(path, longer), QString());
        QCOMPARE(ReadFile(path), longer);
        // Nothing else is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ranking.csv"});
    }

    void aFolderThatIsNotThereSaysSo() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString error = SaveFile(folder.filePath("missing/ranking.csv"), "x");
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(folder.filePath("missing")));
    }

    // A read-only folder (chmod a-w), for an ordinary user: root writes anywhere, so as
    // root the save runs as "nobody".
    void aReadOnlyFolderKeepsTheFileThere() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("shelf/ranking.csv");
        QVERIFY(QDir(folder.path()).mkdir("shelf"));
        QVERIFY(Write(path, Older));
        QVERIFY(::chmod(QFile::encodeName(folder.filePath("shelf")).constData(), 0555) == 0);
        const auto writable = qScopeGuard([&] { MakeWritable(folder.path()); });
        const std::optional<bool> failed = AsOrdinaryUser<bool>(
            folder.path(), [&] { return !SaveFile(path, "new\r\n").isEmpty(); });
        QCOMPARE(failed, std::optional<bool>(true));
        QCOMPARE(ReadFile(path), Older);
        QCOMPARE(QDir(folder.filePath("shelf")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ranking.csv"});
    }

    // A write that fails on the way, here at a limit of the file's size (a full disk
    // fails the same way): the file there stays whole, and no part of the new one stays.
    void aWriteThatFailsMidwayKeepsTheFileThere() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("ranking.csv");
        QVERIFY(Write(path, Older));
        const int failed = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            return SaveFile(path, QByteArray(1 << 20, 'x')).isEmpty() ? 0 : 1;
        });
        QCOMPARE(failed, 1);
        QCOMPARE(ReadFile(path), Older);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ranking.csv"});
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
