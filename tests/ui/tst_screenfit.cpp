// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <QTest>

// What a window shows of itself on a screen too small for it, and where it then lies.
class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void clientSizeFitsTheRoom_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        // The country window's client size, and scroll bars 15 pixels wide.
        const QSize country(1022, 705);
        QTest::newRow("fits: unchanged") << country << QSize(1280, 1024) << country;
        QTest::newRow("fits exactly") << country << country << country;
        QTest::newRow("too high: a scroll bar down, the width grows by it")
            << country << QSize(1280, 600) << QSize(1037, 600);
        QTest::newRow("too high, and the scroll bar makes it too wide")
            << country << QSize(1030, 600) << QSize(1030, 600);
        QTest::newRow("too wide, and the scroll bar across makes it too high")
            << QSize(1022, 590) << QSize(1010, 600) << QSize(1010, 600);
        QTest::newRow("too wide only") << QSize(1022, 500) << QSize(1000, 600) << QSize(1000, 515);
        QTest::newRow("no room: a window of one pixel, not of none")
            << country << QSize(0, -20) << QSize(1, 1);
    }
    void clientSizeFitsTheRoom() {
        QFETCH(QSize, client);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QCOMPARE(ui::FittedClientSize(client, room, 15), expected);
    }

    // At 150% Qt rounds a screen of 1366 device pixels to 911 of its own, which would
    // stand for 1366.5 device pixels: a window of 911 would lose half a pixel.
    void sureAreaHoldsOnlyWholeDevicePixels_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("ratio 1") << QRect(0, 0, 1366, 768) << 1.0 << QRect(0, 0, 1366, 768);
        QTest::newRow("ratio 2") << QRect(0, 0, 960, 540) << 2.0 << QRect(0, 0, 960, 540);
        QTest::newRow("1920 x 1080 at 1.5")
            << QRect(0, 0, 1280, 720) << 1.5 << QRect(0, 0, 1280, 720);
        QTest::newRow("1366 x 768 at 1.5") << QRect(0, 0, 911, 512) << 1.5 << QRect(0, 0, 910, 512);
        QTest::newRow("below a panel, at 1.25")
            << QRect(0, 32, 1093, 600) << 1.25 << QRect(0, 32, 1092, 600);
    }
    void sureAreaHoldsOnlyWholeDevicePixels() {
        QFETCH(QRect, available);
        QFETCH(double, ratio);
        QFETCH(QRect, expected);
        QCOMPARE(ui::SureArea(available, ratio), expected);
    }

    void keptWithinMovesAsLittleAsItTakes_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("within: stays") << QRect(100, 50, 300, 200) << QPoint(100, 50);
        QTest::newRow("past the bottom right") << QRect(1000, 700, 300, 200) << QPoint(980, 520);
        QTest::newRow("past the top left") << QRect(-30, -10, 100, 100) << QPoint(0, 0);
        QTest::newRow("larger than the area: the title bar stays on it")
            << QRect(50, 50, 2000, 900) << QPoint(0, 0);
    }
    void keptWithinMovesAsLittleAsItTakes() {
        QFETCH(QRect, outer);
        QFETCH(QPoint, expected);
        QCOMPARE(ui::KeptWithin(outer, QRect(0, 0, 1280, 720)), expected);
    }
};

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
