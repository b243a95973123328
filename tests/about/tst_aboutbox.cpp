// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutBox.h"
#include "support/CaptionFit.h"
#include "support/Editions.h"
#include "support/MainWindowDriver.h"
#include "support/ModalWatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

// Stands in for the desktop: records every file that the program asks it to open.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    OpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList Opened;

public slots:
    void open(const QUrl& url) { Opened << url.toLocalFile(); }
};

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void showsTheVersionAndTheWayToTheHistory() {
        AboutBox about("", "", "2004");
        QCOMPARE(about.windowTitle(), QString("About Mundora"));
        QCOMPARE(Find<QLabel>(about, "versionLabel")->text(),
                 QString("Mundora Version " MUNDORA_VERSION));
        QCOMPARE(Find<QLabel>(about, "noticeLabel")->text().count(u'\n'), 1);
        QVERIFY(!Find<QLabel>(about, "icon")->pixmap().isNull());
        QCOMPARE(Find(about, "icon")->accessibleName(), QString("Mundora"));

        auto* ok = Find<QPushButton>(about, "okButton");
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(!ok->isDefault());
        auto* history = Find<QPushButton>(about, "viewHistoryButton");
        QVERIFY(history->isDefault());
        // Spelled so; the caption may wrap over two lines.
        QCOMPARE(history->text().replace(u'\n', u' '), QString("View Version Histroy"));
        QCOMPARE(history->accessibleName(), QString("View Version Histroy"));

        const QStringList misfits = CaptionsThatDoNotFit(about);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    // 75 pixels less than its design of 331 x 188 dialog units is high.
    void isShorterThanItsDesign() {
        AboutBox about("", "", "2004");
        const QSize shortened(496, 305 - 75);
        QCOMPARE(about.size(), shortened);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.size(), shortened);
        // The button row still shows.
        for (const char* button : {"okButton", "viewHistoryButton"})
            QVERIFY(about.rect().contains(Find(about, button)->geometry()));
    }

    void viewHistoryOpensChangeLogInTheInstallDir_data() {
        QTest::addColumn<QString>("installDir");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no trailing separator") << "/opt/mundora"
                                               << "/opt/mundora/ChangeLog.txt";
        QTest::newRow("trailing separator") << "/opt/mundora/"
                                            << "/opt/mundora//ChangeLog.txt";
        QTest::newRow("empty: the root") << ""
                                         << "/ChangeLog.txt";
        QTest::newRow("blanks") << "/opt/my docs "
                                << "/opt/my docs /ChangeLog.txt";
        QTest::newRow("URL characters stay a path") << "/opt/#1?a=%20"
                                                    << "/opt/#1?a=%20/ChangeLog.txt";
        QTest::newRow("relative: from the current folder")
            << "docs" << QDir::currentPath() + "/docs/ChangeLog.txt";
    }
    void viewHistoryOpensChangeLogInTheInstallDir() {
        QFETCH(QString, installDir);
        QFETCH(QString, opened);
        OpenRecorder desktop;
        AboutBox about(installDir.toStdString(), "", "2004");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(Find(about, "viewHistoryButton"), Qt::LeftButton);
        QCOMPARE(desktop.Opened, QStringList{opened});
    }

    // With no program to open files (no xdg-open, no browser), the box says so.
    void viewHistoryWithoutAnOpenerSaysSo() {
        const QByteArray path = qgetenv("PATH");
        const QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        AboutBox about("/opt/mundora", "", "2004");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QString caption;
        QString text;
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                caption = box->windowTitle();
                text = box->text();
            }
            modal->close();
        });
        QTest::mouseClick(Find(about, "viewHistoryButton"), Qt::LeftButton);
        QVERIFY(watcher.SawOne());
        QCOMPARE(caption, QString("Mundora"));
        QCOMPARE(text, QString("No program was found to open the version history, "
                               "/opt/mundora/ChangeLog.txt."));
    }

    void everyPressOpensTheHistoryAgain() {
        OpenRecorder desktop;
        AboutBox about("/opt/mundora", "", "2004");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* history = Find(about, "viewHistoryButton");
        for (int press = 1; press <= 3; ++press) {
            if (press == 3) {
                history->setFocus();
                QTest::keyClick(history, Qt::Key_Return);
            } else {
                QTest::mouseClick(history, Qt::LeftButton);
            }
            QCOMPARE(desktop.Opened.size(), press);
            QVERIFY(about.isVisible());
        }
        QCOMPARE(desktop.Opened.last(), QString("/opt/mundora/ChangeLog.txt"));
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Enter on OK, focused at start") << "enter" << 1;
        QTest::newRow("Escape") << "escape" << 0;
        QTest::newRow("close box") << "close" << 0;
    }
    void closes() {
        QFETCH(QString, how);
        QFETCH(int, result);
        AboutBox about("", "", "2004");
        ModalWatcher watcher([&](QWidget* modal) {
            if (how == "ok")
                QTest::mouseClick(Find(about, "okButton"), Qt::LeftButton);
            else if (how == "enter") {
                QCOMPARE(modal->focusWidget(), Find(about, "okButton"));
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            } else if (how == "escape")
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        });
        QCOMPARE(about.exec(), result);
        QVERIFY(watcher.SawOne());
    }

    void aboutButtonRunsTheBoxOverTheMainWindow() {
        const auto browser = OpenMainWindow();
        QVERIFY(browser);
        TypeText(*browser, "Fra");
        const QString text = Edit(*browser)->text();
        bool about = false, ownedByMain = false, mainBlocked = false;
        ModalWatcher watcher([&](QWidget* modal) {
            about = qobject_cast<AboutBox*>(modal) != nullptr;
            ownedByMain = modal->parentWidget() == browser.get();
            mainBlocked = modal->windowModality() != Qt::NonModal;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        Click(*browser, "aboutButton");
        QVERIFY(about);
        QVERIFY(ownedByMain);
        QVERIFY(mainBlocked);
        QVERIFY(browser->isVisible());
        QCOMPARE(Edit(*browser)->text(), text);
        QCOMPARE(Selected(*browser), QString("France"));
    }

    // The box names the edition of its main window unless it is the default one.
    void boxNamesTheEditionShown_data() {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("notice");
        QTest::newRow("2004") << &support::Facts2004() << "About Mundora"
                              << "Made by Pellvane.\nFacts of 2004; flags and maps from open data.";
        QTest::newRow("2025") << &support::Facts2025() << "About Mundora 2025"
                              << "Made by Pellvane.\nFacts of 2025; flags and maps from open data.";
    }
    void boxNamesTheEditionShown() {
        QFETCH(const Edition*, edition);
        QFETCH(QString, caption);
        QFETCH(QString, notice);
        const auto browser = OpenMainWindow(*edition);
        QVERIFY(browser);
        QString shownCaption, shownNotice;
        QStringList misfits;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* about = qobject_cast<AboutBox*>(modal);
            QVERIFY(about);
            shownCaption = about->windowTitle();
            shownNotice = Find<QLabel>(*about, "noticeLabel")->text();
            misfits = CaptionsThatDoNotFit(*about);
            modal->close();
        });
        Click(*browser, "aboutButton");
        QVERIFY(watcher.SawOne());
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownNotice, notice);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    // The main window hands the box the install directory that it was given.
    void aboutBoxOfTheMainWindowOpensItsHistory() {
        MainWindow browser("/opt/mundora");
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        OpenRecorder desktop;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* about = qobject_cast<AboutBox*>(modal);
            QVERIFY(about);
            QTest::mouseClick(Find(*about, "viewHistoryButton"), Qt::LeftButton);
            modal->close();
        });
        Click(browser, "aboutButton");
        QVERIFY(watcher.SawOne());
        QCOMPARE(desktop.Opened, QStringList{"/opt/mundora/ChangeLog.txt"});
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
