// SPDX-License-Identifier: GPL-3.0-or-later
// Mundora installed by `cmake --install`: what the tree holds, what the desktop reads
// from it, and the installed program started as the menu or a terminal starts it.
#include "app/Application.h"
#include "packaging/InstalledTree.h"
#include "packaging/ToolRun.h"
#include "res/Resources.h"
#include "support/FormFile.h"
#include "support/IsolatedTest.h"
#include "support/ProgramCopies.h"
#include "support/ProgramEnvironment.h"
#include "support/XServer.h"
#include "years/YearsModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QLibrary>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {

const QString MainWindowTitle = QString::fromUtf8("Mundora \u00ae");
// The desktop's action of the entry for the 2025 edition.
const QString Facts2025Action = QStringLiteral("Desktop Action facts-2025");

// Installs the build into prefix, staged below destDir when one is given.
ToolRun Install(const QString& prefix, const QString& destDir = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!destDir.isEmpty())
        environment.insert("DESTDIR", destDir);
    return ToolRun::Of(CMAKE_COMMAND, {"--install", MUNDORA_BUILD_DIR, "--prefix", prefix},
                       environment);
}

// The keys of a group of a desktop entry, by default its main group.
QHash<QString, QString> DesktopEntryKeys(const QString& path,
                                         const QString& group = QStringLiteral("Desktop Entry")) {
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& line : ReadFile(path).split('\n')) {
        if (line.startsWith('['))
            inGroup = QString::fromUtf8(line) == "[" + group + "]";
        else if (const qsizetype equals = line.indexOf('='); inGroup && equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)),
                        QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

// Where the flag picture lies in the result window, in its window's pixels.
QRect FlagArea() {
    return FormGeometry("CountryWindow", "flagPicture");
}

