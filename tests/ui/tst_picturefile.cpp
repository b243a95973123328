// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HostilePictures.h"
#include "support/ReadFile.h"
#include "ui/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString FlagFixture = QStringLiteral(FIXTURES_DIR "/frc/test-lgflag.gif");
const QString MapFixture = QStringLiteral(FIXTURES_DIR "/mrc/test-map.gif");
// Twice the flag's pixels, with a line of one pixel that the flag cannot show.
const QString FlagTwinFixture = QStringLiteral(FIXTURES_DIR "/frc/test-lgflag@2x.gif");

bool Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A GIF whose screen is screenWidth x screenHeight and whose image claims width x
// height, with the data of four white pixels.
QByteArray GifClaiming(quint16 screenWidth, quint16 screenHeight, quint16 width, quint16 height) {
    const auto le = [](quint16 v) {
        const char bytes[] = {char(v & 0xFF), char(v >> 8)};
        return QByteArray(bytes, 2);
    };
    return "GIF89a" + le(screenWidth) + le(screenHeight) + QByteArray("\x80\x00\x00", 3) +
           QByteArray("\x00\x00\x00\xff\xff\xff", 6) + "," + le(0) + le(0) + le(width) +
           le(height) + QByteArray("\x00\x02\x02\x8c\x53\x00;", 7);
}

QByteArray GifClaiming(quint16 width, quint16 height) {
    return GifClaiming(width, height, width, height);
}

// A small picture in another format than GIF.
QByteArray PictureIn(const char* format) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

QImage Pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Makes the bad file under `name` in `dir`; false when it could not be made.
using MakeBadFile = std::function<bool(const QDir& dir, const QString& name)>;
Q_DECLARE_METATYPE(MakeBadFile)

