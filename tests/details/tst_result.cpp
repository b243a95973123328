#include "data/CountryTable.h"
#include "details/UnitedStatesText.h"
#include "support/CaptionFit.h"
#include "support/ResultDriver.h"
#include "ui/BackgroundPalette.h"
#include "ui/DialogUnits.h"

#include <QPushButton>
#include <QStyle>

using namespace res::result;

namespace {

// Each field holds its own name, so that a box showing the wrong field shows.
CountryRecord FieldNamesRecord() {
    CountryRecord record;
    for (const CountryField<std::string>& field : CountryTextFields)
        record.*field.Member = field.Name;
    return record;
}

// The row label with this text: labels have no number.
QLabel* RowLabel(const CResult& dlg, const QString& text) {
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() && label->text() == text)
            return label;
    }
    return nullptr;
}

// A desktop theme of light text on dark grounds, as dark themes have.
QPalette DarkTheme() {
    QPalette dark;
    const QColor ground(53, 53, 53);
    const QColor text(238, 238, 236);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, text);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The contrast of the pixel of area that stands out most from ground: that of the text
// drawn there, where there is some.
double StrongestContrast(const QImage& shot, const QRect& area, const QColor& ground) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ui::ContrastRatio(shot.pixelColor(x, y), ground));
    }
    return strongest;
}

// Makes theme the application's palette while it lives.
class ThemeScope {
public:
    explicit ThemeScope(const QPalette& theme)
        : m_before(QApplication::palette()) {
        QApplication::setPalette(theme);
    }
    ~ThemeScope() { QApplication::setPalette(m_before); }

private:
    QPalette m_before;
};

} // namespace

