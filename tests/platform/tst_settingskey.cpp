// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsKey.h"
#include "support/OrdinaryUser.h"
#include "support/SettingsSandbox.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

using Result = SettingsKey::Result;

// Store names that every test hands to SettingsSandbox: the user file's path below the config
// home, the defaults folder, and the header that a newly made user file begins with. The expected
// contents in createKeepsWhatIsThere and createGoesWhereTheUsersPathLeads both show that header.
const SettingsStoreNames TestStore = {.File = "Maker/Program.conf",
                                      .DefaultsFolder = "../share",
                                      .NewFileHeader = "# Program's settings\n"};
// Backslashes separate the path's parts, and the file holds the whole path as one section name, as
// in [Software\Pellvane\Mundora\Settings]; rows below also open its parent paths.
const char* const Key = "Software\\Pellvane\\Mundora\\Settings";
// The longest value that the tests read.
constexpr std::size_t MaxLength = 1023;

// The code that Read returns is dropped, so a missing value and an empty one both come back as "";
// tests that must tell them apart call Read themselves and compare the code.
std::string ReadValue(const SettingsKey& key, std::string_view name) {
    std::string text;
    key.Read(name, MaxLength, text);
    return text;
}

// The file's identity: a file replaced by another one gets a new inode.
ino_t Inode(const QString& path) {
    // A failed stat, as when there is no file yet, gives 0; createKeepsWhatIsThere compares inodes
    // only when the content did not change, so that case never reaches the comparison.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Every file and link below home, by path: a file's content, a link's target.
QMap<QString, QByteArray> Files(const QDir& home) {
    QMap<QString, QByteArray> files;
    // System is in the filter because QDirIterator skips dangling symbolic links without it, and
    // the link rows need those listed; without FollowSymlinks the iterator does not descend
    // through a link, so a link to a folder is recorded once, as a link.
    QDirIterator it(home.path(),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString path = home.relativeFilePath(entry.filePath());
        // isSymLink is checked before isFile because a link to a file also counts as a file; this
        // way a link that a write replaced by a plain file shows up as a changed entry, and
        // folders are not recorded at all.
        if (entry.isSymLink())
            files[path] = "link to " + QFile::encodeName(entry.symLinkTarget());
        else if (entry.isFile())
            files[path] = ReadFile(entry.filePath());
    }
    return files;
}

} // namespace

// Makes files and links below the config home; false when it could not.
using MakeFiles = std::function<bool(const QDir& home)>;
// Q_DECLARE_METATYPE lets QTest data columns and QFETCH hold these types.
Q_DECLARE_METATYPE(MakeFiles)
Q_DECLARE_METATYPE(platform::SettingsKey::Result)

