// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CountryWindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The part of image that a control of size shows, centred and cut at its edges, on the
// window's background; on a screen of ratio device pixels to the control's, image and
// the part shown have ratio pixels for each of the control's.
QImage ShownPart(const QImage& image, const QSize& size, int ratio) {
    QImage expected(size * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(CountryWindow::BackgroundColour);
    const QPoint offset = QPoint((size.width() - image.width() / ratio) / 2,
                                 (size.height() - image.height() / ratio) / 2) *
                          ratio;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint source = QPoint(x, y) - offset;
            if (image.rect().contains(source))
                expected.setPixel(x, y, image.pixel(source));
        }
    }
    return expected;
}

QImage Shown(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the window with the current directory at dir until its pictures are loaded.
std::unique_ptr<CountryWindow> OpenWithPicturesFrom(const QString& dir,
                                                    const CountryRecord& record) {
    const QString before = QDir::currentPath();
    if (!QDir::setCurrent(dir))
        return nullptr;
    auto dlg = OpenCountryWindow(record);
    QDir::setCurrent(before);
    return dlg;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // The images keep their own size: the small flag sits in the middle of its area, the
    // large map is cut at its area's edges. A screen that scales shows their twins of
    // twice the pixels in the same places, sharp.
    void picturesShowCentredAtTheirOwnSize() {
        CountryRecord record = ShortRecord();
        record.FlagFile = "frc\\test-lgflag.gif";
        record.MapFile = "mrc\\test-map.gif";
        const auto dlg = OpenWithPicturesFrom(FIXTURES_DIR, record);
        QVERIFY(dlg);
        QLabel* flag = Find<QLabel>(*dlg, "flagPicture");
        QLabel* map = Find<QLabel>(*dlg, "mapPicture");
        // Their places of 6,11 309 x 179 and 328,7 344 x 404 dialog units (6 x 13 pixels).
        QCOMPARE(flag->geometry(), QRect(9, 17, 463, 291));
        QCOMPARE(map->geometry(), QRect(492, 11, 516, 656));
        const int ratio = dlg->devicePixelRatioF() > 1 ? 2 : 1;
        const QString twin = ratio > 1 ? "@2x" : "";
        const QImage flagImage(FIXTURES_DIR "/frc/test-lgflag" + twin + ".gif");
        const QImage mapImage(FIXTURES_DIR "/mrc/test-map" + twin + ".gif");
        QCOMPARE(flag->pixmap().deviceIndependentSize(), QSizeF(flagImage.size()) / ratio);
        QVERIFY(flagImage.width() < flag->width() * ratio &&
                flagImage.height() < flag->height() * ratio);
        QVERIFY(mapImage.width() > map->width() * ratio &&
                mapImage.height() > map->height() * ratio);
        QCOMPARE(Shown(flag),
                 ShownPart(flagImage.convertToFormat(QImage::Format_RGB32), flag->size(), ratio));
        QCOMPARE(Shown(map),
                 ShownPart(mapImage.convertToFormat(QImage::Format_RGB32), map->size(), ratio));
    }

    // A twin that does not load leaves the picture itself in its place.
    void brokenTwinLeavesThePicture() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("frc"));
        QVERIFY(
            QFile::copy(FIXTURES_DIR "/frc/test-lgflag.gif", dir.filePath("frc/xx-lgflag.gif")));
        QFile twin(dir.filePath("frc/xx-lgflag@2x.gif"));
        QVERIFY(twin.open(QIODevice::WriteOnly) && twin.write("GIF89a, but broken") > 0);
        twin.close();
        CountryRecord record = ShortRecord();
        record.FlagFile = "frc\\xx-lgflag.gif";
        const auto dlg = OpenWithPicturesFrom(dir.path(), record);
        QVERIFY(dlg);
        const QPixmap shown = Find<QLabel>(*dlg, "flagPicture")->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 1.0);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
                 QImage(FIXTURES_DIR "/frc/test-lgflag.gif").convertToFormat(QImage::Format_RGB32));
    }

    // Without the picture folders both areas stay empty, silently; the rest works.
    void missingPicturesLeaveTheAreasEmpty() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        CountryRecord record = ShortRecord();
        record.FlagFile = "frc\\test-lgflag.gif";
        record.MapFile = "mrc\\test-map.gif";
        const auto dlg = OpenWithPicturesFrom(empty.path(), record);
        QVERIFY(dlg);
        QVERIFY(Find<QLabel>(*dlg, "flagPicture")->pixmap().isNull());
        QVERIFY(Find<QLabel>(*dlg, "mapPicture")->pixmap().isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::topLevelWidgets().count(), 1);
        QCOMPARE(ValueBox(*dlg, RowOf(&CountryRecord::Capital))->text(),
                 QString::fromStdString(record.Capital));
        QVERIFY(dlg->IsClockRunning());
    }

    // A screen reader says what a picture shows, and nothing of an empty area.
    void picturesAreNamedAfterWhatTheyShow_data() {
        QTest::addColumn<QString>("flagFile");
        QTest::addColumn<QString>("mapFile");
        QTest::addColumn<QString>("flagName");
        QTest::addColumn<QString>("mapName");
        QTest::newRow("flag and map") << "frc\\test-lgflag.gif"
                                      << "mrc\\test-map.gif"
                                      << "Flag of Testland"
                                      << "Map of Testland";
        QTest::newRow("the no-flag picture") << "frc\\none.gif"
                                             << "mrc\\test-map.gif"
                                             << "No flag"
                                             << "Map of Testland";
        QTest::newRow("missing files") << "frc\\none.gif"
                                       << "mrc\\xx-map.gif" << QString() << QString();
    }
    void picturesAreNamedAfterWhatTheyShow() {
        QFETCH(QString, flagFile);
        QFETCH(QString, mapFile);
        QFETCH(QString, flagName);
        QFETCH(QString, mapName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The no-flag picture exists only where a test puts it.
        const bool withFiles = !flagName.isEmpty();
        if (withFiles) {
            QVERIFY(QDir(dir.path()).mkpath("frc") && QDir(dir.path()).mkpath("mrc"));
            for (const char* file : {"frc/test-lgflag.gif", "mrc/test-map.gif"})
                QVERIFY(QFile::copy(FIXTURES_DIR "/" + QString(file), dir.filePath(file)));
            QVERIFY(QFile::copy(FIXTURES_DIR "/frc/test-lgflag.gif", dir.filePath("frc/none.gif")));
        }
        CountryRecord record = ShortRecord();
        record.FlagFile = flagFile.toStdString();
        record.MapFile = mapFile.toStdString();
        const auto dlg = OpenWithPicturesFrom(dir.path(), record);
        QVERIFY(dlg);
        for (const auto& [id, name] :
             {std::pair("flagPicture", flagName), {"mapPicture", mapName}}) {
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Find(*dlg, id));
            QCOMPARE(picture->text(QAccessible::Name), name);
            QCOMPARE(picture->role(), withFiles ? QAccessible::Graphic : QAccessible::StaticText);
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
