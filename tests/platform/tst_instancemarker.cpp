// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceMarker.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using platform::InstanceMarker;
using Result = InstanceMarker::Result;

namespace {

// A name of this test run's own, so that runs side by side never meet.
std::string TestName(const char* what) {
    // The process id keeps the names of runs side by side apart, and what keeps the names of
    // different tests in one run apart.
    return "Global\\MundoraTest." + std::to_string(::getpid()) + "." + what;
}

// A name is taken while creating it again reports it.
bool IsTaken(const std::string& name) {
    // When the name was free the probe creates it, and its destructor releases it on return, so
    // probing leaves nothing held.
    InstanceMarker probe;
    return probe.Create(name) == Result::AlreadyExists;
}

} // namespace

class TestInstanceMarker : public QObject {
    Q_OBJECT
private slots:
    void existsExactlyWhileHeld() {
        const std::string name = TestName("held");
        {
            InstanceMarker first;
            QCOMPARE(first.Create(name), Result::Created);
            QVERIFY(first.IsHeld());

            InstanceMarker second;
            QCOMPARE(second.Create(name), Result::AlreadyExists);
            QVERIFY(!second.IsHeld());

            first.Close();
            QVERIFY(!first.IsHeld());
            // After Close the name is free again, and the marker that was refused earlier can now
            // take it.
            QCOMPARE(second.Create(name), Result::Created);
        }
        QVERIFY(!IsTaken(name)); // the destructor released it
    }

    void creatingAnotherReleasesTheHeldOne() {
        const std::string a = TestName("a");
        const std::string b = TestName("b");
        InstanceMarker marker;
        QCOMPARE(marker.Create(a), Result::Created);
        // Creating a second name on the same marker releases the first, as the next two checks
        // prove.
        QCOMPARE(marker.Create(b), Result::Created);
        QVERIFY(!IsTaken(a));
        QVERIFY(IsTaken(b));
    }

    void namesTheSystemCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        // An empty name and one of 200 characters must both give Failed and leave the marker
        // holding nothing.
        QTest::newRow("too long") << QString(200, 'x');
    }
    void namesTheSystemCannotHold() {
        QFETCH(QString, name);
        InstanceMarker marker;
        QCOMPARE(marker.Create(name.toStdString()), Result::Failed);
        QVERIFY(!marker.IsHeld());
    }

    // Another process sees the marker, and the system drops it the moment that
    // process is killed.
    void goneWhenItsHolderIsKilled() {
        const std::string name = TestName("killed");
        // The pipe makes the parent wait until the child has tried to create the marker, so the
        // probe never runs before the child holds it.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child never returns into the test: it reports over the pipe, then pauses until it is
        // killed, and leaves with _exit if the write fails.
        if (child == 0) {
            ::close(ready[0]);
            InstanceMarker marker;
            const char created = marker.Create(name) == Result::Created ? 'y' : 'n';
            if (::write(ready[1], &created, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char created = 0;
        const bool told = ::read(ready[0], &created, 1) == 1;
        ::close(ready[0]);
        // Results are gathered first and checked only after the kill and waitpid, because a
        // failing QVERIFY returns at once and would leave the child running.
        const bool takenWhileAlive = IsTaken(name);
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(told);
        QCOMPARE(created, 'y');
        QVERIFY(takenWhileAlive);
        QVERIFY(!IsTaken(name));
    }

    // A program started while the marker is held must not keep it once its holder
    // lets go.
    void programsStartedMeanwhileDoNotInheritIt() {
        const std::string name = TestName("inherited");
        InstanceMarker marker;
        QCOMPARE(marker.Create(name), Result::Created);
        QProcess sleeper;
        sleeper.start("sleep", {"60"});
        QVERIFY(sleeper.waitForStarted());
        marker.Close();
        // The probe runs while the sleeper is still alive, since a marker it had inherited would
        // be dropped as soon as it is killed.
        const bool taken = IsTaken(name);
        sleeper.kill();
        sleeper.waitForFinished();
        QVERIFY(!taken);
    }
};

QTEST_GUILESS_MAIN(TestInstanceMarker)
#include "tst_instancemarker.moc"
