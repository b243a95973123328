// SPDX-License-Identifier: GPL-3.0-or-later
// Real copies of the program on a private X server: what the user sees when starting
// Mundora again and again.
#include "app/Application.h"
#include "res/Resources.h"
#include "support/FormFile.h"
#include "support/IsolatedTest.h"
#include "support/ProgramCopies.h"
#include "support/ProgramEnvironment.h"
#include "support/ReadFile.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {

const QString MainWindowTitle = QString::fromUtf8("Mundora \u00ae");
const QString MainWindowTitle2025 = QString::fromUtf8("Mundora \u00ae 2025");
const QString WarningTitle = QStringLiteral("Mundora");

// Where the About button of the main window lies, in its window's pixels.
QPoint AboutButtonCentre() {
    return FormGeometry("MainWindow", "aboutButton").center();
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SKIP_IF_MUNDORA_RUNS_BESIDE();
        const QString error = m_x.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Every test here needs the program's main window: without it the test ends
        // now, rather than in a wait of each test.
        QVERIFY(m_home.isValid());
        const std::optional<QProcessEnvironment> environment =
            ProgramEnvironment(m_x, m_home.path());
        QVERIFY(environment);
        ProgramCopies probe(*environment);
        QProcess* copy = probe.Start(MUNDORA_PROGRAM);
        QVERIFY2(
            AwaitWindow(copy, MainWindowTitle),
            qPrintable("no main window from " MUNDORA_PROGRAM ": " + ProgramCopies::Ending(*copy)));
    }

    void init() {
        // Each test starts from a user without settings.
        QVERIFY(m_home.isValid());
        QDir(m_home.path()).removeRecursively();
        std::optional<QProcessEnvironment> environment = ProgramEnvironment(m_x, m_home.path());
        QVERIFY(environment);
        // Where the file opener of WriteFileOpener notes what it was asked.
        environment->insert("OPENED_LOG", m_home.filePath("opened"));
        m_environment = *environment;
        m_copies = std::make_unique<ProgramCopies>(m_environment);
    }

    void cleanup() {
        m_copies.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!MarkerExists(Application::InstanceMarkerName) &&
                                     !MarkerExists(Application::WarningMarkerName),
                                 Patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.VisibleWindows().isEmpty(), Patience);
    }

    void secondCopyWarnsAndEndsWhenDismissed() {
        QProcess* first = m_copies->Start(MUNDORA_PROGRAM);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(first, MainWindowTitle), Patience);

        QProcess* second = m_copies->Start(MUNDORA_PROGRAM);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(second, WarningTitle), Patience);
        QVERIFY(MarkerExists(Application::WarningMarkerName));

        QVERIFY(m_x.Type(WindowOf(second, WarningTitle)->id, {"Return"}));
        QVERIFY(second->waitForFinished(Patience));
        QVERIFY(ProgramCopies::EndedWell(*second));
        QVERIFY(!MarkerExists(Application::WarningMarkerName));

        // The first runs on, neither told nor changed.
        QCOMPARE(first->state(), QProcess::Running);
        QVERIFY(WindowOf(first, MainWindowTitle));
        QCOMPARE(m_x.VisibleWindows().size(), 1);
    }

    void thirdCopyEndsAtOnceWhileTheWarningShows() {
        QProcess* first = m_copies->Start(MUNDORA_PROGRAM);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(first, MainWindowTitle), Patience);
        QProcess* second = m_copies->Start(MUNDORA_PROGRAM);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(second, WarningTitle), Patience);

        // Ending by itself, with nothing pressed, it showed nothing that waits for input.
        QProcess* third = m_copies->Start(MUNDORA_PROGRAM);
        QVERIFY(third->waitForFinished(Patience));
        QVERIFY(ProgramCopies::EndedWell(*third));
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(second->state(), QProcess::Running);
        QCOMPARE(m_x.VisibleWindows().size(), 2);
    }

    void newStartRunsNormallyOnceTheFirstHasEnded_data() {
        QTest::addColumn<bool>("killed");
        // Started as soon as the first's window has gone, while its process may still be
        // ending: without a session bus Qt takes a while over that.
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("closed with Escape") << false << false;
        QTest::newRow("killed with SIGKILL") << true << false;
        QTest::newRow("closed with Escape, again at once, no session bus") << false << true;
    }
    void newStartRunsNormallyOnceTheFirstHasEnded() {
        QFETCH(bool, killed);
        QFETCH(bool, atOnce);
        if (atOnce) {
            m_environment.remove("DBUS_SESSION_BUS_ADDRESS");
            m_copies = std::make_unique<ProgramCopies>(m_environment);
        }
        QProcess* first = m_copies->Start(MUNDORA_PROGRAM);
        QVERIFY(AwaitWindow(first, MainWindowTitle));
        QVERIFY(MarkerExists(Application::InstanceMarkerName));
        if (killed)
            first->kill();
        else
            QVERIFY(m_x.Type(WindowOf(first, MainWindowTitle)->id, {"Escape"}));
        if (atOnce) {
            QVERIFY(QTest::qWaitFor([&] { return !WindowOf(first, MainWindowTitle); }, Patience));
        } else {
            QVERIFY(first->waitForFinished(Patience));
            QVERIFY(!MarkerExists(Application::InstanceMarkerName));
        }

        // A copy that was refused would show the warning instead.
        QProcess* next = m_copies->Start(MUNDORA_PROGRAM);
        QVERIFY(AwaitWindow(next, MainWindowTitle));
        QVERIFY(first->state() == QProcess::NotRunning || first->waitForFinished(Patience));
        if (!killed)
            QVERIFY2(ProgramCopies::EndedWell(*first), qPrintable(ProgramCopies::Ending(*first)));
        QCOMPARE(m_x.VisibleWindows().size(), 1);
    }

    void twentyCopiesAtOnceShowOneMainWindow() {
        for (int i = 0; i < 20; ++i)
            m_copies->Start(MUNDORA_PROGRAM);
        QList<XServer::Window> windows;
        const auto settled = [&] { // every copy has ended or shows its window
            windows = m_x.VisibleWindows();
            return std::ranges::all_of(m_copies->All(), [&](const auto& copy) {
                return copy->state() == QProcess::NotRunning ||
                       std::ranges::any_of(windows, [&](const XServer::Window& window) {
                           return window.pid == copy->processId();
                       });
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 4 * Patience);

        const auto titled = [&](const QString& title) {
            return static_cast<int>(std::ranges::count_if(
                windows, [&](const XServer::Window& window) { return window.title == title; }));
        };
        QCOMPARE(titled(MainWindowTitle), 1);
        QVERIFY(titled(WarningTitle) <= 1);
        QCOMPARE(static_cast<int>(windows.size()), titled(MainWindowTitle) + titled(WarningTitle));
        for (const auto& copy : m_copies->All()) {
            if (copy->state() == QProcess::NotRunning)
                QVERIFY2(ProgramCopies::EndedWell(*copy), qPrintable(ProgramCopies::Ending(*copy)));
        }
    }

    // One copy runs per machine, whatever the edition of either.
    void oneCopyWhateverItsEdition_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("2004 runs, 2025 starts")
            << QStringList{} << MainWindowTitle << QStringList{"--edition", "2025"};
        QTest::newRow("2025 runs, 2004 starts")
            << QStringList{"--edition=2025"} << MainWindowTitle2025 << QStringList{};
    }
    void oneCopyWhateverItsEdition() {
        QFETCH(QStringList, first);
        QFETCH(QString, firstTitle);
        QFETCH(QStringList, second);
        QProcess* running = m_copies->Start(MUNDORA_PROGRAM, {}, first);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(running, firstTitle), Patience);
        QProcess* another = m_copies->Start(MUNDORA_PROGRAM, {}, second);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(another, WarningTitle), Patience);
        QVERIFY(m_x.Type(WindowOf(another, WarningTitle)->id, {"Return"}));
        QVERIFY(another->waitForFinished(Patience));
        QVERIFY(ProgramCopies::EndedWell(*another));
        QCOMPARE(running->state(), QProcess::Running);
        QCOMPARE(m_x.VisibleWindows().size(), 1);
    }

    // The edition comes from the command line, else from the user's settings; a setting
    // that names none leaves 2004, and the program says so on stderr and starts.
    void editionChosenAtStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("setting"); // a line of the user's Settings key
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("no choice")
            << QStringList{} << QByteArray() << MainWindowTitle << QByteArray();
        QTest::newRow("--edition 2025") << QStringList{"--edition", "2025"} << QByteArray()
                                        << MainWindowTitle2025 << QByteArray();
        QTest::newRow("setting 2025")
            << QStringList{} << QByteArray("Edition=2025") << MainWindowTitle2025 << QByteArray();
        QTest::newRow("command line over the setting")
            << QStringList{"--edition", "2004"} << QByteArray("Edition=2025") << MainWindowTitle
            << QByteArray();
        QTest::newRow("strange setting")
            << QStringList{} << QByteArray("Edition=1999") << MainWindowTitle
            << QByteArray("mundora: the setting Edition=1999 names no edition (2004 or 2025); "
                          "showing the facts of 2004\n");
    }
    void editionChosenAtStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, setting);
        QFETCH(QString, title);
        QFETCH(QByteArray, err);
        if (!setting.isEmpty()) {
            QVERIFY(QDir().mkpath(m_home.filePath("config/Pellvane")));
            QFile settings(m_home.filePath("config/Pellvane/Mundora.conf"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Software\\Pellvane\\Mundora\\Settings]\n" + setting + "\n");
        }
        QProcess* copy =
            m_copies->Start(MUNDORA_PROGRAM, {}, arguments, QProcess::SeparateChannels);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, title), Patience);
        QVERIFY(m_x.Type(WindowOf(copy, title)->id, {"Escape"}));
        QVERIFY(copy->waitForFinished(Patience));
        QVERIFY(ProgramCopies::EndedWell(*copy));
        const QByteArray written = copy->readAllStandardError();
        if (err.isEmpty())
            QVERIFY2(!written.contains("mundora:"), written.constData());
        else
            QVERIFY2(written.contains(err), written.constData());
    }

    // Started from the build tree or installed, the program finds its version history
    // without the user setting anything.
    void viewVersionHistoryOpensTheShippedChangeLog_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build tree") << false;
        QTest::newRow("installed") << true;
    }
    void viewVersionHistoryOpensTheShippedChangeLog() {
        QFETCH(bool, installed);
        QString program = MUNDORA_PROGRAM;
        QString changeLog = QStringLiteral(MUNDORA_SOURCE_DIR "/ChangeLog.txt");
        if (installed) {
            const QString prefix = m_home.filePath("prefix");
            QProcess install;
            install.setProcessChannelMode(QProcess::ForwardedChannels);
            install.start(CMAKE_COMMAND, {"--install", MUNDORA_BUILD_DIR, "--prefix", prefix});
            QVERIFY(install.waitForFinished(Patience));
            QCOMPARE(install.exitCode(), 0);
            program = prefix + "/" MUNDORA_INSTALL_BINDIR "/mundora";
            changeLog = prefix + "/" MUNDORA_INSTALL_DOCDIR "/ChangeLog.txt";
            QCOMPARE(ReadFile(changeLog), ReadFile(MUNDORA_SOURCE_DIR "/ChangeLog.txt"));
        }
        QVERIFY(QFile::exists(changeLog));
        WriteFileOpener();

        QProcess* copy = m_copies->Start(program);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, MainWindowTitle), Patience);
        QVERIFY(m_x.Click(WindowOf(copy, MainWindowTitle)->id, AboutButtonCentre()));
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, "About Mundora"), Patience);
        // OK has the focus; the next control is "View Version Histroy".
        QVERIFY(m_x.Type(WindowOf(copy, "About Mundora")->id, {"Tab", "Return"}));

        QTRY_VERIFY_WITH_TIMEOUT(!ReadFile(m_home.filePath("opened")).isEmpty(), Patience);
        const QByteArray opened = ReadFile(m_home.filePath("opened")).trimmed();
        QCOMPARE(QUrl(QString::fromUtf8(opened)).toLocalFile(), changeLog);
        QVERIFY(WindowOf(copy, "About Mundora")); // the box stays open
    }

    // xdg-utils is only recommended: where no program opens files, the click says so
    // instead of doing nothing visible, and the About box stays.
    void viewVersionHistoryWithoutAnOpenerSaysSo() {
        QVERIFY(QDir().mkpath(m_home.filePath("bin")));
        m_environment.insert("PATH", m_home.filePath("bin"));
        for (const char* browser : {"BROWSER", "DEFAULT_BROWSER"})
            m_environment.remove(browser);
        m_copies = std::make_unique<ProgramCopies>(m_environment);
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, MainWindowTitle), Patience);
        QVERIFY(m_x.Click(WindowOf(copy, MainWindowTitle)->id, AboutButtonCentre()));
        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, "About Mundora"), Patience);
        QVERIFY(m_x.Type(WindowOf(copy, "About Mundora")->id, {"Tab", "Return"}));

        QTRY_VERIFY_WITH_TIMEOUT(WindowOf(copy, WarningTitle), Patience);
        QVERIFY(m_x.Type(WindowOf(copy, WarningTitle)->id, {"Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowOf(copy, WarningTitle), Patience);
        QVERIFY(WindowOf(copy, "About Mundora"));
    }

private:
    // The visible window of copy with that title, if it shows one.
    std::optional<XServer::Window> WindowOf(const QProcess* copy, const QString& title) const {
        return m_x.WindowOf(copy->processId(), title);
    }

    // The window of copy with that title once it shows; none when it has not shown
    // within Patience or the copy ended first.
    std::optional<XServer::Window> AwaitWindow(const QProcess* copy, const QString& title) const {
        std::optional<XServer::Window> window;
        (void)QTest::qWaitFor(
            [&] {
                window = WindowOf(copy, title);
                return window || copy->state() == QProcess::NotRunning;
            },
            Patience);
        return window;
    }

    // A file opener in place of the desktop's: the first xdg-open on the copies' path.
    void WriteFileOpener() {
        QVERIFY(QDir().mkpath(m_home.filePath("bin")));
        QFile opener(m_home.filePath("bin/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$OPENED_LOG\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner));
    }

    XServer m_x;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<ProgramCopies> m_copies;
};

ISOLATED_TEST_MAIN(TestSingleInstance, QCoreApplication, ProgramTestFunctionTimeoutMs)

#include "tst_singleinstance.moc"
