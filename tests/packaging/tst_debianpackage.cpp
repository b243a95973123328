// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package that `cpack -G DEB` makes: what it asks of the machine, and what
// it puts there.
#include "packaging/InstalledTree.h"
#include "packaging/ToolRun.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

// A paragraph of a file in Debian's control format: each field's value, continuation
// lines included, without their leading blank; " ." stands for an empty line.
using Paragraph = QHash<QString, QString>;

QList<Paragraph> ControlParagraphs(const QString& text) {
    QList<Paragraph> paragraphs(1);
    QString field;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.append(Paragraph());
        } else if (line.startsWith(' ')) {
            paragraphs.last()[field] += '\n' + (line == " ." ? QString() : line.mid(1));
        } else {
            field = line.section(':', 0, 0);
            paragraphs.last()[field] = line.section(':', 1).trimmed();
        }
    }
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// The paragraphs of the copyright file that the install and the package carry.
QList<Paragraph> CopyrightParagraphs() {
    return ControlParagraphs(
        InstalledTree::ReadText(InstalledTree::SourcePath("packaging/copyright")));
}

// Whether a file of the source tree matches a pattern of the copyright file's Files
// field, where * stands for any text, slashes included, and ? for one character.
bool MatchesASourceFile(const QString& pattern) {
    const qsizetype wildcard = pattern.indexOf(QRegularExpression("[*?]"));
    if (wildcard < 0)
        return QFileInfo(InstalledTree::SourcePath(pattern)).isFile();
    QString expression = QRegularExpression::escape(pattern);
    expression.replace("\\*", ".*").replace("\\?", ".");
    const QRegularExpression match(QRegularExpression::anchoredPattern(expression));
    const QString root = InstalledTree::SourcePath({});
    const QString folder = pattern.left(pattern.lastIndexOf('/', wildcard) + 1);
    QDirIterator files(root + folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (match.match(files.next().mid(root.size())).hasMatch())
            return true;
    }
    return false;
}

} // namespace

class TestDebianPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "lintian"}) {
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
    // come from the program's links; the font, the file opener and Qt's Wayland platform
    // are named by hand.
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
        QTest::newRow("Qt Charts, of the years window's module") << "Depends"
                                                                 << "libqt6charts6";
        QTest::newRow("the dialogs' font") << "Depends"
                                           << "fonts-dejavu-extra";
        QTest::newRow("the capitals' time zones") << "Depends"
                                                  << "tzdata";
        QTest::newRow("the countries' names in the user's language") << "Depends"
                                                                     << "iso-codes";
        QTest::newRow("the version history's opener") << "Recommends"
                                                      << "xdg-utils";
        QTest::newRow("Qt's Wayland platform") << "Recommends"
                                               << "qt6-wayland";
    }
    void controlFieldsNameThePackageAndWhatItNeeds() {
        QFETCH(QString, field);
        QFETCH(QString, wanted);
        const QString value = Field(field);
        QVERIFY2(PackageNames(value).contains(wanted), qPrintable(value));
    }

    // The package and the software centres name the same home and the same contact.
    void controlDataAgreesWithTheMetainfo() {
        const QString metainfo =
            InstalledTree::SourcePath("packaging/" MUNDORA_APP_ID ".metainfo.xml");
        const QString homepage = Field("Homepage");
        QVERIFY2(InstalledTree::ElementTexts(metainfo, "url").contains(homepage),
                 qPrintable(homepage));
        const QString maintainer = Field("Maintainer");
        const QStringList contacts = InstalledTree::ElementTexts(metainfo, "update_contact");
        QCOMPARE(contacts.size(), 1);
        QVERIFY2(maintainer.endsWith(" <" + contacts.first() + ">"), qPrintable(maintainer));
    }

    // Debian's own checker of packages finds no error and nothing to warn of.
    void lintianFindsNoFault() {
        const ToolRun lint = ToolRun::Of("lintian", {"--fail-on", "error,warning", m_package});
        QVERIFY2(lint.ok, qPrintable(lint.output));
    }

    // The copyright file in the machine-readable form: every pattern of its Files fields
    // names files that exist, and every licence it names has its text, once.
    void copyrightIsMachineReadableAndComplete() {
        const QList<Paragraph> paragraphs = CopyrightParagraphs();
        QVERIFY(!paragraphs.isEmpty());
        QCOMPARE(
            paragraphs.first().value("Format"),
            QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QStringList named;
        QStringList given;
        for (const Paragraph& paragraph : paragraphs.mid(1)) {
            const QString license = paragraph.value("License");
            if (paragraph.contains("Files")) {
                QVERIFY2(!paragraph.value("Copyright").isEmpty() && !license.isEmpty(),
                         qPrintable(paragraph.value("Files")));
                for (const QString& pattern :
                     paragraph.value("Files").split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    QVERIFY2(MatchesASourceFile(pattern), qPrintable(pattern));
                for (const QString& name : license.split(" and "))
                    named.append(name.trimmed());
            } else {
                QVERIFY2(!license.section('\n', 1).trimmed().isEmpty(), qPrintable(license));
                given.append(license.section('\n', 0, 0));
            }
        }
        named.removeDuplicates();
        named.sort();
        given.sort();
        QCOMPARE(named, given);
    }

    // The licences of the pictures' sources read as NOTICE.pictures quotes them.
    void copyrightQuotesThePicturesLicencesAsTheirNotice_data() {
        QTest::addColumn<QString>("license");
        QTest::newRow("flag-icons") << "Expat";
        QTest::newRow("world-atlas") << "ISC";
    }
    void copyrightQuotesThePicturesLicencesAsTheirNotice() {
        QFETCH(QString, license);
        QString text;
        for (const Paragraph& paragraph : CopyrightParagraphs()) {
            if (!paragraph.contains("Files") &&
                paragraph.value("License").startsWith(license + '\n'))
                text = paragraph.value("License").section('\n', 1).simplified();
        }
        QVERIFY(!text.isEmpty());
        QVERIFY(InstalledTree::ReadText(InstalledTree::SourcePath("assets/NOTICE"))
                    .simplified()
                    .contains(text));
    }

    // The package's changelog is the newest version of ChangeLog.txt in Debian's form,
    // and the package is not made when the two versions disagree.
    void changelogTakesTheNewestVersionOfChangeLogTxt_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("packageVersion");
        QTest::addColumn<QString>("expected"); // empty: no package
        const QString history = "Mundora version history\n"
                                "=======================\n"
                                "\n"
                                "2.0.0\n"
                                "  - One; two.\n"
                                "  - A long item\n"
                                "    on two lines.\n"
                                "\n"
                                "1.0.0\n"
                                "  - First release.\n";
        QTest::newRow("newest version, semicolons and wrapped items kept")
            << history << "2.0.0"
            << "mundora (2.0.0) unstable; urgency=medium\n"
               "\n"
               "  * One; two.\n"
               "  * A long item\n"
               "    on two lines.\n"
               "  * The earlier versions: ChangeLog.txt beside this file.\n"
               "\n"
               " -- Someone <someone@example.org>  Tue, 14 Nov 2023 22:13:20 +0000\n";
        QTest::newRow("ChangeLog.txt behind the package") << history << "2.1.0" << QString();
        QTest::newRow("no version") << "Mundora version history\n"
                                    << "2.0.0" << QString();
        // lintian warns of a line longer than 80 columns: the package is not made.
        QTest::newRow("a line of 81 columns")
            << "Mundora version history\n\n2.0.0\n  - " + QString(77, u'x') + "\n"
            << "2.0.0" << QString();
    }
    void changelogTakesTheNewestVersionOfChangeLogTxt() {
        QFETCH(QString, history);
        QFETCH(QString, packageVersion);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath("ChangeLog.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(history.toUtf8()) == history.size());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", dir.filePath("stage"));
        environment.insert("SOURCE_DATE_EPOCH", "1700000000");
        const ToolRun make = ToolRun::Of(
            CMAKE_COMMAND,
            {"-DCMAKE_INSTALL_PREFIX=/usr", "-DCPACK_MUNDORA_CHANGELOG=" + file.fileName(),
             "-DCPACK_MUNDORA_DOCDIR=share/doc/mundora", "-DCPACK_MUNDORA_GZIP=gzip",
             "-DCPACK_PACKAGE_NAME=mundora", "-DCPACK_PACKAGE_VERSION=" + packageVersion,
             "-DCPACK_PACKAGE_CONTACT=Someone <someone@example.org>", "-P",
             InstalledTree::SourcePath("packaging/DebianChangelog.cmake")},
            environment);
        const QString changelog = dir.filePath("stage/usr/share/doc/mundora/changelog.gz");
        if (expected.isEmpty()) {
            QVERIFY2(!make.ok, qPrintable(make.output));
            QVERIFY(!QFile::exists(changelog));
            return;
        }
        QVERIFY2(make.ok, qPrintable(make.output));
        const ToolRun unpack = ToolRun::Of("gzip", {"-dc", changelog});
        QVERIFY2(unpack.ok, qPrintable(unpack.output));
        QCOMPARE(unpack.output, expected);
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
    // The value of a field of the package's control data.
    QString Field(const QString& name) const {
        const ToolRun read = ToolRun::Of("dpkg-deb", {"--field", m_package, name});
        return read.ok ? read.output.trimmed() : QString();
    }

    QTemporaryDir m_dir;
    QString m_package;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TestDebianPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debianpackage.moc"