static MakeBadFile FileOf(const QByteArray& content) {
    return [content](const QDir& dir, const QString& name) {
        return Write(dir.filePath(name), content);
    };
}

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void loadsTheFirstImageAtItsOwnSize() {
        const QPixmap flag = ui::LoadPictureFile(FlagFixture.toStdString());
        QCOMPARE(flag.size(), QSize(90, 60));
        QCOMPARE(flag.toImage().pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(flag.toImage().pixelColor(45, 30), QColor(255, 255, 255));
        QCOMPARE(ui::LoadPictureFile(MapFixture.toStdString()).size(), QSize(600, 720));
        // The file that claims a huge size below is sound at a small one.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Write(dir.filePath("small.gif"), GifClaiming(2, 2)));
        const QPixmap small = ui::LoadPictureFile(dir.filePath("small.gif").toStdString());
        QCOMPARE(small.size(), QSize(2, 2));
        QCOMPARE(small.toImage().pixelColor(1, 1), QColor(255, 255, 255));
    }

    // The most pixels and bytes allowed, in the codes that take a decoder longest.
    void largestPictureLoads() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray content = GifOfLongData(QSize(2048, 2048), ui::MaxPictureFileBytes);
        QVERIFY(content.size() <= ui::MaxPictureFileBytes);
        QVERIFY(Write(dir.filePath("large.gif"), content));
        const QPixmap large = ui::LoadPictureFile(dir.filePath("large.gif").toStdString());
        QCOMPARE(large.size(), QSize(2048, 2048));
        QCOMPARE(large.toImage().pixelColor(5, 0), QColor(5, 5, 5));
    }

    // A screen that scales takes the picture's twin of twice the pixels, shown at the
    // picture's own size, wherever the twin loads; else the picture itself.
    void takesTheTwinOnScaledScreens_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("file");
        QTest::addColumn<MakeBadFile>("makeTwin");
        QTest::addColumn<bool>("twinShown");
        const MakeBadFile twin = [](const QDir& dir, const QString& name) {
            return QFile::copy(FlagTwinFixture, dir.filePath(name));
        };
        const MakeBadFile none = [](const QDir&, const QString&) { return true; };
        QTest::newRow("scale 1: the file") << 1.0 << true << twin << false;
        QTest::newRow("scale 2: the twin") << 2.0 << true << twin << true;
        QTest::newRow("scale 1.5: the twin") << 1.5 << true << twin << true;
        QTest::newRow("scale 2, the twin alone") << 2.0 << false << twin << true;
        QTest::newRow("scale 2, no twin") << 2.0 << true << none << false;
        QTest::newRow("scale 2, broken twin")
            << 2.0 << true << FileOf("GIF89a, but no more.\n") << false;
        QTest::newRow("scale 2, cut-off twin")
            << 2.0 << true << MakeBadFile([](const QDir& dir, const QString& name) {
                   const QByteArray whole = ReadFile(FlagTwinFixture);
                   return Write(dir.filePath(name), whole.left(whole.size() / 2));
               })
            << false;
        QTest::newRow("scale 2, twin over the size limit")
            << 2.0 << true << FileOf(GifClaiming(4096, 4096)) << false;
        QTest::newRow("scale 2, twin in another format")
            << 2.0 << true << FileOf(PictureIn("PNG")) << false;
        QTest::newRow("scale 2, a folder for the twin")
            << 2.0 << true
            << MakeBadFile([](const QDir& dir, const QString& name) { return dir.mkdir(name); })
            << false;
    }
    void takesTheTwinOnScaledScreens() {
        QFETCH(qreal, ratio);
        QFETCH(bool, file);
        QFETCH(MakeBadFile, makeTwin);
        QFETCH(bool, twinShown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir pictures(dir.filePath("frc"));
        QVERIFY(pictures.mkpath("."));
        QVERIFY(!file || QFile::copy(FlagFixture, pictures.filePath("xx-lgflag.gif")));
        QVERIFY(makeTwin(pictures, "xx-lgflag@2x.gif"));

        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QPixmap shown = ui::LoadPictureFile("frc\\xx-lgflag.gif", ratio);
        QDir::setCurrent(before);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(90, 60));
        QCOMPARE(shown.devicePixelRatio(), twinShown ? 2.0 : 1.0);
        QCOMPARE(Pixels(shown.toImage()),
                 Pixels(QImage(twinShown ? FlagTwinFixture : FlagFixture)));
    }

    // Stored paths use backslashes and are relative to the current directory.
    void resolvesStoredPathsAgainstTheCurrentDirectory() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("frc"));
        QVERIFY(QFile::copy(FlagFixture, dir.filePath("frc/xx-lgflag.gif")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QPixmap flag = ui::LoadPictureFile("frc\\xx-lgflag.gif");
        QDir::setCurrent(before);
        QCOMPARE(flag.size(), QSize(90, 60));
    }

    // Each gives no picture, at once, without reading more than the size allows.
    void badFilesGiveNoPicture_data() {
        QTest::addColumn<MakeBadFile>("make");
        QTest::newRow("missing") << MakeBadFile([](const QDir&, const QString&) { return true; });
        QTest::newRow("empty") << FileOf({});
        QTest::newRow("text") << FileOf("This is not a picture.\n");
        QTest::newRow("truncated GIF") << MakeBadFile([](const QDir& dir, const QString& name) {
            const QByteArray map = ReadFile(MapFixture);
            return !map.isEmpty() && Write(dir.filePath(name), map.left(map.size() / 2));
        });
        QTest::newRow("GIF header only") << FileOf(ReadFile(FlagFixture).left(13));
        QTest::newRow("GIF claiming 65535 x 65535") << FileOf(GifClaiming(65535, 65535));
        // Found by fuzzing: a screen without height hid the size of the picture to come.
        QTest::newRow("GIF of 65535 x 300 behind an empty screen")
            << FileOf(GifClaiming(65535, 0, 1, 300));
        QTest::newRow("GIF of 2049 x 2048") << FileOf(GifClaiming(2049, 2048));
        QTest::newRow("GIF reaching past a screen of 2048 x 2048")
            << FileOf(GifClaiming(2048, 2048, 1, 2049));
        QTest::newRow("over 4 MiB") << MakeBadFile([](const QDir& dir, const QString& name) {
            QFile file(dir.filePath(name));
            const QByteArray flag = ReadFile(FlagFixture);
            // A valid picture at the start, then a hole: sparse, so nothing is written.
            return file.open(QIODevice::WriteOnly) && file.write(flag) == flag.size() &&
                   file.resize(ui::MaxPictureFileBytes + 1);
        });
        // Other formats under a GIF's name: their decoders can be kept busy for minutes.
        QTest::newRow("progressive JPEG of 20,000 empty scans") << FileOf(JpegOfEmptyScans(20000));
        QTest::newRow("PNG") << FileOf(PictureIn("PNG"));
        QTest::newRow("BMP") << FileOf(PictureIn("BMP"));
        QTest::newRow("FIFO") << MakeBadFile([](const QDir& dir, const QString& name) {
            return ::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600) == 0;
        });
        QTest::newRow("directory")
            << MakeBadFile([](const QDir& dir, const QString& name) { return dir.mkdir(name); });
        QTest::newRow("device") << MakeBadFile([](const QDir& dir, const QString& name) {
            return QFile::link("/dev/zero", dir.filePath(name));
        });
        QTest::newRow("unreadable") << MakeBadFile([](const QDir& dir, const QString& name) {
            return QFile::copy(FlagFixture, dir.filePath(name)) &&
                   QFile::setPermissions(dir.filePath(name), QFileDevice::Permissions());
        });
    }
    void badFilesGiveNoPicture() {
        QFETCH(MakeBadFile, make);
        if (QByteArray(QTest::currentDataTag()) == "unreadable" && ::geteuid() == 0)
            QSKIP("root reads files whatever their permissions");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(make(QDir(dir.path()), "bad.gif"));
        QVERIFY(ui::LoadPictureFile(dir.filePath("bad.gif").toStdString()).isNull());
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
