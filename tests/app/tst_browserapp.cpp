/*
 * Tests CBrowserApp: the string lookup with its fallback text, reading InstalledDir from sandboxed
 * settings when it is constructed, and InitInstance's handling of several copies through two named
 * markers. A first copy shows the CBrowserDlg window, a copy that finds the instance marker shows
 * a warning box, and a copy that finds the warning marker ends at once; InitInstance returns false
 * in each case. Each test builds a SettingsSandbox before the app, so the constructor reads the
 * sandbox files. main first tries to enter private namespaces, and the marker tests skip when
 * markers are already held, unless that isolation succeeded.
 */
#include "CBrowserApp.h"
#include "CBrowserDlg.h"
#include "LoadStringOrError.h"
#include "MarkerProbe.h"
#include "ModalWatcher.h"
#include "PrivateNamespaces.h"
#include "RegKey.h"
#include "SettingsSandbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace {

// Set once in main before any test runs; when true, RequireFreeMarkers never skips, because
// markers held on the machine cannot be seen.
bool g_isolated = false;

// The rows' key lines follow this section line, so they land under the Settings key.
const QByteArray SettingsHeader = "[Software\\Pellvane\\Mundora\\Settings]\n";

} // namespace

class TestBrowserApp : public QObject {
    Q_OBJECT
private slots:
    // The last row uses an id with no string and expects the fallback text.
    void loadStringOrError_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("101") << 101 << "&About Mundora...";
        QTest::newRow("102") << 102 << "Mundora";
        QTest::newRow("103") << 103 << "Mundora has already been launched!";
        QTest::newRow("none") << 104 << "Error!";
    }
    void loadStringOrError() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(LoadStringOrError(id)), text);
    }

    // The code column is a long because ReadSetting's result is compared with the ui::regerror
    // constants.
    void constructionReadsInstallDir_data() {
        QTest::addColumn<QByteArray>("user"); // or SettingsSandbox::NoFile
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("installDir");
        QTest::addColumn<long>("code");

        const QByteArray none = SettingsSandbox::NoFile;
        const auto value = [](const QByteArray& dir) {
            return SettingsHeader + "InstalledDir=" + dir + "\n";
        };
        // A missing store and a header-only store both give NotFound and an empty directory.
        QTest::newRow("missing store") << none << none << "" << ui::regerror::NotFound;
        QTest::newRow("missing value") << SettingsHeader << none << "" << ui::regerror::NotFound;
        QTest::newRow("no trailing separator")
            << value("/opt/mundora") << none << "/opt/mundora" << ui::regerror::Success;
        QTest::newRow("trailing separator")
            << value("/opt/mundora/") << none << "/opt/mundora/" << ui::regerror::Success;
        QTest::newRow("blanks") << value(" /opt/my mundora ") << none << " /opt/my mundora "
                                << ui::regerror::Success;
        // One slash plus 1022 letters makes 1023 characters, still accepted; one more character
        // makes 1024, which gives MoreData.
        QTest::newRow("1023 characters") << value("/" + QByteArray(1022, 'd')) << none
                                         << "/" + QString(1022, 'd') << ui::regerror::Success;
        QTest::newRow("1024 characters")
            << value("/" + QByteArray(1023, 'd')) << none << "" << ui::regerror::MoreData;
        // The explicit length of 10 keeps the bytes after the first NUL.
        QTest::newRow("garbage store")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << none << "" << ui::regerror::StoreCorrupt;
        QTest::newRow("truncated store")
            << QByteArray("[Software\\Pellvane\\Mun") << none << "" << ui::regerror::StoreCorrupt;
        QTest::newRow("installer's default") << none << value("/usr/share/doc/mundora")
                                             << "/usr/share/doc/mundora" << ui::regerror::Success;
        QTest::newRow("user's own over the default")
            << value("/home/me/mundora") << value("/usr/share/doc/mundora") << "/home/me/mundora"
            << ui::regerror::Success;
    }
    // Besides the member, the static RunningInstallDir must report the same directory once the app
    // is constructed.
    void constructionReadsInstallDir() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, defaults);
        QFETCH(QString, installDir);
        QFETCH(long, code);
        // The sandbox is declared before app, so it outlives the app's reads.
        SettingsSandbox sandbox;
        QVERIFY(sandbox.Fill(user, defaults));

        CBrowserApp app;
        QCOMPARE(QString::fromStdString(app.InstallDir), installDir);
        QCOMPARE(CBrowserApp::RunningInstallDir(), app.InstallDir);
        std::string out;
        QCOMPARE(app.ReadSetting("InstalledDir", out), code);
        QCOMPARE(QString::fromStdString(out), installDir);
    }

    // ReadSetting must return NotFound and leave out untouched; the key path members are fixed
    // here too.
    void readSettingLeavesOutWhenTheKeyIsMissing() {
        SettingsSandbox sandbox;
        CBrowserApp app;
        std::string out = "kept";
        QCOMPARE(app.ReadSetting("InstalledDir", out), ui::regerror::NotFound);
        QCOMPARE(out, std::string("kept"));
        QCOMPARE(app.ProductKeyPath, std::string("Software\\Pellvane\\Mundora"));
        QCOMPARE(app.SettingsKeyPath, std::string("Software\\Pellvane\\Mundora\\Settings"));
    }

    // The callback receives the modal window while InitInstance is inside it, records the markers
    // and the user file, then closes the window so InitInstance can return.
    void firstInstanceRunsTheMainWindow() {
        RequireFreeMarkers();
        SettingsSandbox sandbox;
        CBrowserApp app;
        QCOMPARE(app.InstallDir, std::string()); // read before the keys exist

        // warningMarked starts as true, so the check fails if the callback never runs.
        bool mainWindow = false, instanceMarked = false, warningMarked = true;
        QByteArray settingsWhileRunning;
        ModalWatcher watcher([&](QWidget* modal) {
            mainWindow = qobject_cast<CBrowserDlg*>(modal) != nullptr;
            instanceMarked = MarkerExists(CBrowserApp::InstanceEventName);
            warningMarked = MarkerExists(CBrowserApp::WarningEventName);
            settingsWhileRunning = sandbox.Read(sandbox.UserFile());
            modal->close(); // Escape and the close box come here
        });
        // InitInstance returns false even after a normal run, and both markers must be gone
        // afterwards.
        QVERIFY(!app.InitInstance());
        QVERIFY(mainWindow);
        QVERIFY(instanceMarked);
        QVERIFY(!warningMarked);
        // The file must already hold both keys while the window runs, but no InstalledDir value.
        QVERIFY(settingsWhileRunning.contains("\n[Software\\Pellvane\\Mundora]\n"));
        QVERIFY(settingsWhileRunning.contains("\n[Software\\Pellvane\\Mundora\\Settings]\n"));
        QVERIFY(!settingsWhileRunning.contains("InstalledDir"));
        QVERIFY(!MarkerExists(CBrowserApp::InstanceEventName));
        QVERIFY(!MarkerExists(CBrowserApp::WarningEventName));
    }

    // The test holds the instance marker, so the app must show one warning box with a single OK
    // button, keeping the warning marker until the app is destroyed.
    void secondInstanceWarns() {
        RequireFreeMarkers();
        SettingsSandbox sandbox;
        ui::InstanceMarker running;
        QCOMPARE(running.Create(CBrowserApp::InstanceEventName),
                 ui::InstanceMarker::Result::Created);
        {
            CBrowserApp app;
            QString text, caption;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QList<QAbstractButton*> buttons;
            bool warningMarked = false;
            ModalWatcher watcher([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                // On failure, QVERIFY returns from the lambda only.
                QVERIFY(box);
                text = box->text();
                caption = box->windowTitle();
                icon = box->icon();
                buttons = box->buttons();
                warningMarked = MarkerExists(CBrowserApp::WarningEventName);
                box->button(QMessageBox::Ok)->click();
            });
            QVERIFY(!app.InitInstance());
            QCOMPARE(text, QString("Mundora has already been launched!"));
            QCOMPARE(caption, QString("Mundora"));
            QCOMPARE(icon, QMessageBox::Warning);
            QCOMPARE(buttons.size(), 1);
            QVERIFY(warningMarked);
            // The warning stays marked until the process ends.
            QVERIFY(MarkerExists(CBrowserApp::WarningEventName));
            QVERIFY(!QFile::exists(sandbox.UserFile())); // no keys without the main window
        }
        // Leaving the block destroys app, which must release the warning marker.
        QVERIFY(!MarkerExists(CBrowserApp::WarningEventName));
    }

    // With the warning marker already held, InitInstance must return at once, opening no window,
    // taking no instance marker and writing no settings.
    void copyWhileAnotherWarnsEndsAtOnce() {
        RequireFreeMarkers();
        SettingsSandbox sandbox;
        ui::InstanceMarker warning;
        QCOMPARE(warning.Create(CBrowserApp::WarningEventName),
                 ui::InstanceMarker::Result::Created);
        CBrowserApp app;
        const qsizetype windows = QApplication::topLevelWidgets().size();
        QVERIFY(!app.InitInstance()); // returns without running any window
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(!MarkerExists(CBrowserApp::InstanceEventName));
        QVERIFY(!QFile::exists(sandbox.UserFile()));
    }

private:
    // Without a network of its own, the test shares the markers with the machine.
    void RequireFreeMarkers() {
        // Skips only when there is no private namespace and either marker is already held, because
        // a real copy would then change the outcome.
        if (!g_isolated && (MarkerExists(CBrowserApp::InstanceEventName) ||
                            MarkerExists(CBrowserApp::WarningEventName)))
            QSKIP("Mundora runs on this machine, and the test cannot have a network of its own");
    }
};

// The isolation is attempted before QApplication is built; its result decides whether marker tests
// may skip.
int main(int argc, char* argv[]) {
    g_isolated = EnterPrivateNetworkAndTmp();
    QApplication app(argc, argv);
    TestBrowserApp test;
    // The exit status is non-zero when any test fails.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserapp.moc"
