// SPDX-License-Identifier: GPL-3.0-or-later
#include "details/UnitedStatesText.h"
#include "support/CaptionFit.h"
#include "support/CountryWindowDriver.h"
#include "support/Editions.h"
#include "support/TextSelection.h"
#include "ui/BackgroundPalette.h"
#include "ui/SelectableText.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace {

// Each field holds its own name, so that a box showing the wrong field shows.
CountryRecord FieldNamesRecord() {
    CountryRecord record;
    // CountryTextFields pairs each text member with its name. Writing the name into the member
    // lets a test tell from a value box's text which field it shows.
    for (const CountryField<std::string>& field : CountryTextFields)
        record.*field.Member = field.Name;
    return record;
}

// A place in dialog units, with the base units of 6 x 13 pixels that the window's design
// was laid out in, as pixels: the corners are mapped, so that neighbours stay neighbours.
QRect DialogUnits(int x, int y, int cx, int cy) {
    // A horizontal dialog unit is a quarter of the 6-pixel base width and a vertical one an eighth
    // of the 13-pixel base height. Integer division rounds down: 100 units give 150 pixels and 204
    // units give 331.
    const auto px = [](int du) { return du * 6 / 4; };
    const auto py = [](int du) { return du * 13 / 8; };
    // Width and height are differences of mapped corners, not mapped sizes. A value box at x 100
    // with width 215 ends at px(315) = 472, so it is 472 - 150 = 322 wide, and a box starting at
    // 315 meets it without a gap.
    return {px(x), py(y), px(x + cx) - px(x), py(y + cy) - py(y)};
}

// Finds a text member's name by comparing member pointers; a member not in CountryTextFields gives
// an empty view.
std::string_view FieldName(std::string CountryRecord::*member) {
    for (const CountryField<std::string>& field : CountryTextFields) {
        if (field.Member == member)
            return field.Name;
    }
    return {};
}

QString AccessibleName(QWidget* control) {
    // The name as Qt's accessibility layer hands it to a screen reader.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The controls that a screen reader finds in the window, by name.
QStringList AccessibleControls(CountryWindow& dlg) {
    // Lists the object names of the window's direct accessible children only.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dlg);
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i)
        names << window->child(i)->object()->objectName();
    return names;
}

// Both helpers name a row by its record member and find it through RowOf.
QPushButton* MoreButtonOf(const CountryWindow& dlg, std::string CountryRecord::*field) {
    return MoreButton(dlg, RowOf(field));
}

ui::SelectableText* ValueBoxOf(const CountryWindow& dlg, std::string CountryRecord::*field) {
    return ValueBox(dlg, RowOf(field));
}

void PressCopyKey(QWidget* focused) {
    // Ctrl+C is sent to the given widget, which the callers pass as the widget with the focus.
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
}

// A desktop theme of light text on dark grounds, as dark themes have.
QPalette DarkTheme() {
    // One dark grey fills the window, button and input grounds, and one light grey fills their
    // text roles. Any widget that keeps a theme role therefore shows this exact ground, and
    // textReadsOnTheBackground counts pixels of that colour.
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
    // Starts at 1, so an empty area, or one holding only ground, yields 1.
    double strongest = 1;
    // Every pixel is read with inclusive bounds, so the area must lie inside shot; the caller
    // intersects it with the window's rect first.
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
        // With perClass the theme also goes to each listed class name. Then a widget whose class
        // palette outranks the application palette still gets the dark colours.
        if (perClass) {
            for (const char* className : ThemedClasses)
                QApplication::setPalette(theme, className);
        }
    }
    // Setting the program's palette forgets those of the kinds of widget.
    ~ThemeScope() { QApplication::setPalette(m_before); }

private:
    // Copied at construction so that the destructor can put back the palette that was there
    // before.
    QPalette m_before;
};

} // namespace

// The 2004 edition's rows, as records.
const std::vector<CountryRecord> CountryTable = support::RecordsOf(support::Facts2004());
// An int count, so that loops over rows compare ints.
const int kCountryRowCount = static_cast<int>(CountryTable.size());