// Whether image holds picture at offset, pixel for pixel. Pixels alone: the grab's PNG
// carries a colour space that the GIF does not, and QImage's equality weighs it.
bool HoldsAt(const QImage& image, const QPoint& offset, const QImage& picture) {
    if (!image.rect().contains(QRect(offset, picture.size())))
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (image.pixel(offset + QPoint(x, y)) != picture.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Whether shot shows picture centred in area, give or take a pixel of rounding.
bool ShowsCentred(const QImage& shot, const QRect& area, const QImage& picture) {
    if (shot.isNull() || picture.isNull())
        return false;
    const QImage seen = shot.convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    const QPoint centred = area.topLeft() + QPoint((area.width() - picture.width()) / 2,
                                                   (area.height() - picture.height()) / 2);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (HoldsAt(seen, centred + QPoint(dx, dy), expected))
                return true;
        }
    }
    return false;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const char* tool : {"desktop-file-validate", "appstreamcli", "import"}) {
            QVERIFY2(
                !QStandardPaths::findExecutable(tool).isEmpty(),
                qPrintable(QString("%1 is needed (tools/install-deps.sh installs it)").arg(tool)));
        }
        QVERIFY(m_dir.isValid());
        const ToolRun install = Install(Prefix());
        QVERIFY2(install.ok, qPrintable(install.output));
        const QString error = m_x.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void installedTreeHoldsEverything() { InstalledTree(Prefix(), Prefix()).Check(); }

    // The installed module loads where it lies, with the libraries of the system, and
    // is this build's.
    void installedYearsModuleLoads() {
        QLibrary module(InstalledTree(Prefix(), Prefix()).YearsModule());
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto version =
            reinterpret_cast<years::VersionFunction>(module.resolve(years::VersionSymbol));
        QVERIFY(version);
        QCOMPARE(version(), MUNDORA_VERSION);
    }

    // The programs find their libraries where the system keeps them, never in the folder
    // that they start in: neither the build's nor the installed ones carry a run path
    // (an empty entry of one is the current folder).
    void programsCarryNoRunPath() {
        const InstalledTree tree(Prefix(), Prefix());
        for (const QString& binary :
             {tree.Program(), tree.YearsModule(),
              QStringLiteral(MUNDORA_BUILD_DIR "/src/app/mundora"),
              QStringLiteral(MUNDORA_BUILD_DIR "/src/app/" MUNDORA_YEARS_MODULE)}) {
            const ToolRun dynamic = ToolRun::Of("readelf", {"--dynamic", binary});
            QVERIFY2(dynamic.ok, qPrintable(dynamic.output));
            QVERIFY2(!dynamic.output.contains("RPATH") && !dynamic.output.contains("RUNPATH"),
                     qPrintable(binary + ":\n" + dynamic.output));
        }
    }

    void desktopEntryAndMetainfoAreValidAndAgree() {
        const InstalledTree tree(Prefix(), Prefix());
        const ToolRun entryCheck = ToolRun::Of("desktop-file-validate", {tree.DesktopEntry()});
        QVERIFY2(entryCheck.ok && entryCheck.output.isEmpty(), qPrintable(entryCheck.output));
        const ToolRun metainfoCheck =
            ToolRun::Of("appstreamcli", {"validate", "--no-net", tree.Metainfo()});
        QVERIFY2(metainfoCheck.ok, qPrintable(metainfoCheck.output));

        // The menu starts the launcher by name and shows the installed icon.
        const QHash<QString, QString> entry = DesktopEntryKeys(tree.DesktopEntry());
        QCOMPARE(entry.value("Exec"), QFileInfo(tree.Launcher()).fileName());
        QCOMPARE(entry.value("Icon"), QStringLiteral(MUNDORA_APP_ID));
        // The menu also offers the 2025 edition, through the same launcher.
        QCOMPARE(entry.value("Actions"), QStringLiteral("facts-2025;"));
        const QHash<QString, QString> action =
            DesktopEntryKeys(tree.DesktopEntry(), Facts2025Action);
        QCOMPARE(action.value("Name"), QStringLiteral("Facts of 2025"));
        QCOMPARE(action.value("Exec"), QFileInfo(tree.Launcher()).fileName() + " --edition 2025");

        QCOMPARE(InstalledTree::ElementTexts(tree.Metainfo(), "id"), QStringList{MUNDORA_APP_ID});
        QCOMPARE(InstalledTree::ElementTexts(tree.Metainfo(), "launchable"),
                 QStringList{QFileInfo(tree.DesktopEntry()).fileName()});
        // Software centres fetch the screenshots from the repository, where the README
        // shows the same pictures.
        const QStringList screenshots = InstalledTree::ElementTexts(tree.Metainfo(), "image");
        QVERIFY(!screenshots.isEmpty());
        for (const QString& url : screenshots) {
            const QString path = QUrl(url).path();
            const qsizetype docs = path.indexOf("/docs/screenshots/");
            QVERIFY2(docs >= 0 && QFile::exists(InstalledTree::SourcePath(path.mid(docs + 1))),
                     qPrintable(url));
        }
    }

    // A package build stages the tree, but the program runs from the final prefix.
    void stagedInstallNamesTheFinalPrefix() {
        const QString stage = m_dir.filePath("stage");
        const QString prefix = QStringLiteral("/opt/mundora");
        const ToolRun install = Install(prefix, stage);
        QVERIFY2(install.ok, qPrintable(install.output));
        const InstalledTree tree(stage, prefix);
        tree.Check();
        tree.CheckNoFileNames(stage);
        QVERIFY(InstalledTree::ReadText(tree.Launcher())
                    .contains("'" + prefix + "/" MUNDORA_DATA_DIR "'"));
        QVERIFY(InstalledTree::ReadText(tree.DataDir() + "/Mundora.conf")
                    .contains("\nInstalledDir=" + prefix + "/" MUNDORA_INSTALL_DOCDIR "\n"));
    }

    // Started from another folder, as the menu and a terminal do, the program shows the
    // flag of the country opened: the launcher gave it its pictures' folder, and the
    // arguments of the menu's action.
    void launcherStartsTheProgramBesideItsPictures_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("action"); // a desktop action whose Exec starts it, or none
        QTest::addColumn<QString>("title");
        QTest::newRow("plain prefix") << Prefix() << QString() << MainWindowTitle;
        QTest::newRow("prefix with blanks, quotes and a dollar")
            << m_dir.filePath("it's a \"prefix\" $HOME") << QString() << MainWindowTitle;
        QTest::newRow("the menu's action Facts of 2025")
            << Prefix() << Facts2025Action << MainWindowTitle + " 2025";
    }
    void launcherStartsTheProgramBesideItsPictures() {
        QFETCH(QString, prefix);
        QFETCH(QString, action);
        QFETCH(QString, title);
        SKIP_IF_MUNDORA_RUNS_BESIDE();
        if (!QFile::exists(prefix)) {
            const ToolRun install = Install(prefix);
            QVERIFY2(install.ok, qPrintable(install.output));
        }
        QTemporaryDir home;
        const std::optional<QProcessEnvironment> environment = ProgramEnvironment(m_x, home.path());
        QVERIFY(environment);
        ProgramCopies copies(*environment);
        const InstalledTree tree(prefix, prefix);

        QStringList arguments;
        if (!action.isEmpty()) {
            arguments = DesktopEntryKeys(tree.DesktopEntry(), action).value("Exec").split(' ');
            QCOMPARE(arguments.takeFirst(), QFileInfo(tree.Launcher()).fileName());
        }
        QProcess* copy = copies.Start(tree.Launcher(), "/", arguments);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.WindowOf(copy->processId(), title), Patience);
        QVERIFY(m_x.Type(m_x.WindowOf(copy->processId(), title)->id,
                         {"f", "r", "a", "n", "c", "e", "Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(m_x.WindowOf(copy->processId(), "France"), Patience);

        const QString result = m_x.WindowOf(copy->processId(), "France")->id;
        const QImage flag(tree.DataDir() + "/frc/fr-lgflag.gif");
        QVERIFY(!flag.isNull());
        // A grab takes a while, so the wait counts time rather than tries.
        const QDeadlineTimer deadline(Patience);
        bool shown = false;
        while (!(shown = ShowsCentred(m_x.Grab(result), FlagArea(), flag)) &&
               !deadline.hasExpired())
            QTest::qWait(500);
        QVERIFY(shown);
    }

private:
    QString Prefix() const { return m_dir.filePath("prefix"); }

    QTemporaryDir m_dir;
    XServer m_x;
};

ISOLATED_TEST_MAIN(TestInstall, QCoreApplication, ProgramTestFunctionTimeoutMs)

#include "tst_install.moc"
