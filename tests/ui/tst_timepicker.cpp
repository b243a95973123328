#include "ui/TimePicker.h"

#include <QTest>

class TestTimePicker : public QObject {
    Q_OBJECT
private slots:
    void formatLosesOnlyTheTimeZone_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "HH:mm:ss t"
                           << "HH:mm:ss";
        QTest::newRow("en_US") << "h:mm:ss AP t"
                               << "h:mm:ss AP";
        QTest::newRow("zone first") << "t HH:mm:ss"
                                    << "HH:mm:ss";
        QTest::newRow("quoted t stays") << "H 'h' mm 'min' ss 's' t"
                                        << "H 'h' mm 'min' ss 's'";
        QTest::newRow("no zone") << "HH.mm.ss"
                                 << "HH.mm.ss";
    }
    void formatLosesOnlyTheTimeZone() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(ui::TimePicker::WithoutTimeZone(format), expected);
    }
};

QTEST_APPLESS_MAIN(TestTimePicker)
#include "tst_timepicker.moc"
