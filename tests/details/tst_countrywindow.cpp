// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/UnitedStatesText.h"
#include "support/CaptionFit.h"
#include "support/CountryWindowDriver.h"
#include "support/Editions.h"
#include "support/TextSelection.h"
#include "ui/BackgroundPalette.h"
#include "ui/DialogUnits.h"
#include "ui/SelectableText.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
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
QLabel* RowLabel(const CountryWindow& dlg, const QString& text) {
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() && label->text() == text)
            return label;
    }
    return nullptr;
}

std::string_view FieldName(std::string CountryRecord::*member) {
    for (const CountryField<std::string>& field : CountryTextFields) {
        if (field.Member == member)
            return field.Name;
    }
    return {};
}

QString AccessibleName(const CountryWindow& dlg, int id) {
    return QAccessible::queryAccessibleInterface(dlg.GetDlgItem(id))->text(QAccessible::Name);
}

// The controls that a screen reader finds in the window, by number; none for those
// without one.
QList<int> AccessibleControls(CountryWindow& dlg) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dlg);
    QList<int> ids;
    for (int i = 0; i < window->childCount(); ++i)
        ids << window->child(i)->object()->objectName().toInt();
    return ids;
}

void PressCopyKey(QWidget* focused) {
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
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

// The kinds of widget that Qt gives the palettes of a desktop's platform theme (the KDE
// and GTK themes have palettes for each).
const char* const ThemedClasses[] = {"QAbstractButton", "QCheckBox",        "QRadioButton",
                                     "QLabel",          "QGroupBox",        "QLineEdit",
                                     "QTextEdit",       "QAbstractItemView"};

// Makes theme the application's palette while it lives.
class ThemeScope {
public:
    // theme for the whole program and, with perClass, for each kind of widget too.
    explicit ThemeScope(const QPalette& theme, bool perClass = false)
        : m_before(QApplication::palette()) {
        QApplication::setPalette(theme);
        if (perClass) {
            for (const char* className : ThemedClasses)
                QApplication::setPalette(theme, className);
        }
    }
    // Setting the program's palette forgets those of the kinds of widget.
    ~ThemeScope() { QApplication::setPalette(m_before); }

private:
    QPalette m_before;
};

} // namespace

// The 2004 edition's rows, as records.
const std::vector<CountryRecord> CountryTable = support::RecordsOf(support::Facts2004());
const int kCountryRowCount = static_cast<int>(CountryTable.size());

