// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutBox.h"
#include "res/ControlIds.h"
#include "support/CaptionFit.h"
#include "support/Editions.h"
#include "support/MainWindowDriver.h"
#include "support/ModalWatcher.h"
#include "ui/DialogUnits.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

using namespace res::about;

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
        about.Create();
        QCOMPARE(about.windowTitle(), QString("About Mundora"));
        QCOMPARE(qobject_cast<QLabel*>(about.Controls().at(1))->text(),
                 QString("Mundora Version " MUNDORA_VERSION));
        QCOMPARE(qobject_cast<QLabel*>(about.Controls().at(2))->text().count(u'\n'), 1);
        QVERIFY(!qobject_cast<QLabel*>(about.Controls().at(0))->pixmap().isNull());
        QCOMPARE(about.Controls().at(0)->accessibleName(), QString("Mundora"));

        auto* ok = about.Control<QPushButton>(OkButtonId);
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(!ok->isDefault());
        auto* history = about.Control<QPushButton>(ViewHistoryId);
        QVERIFY(history->isDefault());
        // Spelled so; the caption may wrap over two lines.
        QCOMPARE(history->text().replace(u'\n', u' '), QString("View Version Histroy"));
        QCOMPARE(history->accessibleName(), QString("View Version Histroy"));

        const QStringList misfits = CaptionsThatDoNotFit(about);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void isShorterThanItsTemplate() {
        AboutBox about("", "", "2004");
        about.Create();
        const QSize full(ui::DialogUnitsToPixelsX(331), ui::DialogUnitsToPixelsY(188));
        const QSize shortened(full.width(), full.height() - 75);
        QCOMPARE(about.OuterRect().size(), shortened);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_COMPARE(about.OuterRect().size(), shortened);
        // The button row still shows.
        for (int id : {OkButtonId, ViewHistoryId})
            QVERIFY(about.rect().contains(about.GetDlgItem(id)->geometry()));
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
        about.Create();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.GetDlgItem(ViewHistoryId), Qt::LeftButton);
        QCOMPARE(desktop.Opened, QStringList{opened});
    }

    // With no program to open files (no xdg-open, no browser), the box says so.
    void viewHistoryWithoutAnOpenerSaysSo() {
        const QByteArray path = qgetenv("PATH");
        const QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        AboutBox about("/opt/mundora", "", "2004");
        about.Create();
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
        QTest::mouseClick(about.GetDlgItem(ViewHistoryId), Qt::LeftButton);
        QVERIFY(watcher.SawOne());
        QCOMPARE(caption, QString("Mundora"));
        QCOMPARE(text, QString("No program was found to open the version history, "
                               "/opt/mundora/ChangeLog.txt."));
    }

    void everyPressOpensTheHistoryAgain() {
        OpenRecorder desktop;
        AboutBox about("/opt/mundora", "", "2004");
        about.Create();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* history = about.GetDlgItem(ViewHistoryId);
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
        QTest::newRow("Escape") << "escape" << 2;
        QTest::newRow("close box") << "close" << 2;
    }
    void closes() {
        QFETCH(QString, how);
        QFETCH(int, result);
        AboutBox about("", "", "2004");
        ModalWatcher watcher([&](QWidget* modal) {
            if (how == "ok")
                QTest::mouseClick(about.GetDlgItem(OkButtonId), Qt::LeftButton);
            else if (how == "enter") {
                QCOMPARE(modal->focusWidget(), about.GetDlgItem(OkButtonId));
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
        Click(*browser, res::browser::AboutButtonId);
        QVERIFY(about);
        QVERIFY(ownedByMain);
        QVERIFY(mainBlocked);
        QVERIFY(browser->isVisible());
        QCOMPARE(Edit(*browser)->text(), text);
        QCOMPARE(Selected(*browser), QString("France"));
    }

    // The lowest four bits of a system command are the system's own.
    void systemCommands_data() {
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<bool>("about");
        QTest::addColumn<bool>("closes");
        QTest::newRow("16, AboutCommand") << 16u << true << false;
        QTest::newRow("17") << 17u << true << false;
        QTest::newRow("31") << 31u << true << false;
        QTest::newRow("15") << 15u << false << false;
        QTest::newRow("32") << 32u << false << false;
        QTest::newRow("move") << 0xF010u << false << false;
        QTest::newRow("close") << 0xF060u << false << true;
        QTest::newRow("close, low bits set") << 0xF063u << false << true;
    }
    void systemCommands() {
        QFETCH(unsigned, id);
        QFETCH(bool, about);
        QFETCH(bool, closes);
        const auto browser = OpenMainWindow();
        QVERIFY(browser);
        bool sawAbout = false;
        ModalWatcher watcher([&](QWidget* modal) {
            sawAbout = qobject_cast<AboutBox*>(modal) != nullptr;
            modal->close();
        });
        browser->SendSystemMenuCommand(id);
        QCoreApplication::processEvents();
        QCOMPARE(sawAbout, about);
        QCOMPARE(watcher.SawOne(), about);
        QCOMPARE(browser->isVisible(), !closes);
        if (closes)
            QCOMPARE(browser->result(), 2);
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
            shownNotice = qobject_cast<QLabel*>(about->Controls().at(NoticeIndex))->text();
            misfits = CaptionsThatDoNotFit(*about);
            modal->close();
        });
        Click(*browser, res::browser::AboutButtonId);
        QVERIFY(watcher.SawOne());
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownNotice, notice);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    // The main window hands the box the install directory that it was given.
    void aboutBoxOfTheMainWindowOpensItsHistory() {
        MainWindow browser("/opt/mundora");
        browser.Create();
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        OpenRecorder desktop;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* about = qobject_cast<AboutBox*>(modal);
            QVERIFY(about);
            QTest::mouseClick(about->GetDlgItem(ViewHistoryId), Qt::LeftButton);
            modal->close();
        });
        Click(browser, res::browser::AboutButtonId);
        QVERIFY(watcher.SawOne());
        QCOMPARE(desktop.Opened, QStringList{"/opt/mundora/ChangeLog.txt"});
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
