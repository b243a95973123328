// The Debian package that `cpack -G DEB` makes: what it asks of the machine, and what
// it puts there.
#include "packaging/InstalledTree.h"
#include "packaging/ToolRun.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The package names of a control field's comma-separated list, without versions.
QStringList PackageNames(const QString& field) {
    QStringList names;
    for (const QString& entry : field.split(',', Qt::SkipEmptyParts))
        names.append(entry.trimmed().section(' ', 0, 0));
    return names;
}

} // namespace

class TestDebianPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
            QVERIFY2(
                !QStandardPaths::findExecutable(tool).isEmpty(),
                qPrintable(QString("%1 is needed (tools/install-deps.sh installs it)").arg(tool)));
        }
        QVERIFY(m_dir.isValid());
        const ToolRun pack =
            ToolRun::Of(CPACK_COMMAND, {"--config", MUNDORA_BUILD_DIR "/CPackConfig.cmake", "-G",
                                        "DEB", "-B", m_dir.path()});
        QVERIFY2(pack.ok, qPrintable(pack.output));
        const QStringList packages = QDir(m_dir.path()).entryList({"mundora_*.deb"}, QDir::Files);
        QCOMPARE(packages.size(), 1);
        m_package = m_dir.filePath(packages.first());
    }

    // What apt-get reads to install the package and what it pulls in: the Qt libraries
    // come from the program's links, the font and the file opener are named by hand.
    void controlFieldsNameThePackageAndWhatItNeeds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("name") << "Package"
                              << "mundora";
        QTest::newRow("version") << "Version" << MUNDORA_VERSION;
        QTest::newRow("Qt widgets") << "Depends"
                                    << "libqt6widgets6";
        QTest::newRow("Qt's X11 platform and GIF decoder") << "Depends"
                                                           << "libqt6gui6";
        QTest::newRow("the dialogs' font") << "Depends"
                                           << "fonts-dejavu-extra";
        QTest::newRow("the capitals' time zones") << "Depends"
                                                  << "tzdata";
        QTest::newRow("the version history's opener") << "Recommends"
                                                      << "xdg-utils";
    }
    void controlFieldsNameThePackageAndWhatItNeeds() {
        QFETCH(QString, field);
        QFETCH(QString, wanted);
        const ToolRun read = ToolRun::Of("dpkg-deb", {"--field", m_package, field});
        QVERIFY2(read.ok, qPrintable(read.output));
        QVERIFY2(PackageNames(read.output).contains(wanted), qPrintable(read.output));
    }

    // Removing the package then takes all it brought: it makes no files of its own.
    void hasNoMaintainerScripts() {
        const QString control = m_dir.filePath("control");
        const ToolRun extract = ToolRun::Of("dpkg-deb", {"--control", m_package, control});
        QVERIFY2(extract.ok, qPrintable(extract.output));
        QStringList files = QDir(control).entryList(QDir::Files);
        files.removeOne("control");
        files.removeOne("md5sums");
        QVERIFY2(files.isEmpty(), qPrintable(files.join(' ')));
    }

    void holdsTheInstalledTreeForUsr() {
        const QString unpacked = m_dir.filePath("unpacked");
        const ToolRun extract = ToolRun::Of("dpkg-deb", {"--extract", m_package, unpacked});
        QVERIFY2(extract.ok, qPrintable(extract.output));
        QCOMPARE(QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"usr"});
        const InstalledTree tree(unpacked, "/usr");
        tree.Check();
        tree.CheckNoFileNames(m_dir.path());
        QVERIFY(InstalledTree::ReadText(tree.Launcher()).contains("'/usr/" MUNDORA_DATA_DIR "'"));
    }

private:
    QTemporaryDir m_dir;
    QString m_package;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TestDebianPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debianpackage.moc"
