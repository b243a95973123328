// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditBox.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using ui::EditBox;

class TestEditBox : public QObject {
    Q_OBJECT
private:
    static void Paste(EditBox& edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void typingStopsAtTheLimit() {
        EditBox edit;
        edit.LimitText(40);
        edit.show();
        QTest::keyClicks(&edit, QString(45, u'x'));
        QCOMPARE(edit.text().size(), 40);
    }

    void pasteIsCutToFit_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("huge paste") << "" << 0 << QString(10000, u'y') << QString(40, u'y');
        QTest::newRow("into the middle")
            << "abcd" << 2 << QString(50, u'-') << "ab" + QString(36, u'-') + "cd";
        QTest::newRow("non-ASCII letters")
            << "" << 0 << QString::fromUtf8("Z\u00fcrich \u65e5\u672c")
            << QString::fromUtf8("Z\u00fcrich \u65e5\u672c");
        // A pair of UTF-16 units that would be split at the limit is left out whole.
        QTest::newRow("no half character")
            << QString(39, u'a') << 39 << QString::fromUtf8("\U0001F600") << QString(39, u'a');
    }
    void pasteIsCutToFit() {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        EditBox edit;
        edit.LimitText(40);
        edit.show();
        edit.setText(start);
        edit.setCursorPosition(cursor);
        Paste(edit, pasted);
        QCOMPARE(edit.text(), expected);
    }

    void longerProgramTextStaysWholeAndEditable() {
        EditBox edit;
        edit.LimitText(40);
        edit.show();
        const QString entry = "South Georgia and the South Sandwich Islands"; // 44
        edit.setText(entry);
        QCOMPARE(edit.text(), entry);
        QSignalSpy spy(&edit, &EditBox::userEdited);
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_A); // no room: refused
        QCOMPARE(edit.text(), entry);
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), entry.left(43));
        QCOMPARE(spy.count(), 1);
        edit.selectAll();
        QTest::keyClicks(&edit, "fr");
        QCOMPARE(edit.text(), QString("fr"));
    }

    void onlyUserEditsNotify() {
        EditBox edit;
        edit.show();
        QSignalSpy spy(&edit, &EditBox::userEdited);
        edit.setText("France");
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(&edit, Qt::Key_X);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestEditBox)
#include "tst_editbox.moc"
