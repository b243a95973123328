// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/LoadStringOrError.h"
#include "app/MundoraSettings.h"
#include "browser/MainWindow.h"
#include "platform/SettingsKey.h"
#include "support/IsolatedTest.h"
#include "support/ModalWatcher.h"
#include "support/SettingsSandbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace {

using Result = platform::SettingsKey::Result;

// Stores in the settings sandbox begin with this section line, so that the key lines the rows
// append fall under the Settings key that the application reads.
const QByteArray SettingsHeader = "[Software\\Pellvane\\Mundora\\Settings]\n";

} // namespace

// Registers Result as a Qt metatype, so that a QTest data column can hold it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Result)

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a string id with the text LoadStringOrError must return; the last row uses an
    // id with no string and expects the fallback text.
    void loadStringOrError_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("101") << 101 << "&About Mundora...";
        QTest::newRow("102") << 102 << "Mundora";
        QTest::newRow("103") << 103 << "Mundora has already been launched!";
        QTest::newRow("none") << 104 << "Error!";
    }
    // The std::string result is turned into a QString so that it can be compared with the row's
    // text column.
    void loadStringOrError() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(LoadStringOrError(id)), text);
    }

    // Each row gives the user file, the defaults file, the directory InstallDir must report and
    // the code ReadSetting must return; every failing row expects an empty directory.
    void constructionReadsInstallDir_data() {
        QTest::addColumn<QByteArray>("user"); // or SettingsSandbox::NoFile
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("installDir");
        QTest::addColumn<Result>("code");

        // A row uses none where that store should not exist at all; the header-only user store in
        // the next-but-one row still yields NotFound, because the key exists but the value does
        // not.
        const QByteArray none = SettingsSandbox::NoFile;
        // Builds a store with the Settings section and one InstalledDir line;
        // value("/opt/mundora") gives the header followed by InstalledDir=/opt/mundora and a
        // newline.
        const auto value = [](const QByteArray& dir) {
            return SettingsHeader + "InstalledDir=" + dir + "\n";
        };
        QTest::newRow("missing store") << none << none << "" << Result::NotFound;
        QTest::newRow("missing value") << SettingsHeader << none << "" << Result::NotFound;
        QTest::newRow("no trailing separator")
            << value("/opt/mundora") << none << "/opt/mundora" << Result::Success;
        QTest::newRow("trailing separator")
            << value("/opt/mundora/") << none << "/opt/mundora/" << Result::Success;
        // The leading and trailing spaces must come back as they are, so the reader trims nothing.
        QTest::newRow("blanks") << value(" /opt/my mundora ") << none << " /opt/my mundora "
                                << Result::Success;
        // One slash plus 1022 letters makes 1023 characters, the longest value that is still read.
        QTest::newRow("1023 characters") << value("/" + QByteArray(1022, 'd')) << none
                                         << "/" + QString(1022, 'd') << Result::Success;
        // One slash plus 1023 letters makes 1024 characters, which is refused with ValueTooLong
        // and leaves the directory empty.
        QTest::newRow("1024 characters")
            << value("/" + QByteArray(1023, 'd')) << none << "" << Result::ValueTooLong;
        // The explicit length of 10 keeps the bytes after the first NUL, which a plain C string
        // literal would cut off.
        QTest::newRow("garbage store")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << none << "" << Result::FileDamaged;
        // The section header is cut off mid-name, which also counts as a damaged file rather than
        // a missing key.
        QTest::newRow("truncated store")
            << QByteArray("[Software\\Pellvane\\Mun") << none << "" << Result::FileDamaged;
        // With no user store, the value comes from the defaults store.
        QTest::newRow("installer's default") << none << value("/usr/share/doc/mundora")
                                             << "/usr/share/doc/mundora" << Result::Success;
        // When both stores hold the key, the user's value wins.
        QTest::newRow("user's own over the default")
            << value("/home/me/mundora") << value("/usr/share/doc/mundora") << "/home/me/mundora"
            << Result::Success;
    }
    // The sandbox is filled before the Application is built, because the constructor reads
    // InstalledDir; ReadSetting is then called again to check its code and that out holds the same
    // directory.
    void constructionReadsInstallDir() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, defaults);
        QFETCH(QString, installDir);
        QFETCH(Result, code);
        // Because the sandbox is declared first, it is destroyed after app, so the stores outlive
        // every read the app makes.
        SettingsSandbox sandbox(MundoraSettingsStore());
        QVERIFY(sandbox.Fill(user, defaults));

        Application app;
        QCOMPARE(QString::fromStdString(app.InstallDir()), installDir);
        std::string out;
        QCOMPARE(app.ReadSetting("InstalledDir", out), code);
        QCOMPARE(QString::fromStdString(out), installDir);
    }

    // With no stores at all, ReadSetting returns NotFound and leaves out as it was instead of
    // clearing it; the test also fixes both key paths, with the Settings key nested under the
    // product key.
    void readSettingLeavesOutWhenTheKeyIsMissing() {
        SettingsSandbox sandbox(MundoraSettingsStore());
        Application app;
        std::string out = "kept";
        QCOMPARE(app.ReadSetting("InstalledDir", out), Result::NotFound);
        QCOMPARE(out, std::string("kept"));
        QCOMPARE(Application::ProductKeyPath, "Software\\Pellvane\\Mundora");
        QCOMPARE(Application::SettingsKeyPath, "Software\\Pellvane\\Mundora\\Settings");
    }

    // The watcher's callback receives the modal window while Run is inside it, records the markers
    // and the settings file at that moment, and then closes the window so that Run can return.
    void firstInstanceRunsTheMainWindow() {
        RequireFreeMarkers();
        SettingsSandbox sandbox(MundoraSettingsStore());
        Application app;
        QCOMPARE(app.InstallDir(), std::string()); // read before the keys exist

        // warningMarked and markedWhileTakenDown start as true, so the checks below fail if the
        // callback never runs.
        bool mainWindow = false, instanceMarked = false, warningMarked = true;
        bool markedWhileTakenDown = true;
        QByteArray settingsWhileRunning;
        ModalWatcher watcher([&](QWidget* modal) {
            mainWindow = qobject_cast<MainWindow*>(modal) != nullptr;
            instanceMarked = MarkerExists(Application::InstanceMarkerName);
            warningMarked = MarkerExists(Application::WarningMarkerName);
            // Snapshots the user file while the window is open: by then Run has created the
            // product and Settings keys, but it has written no InstalledDir.
            settingsWhileRunning = ReadFile(sandbox.UserFile());
            // destroyed fires while the window is being taken down, and the check below expects
            // the instance marker to be gone already at that point.
            QObject::connect(modal, &QObject::destroyed, [&] {
                markedWhileTakenDown = MarkerExists(Application::InstanceMarkerName);
            });
            modal->close(); // Escape and the close box come here
        });
        // Run returns 0 once the window has closed, and both markers must be released by then.
        QCOMPARE(app.Run({}), 0);
        QVERIFY(mainWindow);
        QVERIFY(instanceMarked);
        QVERIFY(!warningMarked);
        // Closed is ended: a copy started while the window is taken down runs.
        QVERIFY(!markedWhileTakenDown);
        QVERIFY(settingsWhileRunning.contains("\n[Software\\Pellvane\\Mundora]\n"));
        QVERIFY(settingsWhileRunning.contains("\n[Software\\Pellvane\\Mundora\\Settings]\n"));
        QVERIFY(!settingsWhileRunning.contains("InstalledDir"));
        QVERIFY(!MarkerExists(Application::InstanceMarkerName));
        QVERIFY(!MarkerExists(Application::WarningMarkerName));
    }

    // The test holds the instance marker itself, so the Application sees another copy and must
    // show a single-button warning box; the warning marker stays held until app is destroyed at
    // the end of the block.
    void secondInstanceWarns() {
        RequireFreeMarkers();
        SettingsSandbox sandbox(MundoraSettingsStore());
        platform::InstanceMarker running;
        QCOMPARE(running.Create(Application::InstanceMarkerName),
                 platform::InstanceMarker::Result::Created);
        {
            // The app lives in an inner block so that its destruction, and the release of the
            // warning marker, can be checked after the block.
            Application app;
            QString text, caption;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QList<QAbstractButton*> buttons;
            bool warningMarked = false;
            ModalWatcher watcher([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                // QVERIFY inside the lambda records the failure and returns from the lambda, not
                // from the test slot.
                QVERIFY(box);
                text = box->text();
                caption = box->windowTitle();
                icon = box->icon();
                buttons = box->buttons();
                warningMarked = MarkerExists(Application::WarningMarkerName);
                // Clicking OK ends the box, so Run can return.
                box->button(QMessageBox::Ok)->click();
            });
            QCOMPARE(app.Run({}), 0);
            QCOMPARE(text, QString("Mundora has already been launched!"));
            QCOMPARE(caption, QString("Mundora"));
            QCOMPARE(icon, QMessageBox::Warning);
            QCOMPARE(buttons.size(), 1);
            QVERIFY(warningMarked);
            // The warning stays marked until the process ends.
            QVERIFY(MarkerExists(Application::WarningMarkerName));
            QVERIFY(!QFile::exists(sandbox.UserFile())); // no keys without the main window
        }
        QVERIFY(!MarkerExists(Application::WarningMarkerName));
    }

    // Another copy is already warning, so Run must return 0 at once, without opening a window,
    // taking the instance marker or creating the user file.
    void copyWhileAnotherWarnsEndsAtOnce() {
        RequireFreeMarkers();
        SettingsSandbox sandbox(MundoraSettingsStore());
        platform::InstanceMarker warning;
        QCOMPARE(warning.Create(Application::WarningMarkerName),
                 platform::InstanceMarker::Result::Created);
        Application app;
        // The number of top-level widgets is counted before Run, so that any window Run leaves
        // behind would change the count.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        QCOMPARE(app.Run({}), 0); // returns without running any window
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(!MarkerExists(Application::InstanceMarkerName));
        QVERIFY(!QFile::exists(sandbox.UserFile()));
    }

private:
    // Without a network of its own, the test shares the markers with the machine.
    void RequireFreeMarkers() { SKIP_IF_MUNDORA_RUNS_BESIDE(); }
};

// The test main is built with a QApplication because the tests open widgets and message boxes.
ISOLATED_TEST_MAIN(TestApplication, QApplication, nullptr)

#include "tst_application.moc"
