// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextSelection.h"
#include "ui/DialogFont.h"
#include "ui/SelectableText.h"

#include <QAccessible>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QtMath>

#include <cmath>

#include <memory>

using ui::SelectableText;

namespace {

const QString Words = QString("Baptist 32%, Anglican 20%, Roman Catholic 19%, ").repeated(12);

// A bordered, wrapping text of 200 x 60 pixels, shown, as the dialogs make them.
std::unique_ptr<SelectableText> ShownText(const QString& text, bool scrolls = true) {
    auto box = std::make_unique<SelectableText>();
    box->SetScrolls(scrolls);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setWordWrap(true);
    box->resize(200, 60);
    box->SetText(text);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get()))
        return nullptr;
    return box;
}

QScrollBar* ShownScrollBar(const SelectableText& box) {
    QScrollBar* bar = box.findChild<QScrollBar*>();
    return bar && bar->isVisible() ? bar : nullptr;
}

// Inside the frame and left of the scroll bar, where the text shows.
QRect TextArea(const SelectableText& box) {
    QRect area = box.contentsRect();
    if (const QScrollBar* bar = ShownScrollBar(box))
        area.setRight(bar->geometry().left() - 1);
    return area;
}

bool CopyKeyTaken(SelectableText& box) {
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(&box, &copy);
    return copy.isAccepted();
}

} // namespace

