#include "data/CountryTable.h"
#include "res/Resources.h"
#include "ui/DialogUnits.h"
#include "ui/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>

// The flag and map GIF files that the rows name, read as the program reads them: by
// their stored paths, from a current directory that holds frc/ and mrc/.
namespace {

constexpr int kFlagControlId = 1027;
constexpr int kMapControlId = 1029;
// A picture stays a small download; the largest map today is well under this.
constexpr qint64 kMostBytes = 64 * 1024;

QString AssetsDir() {
    return QStringLiteral(MUNDORA_ASSETS_DIR);
}

// "frc\af-lgflag.gif" -> <assets>/frc/af-lgflag.gif
QString AssetPath(const std::string& stored) {
    return AssetsDir() + QLatin1Char('/') + QString::fromStdString(stored).replace('\\', '/');
}

QSize ControlPixels(int id) {
    return ui::DialogUnitsToPixels(*ui::FindControl(res::ResultDialog, id)).size();
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        FillCountryTable();
        QVERIFY(QDir::setCurrent(AssetsDir()));
    }

    void everyRowsPictureDecodesWithinItsControl_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSize>("control");
        const QSize flagControl = ControlPixels(kFlagControlId);
        const QSize mapControl = ControlPixels(kMapControlId);
        QVERIFY(!flagControl.isEmpty() && !mapControl.isEmpty());
        for (int row = 0; row < kCountryRowCount; ++row) {
            const CountryRecord& record = CountryTable[row];
            QTest::addRow("%d %s flag", row, record.Name.c_str())
                << QString::fromStdString(record.FlagFile) << flagControl;
            QTest::addRow("%d %s map", row, record.Name.c_str())
                << QString::fromStdString(record.MapFile) << mapControl;
        }
    }

    void everyRowsPictureDecodesWithinItsControl() {
        QFETCH(QString, stored);
        QFETCH(QSize, control);
        const QString file = AssetPath(stored.toStdString());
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

    // A picture that no row names any more is a leftover of an older table.
    void everyPictureFileBelongsToARow() {
        QSet<QString> named;
        for (int row = 0; row < kCountryRowCount; ++row) {
            named.insert(QFileInfo(AssetPath(CountryTable[row].FlagFile)).absoluteFilePath());
            named.insert(QFileInfo(AssetPath(CountryTable[row].MapFile)).absoluteFilePath());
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
