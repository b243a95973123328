// SPDX-License-Identifier: GPL-3.0-or-later
// The country window's caption as the window manager reads it, on a private X server:
// Qt's own X11 windows put the program's name where a title is empty.
#include "support/CountryWindowDriver.h"
#include "support/XServer.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>

class TestCountryWindowCaption : public QObject {
    Q_OBJECT
public:
    explicit TestCountryWindowCaption(const XServer& x)
        : m_x(x) {}

private slots:
    void captionIsTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("setLater"); // as the title of the window already shown
        QTest::newRow("a name") << "France" << false;
        QTest::newRow("no name") << "" << false;
        QTest::newRow("no name, set later") << "" << true;
    }
    void captionIsTheName() {
        QFETCH(QString, name);
        QFETCH(bool, setLater);
        CountryRecord record = ShortRecord();
        record.Name = setLater ? "France" : name.toStdString();
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        if (setLater)
            dlg->setWindowTitle(name);
        QCOMPARE(dlg->windowTitle(), name);
        const QString window = QString::number(dlg->winId());
        QTRY_COMPARE(m_x.Xdotool({"getwindowname", window}).value_or("(none)"), name);
    }

private:
    const XServer& m_x;
};

// The test is a client of its own X server, which must run before Qt starts.
int main(int argc, char* argv[]) {
    XServer x;
    if (const QString error = x.Start(); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QProcessEnvironment environment;
    x.AddTo(environment);
    for (const QString& name : environment.keys())
        qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestCountryWindowCaption test(x);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_countrywindowcaption.moc"