// Opens country windows with made-up or real records. It checks the layout in dialog units, the
// colours and text contrast, the "..." buttons and the detail box they open, what screen readers
// get, copying, and the keys that close the window.
class TestCountryWindow : public QObject {
    Q_OBJECT
private slots:
    // One row per fact, in display order. Each row holds the label text, the label's and value's
    // vertical places in dialog units, the field name, and the numbers that FindNumbered looks up
    // for the "..." button and the value box. The last two values sit one unit below their labels.
    void factRows_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowY");
        QTest::addColumn<int>("valueY");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("buttonNumber");
        QTest::addColumn<int>("valueNumber");
        const struct {
            const char* label;
            int rowY, valueY;
            const char* field;
            int buttonNumber, valueNumber;
        } rows[] = {
            {"Country Name:", 204, 204, "Name", 1037, 1001},
            {"Capital:", 218, 218, "Capital", 1038, 1008},
            {"Population:", 232, 232, "Population", 1039, 1009},
            {"Area:", 246, 246, "Area", 1040, 1010},
            {"Location:", 260, 260, "Location", 1043, 1011},
            {"Geographic Coordinates:", 274, 274, "Coordinates", 1044, 1012},
            {"Nationality:", 288, 288, "Nationality", 1045, 1013},
            {"Ethnic Groups:", 302, 302, "EthnicGroups", 1046, 1014},
            {"Religions:", 316, 316, "Religions", 1047, 1015},
            {"Languages:", 330, 330, "Languages", 1048, 1016},
            {"Independence:", 344, 344, "Independence", 1049, 1017},
            {"Currency:", 358, 358, "Currency", 1050, 1018},
            {"Country Code:", 372, 372, "CallingCode", 1051, 1041},
            {"Internet Country Code:", 386, 387, "InternetCode", 1052, 1019},
            {"Internet Users:", 400, 401, "InternetUsers", 1053, 1020},
        };
        // The index is the fact's position in FactRowsShown, so the table above must list the
        // facts in that same order.
        int index = 0;
        for (const auto& row : rows)
            QTest::newRow(row.label) << row.label << index++ << row.rowY << row.valueY << row.field
                                     << row.buttonNumber << row.valueNumber;
    }
    void factRows() {
        QFETCH(QString, label);
        QFETCH(int, row);
        QFETCH(int, rowY);
        QFETCH(int, valueY);
        QFETCH(QString, field);
        QFETCH(int, buttonNumber);
        QFETCH(int, valueNumber);
        // Each value box shows its own field's name, so a box wired to the wrong field fails the
        // text comparison below.
        const auto dlg = OpenCountryWindow(FieldNamesRecord());
        QVERIFY(dlg);
        // at() throws rather than reading past the end if FactRowsShown has fewer rows than the
        // data.
        const FactRowNames& names = FactRowsShown.at(static_cast<std::size_t>(row));
        const QLabel* rowLabel = RowLabel(*dlg, names);
        QVERIFY(rowLabel);
        QCOMPARE(rowLabel->text(), label);
        // The label spans 10 to 93 dialog units and the button 79 to 91, so each button sits over
        // the right end of its label.
        QCOMPARE(rowLabel->geometry(), DialogUnits(10, rowY, 83, 11));
        QPushButton* button = MoreButton(*dlg, names);
        QCOMPARE(button->geometry(), DialogUnits(79, rowY, 12, 12));
        QCOMPARE(FindNumbered(*dlg, buttonNumber), button);
        // Only the buttons from "Location:" on are reached with Tab.
        QCOMPARE(button->focusPolicy() == Qt::StrongFocus, row >= 4);
        const QLabel* value = ValueBox(*dlg, names);
        QCOMPARE(FindNumbered(*dlg, valueNumber), value);
        QCOMPARE(value->geometry(), DialogUnits(100, valueY, 215, 11));
        QCOMPARE(value->text(), field);
        QVERIFY(value->wordWrap());
        // The label serves as the accessible name and the field's value as the description, so a
        // screen reader gets both.
        QCOMPARE(value->accessibleName(), label);
        QCOMPARE(value->accessibleDescription(), field);
    }

    // Every row of the table can be read whole, trailing blanks included.
    void showsEveryRowsFacts() {
        for (int row = 0; row < kCountryRowCount; ++row) {
            const CountryRecord& record = CountryTable[static_cast<std::size_t>(row)];
            // The window is built but never shown; only its title and texts are compared, for
            // every row of the table.
            CountryWindow dlg(record);
            QCOMPARE(dlg.windowTitle(), QString::fromStdString(record.Name));
            for (const FactRowNames& fact : FactRowsShown)
                QCOMPARE(ValueBox(dlg, fact)->text(), QString::fromStdString(record.*fact.Field));
        }
    }

    void windowAndCaption() {
        const auto dlg = OpenCountryWindow(ShortRecord());
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Testland"));
        // 679 by 433 dialog units come to 1018 by 703 pixels under the mapping above.
        QCOMPARE(dlg->size(), DialogUnits(0, 0, 679, 433).size());
        QVERIFY(DetailBoxOf(*dlg)->isHidden());
        for (const char* hidden :
             {"showFlagButton", "showMapButton", "flagFile", "mapFile", "okButton", "cancelButton"})
            QVERIFY(Find(*dlg, hidden)->isHidden());
        QVERIFY(Find(*dlg, "clockLabel")->isVisible());
        QVERIFY(Picker(*dlg)->isVisible());
        QVERIFY(dlg->IsClockRunning());
        // The pictures are loaded once, just after the window has appeared.
        QTRY_VERIFY(!dlg->ArePicturesPending());
        // Any captions that do not fit are joined into the failure message.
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
        }
        // The detail box covers the rows under it with its own ground.
        QVERIFY(DetailBoxOf(*dlg)->autoFillBackground());
        // A grab of the whole window. A pixel 3 in from the capital box's bottom-right corner and
        // one near the window's corner must both be the window's own ground.
        const QImage shot = dlg->grab().toImage();
        const QRect capital = ValueBoxOf(*dlg, &CountryRecord::Capital)->geometry();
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
        // The style's standard palette gives the light theme.
        QTest::newRow("light theme") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark theme") << DarkTheme() << false;
        QTest::newRow("dark platform theme, for each kind of widget") << DarkTheme() << true;
    }
    void textReadsOnTheBackground() {
        QFETCH(QPalette, theme);
        QFETCH(bool, perClass);
        // Set before the window opens, so the window is built under the theme; the old palette
        // comes back when the test ends.
        const ThemeScope scope(theme, perClass);
        CountryRecord record = ShortRecord();
        // 70 characters is over 64, so Location gets a "..." button; clicking it puts the detail
        // box into the shot as well.
        record.Location = std::string(70, 'l');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QTest::mouseClick(MoreButtonOf(*dlg, &CountryRecord::Location), Qt::LeftButton);
        QVERIFY(DetailBoxOf(*dlg)->isVisible());
        const QImage shot = dlg->grab().toImage();
        const QColor ground = CountryWindow::BackgroundColour;
        QCOMPARE(shot.pixelColor(dlg->width() - 3, dlg->height() - 3), ground);
        // One light window: nothing in it draws the theme's dark ground.
        const QColor dark = DarkTheme().color(QPalette::Window);
        // Counts exact matches only: any widget that draws the theme's window ground adds at least
        // one.
        int darkPixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                darkPixels += shot.pixelColor(x, y) == dark ? 1 : 0;
        }
        QCOMPARE(darkPixels, 0);
        for (QWidget* control : dlg->Controls()) {
            QRect inside;
            // Labels with text are measured inside their frame. Push buttons and the time picker
            // lose a 3-pixel border so that their edges do not count as text. Every other control,
            // and any empty label, leaves the area empty and is skipped.
            if (const auto* label = qobject_cast<QLabel*>(control);
                label && !label->text().isEmpty())
                inside = label->contentsRect(); // the text, not its frame
            else if (qobject_cast<QPushButton*>(control) || qobject_cast<ui::TimePicker*>(control))
                inside = control->rect().adjusted(3, 3, -3, -3);
            if (inside.isEmpty() || !control->isVisible())
                continue;
            // mapTo gives the control's offset in the window, which lines its area up with the
            // window's grab. Intersecting with the window's rect keeps the area on the image where
            // the detail box runs past the bottom.
            const QRect area = inside.translated(control->mapTo(dlg.get(), QPoint()));
            const double contrast = StrongestContrast(shot, area.intersected(dlg->rect()), ground);
            // Every text must reach a ratio of 4.5; a failure names the control and gives its
            // ratio.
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
        // Every value is 70 characters long, so every row shows its button.
        for (const FactRowNames& row : FactRowsShown)
            record.*row.Field = std::string(70, 'v');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        for (const FactRowNames& row : FactRowsShown) {
            const QWidget* button = MoreButton(*dlg, row);
            QVERIFY(button->isVisible());
            QLabel* label = nullptr;
            // The label is the control, other than the row's value box and button, that overlaps
            // the button; if several overlap, the last one found wins.
            for (QWidget* control : dlg->Controls()) {
                if (control != ValueBox(*dlg, row) && control != button &&
                    control->geometry().intersects(button->geometry()))
                    label = qobject_cast<QLabel*>(control);
            }
            QVERIFY(label);
            // The label is grabbed on its own, so the button drawn over it is not in the image.
            const QImage shot = label->grab().toImage();
            const int frame = label->frameWidth();
            // From the button's left edge, in the label's coordinates, to the inner edge of its
            // frame, every pixel must be light (gray of 128 or more). Dark text there would be
            // hidden under the button.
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
        QVERIFY(!Find(*plain, "yearsButton")->isVisible());

        // Built directly rather than through OpenCountryWindow, so that SetYearsEntity runs before
        // show.
        CountryWindow window(ShortRecord());
        window.SetYearsEntity("FR");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* years = Find<QPushButton>(window, "yearsButton");
        QVERIFY(years->isVisible());
        QCOMPARE(years->text(), QString("&Years..."));
        QCOMPARE(window.size(), plain->size());
        QVERIFY(window.rect().contains(years->geometry()));
        // Any control not hidden that overlaps the button fails the test, naming itself.
        for (const QWidget* control : window.Controls()) {
            if (control != years && !control->isHidden() &&
                control->geometry().intersects(years->geometry()))
                QFAIL(qPrintable(control->objectName()));
        }
    }

    // The windows share one palette, so that the style finds what it drew for the first
    // window in its cache instead of drawing it anew for every window.
    void windowsShareOnePalette() {
        // Palettes that share their data have the same cacheKey. The second and third windows must
        // therefore give exactly the first window's set of keys.
        QSet<qint64> firstKeys;
        for (int window = 0; window < 3; ++window) {
            const auto dlg = OpenCountryWindow(ShortRecord());
            QVERIFY(dlg);
            // The window's own key is included along with each control's.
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
        // 64 characters is the longest value without a button, and 65 the shortest with one.
        QTest::newRow("64") << "Testland" << 64 << false << false;
        QTest::newRow("65") << "Testland" << 65 << false << true;
        // Only the exact name gets the button: a trailing blank or lower case gets none, even
        // though the name itself is short.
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
        QCOMPARE(MoreButtonOf(*dlg, &CountryRecord::Name)->isVisible(), nameButton);
        QCOMPARE(MoreButtonOf(*dlg, &CountryRecord::Location)->isVisible(), locationButton);
        for (const FactRowNames& row : FactRowsShown) {
            // The other rows keep ShortRecord's short values, so their buttons stay hidden.
            if (row.Field != &CountryRecord::Name && row.Field != &CountryRecord::Location)
                QVERIFY(!MoreButton(*dlg, row)->isVisible());
        }
    }

    void detailBoxHeight_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("extra");
        // The extra height is 12 times n(n+1)/2, where n is length / 65 capped at 5. For example,
        // 194 / 65 = 2 gives 12 * 3 = 36, and 700 gives n = 5 and so 180.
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
        // click() works on a hidden button too, so lengths 10 and 64 still open the box, with no
        // extra height.
        MoreButtonOf(*dlg, &CountryRecord::Religions)->click(); // a hidden button's too
        const QWidget* box = DetailBoxOf(*dlg);
        QVERIFY(box->isVisible());
        const QRect value = ValueBoxOf(*dlg, &CountryRecord::Religions)->geometry();
        // The box starts where the value box does and grows downward by the extra height only.
        QCOMPARE(box->geometry(), value.adjusted(0, 0, 0, extra));
        QCOMPARE(DetailBoxOf(*dlg)->text(), QString::fromStdString(record.Religions));
        // Drawn over the rows that it covers, cut off at the bottom of the window.
        const QRect shown = box->geometry().intersected(dlg->rect());
        // The point 4 pixels inside the visible part's bottom-left corner must hit the box, not a
        // row beneath it.
        QCOMPARE(dlg->childAt(shown.bottomLeft() + QPoint(4, -4)), box);
    }

    void unitedStatesShowsItsStates() {
        // The states text is 584 characters over 3 lines, ending with the last states.
        QCOMPARE(UnitedStatesText.size(), std::size_t(584));
        QCOMPARE(std::count(UnitedStatesText.begin(), UnitedStatesText.end(), '\n'), 2);
        QVERIFY(UnitedStatesText.ends_with("West Virginia, Wisconsin, Wyoming"));
        CountryRecord record = ShortRecord();
        record.Name = "United States";
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QWidget* button = MoreButtonOf(*dlg, &CountryRecord::Name);
        const QWidget* box = DetailBoxOf(*dlg);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(box->isVisible());
        // The states' box grows by a fixed 132 pixels below the name's value box.
        QCOMPARE(box->geometry(),
                 ValueBoxOf(*dlg, &CountryRecord::Name)->geometry().adjusted(0, 0, 0, 132));
        QCOMPARE(DetailBoxOf(*dlg)->text(), QString::fromLatin1(UnitedStatesText));
        // A second click on the same button hides the box.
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
        const QWidget* box = DetailBoxOf(*dlg);
        const auto click = [&](std::string CountryRecord::*field) {
            QTest::mouseClick(MoreButtonOf(*dlg, field), Qt::LeftButton);
        };
        const auto valueBox = [&](std::string CountryRecord::*field) {
            return ValueBoxOf(*dlg, field)->geometry();
        };
        click(&CountryRecord::Location);
        // Location's 70 characters put the box at Location's value box.
        QCOMPARE(box->geometry().topLeft(), valueBox(&CountryRecord::Location).topLeft());
        click(&CountryRecord::Languages);
        QVERIFY(box->isVisible());
        // 140 / 65 = 2, so the box grows by 36.
        QCOMPARE(box->geometry(), valueBox(&CountryRecord::Languages).adjusted(0, 0, 0, 36));
        QCOMPARE(DetailBoxOf(*dlg)->text(), QString(140, u'g'));
        click(&CountryRecord::Location);
        QVERIFY(box->isVisible());
        // Back on Location, 70 / 65 = 1 gives 12.
        QCOMPARE(box->geometry(), valueBox(&CountryRecord::Location).adjusted(0, 0, 0, 12));
        click(&CountryRecord::Location);
        QVERIFY(box->isHidden());
        // The detail text survives the clock's ticks.
        click(&CountryRecord::Languages);
        // The time shown before the next tick; QTRY waits until a tick changes it, and then the
        // detail text must be unchanged.
        const QTime shown = Picker(*dlg)->time();
        QTRY_VERIFY(Picker(*dlg)->time() != shown);
        QCOMPARE(DetailBoxOf(*dlg)->text(), QString(140, u'g'));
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
            QAccessible::queryAccessibleInterface(ValueBoxOf(*dlg, &CountryRecord::Capital));
        // The value box is reported as read-only editable text, so a screen reader can move
        // through it by character.
        QCOMPARE(capital->role(), QAccessible::EditableText);
        QVERIFY(capital->state().readOnly);
        QCOMPARE(capital->text(QAccessible::Name), QString("Capital:"));
        QAccessibleTextInterface* text = capital->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QString("Value capital"));
        QPushButton* location = MoreButtonOf(*dlg, &CountryRecord::Location);
        QPushButton* religions = MoreButtonOf(*dlg, &CountryRecord::Religions);
        QCOMPARE(AccessibleName(Picker(*dlg)), QString("Current Time in the Capital:"));
        QCOMPARE(AccessibleName(location), QString("Show the whole Location"));
        QCOMPARE(AccessibleName(religions), QString("Show the whole Religions"));
        // nameMore is the name row's button, hidden for "Testland"; the detail box is absent until
        // it is shown.
        for (const char* hidden : {"showFlagButton", "showMapButton", "flagFile", "mapFile",
                                   "okButton", "cancelButton", "detailBox", "nameMore"})
            QVERIFY2(!AccessibleControls(*dlg).contains(hidden), hidden);

        QTest::mouseClick(location, Qt::LeftButton);
        QCOMPARE(AccessibleName(location), QString("Hide the whole Location"));
        // The detail box enters the accessible children once it is shown.
        QVERIFY(AccessibleControls(*dlg).contains("detailBox"));
        QAccessibleInterface* detail = QAccessible::queryAccessibleInterface(DetailBoxOf(*dlg));
        QCOMPARE(detail->text(QAccessible::Name), QString("Location:"));
        // The description, like the text interface, holds the whole 70 characters.
        QCOMPARE(detail->text(QAccessible::Description), QString(70, u'l'));
        QCOMPARE(detail->textInterface()->text(0, 70), QString(70, u'l'));

        // Clicking Religions moves the box, so Location's button goes back to "Show".
        QTest::mouseClick(religions, Qt::LeftButton);
        QCOMPARE(AccessibleName(location), QString("Show the whole Location"));
        QCOMPARE(AccessibleName(religions), QString("Hide the whole Religions"));
        QCOMPARE(detail->text(QAccessible::Name), QString("Religions:"));
        QCOMPARE(detail->text(QAccessible::Description), QString(140, u'r'));
        QTest::mouseClick(religions, Qt::LeftButton);
        QCOMPARE(AccessibleName(religions), QString("Show the whole Religions"));
        // Hiding the box takes it out of the accessible children again.
        QVERIFY(!AccessibleControls(*dlg).contains("detailBox"));
    }

    // Ctrl+C with nothing selected copies every fact; a selection or a value's context
    // menu copies that alone.
    void copyingFacts() {
        // Every value is its own field's name, and Location is made long so that the copy must
        // hold the whole value, not what the box shows.
        CountryRecord record = FieldNamesRecord();
        record.Location = "Location " + std::string(70, 'l');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        // Cleared first, so a copy that writes nothing fails.
        QApplication::clipboard()->clear();
        PressCopyKey(QApplication::focusWidget()); // the first "..." button
        // One line per fact, in display order: the label, a space and the value, each line ending
        // in a newline.
        QCOMPARE(QApplication::clipboard()->text(),
                 "Country Name: Name\nCapital: Capital\nPopulation: Population\nArea: Area\n"
                 "Location: Location " +
                     QString(70, u'l') +
                     "\nGeographic Coordinates: Coordinates\nNationality: Nationality\n"
                     "Ethnic Groups: EthnicGroups\nReligions: Religions\nLanguages: Languages\n"
                     "Independence: Independence\nCurrency: Currency\nCountry Code: CallingCode\n"
                     "Internet Country Code: InternetCode\nInternet Users: InternetUsers\n");

        // The whole of a value that its box cuts off.
        QLabel* location = ValueBoxOf(*dlg, &CountryRecord::Location);
        // The context menu offers "Copy" alone.
        QCOMPARE(ChooseFromContextMenu(location, location->rect().center(), "Copy"),
                 QStringList{"Copy"});
        QCOMPARE(QApplication::clipboard()->text(), "Location " + QString(70, u'l'));

        // The first word of the capital, selected with the mouse.
        ui::SelectableText* capital = ValueBoxOf(*dlg, &CountryRecord::Capital);
        // With FieldNamesRecord the capital is "Capital", characters 0 to 6. The drag ends one
        // pixel past the last character so that all seven are selected.
        const QRect word = capital->CharacterRect(0).united(capital->CharacterRect(6));
        DragSelect(capital, word.topLeft(), QPoint(word.right() + 1, word.center().y()));
        QCOMPARE(QApplication::focusWidget(), capital);
        PressCopyKey(capital);
        QCOMPARE(QApplication::clipboard()->text(), QString("Capital"));

        // The detail box copies what it shows: the states of the United States.
        record.Name = "United States";
        const auto states = OpenCountryWindow(record);
        QVERIFY(states);
        MoreButtonOf(*states, &CountryRecord::Name)->click();
        QLabel* detail = DetailBoxOf(*states);
        ChooseFromContextMenu(detail, detail->rect().center(), "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(UnitedStatesText));
    }

    // The longest text of each step of the detail box's height, and the states of the
    // United States, can be scrolled to their last character.
    void longestTextsCanBeReadToTheirEnd_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fact");
        // Six steps, indexed by length / 65 capped at 5. Each pair holds the longest length and
        // row * 100 + fact, a code that works while there are fewer than 100 facts.
        std::array<std::pair<std::size_t, int>, 6> longest{}; // length, row * 100 + fact
        for (int row = 0; row < kCountryRowCount; ++row) {
            for (int fact = 0; fact < static_cast<int>(FactRowsShown.size()); ++fact) {
                const std::size_t length = (CountryTable[static_cast<std::size_t>(row)].*
                                            FactRowsShown[static_cast<std::size_t>(fact)].Field)
                                               .size();
                // For example, a length of 140 falls in step 140 / 65 = 2.
                auto& step = longest[std::min<std::size_t>(length / 65, 5)];
                // A strict comparison keeps the first of equal lengths.
                if (length > step.first)
                    step = {length, row * 100 + fact};
            }
        }
        // Step 0 is skipped: values under 65 characters get no button.
        for (std::size_t step = 1; step < longest.size(); ++step) {
            // std::div splits the code back into row and fact.
            const auto [row, fact] = std::div(longest[step].second, 100);
            const std::string_view field =
                FieldName(FactRowsShown[static_cast<std::size_t>(fact)].Field);
            QTest::addRow("%s: %.*s", CountryTable[static_cast<std::size_t>(row)].Name.c_str(),
                          static_cast<int>(field.size()), field.data())
                << row << fact;
        }
        // The United States row with fact 0, the name, whose button shows the states.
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
        const FactRowNames& shown = FactRowsShown[static_cast<std::size_t>(fact)];
        MoreButton(*dlg, shown)->click();
        ui::SelectableText* box = DetailBoxOf(*dlg);
        QCOMPARE(box->geometry().top(), ValueBox(*dlg, shown)->geometry().top());
        // As a user drags the scroll bar down and the mouse across what then shows.
        QRect viewport = box->contentsRect();
        // The scroll bar shows only when the text overflows. It is moved to its bottom, and the
        // viewport stops short of the bar so that the drag stays over text.
        if (QScrollBar* bar = box->findChild<QScrollBar*>(); bar && bar->isVisible()) {
            bar->setValue(bar->maximum());
            viewport.setRight(bar->geometry().left() - 1);
        }
        // Dragging from the viewport's top-left to its bottom-right must select up to the text's
        // end.
        DragSelect(box, viewport.topLeft(), viewport.bottomRight());
        QCOMPARE(box->SelectionEnd(), box->text().size());
        // Whole, not cut off at the bottom.
        QVERIFY(viewport.contains(box->CharacterRect(static_cast<int>(box->text().size()) - 1)));
    }

    // The control that has the focus when the window opens shows it, as after a Tab.
    void theFirstFocusShowsFromTheStart() {
        CountryRecord record = ShortRecord();
        // Two long values give two visible buttons; the focus starts on Location's.
        record.Location = std::string(70, 'l');
        record.Coordinates = std::string(70, 'c');
        const auto dlg = OpenCountryWindow(record);
        QVERIFY(dlg);
        QWidget* first = MoreButtonOf(*dlg, &CountryRecord::Location);
        QCOMPARE(QApplication::focusWidget(), first);
        // The image with the focus differs from the one after the focus moves away, so the focus
        // is drawn from the start.
        const QImage focused = first->grab().toImage();
        MoreButtonOf(*dlg, &CountryRecord::Coordinates)->setFocus();
        QVERIFY(first->grab().toImage() != focused);
    }

    // Escape closes; Enter closes unless a push button has the focus.
    void keysThatClose() {
        const auto shortValues = OpenCountryWindow(ShortRecord());
        QVERIFY(shortValues);
        // With short values no "..." button shows, so Return accepts the window.
        QTest::keyClick(shortValues.get(), Qt::Key_Return);
        QVERIFY(shortValues->isHidden());
        QCOMPARE(shortValues->result(), int(QDialog::Accepted));

        const auto escape = OpenCountryWindow(ShortRecord());
        QVERIFY(escape);
        QTest::keyClick(escape.get(), Qt::Key_Escape);
        QVERIFY(escape->isHidden());
        QCOMPARE(escape->result(), int(QDialog::Rejected));

        CountryRecord record = ShortRecord();
        record.Location = std::string(70, 'l');
        const auto focusedButton = OpenCountryWindow(record);
        QVERIFY(focusedButton);
        // The focus is on Location's button, so Return presses it and opens the detail box instead
        // of closing the window.
        QCOMPARE(QApplication::focusWidget(),
                 MoreButtonOf(*focusedButton, &CountryRecord::Location));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(focusedButton->isVisible());
        QVERIFY(DetailBoxOf(*focusedButton)->isVisible());
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestCountryWindow)
#include "tst_countrywindow.moc"
