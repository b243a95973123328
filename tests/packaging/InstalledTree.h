// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ReadFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

// What an installed Mundora holds. The tree lies in root and was installed for prefix:
// root is the prefix itself after `cmake --install --prefix`, or a staging folder that
// holds prefix below it (DESTDIR, an unpacked package). The folders below the prefix
// are those the build chose (MUNDORA_INSTALL_*, MUNDORA_PROGRAM_DIR, MUNDORA_DATA_DIR).
class InstalledTree {
public:
    InstalledTree(const QString& root, const QString& prefix)
        : m_base(root == prefix ? root : root + prefix) {}

    QString Path(const QString& belowPrefix) const { return m_base + "/" + belowPrefix; }

    QString Launcher() const { return Path(MUNDORA_INSTALL_BINDIR "/mundora"); }
    QString Program() const { return Path(MUNDORA_PROGRAM_DIR "/mundora"); }
    // The years window's module, beside the program.
    QString YearsModule() const { return Path(MUNDORA_PROGRAM_DIR "/" MUNDORA_YEARS_MODULE); }
    QString DataDir() const { return Path(MUNDORA_DATA_DIR); }
    QString DocDir() const { return Path(MUNDORA_INSTALL_DOCDIR); }
    QString DesktopEntry() const {
        return Path(MUNDORA_INSTALL_DATADIR "/applications/" MUNDORA_APP_ID ".desktop");
    }
    QString Metainfo() const {
        return Path(MUNDORA_INSTALL_DATADIR "/metainfo/" MUNDORA_APP_ID ".metainfo.xml");
    }
    QString Icon(const QString& size, const QString& extension) const {
        return Path(
            QStringLiteral(MUNDORA_INSTALL_DATADIR "/icons/hicolor/%1/apps/" MUNDORA_APP_ID ".%2")
                .arg(size, extension));
    }

    // Fails the running test unless the tree holds the launcher and the program with the
    // years window's module, the pictures, the names of every language and the default
    // settings beside each other, the version history and the licences, the manual page,
    // the desktop entry, metainfo and icons.
    void Check() const {
        for (const QString& program : {Launcher(), Program()}) {
            QVERIFY2(QFileInfo(program).isFile() && QFileInfo(program).isExecutable(),
                     qPrintable(program));
        }
        QVERIFY2(QFileInfo(YearsModule()).isFile(), qPrintable(YearsModule()));
        for (const QString picturesDir : {"frc", "mrc"})
            CheckSameFiles(SourcePath("assets/" + picturesDir), DataDir() + "/" + picturesDir);
        CheckSameFiles(QStringLiteral(MUNDORA_LANGUAGE_NAMES_DIR), DataDir() + "/names");
        QVERIFY(QFile::exists(DataDir() + "/Mundora.conf"));
        QCOMPARE(ReadFile(DocDir() + "/ChangeLog.txt"), ReadFile(SourcePath("ChangeLog.txt")));
        QCOMPARE(ReadFile(DocDir() + "/NOTICE"), ReadFile(SourcePath("NOTICE")));
        QCOMPARE(ReadFile(DocDir() + "/NOTICE.pictures"), ReadFile(SourcePath("assets/NOTICE")));
        QCOMPARE(ReadFile(DocDir() + "/copyright"), ReadFile(SourcePath("packaging/copyright")));
        QVERIFY(QFile::exists(Path(MUNDORA_INSTALL_MANDIR "/man1/mundora.1.gz")));
        QVERIFY(QFile::exists(DesktopEntry()));
        QVERIFY(QFile::exists(Metainfo()));
        QCOMPARE(ReadFile(Icon("scalable", "svg")), ReadFile(SourcePath("res/icons/mundora.svg")));
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString icon = Icon(QStringLiteral("%1x%1").arg(size), "png");
            QCOMPARE(QImage(icon).size(), QSize(size, size));
        }
    }

    // Fails the running test if a file of the tree, pictures aside, names text: a staged
    // install must name the paths of its prefix, not those of the staging folder.
    void CheckNoFileNames(const QString& text) const {
        QDirIterator files(m_base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!file.endsWith(".gif") && !file.endsWith(".png"))
                QVERIFY2(!ReadFile(file).contains(QFile::encodeName(text)), qPrintable(file));
        }
    }

    static QString SourcePath(const QString& belowSource) {
        return QStringLiteral(MUNDORA_SOURCE_DIR "/") + belowSource;
    }

    static QString ReadText(const QString& path) { return QString::fromUtf8(ReadFile(path)); }

    // The texts of an XML file's elements with that name, in their order.
    static QStringList ElementTexts(const QString& path, const QString& element) {
        QStringList texts;
        QXmlStreamReader xml(ReadFile(path));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
                texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        return texts;
    }

private:
    static void CheckSameFiles(const QString& expectedDir, const QString& installedDir) {
        const QStringList expected = QDir(expectedDir).entryList(QDir::Files, QDir::Name);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(QDir(installedDir).entryList(QDir::Files, QDir::Name), expected);
        for (const QString& name : expected) {
            QVERIFY2(ReadFile(installedDir + "/" + name) == ReadFile(expectedDir + "/" + name),
                     qPrintable(name));
        }
    }

    QString m_base;
};
