// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Editions.h"
#include "support/FormFile.h"
#include "ui/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>

// The flag and map GIF files that the rows of both editions name, read as the program
// reads them: by their stored paths, from a current directory that holds frc/ and mrc/.
// Each has a twin twice as large for screens that scale by two.
namespace {

// A picture stays a small download; the largest map today is well under this.
constexpr qint64 kMostBytes = 64 * 1024;
// A twin for screens that scale by two has four times the pixels.
constexpr qint64 kMostTwinBytes = 4 * kMostBytes;
// Mean difference of the colour channels (0 to 255) between a picture and its twin
// scaled down to it: the same drawing stays under 5, a neighbour's map or a flag of
// other colours lies well above.
constexpr double kMostTwinDifference = 8;

QString AssetsDir() {
    return QStringLiteral(MUNDORA_ASSETS_DIR);
}

// "frc\af-lgflag.gif" -> <assets>/frc/af-lgflag.gif
QString AssetPath(QString stored) {
    return AssetsDir() + QLatin1Char('/') + stored.replace('\\', '/');
}

// "<dir>/fr-lgflag.gif" -> "<dir>/fr-lgflag@2x.gif", the name under which Qt looks for
// the picture of a screen that scales by two.
QString TwinPath(const QString& path) {
    return path.chopped(int(sizeof(".gif") - 1)) + QStringLiteral("@2x.gif");
}

double MeanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                   std::abs(qBlue(l[x]) - qBlue(r[x]));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

// The size of the country window's picture of that name.
QSize ControlPixels(const char* picture) {
    return FormGeometry(QStringLiteral("CountryWindow"), QLatin1String(picture)).size();
}

// The stored path of every picture that a row of either edition names, once each, with
// the first row that names it.
std::map<QString, QString> EveryPicture() {
    std::map<QString, QString> pictures;
    for (const Edition& edition : Editions()) {
        for (int row = 0; row < edition.RowCount(); ++row) {
            const CountryRecord record = edition.Record(row);
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(QString::fromUtf8(edition.Year()))
                                     .arg(row)
                                     .arg(QString::fromStdString(record.Name));
            pictures.emplace(QString::fromStdString(record.FlagFile), name + " flag");
            pictures.emplace(QString::fromStdString(record.MapFile), name + " map");
        }
    }
    return pictures;
}

// Each picture by stored path, with the size of the control it shows in.
void AddEveryPicture() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("control");
    const QSize flagControl = ControlPixels("flagPicture");
    const QSize mapControl = ControlPixels("mapPicture");
    QVERIFY(!flagControl.isEmpty() && !mapControl.isEmpty());
    for (const auto& [stored, row] : EveryPicture()) {
        QTest::newRow(qPrintable(row))
            << stored << (stored.startsWith(QLatin1String("frc\\")) ? flagControl : mapControl);
    }
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(AssetsDir())); }

    void everyPictureDecodesWithinItsControl_data() { AddEveryPicture(); }

    void everyPictureDecodesWithinItsControl() {
        QFETCH(QString, stored);
        QFETCH(QSize, control);
        const QString file = AssetPath(stored);
        const QFileInfo info(file);
        QVERIFY2(info.isFile(), qPrintable(file + " is missing"));
        QVERIFY2(info.size() <= kMostBytes, qPrintable(file + " is too large"));

        QCOMPARE(QImageReader(file).format(), QByteArray("gif"));
        const QPixmap image = ui::LoadPictureFile(stored.toStdString());
        QVERIFY(!image.isNull());
        // Shown at its own size and never scaled: it must fit its control whole.
        QVERIFY2(image.width() <= control.width() && image.height() <= control.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
        // A picture far narrower than its control would be a thumbnail made by mistake.
        QVERIFY(image.width() >= control.width() / 2);
    }

    // A screen that scales by two shows the twin in the picture's place, so it must be
    // the same drawing with twice the pixels each way.
    void everyPictureHasATwinTwiceAsLarge_data() { AddEveryPicture(); }

    void everyPictureHasATwinTwiceAsLarge() {
        QFETCH(QString, stored);
        const QString file = AssetPath(stored);
        const QString twin = TwinPath(file);
        const QFileInfo info(twin);
        QVERIFY2(info.isFile(), qPrintable(twin + " is missing"));
        QVERIFY2(info.size() <= kMostTwinBytes, qPrintable(twin + " is too large"));

        QImageReader reader(twin);
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage large = reader.read();
        const QImage own(file);
        QVERIFY(!large.isNull() && !own.isNull());
        QCOMPARE(large.size(), own.size() * 2);
        // Qt takes the name's "@2x" as a picture of twice the pixels for the same space.
        QCOMPARE(large.devicePixelRatio(), 2.0);
        // The loader takes it, within its limits, to show at the picture's own size.
        const QPixmap shown = ui::LoadPictureFile(stored.toStdString(), 2);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(own.size()));
        const double difference = MeanDifference(
            large.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), own);
        QVERIFY2(difference < kMostTwinDifference, qPrintable(QString::number(difference)));
    }

    // A picture that no row of either edition names any more is a leftover of an
    // older table.
    void everyPictureFileBelongsToARow() {
        QSet<QString> named;
        for (const auto& [path, row] : EveryPicture()) {
            const QString file = QFileInfo(AssetPath(path)).absoluteFilePath();
            named << file << TwinPath(file);
        }
        for (const char* folder : {"frc", "mrc"}) {
            const QDir dir(AssetsDir() + QLatin1Char('/') + QLatin1String(folder));
            QVERIFY(dir.exists());
            for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
                QVERIFY2(named.contains(info.absoluteFilePath()),
                         qPrintable(info.fileName() + " belongs to no row"));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_assetpictures.moc"