class TestSettingsKey : public QObject {
    Q_OBJECT
private slots:
    void openAndRead_data() {
        QTest::addColumn<QByteArray>("user"); // or SettingsSandbox::NoFile
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("key");
        // openCode is what Open returns; readCode is what a Read of InstalledDir right after it
        // returns, which is NoKeyOpen whenever the Open failed.
        QTest::addColumn<Result>("openCode");
        QTest::addColumn<Result>("readCode");
        QTest::addColumn<QString>("text");

        const QString settings = Key;
        // With neither file present, Open reports NotFound, not a damaged or inaccessible store.
        QTest::newRow("no store") << SettingsSandbox::NoFile << SettingsSandbox::NoFile << settings
                                  << Result::NotFound << Result::NoKeyOpen << "";
        QTest::newRow("another key only")
            << QByteArray("[Software\\Other]\nInstalledDir=/x\n") << SettingsSandbox::NoFile
            << settings << Result::NotFound << Result::NoKeyOpen << "";
        // An existing section without an InstalledDir line opens, and only the value lookup fails.
        QTest::newRow("key without the value")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\n") << SettingsSandbox::NoFile
            << settings << Result::Success << Result::NotFound << "";
        QTest::newRow("value") << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\n"
                                             "InstalledDir=/opt/mundora\n")
                               << SettingsSandbox::NoFile << settings << Result::Success
                               << Result::Success << "/opt/mundora";
        // Opening a parent path succeeds when some section lies below it, though the file has no
        // section of that name; the parent holds no values, so the read finds nothing.
        QTest::newRow("a subkey makes the key exist")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x\n")
            << SettingsSandbox::NoFile << "Software\\Pellvane" << Result::Success
            << Result::NotFound << "";
        // A section counts as below the path only when a backslash follows the path: Mundora is a
        // prefix of MundoraX but not its parent.
        QTest::newRow("a longer name is no subkey")
            << QByteArray("[Software\\Pellvane\\MundoraX]\n") << SettingsSandbox::NoFile
            << "Software\\Pellvane\\Mundora" << Result::NotFound << Result::NoKeyOpen << "";
        QTest::newRow("names ignore case")
            << QByteArray("[software\\PELLVANE\\mundora\\settings]\ninstalleddir=/x\n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/x";
        // Blanks inside the brackets and around the value name are dropped, while the value is
        // everything after the first '=' with no trimming: "= /a b  " yields " /a b  ", with the
        // leading space and the two trailing ones kept.
        QTest::newRow("blanks kept, around the name dropped")
            << QByteArray("[ Software\\Pellvane\\Mundora\\Settings ]\n  InstalledDir = /a b  \n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success
            << " /a b  ";
        // The line splits at its first '=' only, so later equals signs stay in the value.
        QTest::newRow("equals signs in the value")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/a=b\n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/a=b";
        // Lines starting with # or ; are skipped, as are blank lines; CR LF ends a line, and a
        // last line without any line end still counts.
        QTest::newRow("comments, CRLF, no final newline")
            << QByteArray("# mine\r\n\r\n; old\r\n[Software\\Pellvane\\Mundora\\Settings]\r\n"
                          "InstalledDir=/x\r\nOther=1")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/x";
        // As editors save them.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x\n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/x";
        // A # comment may follow the closing bracket; any other text there makes the file damaged,
        // as the "text after a section header" row of damagedStore_data shows.
        QTest::newRow("comment after a section header")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings] # mine\nInstalledDir=/x\n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/x";
        // A lone CR also ends a line.
        QTest::newRow("old Mac line ends")
            << QByteArray(
                   "# mine\r[Software\\Pellvane\\Mundora\\Settings]\rInstalledDir=/x\rOther=1\r")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/x";
        // When a section appears twice, a value in the later one replaces the earlier, so /b is
        // read.
        QTest::newRow("the later of two wins")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/a\n"
                          "[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/b\n")
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/b";
        // The file's UTF-8 bytes come back unchanged in the std::string, and
        // QString::fromStdString decodes them as UTF-8 for the comparison.
        QTest::newRow("not ASCII") << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\n"
                                                 "InstalledDir=/opt/m\xc3\xbcndora\n")
                                   << SettingsSandbox::NoFile << settings << Result::Success
                                   << Result::Success << QString::fromUtf8("/opt/m\u00fcndora");
        // The value stands last, so it reads only if the whole file was read.
        const QByteArray last = "[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/last\n";
        // The file is exactly 1 << 20 bytes: 2 for "# ", (1 << 20) - 3 - last.size() for the x's,
        // 1 for the newline and last.size() for the section. A store of that size is still read,
        // while the larger file of the "absurdly large" row in damagedStore_data counts as
        // damaged.
        QTest::newRow("a file of the largest size, read to its end")
            << "# " + QByteArray((1 << 20) - 3 - last.size(), 'x') + "\n" + last
            << SettingsSandbox::NoFile << settings << Result::Success << Result::Success << "/last";

        const QByteArray defaults =
            "[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/usr/share/doc/mundora\n";
        // The defaults file is consulted only when the user's store does not give the value:
        // either there is no user file, or the user's section lacks the value.
        QTest::newRow("defaults when the user has no file")
            << SettingsSandbox::NoFile << defaults << settings << Result::Success << Result::Success
            << "/usr/share/doc/mundora";
        QTest::newRow("defaults when the user's key has no value")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nOther=1\n") << defaults
            << settings << Result::Success << Result::Success << "/usr/share/doc/mundora";
        QTest::newRow("the user's value hides the defaults")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/home/me\n")
            << defaults << settings << Result::Success << Result::Success << "/home/me";
        // An empty value in the user file still counts as set, so the defaults are not consulted
        // and "" is read with Success.
        QTest::newRow("so does an empty one")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=\n") << defaults
            << settings << Result::Success << Result::Success << "";
        // A defaults file with an unclosed header gives NotFound rather than FileDamaged, as if
        // there were no defaults at all.
        QTest::newRow("damaged defaults count as none")
            << SettingsSandbox::NoFile << QByteArray("[Software\\Pellvane\\Mundora\\Settings\n")
            << settings << Result::NotFound << Result::NoKeyOpen << "";
        // A damaged user file stops the lookup: Open returns FileDamaged and the good defaults are
        // never read.
        QTest::newRow("a damaged user file hides the defaults")
            << QByteArray("garbage\n") << defaults << settings << Result::FileDamaged
            << Result::NoKeyOpen << "";
    }
    void openAndRead() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, defaults);
        QFETCH(QString, key);
        QFETCH(Result, openCode);
        QFETCH(Result, readCode);
        QFETCH(QString, text);
        SettingsSandbox sandbox(TestStore);
        // Fill writes the user file and the defaults file from the row; a NoFile value leaves that
        // file out.
        QVERIFY(sandbox.Fill(user, defaults));

        SettingsKey settingsKey;
        QCOMPARE(settingsKey.Open(key.toStdString()), openCode);
        // IsOpen must agree with Open's result and be true only after Success.
        QCOMPARE(settingsKey.IsOpen(), openCode == Result::Success);
        // The text starts non-empty, so the checks below also prove that Read replaces it, leaving
        // "" whenever the row expects no value.
        std::string read = "before";
        QCOMPARE(settingsKey.Read("InstalledDir", MaxLength, read), readCode);
        QCOMPARE(QString::fromStdString(read), text);
    }

    // The length is the limit: a value within it is read whole, a longer one not at all.
    void valueAgainstMaxLength_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<Result>("code");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << Result::Success << true;
        // 1023 equals MaxLength, the longest value that still reads whole.
        QTest::newRow("1023 characters") << 1023 << Result::Success << true;
        // 1024 is MaxLength + 1, the shortest length that is refused.
        QTest::newRow("1024 characters") << 1024 << Result::ValueTooLong << false;
        QTest::newRow("5000 characters") << 5000 << Result::ValueTooLong << false;
    }
    void valueAgainstMaxLength() {
        QFETCH(int, length);
        QFETCH(Result, code);
        QFETCH(bool, read);
        SettingsSandbox sandbox(TestStore);
        // A value of length characters, written straight into the user file under the one-letter
        // section K.
        const std::string stored(static_cast<std::size_t>(length), 'd');
        QVERIFY(sandbox.Write(sandbox.UserFile(),
                              QByteArray("[K]\nV=") + QByteArray::fromStdString(stored) + "\n"));
        SettingsKey key;
        QCOMPARE(key.Open("K"), Result::Success);
        std::string text = "before";
        QCOMPARE(key.Read("V", MaxLength, text), code);
        QCOMPARE(text, read ? stored : std::string());
    }

    void failedOpenKeepsTheHeldKey() {
        SettingsSandbox sandbox(TestStore);
        QVERIFY(sandbox.Write(sandbox.UserFile(), "[A]\nV=held\n"));
        SettingsKey key;
        QCOMPARE(key.Open("A"), Result::Success);
        // A failed Open leaves the key that was open before in place, so the next Read still reads
        // section A.
        QCOMPARE(key.Open("B"), Result::NotFound);
        QCOMPARE(ReadValue(key, "V"), std::string("held"));

        key.Close();
        QVERIFY(!key.IsOpen());
        // Closing a key that is already closed is allowed and has no effect.
        key.Close();
        std::string text = "before";
        // After Close, Read fails with NoKeyOpen and empties the text it was given.
        QCOMPARE(key.Read("V", MaxLength, text), Result::NoKeyOpen);
        QCOMPARE(text, std::string());
    }

    // A damaged store is never read and never written: the value reads as missing and
    // the file keeps every byte.
    void damagedStore_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind"); // "file", "folder", "pipe", "device"
        const QByteArray good = "[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x\n";
        // A single NUL byte after otherwise good content makes the whole file damaged, not just
        // its last line.
        QTest::newRow("zero byte") << good + QByteArray(1, '\0') << "file";
        // The literal is split after \x7f because a hex escape takes every hex digit that follows
        // it, and 'E' and 'F' are hex digits.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01",
                                              7) +
                                       good
                                << "file";
        // \xe9 is a lead byte of a three-byte UTF-8 sequence, and 't' is no continuation byte.
        QTest::newRow("not UTF-8") << good + "Name=\xe9t\xe9\n"
                                   << "file";
        // \xc0 can only start an overlong two-byte form, which UTF-8 forbids.
        QTest::newRow("overlong UTF-8") << good + "Name=\xc0\xaf\n"
                                        << "file";
        // The file ends after two bytes of a three-byte sequence.
        QTest::newRow("cut inside a character") << good + "Name=\xe2\x82"
                                                << "file";
        // \x1b is a control character; one inside a value makes the file damaged.
        QTest::newRow("control character") << good + "Name=a\x1b[31m\n"
                                           << "file";
        // The file ends inside the last header, before its closing bracket.
        QTest::newRow("cut inside a header")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x\n[Softw")
            << "file";
        QTest::newRow("line without =") << good + "InstalledDir\n"
                                        << "file";
        // A value line before the first header belongs to no section.
        QTest::newRow("value before any section") << "InstalledDir=/x\n" + good << "file";
        QTest::newRow("empty section name") << "[ ]\n" + good << "file";
        QTest::newRow("text after a section header")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings] x\nInstalledDir=/x\n") << "file";
        QTest::newRow("empty value name") << good + "=x\n"
                                          << "file";
        // This file is past 1 << 20 bytes, unlike the file in openAndRead_data that is exactly
        // that size and still reads.
        QTest::newRow("absurdly large") << good + "# " + QByteArray(1 << 20, 'x') + "\n"
                                        << "file";
        // These rows put something other than a regular file at the user's path, so their content
        // column stays empty.
        QTest::newRow("a folder") << QByteArray() << "folder";
        QTest::newRow("a named pipe") << QByteArray() << "pipe";
        QTest::newRow("a device") << QByteArray() << "device";
    }
    void damagedStore() {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        SettingsSandbox sandbox(TestStore);
        const QString path = sandbox.UserFile();
        const QByteArray encoded = QFile::encodeName(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // A named pipe with no writer would block an open for reading, and the link to /dev/zero
        // never reaches an end; the rows expect FileDamaged rather than a wait or an endless read.
        if (kind == "file")
            QVERIFY(sandbox.Write(path, content));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0); // must not block the reader
        else
            QVERIFY(QFile::link("/dev/zero", path)); // endless

        SettingsKey key;
        // Open, Read, and Create of both an existing and a new path all stop at the damaged store.
        QCOMPARE(key.Open(Key), Result::FileDamaged);
        QCOMPARE(ReadValue(key, "InstalledDir"), std::string());
        QCOMPARE(key.Create(Key), Result::FileDamaged);
        QCOMPARE(key.Create("Software\\New"), Result::FileDamaged);
        // Only a regular file has content to compare, and for it every byte must be unchanged.
        if (kind == "file")
            QCOMPARE(ReadFile(path), content);
        // The folder must hold nothing but the store's own name, so no temporary or backup file
        // may be left beside it; System lets the pipe and the device link appear in the list.
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"Program.conf"});
    }

    // Creating a key appends its section and changes nothing else; a key that is
    // there already leaves the file as it was, not even rewritten.
    void createKeepsWhatIsThere_data() {
        QTest::addColumn<QByteArray>("before"); // or SettingsSandbox::NoFile
        QTest::addColumn<QByteArray>("after");
        // A new file gets NewFileHeader, then each section with a blank line before it.
        QTest::newRow("no file") << SettingsSandbox::NoFile
                                 << QByteArray(
                                        "# Program's settings\n\n[Software\\Pellvane\\Mundora]\n\n"
                                        "[Software\\Pellvane\\Mundora\\Settings]\n");
        // An existing empty file gets no header and no blank line before its first section.
        QTest::newRow("empty file") << QByteArray("")
                                    << QByteArray("[Software\\Pellvane\\Mundora]\n\n"
                                                  "[Software\\Pellvane\\Mundora\\Settings]\n");
        // Each appended section is "\n[name]\n", so after content that ends in a line end, it
        // follows a blank line.
        QTest::newRow("other content")
            << QByteArray("# mine\n[Software\\Other]\nA = 1 \n")
            << QByteArray("# mine\n[Software\\Other]\nA = 1 \n\n[Software\\Pellvane\\Mundora]\n\n"
                          "[Software\\Pellvane\\Mundora\\Settings]\n");
        // When the last line has no line end, "\n" is added first; new lines use LF even in a CRLF
        // file.
        QTest::newRow("no final newline, CRLF")
            << QByteArray("[Software\\Other]\r\nA=1")
            << QByteArray("[Software\\Other]\r\nA=1\n\n[Software\\Pellvane\\Mundora]\n\n"
                          "[Software\\Pellvane\\Mundora\\Settings]\n");
        // The byte-order mark stays at the start of the file.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF# mine\n")
            << QByteArray("\xEF\xBB\xBF# mine\n\n[Software\\Pellvane\\Mundora]\n\n"
                          "[Software\\Pellvane\\Mundora\\Settings]\n");
        // A file ending in a lone CR gets an LF before the blank line, so its last line now ends
        // in CR LF.
        QTest::newRow("old Mac line ends")
            << QByteArray("# mine\r[Software\\Other]\rA=1\r")
            << QByteArray("# mine\r[Software\\Other]\rA=1\r\n\n[Software\\Pellvane\\Mundora]\n\n"
                          "[Software\\Pellvane\\Mundora\\Settings]\n");
        // Even the trailing blank in the value is kept, because the file is not rewritten.
        QTest::newRow("value already there")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x/ \n")
            << QByteArray("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x/ \n");
        // Sections match without regard to case, so both paths count as present and nothing is
        // appended.
        QTest::newRow("other case")
            << QByteArray(
                   "[software\\pellvane\\mundora]\n[SOFTWARE\\PELLVANE\\MUNDORA\\SETTINGS]\n")
            << QByteArray(
                   "[software\\pellvane\\mundora]\n[SOFTWARE\\PELLVANE\\MUNDORA\\SETTINGS]\n");
    }
    void createKeepsWhatIsThere() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        SettingsSandbox sandbox(TestStore);
        QVERIFY(sandbox.Fill(before, SettingsSandbox::NoFile));
        // The inode is taken before the Create calls, so that an unchanged file can be shown to be
        // the same file and not a rewritten copy.
        const ino_t inode = Inode(sandbox.UserFile());

        SettingsKey key;
        // The parent is created first, then the key; each Create must leave the key open.
        for (const char* path : {"Software\\Pellvane\\Mundora", Key}) {
            QCOMPARE(key.Create(path), Result::Success);
            QVERIFY(key.IsOpen());
        }
        QCOMPARE(ReadFile(sandbox.UserFile()), after);
        if (before == after)
            QCOMPARE(Inode(sandbox.UserFile()), inode);
        // QDir::Files counts only files, so a leftover temporary file next to the store would fail
        // this check.
        QCOMPARE(QDir(QFileInfo(sandbox.UserFile()).path()).entryList(QDir::Files),
                 QStringList{"Program.conf"});
    }

    void createMakesPrivateFoldersAndKeepsPermissions() {
        SettingsSandbox sandbox(TestStore);
        SettingsKey key;
        QCOMPARE(key.Create(Key), Result::Success);
        const QFileInfo folder(QFileInfo(sandbox.UserFile()).path());
        // In QFileDevice::Permissions, 0x0070 holds the group's bits and 0x0007 the others' bits,
        // so the new folder must grant them no right at all.
        QCOMPARE(folder.permissions() & 0x0077, QFileDevice::Permissions());

        const QByteArray path = QFile::encodeName(sandbox.UserFile());
        // The user's own mode, set before a second Create that appends a section, must survive
        // that write.
        QCOMPARE(::chmod(path.constData(), 0640), 0);
        QCOMPARE(key.Create("Software\\New"), Result::Success);
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        QCOMPARE(info.st_mode & 07777, 0640u);
    }

    // Creating the keys never makes a file that the store would then refuse as too
    // large, which would hide the defaults for good: a section that does not fit is
    // not written.
    void createStaysWithinTheSizeLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<Result>("productCode");
        QTest::addColumn<Result>("settingsCode");
        // This is the limit on the user file's size, the same 1 << 20 bytes that openAndRead_data
        // still reads in full.
        constexpr int limit = 1 << 20;
        // These are the bytes that each Create appends, blank line included: 29 for the product
        // section and 38 for the settings one. sizeof counts the terminating NUL, hence the - 1.
        const int product = int(sizeof("\n[Software\\Pellvane\\Mundora]\n")) - 1;
        const int settings = int(sizeof("\n[Software\\Pellvane\\Mundora\\Settings]\n")) - 1;
        // 1048576 - 29 - 38 = 1048509 bytes leaves exactly enough room for both sections, ending
        // on the limit's last byte.
        QTest::newRow("room for both, up to the last byte")
            << limit - product - settings << Result::Success << Result::Success;
        // 1048525 is the limit minus 51: the product section brings the file to 1048554, and the
        // settings section's 38 bytes would make it 1048592, over the limit.
        QTest::newRow("room for the first") << 1048525 << Result::Success << Result::FileFull;
        // 1048548 + 29 = 1048577 is one byte over, so even the first section does not fit and
        // neither is written.
        QTest::newRow("room for neither")
            << limit - product + 1 << Result::FileFull << Result::FileFull;
    }
    void createStaysWithinTheSizeLimit() {
        QFETCH(int, size);
        QFETCH(Result, productCode);
        QFETCH(Result, settingsCode);
        SettingsSandbox sandbox(TestStore);
        // "# " plus size - 3 x's plus "\n" makes a comment line of exactly size bytes.
        const QByteArray comments = "# " + QByteArray(size - 3, 'x') + "\n";
        // The value lives only in the defaults, so reading it below shows that the user file was
        // left neither over the limit nor damaged.
        QVERIFY(sandbox.Fill(comments, "[Software\\Pellvane\\Mundora\\Settings]\n"
                                       "InstalledDir=/usr/share/doc/program\n"));
        SettingsKey key;
        QCOMPARE(key.Create("Software\\Pellvane\\Mundora"), productCode);
        // The second Create is tried whether or not the first one succeeded.
        QCOMPARE(key.Create(Key), settingsCode);

        const QByteArray after = ReadFile(sandbox.UserFile());
        QVERIFY(after.startsWith(comments));
        QVERIFY(after.size() <= 1 << 20);
        // Whatever was appended, the user file still reads, and any settings section in it has no
        // InstalledDir, so the value comes from the defaults.
        QCOMPARE(key.Open(Key), Result::Success);
        QCOMPARE(ReadValue(key, "InstalledDir"), std::string("/usr/share/doc/program"));
    }

    // The new section goes where the user's path leads: through symbolic links, which
    // stay links, into a file with other names, which keeps them, and into no file
    // that its own rights keep from being written. Run as an ordinary user.
    void createGoesWhereTheUsersPathLeads_data() {
        QTest::addColumn<MakeFiles>("make");
        QTest::addColumn<Result>("code");
        QTest::addColumn<QStringList>("written"); // below the config home, all one file
        QTest::addColumn<bool>("link");           // the user's path is a link

        const QString user = "Maker/Program.conf";
        const QString target = "dotfiles/program.conf";
        // Makes the folder of from below home, then a symbolic link there whose target is to,
        // stored exactly as given, so a relative target is resolved from the link's own folder.
        const auto link = [](const QDir& home, const QString& to, const QString& from) {
            return home.mkpath(QFileInfo(from).path()) &&
                   ::symlink(QFile::encodeName(to).constData(),
                             QFile::encodeName(home.filePath(from)).constData()) == 0;
        };
        // Writes a file that already holds another section, then sets its mode; the default 0644
        // leaves it writable by its owner.
        const auto file = [](const QDir& home, const QString& path, int mode = 0644) {
            return SettingsSandbox::Write(home.filePath(path), "[Software\\Other]\n") &&
                   ::chmod(QFile::encodeName(home.filePath(path)).constData(), mode) == 0;
        };

        // An absolute link: the target gains the section and the user's path stays a link.
        QTest::newRow("symbolic link") << MakeFiles([=](const QDir& home) {
            return file(home, target) && link(home, home.filePath(target), user);
        }) << Result::Success << QStringList{target}
                                       << true;
        // Maker/Program.conf points at ../dotfiles/step, which points at program.conf in its own
        // folder, so two relative hops reach the target.
        QTest::newRow("relative link, through another link") << MakeFiles([=](const QDir& home) {
            return file(home, target) && link(home, "program.conf", "dotfiles/step") &&
                   link(home, "../dotfiles/step", user);
        }) << Result::Success << QStringList{target} << true;
        // The target's folder exists but the file does not; Create makes the file, starting with
        // NewFileHeader, as the expected content built below shows.
        QTest::newRow("dangling link: its target is made") << MakeFiles([=](const QDir& home) {
            return home.mkpath("dotfiles") && link(home, home.filePath(target), user);
        }) << Result::Success << QStringList{target} << true;
        // Here the target's folder is missing too, and Create reports FileInaccessible without
        // making the folder or the file.
        QTest::newRow("dangling link into no folder: left alone")
            << MakeFiles([=](const QDir& home) {
                   return link(home, home.filePath("gone/program.conf"), user);
               })
            << Result::FileInaccessible << QStringList{} << true;
        // The link's relative target Program.conf resolves to the link itself.
        QTest::newRow("link loop")
            << MakeFiles([=](const QDir& home) { return link(home, "Program.conf", user); })
            << Result::FileInaccessible << QStringList{} << true;
        // Both names share one inode, so the appended section shows under both, and the user's
        // path is no link.
        QTest::newRow("hard link") << MakeFiles([=](const QDir& home) {
            return file(home, user) && home.mkpath("dotfiles") &&
                   ::link(QFile::encodeName(home.filePath(user)).constData(),
                          QFile::encodeName(home.filePath(target)).constData()) == 0;
        }) << Result::Success << QStringList{user, target}
                                   << false;
        // The file's mode forbids writing while its folder allows new entries, and Create still
        // refuses instead of putting a new file in its place.
        QTest::newRow("read-only file")
            << MakeFiles([=](const QDir& home) { return file(home, user, 0444); })
            << Result::FileInaccessible << QStringList{} << false;
        QTest::newRow("read-only file behind a link") << MakeFiles([=](const QDir& home) {
            return file(home, target, 0444) && link(home, home.filePath(target), user);
        }) << Result::FileInaccessible << QStringList{}
                                                      << true;
        // The folder forbids new entries but the file allows writing, and Create succeeds, so the
        // section goes into the existing file itself.
        QTest::newRow("writable file in a read-only folder") << MakeFiles([=](const QDir& home) {
            return file(home, user) &&
                   ::chmod(QFile::encodeName(home.filePath("Maker")).constData(), 0555) == 0;
        }) << Result::Success << QStringList{user} << false;
    }
    void createGoesWhereTheUsersPathLeads() {
        QFETCH(MakeFiles, make);
        QFETCH(Result, code);
        QFETCH(QStringList, written);
        QFETCH(bool, link);
        SettingsSandbox sandbox(TestStore);
        const QDir home(sandbox.ConfigHome());
        // The config home is made first because the make functions place their paths inside it.
        QVERIFY(home.mkpath("."));
        QVERIFY(make(home));
        // MakeWritable on the home runs on every exit from this function, including one through a
        // failed check.
        const auto writable = qScopeGuard([&] { MakeWritable(home.path()); });
        // A snapshot of every file and link before Create, which is the base of the expected
        // state.
        const QMap<QString, QByteArray> before = Files(home);

        // Create runs through AsOrdinaryUser, which is given the folder above the config home; an
        // empty optional fails the check below.
        const std::optional<Result> created = AsOrdinaryUser<Result>(
            QFileInfo(home.path()).path(), [] { return SettingsKey().Create(Key); });
        QVERIFY(created);
        QCOMPARE(*created, code);

        // Each written path gets its old content, or NewFileHeader when it did not exist, followed
        // by the settings section alone. Every entry not listed must match its earlier snapshot
        // exactly.
        QMap<QString, QByteArray> expected = before;
        for (const QString& path : written) {
            expected[path] = before.value(path, TestStore.NewFileHeader.c_str()) +
                             "\n[Software\\Pellvane\\Mundora\\Settings]\n";
        }
        // A hard link keeps its other name, which sees the new section too.
        QCOMPARE(Files(home), expected);
        // After Create, the user's path must be a symbolic link exactly when the row made it one.
        QCOMPARE(QFileInfo(sandbox.UserFile()).isSymLink(), link);
    }

    void createFailureChangesNothing() {
        SettingsSandbox sandbox(TestStore);
        // A file where the settings folder belongs.
        QVERIFY(sandbox.Write(sandbox.ConfigHome() + "/Maker", "not a folder"));
        SettingsKey key;
        // With a file where the folder should be, Create cannot reach the store's folder and
        // returns FileInaccessible.
        QCOMPARE(key.Create(Key), Result::FileInaccessible);
        QVERIFY(!key.IsOpen());
        // The file in the folder's place keeps its content.
        QCOMPARE(ReadFile(sandbox.ConfigHome() + "/Maker"), QByteArray("not a folder"));
    }

    // A program that named no store reads and writes no file.
    void withoutANamedStoreNothingIsTouched() {
        SettingsSandbox sandbox(TestStore);
        QVERIFY(sandbox.Fill("[Software\\Pellvane\\Mundora\\Settings]\nInstalledDir=/x\n",
                             SettingsSandbox::NoFile));
        // An empty set of store names turns the store off: the user file filled above is no longer
        // found, Create cannot write anywhere, and there are no default files.
        UseSettingsStore({});
        SettingsKey key;
        QCOMPARE(key.Open(Key), Result::NotFound);
        QCOMPARE(key.Create("Software\\New"), Result::FileInaccessible);
        QVERIFY(CurrentUserSettingsLocations().DefaultFiles.empty());
        // Naming the store again finds the same file, so it was left in place.
        UseSettingsStore(TestStore);
        QCOMPARE(key.Open(Key), Result::Success);
    }

    // A path that would break out of its section header is refused.
    void createRefusesPathsNoSectionCanHold_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("empty") << QByteArray("");
        // A bracket and a line break would close the header and start a section of another name.
        QTest::newRow("bracket") << QByteArray("Software]\n[Other");
        // A line break would put a value line into the file.
        QTest::newRow("line break") << QByteArray("Software\nInstalledDir=/x");
        // Blanks around a name are dropped on reading, so such a section would not read back under
        // the path it was made for.
        QTest::newRow("blanks around it") << QByteArray(" Software ");
        // \xfc is not valid UTF-8 here, and a file holding it would count as damaged.
        QTest::newRow("not UTF-8") << QByteArray("Software\\M\xfcndora");
    }
    void createRefusesPathsNoSectionCanHold() {
        QFETCH(QByteArray, path);
        SettingsSandbox sandbox(TestStore);
        QVERIFY(sandbox.Write(sandbox.UserFile(), "[Software]\n"));
        SettingsKey key;
        // The path is refused before any write, so the file keeps its one section byte for byte.
        QCOMPARE(key.Create(path.toStdString()), Result::InvalidKeyPath);
        QCOMPARE(ReadFile(sandbox.UserFile()), QByteArray("[Software]\n"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSettingsKey)
#include "tst_settingskey.moc"