class TestCountryWindow : public QObject {
    Q_OBJECT
private slots:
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
        const auto dlg = OpenCountryWindow(FieldNamesRecord());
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
            CountryWindow dlg(record);
            dlg.Create();
            QCOMPARE(dlg.windowTitle(), QString::fromStdString(record.Name));
            for (const CountryWindow::FactRow& fact : CountryWindow::FactRows)
                QCOMPARE(Label(dlg, fact.ValueBoxId)->text(),
                         QString::fromStdString(record.*fact.Field));
            QCOMPARE(Label(dlg, FlagFileId)->text(), QString::fromStdString(record.FlagFile));
            QCOMPARE(Label(dlg, MapFileId)->text(), QString::fromStdString(record.MapFile));
        }
    }

    void windowAndCaption() {
        const auto dlg = OpenCountryWindow(ShortRecord());
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Testland"));
        QCOMPARE(dlg->size(), ui::DialogUnitsToPixels(0, 0, 679, 433).size());
        QVERIFY(dlg->GetDlgItem(DetailBoxId)->isHidden());
        for (int hidden : {ShowFlagId, ShowMapId, FlagFileId, MapFileId, res::OkId, res::CancelId})
            QVERIFY(dlg->GetDlgItem(hidden)->isHidden());
        QVERIFY(dlg->GetDlgItem(ClockLabelId)->isVisible());
        QVERIFY(dlg->GetDlgItem(TimePickerId)->isVisible());
        QVERIFY(dlg->IsClockRunning());
        // The pictures are loaded once, just after the window has appeared.
        QTRY_VERIFY(!dlg->ArePicturesPending());
        const QStringList misfits = CaptionsThatDoNotFit(*dlg);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void backgroundOfTheDialogAndEveryControl() {
        const auto dlg = OpenCountryWindow(ShortRecord());
        QVERIFY(dlg);
        QCOMPARE(dlg->palette().color(dlg->backgroundRole()), CountryWindow::BackgroundColour);
        for (const QWidget* control : dlg->Controls()) {
            QCOMPARE(control->palette().color(control->backgroundRole()),
                     CountryWindow::BackgroundColour);
            QCOMPARE(control->palette().color(QPalette::Button), CountryWindow::BackgroundColour);
            QCOMPARE(control->palette().color(QPalette::Base), CountryWindow::BackgroundColour);
            QVERIFY(control->autoFillBackground());
        }
        const QImage shot = dlg->grab().toImage();
        const QRect capital = dlg->GetDlgItem(CapitalId)->geometry();
        QCOMPARE(shot.pixelColor(capital.bottomRight() - QPoint(3, 3)),
                 CountryWindow::BackgroundColour);
        QCOMPARE(shot.pixelColor(dlg->width() - 3, dlg->height() - 3),
                 CountryWindow::BackgroundColour);
    }

    // Whatever the desktop's theme, the forced light background stays throughout the window
    // and every text on it is dark enough to read: labels, values, "..." captions, the
    // clock, the detail box.
    void textReadsOnTheBackground_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::addColumn<bool>("perClass"); // the theme's palette for each kind of widget
        QTest::newRow("light theme") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark theme") << DarkTheme() << false;
        QTest::newRow("dark platform theme, for each kind of widget") << DarkTheme() << true;
    }
    void textReadsOnTheBackground() {
        QFETCH(QPalette, theme);
        QFETCH(bool, perClass);
        const ThemeScope scope(theme, perClass);
        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        dlg->SendCommand(LocationMoreId);
        QVERIFY(dlg->GetDlgItem(DetailBoxId)->isVisible());
        const QImage shot = dlg->grab().toImage();
        const QColor ground = CountryWindow::BackgroundColour;
        QCOMPARE(shot.pixelColor(dlg->width() - 3, dlg->height() - 3), ground);
        // One light window: nothing in it draws the theme's dark ground.
        const QColor dark = DarkTheme().color(QPalette::Window);
        int darkPixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                darkPixels += shot.pixelColor(x, y) == dark ? 1 : 0;
        }
        QCOMPARE(darkPixels, 0);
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

    // With every value long, every row has its "..." button over the right end of its
    // label: no label's text runs under it ("Internet Country Code:" in the fallback font).
    void labelsEndBeforeTheirButtons() {
        CountryRecord record = ShortRecord();
        for (const CountryWindow::FactRow& row : CountryWindow::FactRows)
            record.*row.Field = std::string(70, 'v');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        for (const CountryWindow::FactRow& row : CountryWindow::FactRows) {
            const QWidget* button = dlg->GetDlgItem(row.MoreButtonId);
            QVERIFY(button->isVisible());
            QLabel* label = nullptr;
            for (QWidget* control : dlg->Controls()) {
                if (control != dlg->GetDlgItem(row.ValueBoxId) && control != button &&
                    control->geometry().intersects(button->geometry()))
                    label = qobject_cast<QLabel*>(control);
            }
            QVERIFY(label);
            const QImage shot = label->grab().toImage();
            const int frame = label->frameWidth();
            for (int y = frame; y < shot.height() - frame; ++y) {
                for (int x = button->x() - label->x(); x < shot.width() - frame; ++x)
                    QVERIFY2(qGray(shot.pixel(x, y)) >= 128, qPrintable(label->text()));
            }
        }
    }

    // "Years..." shows where the window knows the country's entity, in a corner that no
    // other control shown takes, the window's size unchanged.
    void yearsButton() {
        const auto plain = OpenCountryWindow(ShortRecord());
        QVERIFY(plain);
        QVERIFY(!plain->GetDlgItem(YearsButtonId)->isVisible());

        CountryWindow window(ShortRecord());
        window.SetYearsEntity("FR");
        window.Create();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* years = window.Control<QPushButton>(YearsButtonId);
        QVERIFY(years->isVisible());
        QCOMPARE(years->text(), QString("&Years..."));
        QCOMPARE(window.size(), plain->size());
        QVERIFY(window.rect().contains(years->geometry()));
        for (const QWidget* control : window.Controls()) {
            if (control != years && !control->isHidden() &&
                control->geometry().intersects(years->geometry()))
                QFAIL(qPrintable(control->objectName()));
        }
    }

    // The windows share one palette, so that the style finds what it drew for the first
    // window in its cache instead of drawing it anew for every window.
    void windowsShareOnePalette() {
        QSet<qint64> firstKeys;
        for (int window = 0; window < 3; ++window) {
            const auto dlg = OpenCountryWindow(ShortRecord());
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
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QCOMPARE(dlg->GetDlgItem(NameMoreId)->isVisible(), nameButton);
        QCOMPARE(dlg->GetDlgItem(LocationMoreId)->isVisible(), locationButton);
        for (const CountryWindow::FactRow& row : CountryWindow::FactRows) {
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
        const auto dlg = OpenCountryWindow(record);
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
        const auto dlg = OpenCountryWindow(record);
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
        const auto dlg = OpenCountryWindow(record);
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

    // A screen reader reads every value whole, knows what each "..." button does and
    // meets no control that the window never shows.
    void readByScreenReaders() {
        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        record.Religions = std::string(140, 'r');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QAccessibleInterface* capital =
            QAccessible::queryAccessibleInterface(Label(*dlg, CapitalId));
        QCOMPARE(capital->role(), QAccessible::EditableText);
        QVERIFY(capital->state().readOnly);
        QCOMPARE(capital->text(QAccessible::Name), QString("Capital:"));
        QAccessibleTextInterface* text = capital->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QString("Value 1008"));
        QCOMPARE(AccessibleName(*dlg, TimePickerId), QString("Current Time in the Capital:"));
        QCOMPARE(AccessibleName(*dlg, LocationMoreId), QString("Show the whole Location"));
        QCOMPARE(AccessibleName(*dlg, ReligionsMoreId), QString("Show the whole Religions"));
        const QList<int> hidden = {ShowFlagId, ShowMapId,     FlagFileId,  MapFileId,
                                   res::OkId,  res::CancelId, DetailBoxId, NameMoreId};
        for (int id : hidden)
            QVERIFY2(!AccessibleControls(*dlg).contains(id), qPrintable(QString::number(id)));

        QTest::mouseClick(dlg->GetDlgItem(LocationMoreId), Qt::LeftButton);
        QCOMPARE(AccessibleName(*dlg, LocationMoreId), QString("Hide the whole Location"));
        QVERIFY(AccessibleControls(*dlg).contains(DetailBoxId));
        QAccessibleInterface* detail =
            QAccessible::queryAccessibleInterface(Label(*dlg, DetailBoxId));
        QCOMPARE(detail->text(QAccessible::Name), QString("Location:"));
        QCOMPARE(detail->text(QAccessible::Description), QString(70, u'l'));
        QCOMPARE(detail->textInterface()->text(0, 70), QString(70, u'l'));

        QTest::mouseClick(dlg->GetDlgItem(ReligionsMoreId), Qt::LeftButton);
        QCOMPARE(AccessibleName(*dlg, LocationMoreId), QString("Show the whole Location"));
        QCOMPARE(AccessibleName(*dlg, ReligionsMoreId), QString("Hide the whole Religions"));
        QCOMPARE(detail->text(QAccessible::Name), QString("Religions:"));
        QCOMPARE(detail->text(QAccessible::Description), QString(140, u'r'));
        QTest::mouseClick(dlg->GetDlgItem(ReligionsMoreId), Qt::LeftButton);
        QCOMPARE(AccessibleName(*dlg, ReligionsMoreId), QString("Show the whole Religions"));
        QVERIFY(!AccessibleControls(*dlg).contains(DetailBoxId));
    }

    // Ctrl+C with nothing selected copies every fact; a selection or a value's context
    // menu copies that alone.
    void copyingFacts() {
        CountryRecord record = FieldNamesRecord();
        record.Location = "Location " + std::string(70, 'l');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QApplication::clipboard()->clear();
        PressCopyKey(QApplication::focusWidget()); // the first "..." button
        QCOMPARE(QApplication::clipboard()->text(),
                 "Country Name: Name\nCapital: Capital\nPopulation: Population\nArea: Area\n"
                 "Location: Location " +
                     QString(70, u'l') +
                     "\nGeographic Coordinates: Coordinates\nNationality: Nationality\n"
                     "Ethnic Groups: EthnicGroups\nReligions: Religions\nLanguages: Languages\n"
                     "Independence: Independence\nCurrency: Currency\nCountry Code: CallingCode\n"
                     "Internet Country Code: InternetCode\nInternet Users: InternetUsers\n");

        // The whole of a value that its box cuts off.
        QLabel* location = Label(*dlg, LocationId);
        QCOMPARE(ChooseFromContextMenu(location, location->rect().center(), "Copy"),
                 QStringList{"Copy"});
        QCOMPARE(QApplication::clipboard()->text(), "Location " + QString(70, u'l'));

        // The first word of the capital, selected with the mouse.
        auto* capital = qobject_cast<ui::SelectableText*>(Label(*dlg, CapitalId));
        QVERIFY(capital);
        const QRect word = capital->CharacterRect(0).united(capital->CharacterRect(6));
        DragSelect(capital, word.topLeft(), QPoint(word.right() + 1, word.center().y()));
        QCOMPARE(QApplication::focusWidget(), capital);
        PressCopyKey(capital);
        QCOMPARE(QApplication::clipboard()->text(), QString("Capital"));

        // The detail box copies what it shows: the states of the United States.
        record.Name = "United States";
        const auto states = OpenCountryWindow(record);
        QVERIFY(states);
        states->SendCommand(NameMoreId);
        QLabel* detail = Label(*states, DetailBoxId);
        ChooseFromContextMenu(detail, detail->rect().center(), "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(UnitedStatesText));
    }

    // The longest text of each step of the detail box's height, and the states of the
    // United States, can be scrolled to their last character.
    void longestTextsCanBeReadToTheirEnd_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fact");
        std::array<std::pair<std::size_t, int>, 6> longest{}; // length, row * 100 + fact
        for (int row = 0; row < kCountryRowCount; ++row) {
            for (int fact = 0; fact < static_cast<int>(CountryWindow::FactRows.size()); ++fact) {
                const std::size_t length = (CountryTable[static_cast<std::size_t>(row)].*
                                            CountryWindow::FactRows[fact].Field)
                                               .size();
                auto& step = longest[std::min<std::size_t>(length / 65, 5)];
                if (length > step.first)
                    step = {length, row * 100 + fact};
            }
        }
        for (std::size_t step = 1; step < longest.size(); ++step) {
            const auto [row, fact] = std::div(longest[step].second, 100);
            const std::string_view field =
                FieldName(CountryWindow::FactRows[static_cast<std::size_t>(fact)].Field);
            QTest::addRow("%s: %.*s", CountryTable[static_cast<std::size_t>(row)].Name.c_str(),
                          static_cast<int>(field.size()), field.data())
                << row << fact;
        }
        for (int row = 0; row < kCountryRowCount; ++row) {
            if (CountryTable[static_cast<std::size_t>(row)].Name == "United States")
                QTest::newRow("the states of the United States") << row << 0;
        }
    }
    void longestTextsCanBeReadToTheirEnd() {
        QFETCH(int, row);
        QFETCH(int, fact);
        const auto dlg = OpenCountryWindow(CountryTable[static_cast<std::size_t>(row)]);
        QVERIFY(dlg);
        const CountryWindow::FactRow& shown =
            CountryWindow::FactRows[static_cast<std::size_t>(fact)];
        dlg->SendCommand(shown.MoreButtonId);
        auto* box = qobject_cast<ui::SelectableText*>(Label(*dlg, DetailBoxId));
        QVERIFY(box);
        QCOMPARE(box->geometry().top(), dlg->GetDlgItem(shown.ValueBoxId)->geometry().top());
        // As a user drags the scroll bar down and the mouse across what then shows.
        QRect viewport = box->contentsRect();
        if (QScrollBar* bar = box->findChild<QScrollBar*>(); bar && bar->isVisible()) {
            bar->setValue(bar->maximum());
            viewport.setRight(bar->geometry().left() - 1);
        }
        DragSelect(box, viewport.topLeft(), viewport.bottomRight());
        QCOMPARE(box->SelectionEnd(), box->text().size());
        // Whole, not cut off at the bottom.
        QVERIFY(viewport.contains(box->CharacterRect(static_cast<int>(box->text().size()) - 1)));
    }

    // The control that has the focus when the window opens shows it, as after a Tab.
    void theFirstFocusShowsFromTheStart() {
        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        record.Coordinates = std::string(70, 'c');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QWidget* first = dlg->GetDlgItem(LocationMoreId);
        QCOMPARE(QApplication::focusWidget(), first);
        const QImage focused = first->grab().toImage();
        dlg->GetDlgItem(CoordinatesMoreId)->setFocus();
        QVERIFY(first->grab().toImage() != focused);
    }

    // Escape closes; Enter closes unless a push button has the focus.
    void keysThatClose() {
        const auto shortValues = OpenCountryWindow(ShortRecord());
        QVERIFY(shortValues);
        QTest::keyClick(shortValues.get(), Qt::Key_Return);
        QVERIFY(shortValues->isHidden());
        QCOMPARE(shortValues->result(), 1);

        const auto escape = OpenCountryWindow(ShortRecord());
        QVERIFY(escape);
        QTest::keyClick(escape.get(), Qt::Key_Escape);
        QVERIFY(escape->isHidden());
        QCOMPARE(escape->result(), 2);

        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        const auto focusedButton = OpenCountryWindow(record);
        QVERIFY(focusedButton);
        QCOMPARE(QApplication::focusWidget(), focusedButton->GetDlgItem(LocationMoreId));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(focusedButton->isVisible());
        QVERIFY(focusedButton->GetDlgItem(DetailBoxId)->isVisible());
    }
};

QTEST_MAIN(TestCountryWindow)
#include "tst_countrywindow.moc"
