// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString DialogFamily = QStringLiteral("DejaVu Sans Condensed");

bool Installed(const QString& family) {
    return QFontInfo(QFont(family)).family() == family;
}

QRegularExpression NotInstalledWarning(const QString& family) {
    return QRegularExpression(QRegularExpression::escape(family) + " is not installed");
}

} // namespace

// Runs where the dialog font is installed and, with the fonts of the system less that
// one, where it is not (CTest runs it both ways).
class TestDialogFont : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    // Installed or not, the font is no wider nor higher than the windows' places allow:
    // base units of 6 x 13 pixels.
    void fitsTheBaseUnits_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("the dialog font") << DialogFamily;
        QTest::newRow("a font that no system has") << QStringLiteral("Nonesuch Condensed");
    }
    void fitsTheBaseUnits() {
        QFETCH(QString, family);
        const bool installed = Installed(family);
        if (!installed)
            QTest::ignoreMessage(QtWarningMsg, NotInstalledWarning(family));
        const QFont font = ui::FitDialogFont(family);
        QCOMPARE(QFontInfo(font).family() == family, installed);
        QVERIFY(font.pixelSize() <= 10);
        const QFontMetricsF metrics(font);
        const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        QCOMPARE_LE(metrics.horizontalAdvance(alphabet) / alphabet.size(), 6.0);
        QCOMPARE_LE(metrics.height(), 13.0);
        if (family == DialogFamily && installed)
            QCOMPARE(font.pixelSize(), 10); // the size the dialogs were laid out with
    }

    // The choice is made once per run: a missing font is reported once.
    void dialogFontIsChosenOnce() {
        if (!Installed(DialogFamily))
            QTest::ignoreMessage(QtWarningMsg, NotInstalledWarning(DialogFamily));
        const QFont first = ui::DialogFont();
        QCOMPARE(ui::DialogFont(), first);
    }
};

QTEST_MAIN(TestDialogFont)
#include "tst_dialogfont.moc"