class TestSelectableText : public QObject {
    Q_OBJECT
private slots:
    void scrollBarWhereTheTextDoesNotFit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("bar");
        QTest::newRow("fits") << "Nassau" << true << false;
        QTest::newRow("does not fit") << Words << true << true;
        QTest::newRow("does not fit, may not scroll") << Words << false << false;
    }
    void scrollBarWhereTheTextDoesNotFit() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        QFETCH(bool, bar);
        const auto box = ShownText(text, scrolls);
        QVERIFY(box);
        QCOMPARE(ShownScrollBar(*box) != nullptr, bar);
        QCOMPARE(box->size(), QSize(200, 60));
        // No character lies under the scroll bar or the frame.
        const QRect area = TextArea(*box);
        for (int i = 0; i < text.size(); ++i) {
            const QRect character = box->CharacterRect(i);
            QVERIFY2(character.left() >= area.left() && character.right() <= area.right(),
                     qPrintable(QString::number(i)));
        }
    }

    // Scrolled down as far as it goes, the text shows its last character.
    void theEndCanBeReached_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << Words;
        QTest::newRow("one long word") << QString(300, u'x');
        QTest::newRow("line breaks") << QString("Line\n").repeated(20) + "End";
    }
    void theEndCanBeReached() {
        QFETCH(QString, text);
        const auto box = ShownText(text);
        QVERIFY(box);
        QScrollBar* bar = ShownScrollBar(*box);
        QVERIFY(bar);
        bar->setValue(bar->maximum());
        const QRect area = TextArea(*box);
        DragSelect(box.get(), area.topLeft(), area.bottomRight());
        QCOMPARE(box->SelectionEnd(), text.size());
        QVERIFY(area.contains(box->CharacterRect(static_cast<int>(text.size()) - 1)));
    }

    // A first letter that reaches left of its place, as T and J do in the dialogs' font,
    // shows whole: a QLabel's own selectable text cuts it off at the indent.
    void theFirstLetterShowsWhole() {
        const auto box = ShownText("Tirana");
        QVERIFY(box);
        box->setFont(ui::FitDialogFont("DejaVu Sans Condensed"));
        const QRect inside = box->contentsRect();
        const QRect beforeText(inside.topLeft(),
                               QPoint(box->CharacterRect(0).left() - 1, inside.bottom()));
        QVERIFY(!beforeText.isEmpty());
        const QImage letter = box->grab(beforeText).toImage();
        box->SetText("");
        QVERIFY(letter != box->grab(beforeText).toImage());
    }

    // A text that overflows a box that does not scroll shows its whole lines only, not
    // the top half of the next; a box lower than one line shows the top of the first.
    void onlyWholeLinesShow_data() {
        QTest::addColumn<double>("lines"); // the room of the box, in lines
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<int>("wholeLines"); // -1: a line shows in part
        QTest::newRow("a line and a half") << 1.5 << false << 1;
        QTest::newRow("two lines and a half") << 2.5 << false << 2;
        QTest::newRow("two lines") << 2.0 << false << 2;
        QTest::newRow("half a line") << 0.5 << false << -1;
        QTest::newRow("a line and a half that scrolls") << 1.5 << true << -1;
    }
    void onlyWholeLinesShow() {
        QFETCH(double, lines);
        QFETCH(bool, scrolls);
        QFETCH(int, wholeLines);
        int top = 0; // where the first line begins
        {
            const auto probe = ShownText(Words, scrolls);
            QVERIFY(probe);
            top = probe->CharacterRect(0).top();
        }
        // Painted for the first time, before anything has asked where its text lies, as a
        // window's first paint finds it.
        SelectableText box;
        box.SetScrolls(scrolls);
        box.setFrameStyle(QFrame::Box | QFrame::Plain);
        box.setWordWrap(true);
        const qreal line = QFontMetricsF(box.font()).height();
        box.resize(200, qCeil(top + lines * line) + box.frameWidth());
        box.SetText(Words);
        const QImage shot = box.grab().toImage();
        const QRect area = TextArea(box);
        int lowestText = -1; // the lowest row of the area with a text's pixel
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(shot.pixel(x, y)) < 128)
                    lowestText = y;
            }
        }
        QVERIFY(lowestText >= top);
        const qreal wholeBottom = top + std::floor(lines) * line;
        if (wholeLines < 0)
            QVERIFY2(lowestText > wholeBottom, qPrintable(QString::number(lowestText)));
        else
            QVERIFY2(lowestText < top + wholeLines * line, qPrintable(QString::number(lowestText)));
    }

    void theMouseSelectsAndTheMenuCopies() {
        const auto box = ShownText("Nassau and Freeport");
        QVERIFY(box);
        const QRect area = TextArea(*box);
        const QRect nassau = box->CharacterRect(0).united(box->CharacterRect(5));
        DragSelect(box.get(), nassau.topLeft(), QPoint(nassau.right() + 1, nassau.center().y()));
        QCOMPARE(box->SelectedText(), QString("Nassau"));
        QCOMPARE(ChooseFromContextMenu(box.get(), area.center(), "Copy"), QStringList{"Copy"});
        QCOMPARE(QApplication::clipboard()->text(), QString("Nassau"));

        // With nothing selected, the whole text.
        QTest::mouseClick(box.get(), Qt::LeftButton, {}, area.bottomRight());
        QVERIFY(!box->HasSelection());
        ChooseFromContextMenu(box.get(), area.center(), "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString("Nassau and Freeport"));
    }

    // Ctrl+C copies a selection; without one the key is left to the window.
    void theCopyKey() {
        const auto box = ShownText("Nassau and Freeport");
        QVERIFY(box);
        QApplication::clipboard()->setText("before");
        QVERIFY(!CopyKeyTaken(*box));
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        box->SetSelection(11, 19);
        QVERIFY(CopyKeyTaken(*box));
        QCOMPARE(QApplication::clipboard()->text(), QString("Freeport"));
    }

    // A dialog writes its texts again and again: the same text keeps the selection and
    // the scrolling, another starts afresh.
    void theSameTextAgainKeepsSelectionAndScrolling() {
        const auto box = ShownText(Words);
        QVERIFY(box);
        QScrollBar* bar = ShownScrollBar(*box);
        QVERIFY(bar);
        bar->setValue(bar->maximum());
        box->SetSelection(2, 9);
        box->SetText(Words);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(box->SelectedText(), Words.mid(2, 7));
        box->SetText(Words + "and more");
        QCOMPARE(bar->value(), 0);
        QVERIFY(!box->HasSelection());
    }

    void readsAsReadOnlyText() {
        const auto box = ShownText(Words);
        QVERIFY(box);
        box->setAccessibleName("Religions:");
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box.get());
        QVERIFY(text);
        QCOMPARE(text->role(), QAccessible::EditableText);
        QVERIFY(text->state().readOnly);
        QCOMPARE(text->text(QAccessible::Name), QString("Religions:"));
        QCOMPARE(text->childCount(), 0); // the scroll bar is no control of its own
        QAccessibleTextInterface* reading = text->textInterface();
        QVERIFY(reading);
        QCOMPARE(reading->characterCount(), Words.size());
        QCOMPARE(reading->text(0, reading->characterCount()), Words);
        reading->setSelection(0, 8, 11);
        QCOMPARE(box->SelectedText(), QString("32%"));
        int start = 0;
        int end = 0;
        reading->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(8, 11));
        const QRect first = reading->characterRect(0);
        QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(first));
        QCOMPARE(reading->offsetAtPoint(first.center()), 0);
    }
};

QTEST_MAIN(TestSelectableText)
#include "tst_selectabletext.moc"