class TestResult : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FillCountryTable(); }

    void factRows_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("valueBox");
        QTest::addColumn<int>("rowY");
        QTest::addColumn<int>("valueY");
        QTest::addColumn<QString>("field");
        const struct {
            const char* label;
            int button, valueBox, rowY, valueY;
            const char* field;
        } rows[] = {
            {"Country Name:", 1037, 1001, 204, 204, "Name"},
            {"Capital:", 1038, 1008, 218, 218, "Capital"},
            {"Population:", 1039, 1009, 232, 232, "Population"},
            {"Area:", 1040, 1010, 246, 246, "Area"},
            {"Location:", 1043, 1011, 260, 260, "Location"},
            {"Geographic Coordinates:", 1044, 1012, 274, 274, "Coordinates"},
            {"Nationality:", 1045, 1013, 288, 288, "Nationality"},
            {"Ethnic Groups:", 1046, 1014, 302, 302, "EthnicGroups"},
            {"Religions:", 1047, 1015, 316, 316, "Religions"},
            {"Languages:", 1048, 1016, 330, 330, "Languages"},
            {"Independence:", 1049, 1017, 344, 344, "Independence"},
            {"Currency:", 1050, 1018, 358, 358, "Currency"},
            {"Country Code:", 1051, 1041, 372, 372, "CallingCode"},
            {"Internet Country Code:", 1052, 1019, 386, 387, "InternetCode"},
            {"Internet Users:", 1053, 1020, 400, 401, "InternetUsers"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.label)
                << row.label << row.button << row.valueBox << row.rowY << row.valueY << row.field;
    }
    void factRows() {
        QFETCH(QString, label);
        QFETCH(int, button);
        QFETCH(int, valueBox);
        QFETCH(int, rowY);
        QFETCH(int, valueY);
        QFETCH(QString, field);
        const auto dlg = OpenResult(FieldNamesRecord());
        QVERIFY(dlg);
        const QLabel* rowLabel = RowLabel(*dlg, label);
        QVERIFY(rowLabel);
        QCOMPARE(rowLabel->geometry(), ui::DialogUnitsToPixels(10, rowY, 83, 11));
        QCOMPARE(dlg->GetDlgItem(button)->geometry(), ui::DialogUnitsToPixels(79, rowY, 12, 12));
        // Only the buttons from "Location:" on are reached with Tab.
        QCOMPARE(dlg->GetDlgItem(button)->focusPolicy() == Qt::StrongFocus, button >= 1043);
        const QLabel* value = Label(*dlg, valueBox);
        QCOMPARE(value->geometry(), ui::DialogUnitsToPixels(100, valueY, 215, 11));
        QCOMPARE(value->text(), field);
        QVERIFY(value->wordWrap());
        QCOMPARE(value->accessibleName(), label);
        QCOMPARE(value->accessibleDescription(), field);
    }

    // Every row of the table can be read whole, trailing blanks included.
    void showsEveryRowsFacts() {
        for (int row = 0; row < kCountryRowCount; ++row) {
            const CountryRecord& record = CountryTable[static_cast<std::size_t>(row)];
            CResult dlg(record);
            dlg.Create();
            QCOMPARE(dlg.windowTitle(), QString::fromStdString(record.Name));
            for (const CResult::FactRow& fact : CResult::FactRows)
                QCOMPARE(Label(dlg, fact.ValueBoxId)->text(),
                         QString::fromStdString(record.*fact.Field));
            QCOMPARE(Label(dlg, FlagFileId)->text(), QString::fromStdString(record.FlagFile));
            QCOMPARE(Label(dlg, MapFileId)->text(), QString::fromStdString(record.MapFile));
        }
    }

    void windowAndCaption() {
        const auto dlg = OpenResult(ShortRecord());
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Testland"));
        QCOMPARE(dlg->size(), ui::DialogUnitsToPixels(0, 0, 679, 433).size());
        QVERIFY(dlg->GetDlgItem(DetailBoxId)->isHidden());
        for (int hidden : {ShowFlagId, ShowMapId, FlagFileId, MapFileId, res::OkId, res::CancelId})
            QVERIFY(dlg->GetDlgItem(hidden)->isHidden());
        QVERIFY(dlg->GetDlgItem(ClockLabelId)->isVisible());
        QVERIFY(dlg->GetDlgItem(TimePickerId)->isVisible());
        QVERIFY(dlg->IsTimerRunning(CResult::ClockTimer));
        // The pictures are loaded once, just after the window has appeared.
        QTRY_VERIFY(!dlg->IsTimerRunning(CResult::PictureTimer));
        const QStringList misfits = CaptionsThatDoNotFit(*dlg);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void backgroundOfTheDialogAndEveryControl() {
        const auto dlg = OpenResult(ShortRecord());
        QVERIFY(dlg);
        QCOMPARE(dlg->palette().color(dlg->backgroundRole()), CResult::BackgroundColour);
        for (const QWidget* control : dlg->Controls()) {
            QCOMPARE(control->palette().color(control->backgroundRole()),
                     CResult::BackgroundColour);
            QCOMPARE(control->palette().color(QPalette::Button), CResult::BackgroundColour);
            QCOMPARE(control->palette().color(QPalette::Base), CResult::BackgroundColour);
            QVERIFY(control->autoFillBackground());
        }
        const QImage shot = dlg->grab().toImage();
        const QRect capital = dlg->GetDlgItem(CapitalId)->geometry();
        QCOMPARE(shot.pixelColor(capital.bottomRight() - QPoint(3, 3)), CResult::BackgroundColour);
        QCOMPARE(shot.pixelColor(dlg->width() - 3, dlg->height() - 3), CResult::BackgroundColour);
    }

    // Whatever the desktop's theme, the forced light background stays and every text on
    // it is dark enough to read: labels, values, "..." captions, the clock, the detail box.
    void textReadsOnTheBackground_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("light theme") << QApplication::style()->standardPalette();
        QTest::newRow("dark theme") << DarkTheme();
    }
    void textReadsOnTheBackground() {
        QFETCH(QPalette, theme);
        const ThemeScope scope(theme);
        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        const auto dlg = OpenResult(record);
        QVERIFY(dlg);
        dlg->SendCommand(LocationMoreId);
        QVERIFY(dlg->GetDlgItem(DetailBoxId)->isVisible());
        const QImage shot = dlg->grab().toImage();
        const QColor ground = CResult::BackgroundColour;
        QCOMPARE(shot.pixelColor(dlg->width() - 3, dlg->height() - 3), ground);
        for (QWidget* control : dlg->Controls()) {
            QRect inside;
            if (const auto* label = qobject_cast<QLabel*>(control);
                label && !label->text().isEmpty())
                inside = label->contentsRect(); // the text, not its frame
            else if (qobject_cast<QPushButton*>(control) || qobject_cast<ui::TimePicker*>(control))
                inside = control->rect().adjusted(3, 3, -3, -3);
            if (inside.isEmpty() || !control->isVisible())
                continue;
            const QRect area = inside.translated(control->mapTo(dlg.get(), QPoint()));
            const double contrast = StrongestContrast(shot, area.intersected(dlg->rect()), ground);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("%1 %2: %3")
                                    .arg(control->objectName(), control->accessibleName())
                                    .arg(contrast)));
        }
    }

    // The windows share one palette, so that the style finds what it drew for the first
    // window in its cache instead of drawing it anew for every window.
    void windowsShareOnePalette() {
        QSet<qint64> firstKeys;
        for (int window = 0; window < 3; ++window) {
            const auto dlg = OpenResult(ShortRecord());
            QVERIFY(dlg);
            QSet<qint64> keys{dlg->palette().cacheKey()};
            for (const QWidget* control : dlg->Controls())
                keys.insert(control->palette().cacheKey());
            if (window == 0)
                firstKeys = keys;
            else
                QCOMPARE(keys, firstKeys);
        }
    }

    // A value of 65 characters or more gets a "..." button; "United States" gets one too.
    void moreButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("locationLength");
        QTest::addColumn<bool>("nameButton");
        QTest::addColumn<bool>("locationButton");
        QTest::newRow("64") << "Testland" << 64 << false << false;
        QTest::newRow("65") << "Testland" << 65 << false << true;
        QTest::newRow("United States") << "United States" << 10 << true << false;
        QTest::newRow("United States with a blank") << "United States " << 10 << false << false;
        QTest::newRow("united states") << "united states" << 10 << false << false;
    }
    void moreButtons() {
        QFETCH(QString, name);
        QFETCH(int, locationLength);
        QFETCH(bool, nameButton);
        QFETCH(bool, locationButton);
        CountryRecord record = ShortRecord();
        record.Name = name.toStdString();
        record.Location = std::string(static_cast<std::size_t>(locationLength), 'x');
        const auto dlg = OpenResult(record);
        QVERIFY(dlg);
        QCOMPARE(dlg->GetDlgItem(NameMoreId)->isVisible(), nameButton);
        QCOMPARE(dlg->GetDlgItem(LocationMoreId)->isVisible(), locationButton);
        for (const CResult::FactRow& row : CResult::FactRows) {
            if (row.MoreButtonId != NameMoreId && row.MoreButtonId != LocationMoreId)
                QVERIFY(!dlg->GetDlgItem(row.MoreButtonId)->isVisible());
        }
    }

    void detailBoxHeight_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("extra");
        const int steps[][2] = {{10, 0},    {64, 0},    {65, 12},   {129, 12},
                                {130, 36},  {194, 36},  {195, 72},  {259, 72},
                                {260, 120}, {324, 120}, {325, 180}, {700, 180}};
        for (const auto& [length, extra] : steps)
            QTest::addRow("%d", length) << length << extra;
    }
    void detailBoxHeight() {
        QFETCH(int, length);
        QFETCH(int, extra);
        CountryRecord record = ShortRecord();
        record.Religions = std::string(static_cast<std::size_t>(length), 'r');
        const auto dlg = OpenResult(record);
        QVERIFY(dlg);
        dlg->SendCommand(ReligionsMoreId); // also the command of a hidden button
        const QWidget* box = dlg->GetDlgItem(DetailBoxId);
        QVERIFY(box->isVisible());
        const QRect value = dlg->GetDlgItem(ReligionsId)->geometry();
        QCOMPARE(box->geometry(), value.adjusted(0, 0, 0, extra));
        QCOMPARE(Label(*dlg, DetailBoxId)->text(), QString::fromStdString(record.Religions));
        // Drawn over the rows that it covers, cut off at the bottom of the window.
        const QRect shown = box->geometry().intersected(dlg->rect());
        QCOMPARE(dlg->childAt(shown.bottomLeft() + QPoint(4, -4)), box);
    }

    void unitedStatesShowsItsStates() {
        QCOMPARE(UnitedStatesText.size(), std::size_t(584));
        QCOMPARE(std::count(UnitedStatesText.begin(), UnitedStatesText.end(), '\n'), 2);
        QVERIFY(UnitedStatesText.ends_with("West Virginia, Wisconsin, Wyoming"));
        CountryRecord record = ShortRecord();
        record.Name = "United States";
        const auto dlg = OpenResult(record);
        QVERIFY(dlg);
        QWidget* button = dlg->GetDlgItem(NameMoreId);
        const QWidget* box = dlg->GetDlgItem(DetailBoxId);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), dlg->GetDlgItem(NameId)->geometry().adjusted(0, 0, 0, 132));
        QCOMPARE(Label(*dlg, DetailBoxId)->text(), QString::fromLatin1(UnitedStatesText));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(box->isHidden());
    }

    // The same button hides the box; another row's button moves it there.
    void toggleAndMove() {
        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        record.Languages = std::string(140, 'g');
        const auto dlg = OpenResult(record);
        QVERIFY(dlg);
        const QWidget* box = dlg->GetDlgItem(DetailBoxId);
        const auto click = [&](int id) { QTest::mouseClick(dlg->GetDlgItem(id), Qt::LeftButton); };
        click(LocationMoreId);
        QCOMPARE(box->geometry().topLeft(), dlg->GetDlgItem(LocationId)->geometry().topLeft());
        click(LanguagesMoreId);
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), dlg->GetDlgItem(LanguagesId)->geometry().adjusted(0, 0, 0, 36));
        QCOMPARE(Label(*dlg, DetailBoxId)->text(), QString(140, u'g'));
        click(LocationMoreId);
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), dlg->GetDlgItem(LocationId)->geometry().adjusted(0, 0, 0, 12));
        click(LocationMoreId);
        QVERIFY(box->isHidden());
        // The detail text survives the clock's data exchanges.
        click(LanguagesMoreId);
        const QTime shown = Picker(*dlg)->time();
        QTRY_VERIFY(Picker(*dlg)->time() != shown);
        QCOMPARE(Label(*dlg, DetailBoxId)->text(), QString(140, u'g'));
    }

    // Escape closes; Enter closes unless a push button has the focus.
    void keysThatClose() {
        const auto shortValues = OpenResult(ShortRecord());
        QVERIFY(shortValues);
        QTest::keyClick(shortValues.get(), Qt::Key_Return);
        QVERIFY(shortValues->isHidden());
        QCOMPARE(shortValues->result(), 1);

        const auto escape = OpenResult(ShortRecord());
        QVERIFY(escape);
        QTest::keyClick(escape.get(), Qt::Key_Escape);
        QVERIFY(escape->isHidden());
        QCOMPARE(escape->result(), 2);

        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        const auto focusedButton = OpenResult(record);
        QVERIFY(focusedButton);
        QCOMPARE(QApplication::focusWidget(), focusedButton->GetDlgItem(LocationMoreId));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(focusedButton->isVisible());
        QVERIFY(focusedButton->GetDlgItem(DetailBoxId)->isVisible());
    }
};

QTEST_MAIN(TestResult)
#include "tst_result.moc"
