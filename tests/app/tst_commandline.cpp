// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the edition at start, and the command line of a Linux program: what it reads,
// and the real program answering --help, --version and what it cannot follow.
#include "app/CommandLine.h"
#include "app/EditionChoice.h"
#include "platform/SettingsKey.h"
#include "support/Editions.h"
#include "support/ProgramEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Action = StartRequest::Action;
using SettingsResult = platform::SettingsKey::Result;

// Turns each QString into a std::string in order; ReadCommandLine gets just the options, with no
// program name in front.
std::vector<std::string> Arguments(const QStringList& list) {
    std::vector<std::string> arguments;
    for (const QString& argument : list)
        arguments.push_back(argument.toStdString());
    return arguments;
}

// A status of -1 marks a run that timed out or crashed, so any test expecting 0 or 2 fails.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real program with arguments in environment, with a user of its own.
ProgramRun RunProgram(const QStringList& arguments, QProcessEnvironment environment,
                      const QTemporaryDir& home) {
    // The XDG paths point into the temporary home, so user settings, system defaults and runtime
    // files all stay there, and the tests can check that no config directory appears.
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CONFIG_DIRS", home.filePath("system"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    AddLeakSuppressions(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(MUNDORA_PROGRAM, arguments);
    // After 60 seconds the program is killed and reaped, so no process outlives the test; the run
    // then counts as failed.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // A crash also returns the default run, since its exit code means nothing.
    if (program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

// Both enums travel through QTest data columns, so they must be metatypes.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(SettingsResult)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Columns: the arguments without a program name, the expected action, the edition as a
    // pointer, null when none is chosen, and the error text, empty when there is none.
    void readCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("error");
        // Typed as a pointer, so the streamed null matches the column's type rather than being a
        // nullptr_t.
        const Edition* none = nullptr;
        const Edition* facts2025 = &support::Facts2025();
        const Edition* facts2004 = &support::Facts2004();
        QTest::newRow("nothing") << QStringList{} << Action::Run << none << "";
        QTest::newRow("--edition 2025")
            << QStringList{"--edition", "2025"} << Action::Run << facts2025 << "";
        QTest::newRow("--edition=2004")
            << QStringList{"--edition=2004"} << Action::Run << facts2004 << "";
        // Later options overwrite earlier ones, so 2004 is replaced by 2025.
        QTest::newRow("the last one wins")
            << QStringList{"--edition", "2004", "--edition=2025"} << Action::Run << facts2025 << "";
        QTest::newRow("unknown edition") << QStringList{"--edition", "1999"} << Action::Refuse
                                         << none << "unknown edition '1999'; choose 2004 or 2025";
        QTest::newRow("empty edition") << QStringList{"--edition="} << Action::Refuse << none
                                       << "unknown edition ''; choose 2004 or 2025";
        QTest::newRow("edition with a blank")
            << QStringList{"--edition", "2025 "} << Action::Refuse << none
            << "unknown edition '2025 '; choose 2004 or 2025";
        QTest::newRow("no year") << QStringList{"--edition"} << Action::Refuse << none
                                 << "option '--edition' needs a year: 2004 or 2025";
        // The edition read before the bad option is kept, even though the request is refused.
        QTest::newRow("unknown option")
            << QStringList{"--edition", "2025", "--bogus"} << Action::Refuse << facts2025
            << "unknown option '--bogus'";
        QTest::newRow("options are case-sensitive")
            << QStringList{"--Edition", "2025"} << Action::Refuse << none
            << "unknown option '--Edition'";
        QTest::newRow("a stray argument")
            << QStringList{"France"} << Action::Refuse << none << "unexpected argument 'France'";
        // The first fault stops the reading, so the unknown year after it is never reported and no
        // edition is set.
        QTest::newRow("the first fault is told") << QStringList{"-x", "--edition", "1999"}
                                                 << Action::Refuse << none << "unknown option '-x'";
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << none << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << none << "";
        // Help still wins, but the fault seen before it is kept in Error.
        QTest::newRow("help wins over a fault") << QStringList{"--bogus", "--help"} << Action::Help
                                                << none << "unknown option '--bogus'";
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << none << "";
        // Help outranks version, whatever order they come in.
        QTest::newRow("help before the version")
            << QStringList{"--version", "--help"} << Action::Help << none << "";
    }
    // Editions are compared by address, so ReadCommandLine must return the same objects that
    // support::Facts2004 and Facts2025 return.
    void readCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(const Edition*, edition);
        QFETCH(QString, error);
        const StartRequest request = ReadCommandLine(Arguments(arguments));
        QCOMPARE(request.Asked, action);
        QCOMPARE(request.RequestedEdition, edition);
        QCOMPARE(QString::fromStdString(request.Error), error);
    }

    // The command line wins; a strange setting leaves the default and says so.
    void chooseEdition_data() {
        // Columns: the command line's edition or null, the result of reading the setting, the raw
        // setting text, the expected edition and the expected notice.
        QTest::addColumn<const Edition*>("commandLine");
        QTest::addColumn<SettingsResult>("read");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("notice");
        const Edition* none = nullptr;
        QTest::newRow("nothing chosen")
            << none << SettingsResult::NotFound << "" << &support::Facts2004() << "";
        QTest::newRow("setting 2025")
            << none << SettingsResult::Success << "2025" << &support::Facts2025() << "";
        QTest::newRow("setting 2004")
            << none << SettingsResult::Success << "2004" << &support::Facts2004() << "";
        // Spaces and tabs around the year are trimmed before it is matched.
        QTest::newRow("blanks around the setting")
            << none << SettingsResult::Success << " 2025\t " << &support::Facts2025() << "";
        // A setting of only blanks counts as unset, so it falls back to 2004 with no notice.
        QTest::newRow("empty setting")
            << none << SettingsResult::Success << "  " << &support::Facts2004() << "";
        QTest::newRow("command line over the setting")
            << &support::Facts2004() << SettingsResult::Success << "2025" << &support::Facts2004()
            << "";
        QTest::newRow("command line over a strange setting")
            << &support::Facts2025() << SettingsResult::Success << "1999" << &support::Facts2025()
            << "";
        // A year that names no edition falls back to 2004 and says so in the notice.
        QTest::newRow("strange setting")
            << none << SettingsResult::Success << "1999" << &support::Facts2004()
            << "the setting Edition=1999 names no edition (2004 or 2025); showing the facts of "
               "2004";
        QTest::newRow("setting with more than a year")
            << none << SettingsResult::Success << "2025 please" << &support::Facts2004()
            << "the setting Edition=2025 please names no edition (2004 or 2025); showing the "
               "facts of 2004";
        // ValueTooLong also falls back to 2004, with its own notice.
        QTest::newRow("setting too long to read")
            << none << SettingsResult::ValueTooLong << "" << &support::Facts2004()
            << "the setting Edition is too long to name an edition; showing the facts of 2004";
        // A damaged file falls back to 2004 silently, unlike a strange or overlong value.
        QTest::newRow("damaged settings file, ignored as ever")
            << none << SettingsResult::FileDamaged << "" << &support::Facts2004() << "";
    }
    // ChooseEdition takes the command line's pick, the read result and the setting text, and
    // returns the chosen edition and a notice.
    void chooseEdition() {
        QFETCH(const Edition*, commandLine);
        QFETCH(SettingsResult, read);
        QFETCH(QString, setting);
        QFETCH(const Edition*, edition);
        QFETCH(QString, notice);
        const EditionChoice choice = ChooseEdition(commandLine, read, setting.toStdString());
        QCOMPARE(choice.Chosen, edition);
        QCOMPARE(QString::fromStdString(choice.Notice), notice);
    }

    // The help and the version come before Qt starts: they need no display.
    void helpAndVersionWithoutADisplay_data() {
        // out is checked only as the beginning of stdout, since help goes on past the usage line.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QByteArray("Usage: mundora [--edition YEAR]\n");
        // The Qt option and its value are skipped, and -h is still found after them.
        QTest::newRow("-h after a Qt option") << QStringList{"-style", "fusion", "-h"}
                                              << QByteArray("Usage: mundora [--edition YEAR]\n");
        QTest::newRow("--version")
            << QStringList{"--version"} << QByteArray("Mundora " MUNDORA_VERSION "\n");
    }
    // With no display and xcb forced, a GUI could not start, so status 0 and an empty stderr show
    // the text was printed without one; the row's output is checked as a prefix.
    void helpAndVersionWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        const ProgramRun run = RunProgram(arguments, environment, home);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(out), run.out.constData());
        QCOMPARE(run.err, QByteArray());
        QVERIFY(!QFile::exists(home.filePath("config"))); // it touched no settings
    }

    // What it cannot follow ends it with status 2 and a word on stderr, before it looks
    // for another copy or touches the settings; Qt's own options pass.
    void refusedStart_data() {
        // Each row gives the arguments and the first stderr line; the hint line is appended in
        // refusedStart.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << QByteArray("mundora: unknown option '--bogus'\n");
        // -platform offscreen is taken as a Qt option, so the only fault is the unknown year.
        QTest::newRow("unknown edition")
            << QStringList{"-platform", "offscreen", "--edition", "1999"}
            << QByteArray("mundora: unknown edition '1999'; choose 2004 or 2025\n");
        QTest::newRow("stray argument") << QStringList{"--edition=2025", "France"}
                                        << QByteArray("mundora: unexpected argument 'France'\n");
    }
    // The offscreen platform lets the program start if it went on, so only the refusal explains
    // status 2, the empty stdout and the absent config directory.
    void refusedStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const ProgramRun run = RunProgram(arguments, environment, home);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, err + "Try 'mundora --help' for more information.\n");
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!QFile::exists(home.filePath("config")));
    }
};

// No QApplication is made in the test process; only the child program uses Qt's GUI.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
