// SPDX-License-Identifier: GPL-3.0-or-later
// Real copies of the program on the desktops that users have: a bare X server, one
// whose window manager puts every window into a frame with a title bar (openbox), and a
// Wayland compositor (weston) with the program as its native client. Sizes are measured,
// pictures looked at and keys typed from outside, as the user sees and types them.

#include "app/Application.h"
#include "res/Resources.h"
#include "support/Desktop.h"
#include "support/FormFile.h"
#include "support/IsolatedTest.h"
#include "support/ProgramCopies.h"

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <memory>

namespace {

const QString MainWindowTitle = QString::fromUtf8("Mundora \u00ae");
const QString AboutTitle = QStringLiteral("About Mundora");
const QString WarningTitle = QStringLiteral("Mundora");
const QString DefaultScreen = QStringLiteral("1280x1024x24");
// How long a shown window may take to reach its size and place: the window manager
// frames it, the program answers. Starting the program takes Patience.
constexpr int Settle = 10000;

using Kind = Desktop::Kind;

// A row per desktop.
void AddDesktopRows() {
    QTest::addColumn<Kind>("desktop");
    for (const Kind desktop : Desktop::Kinds)
        QTest::newRow(Desktop::Name(desktop)) << desktop;
}

// xdotool's key names for text.
QStringList Keys(const QString& text) {
    QStringList keys;
    for (const QChar c : text)
        keys << (c == u'.' ? QStringLiteral("period") : QString(c));
    return keys;
}

// Whether every pixel from column x to the right edge of image has one colour.
bool PlainFrom(const QImage& image, int x) {
    for (int row = 0; row < image.height(); ++row) {
        for (int column = x; column < image.width(); ++column) {
            if (image.pixel(column, row) != image.pixel(x, 0))
                return false;
        }
    }
    return true;
}

// Whether client, a shot of a window's client area at scale, shows the picture of file
// (in assets/) pixel for pixel, centred in control (in the window's points): at scale 2
// the picture's twin of twice the pixels. The window shows through its transparent parts.
bool ShowsPicture(const QImage& client, const QRect& control, QString file, int scale) {
    if (scale == 2)
        file.insert(file.lastIndexOf(u'.'), "@2x");
    const QImage picture =
        QImage(MUNDORA_SOURCE_DIR "/assets/" + file).convertToFormat(QImage::Format_ARGB32);
    const QSize points = picture.size() / scale;
    const QPoint at = (control.topLeft() + QPoint((control.width() - points.width()) / 2,
                                                  (control.height() - points.height()) / 2)) *
                      scale;
    if (picture.isNull() || !client.rect().contains(QRect(at, picture.size())))
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 255 && client.pixel(at + QPoint(x, y)) != pixel)
                return false;
        }
    }
    return true;
}

// The title of the window that the one titled child is transient for, after the
// requests of a program to its Wayland compositor as WAYLAND_DEBUG=client lists them:
// "-> xdg_toplevel@29.set_parent(xdg_toplevel@19)". Empty when it has none.
QString ParentInRequests(const QByteArray& requests, const QString& child) {
    static const QRegularExpression request(
        R"re(-> (xdg_toplevel@\d+)\.(set_title|set_parent|destroy))re"
        R"re(\((?:"(.*)"|(xdg_toplevel@\d+))?)re");
    std::map<QString, QString> titles;
    std::map<QString, QString> parents;
    for (const QByteArray& line : requests.split('\n')) {
        const QRegularExpressionMatch match = request.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const QString toplevel = match.captured(1);
        if (match.captured(2) == "set_title") {
            titles[toplevel] = match.captured(3);
        } else if (match.captured(2) == "set_parent") {
            parents[toplevel] = match.captured(4);
        } else { // object numbers are used again once destroyed
            titles.erase(toplevel);
            parents.erase(toplevel);
        }
    }
    for (const auto& [toplevel, title] : titles) {
        if (title == child && parents.contains(toplevel) && titles.contains(parents[toplevel]))
            return titles[parents[toplevel]];
    }
    return {};
}

// How the focus goes back to the main window's edit box in focusComesBackWithTheTextSelected.
enum class Gesture { ResultWindow, AllBox, SecondSortPress, ArrowKeyOnRadio };

} // namespace

class TestDesktops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_IF_MUNDORA_RUNS_BESIDE(); }

    void cleanup() {
        m_copies.reset();
        m_desktop.reset();
        m_requests.clear();
    }

    // The start size, each panel step, the shortened About box and the result window
    // keep their outer rectangles, frame included (on Wayland, the title bar that Qt
    // draws); the narrow window shows nothing of the panel. A Wayland compositor places
    // the windows itself.
    void outerRectanglesHold_data() { AddDesktopRows(); }
    void outerRectanglesHold() {
        QFETCH(Kind, desktop);
        if (!StartDesktop(desktop))
            return;
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);

        const QRect narrow(0, 0, 314, 480);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main), PlacedAt(narrow, main), Settle);
        QVERIFY(PanelOutOfSight(main));
        QVERIFY(m_desktop->Click(main, FormGeometry("MainWindow", "sortButton").center()));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main), PlacedAt(QRect(0, 0, 526, 480), main),
                                  Settle);
        const QRect panel = FormGeometry("MainWindow", "sortGroup");
        QVERIFY(m_desktop->Client(main).width() > panel.right());
        QVERIFY(m_desktop->Click(main, FormGeometry("MainWindow", "sortButton").center()));
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main), PlacedAt(narrow, main), Settle);
        QVERIFY(PanelOutOfSight(main));

        // The result window: its form's size, centred on the screen where the program
        // places it.
        QVERIFY(TypeWhenFocused(main, {"Return"}));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "Afghanistan", result), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Client(result).size(), FormSize("CountryWindow"),
                                  Settle);
        if (!m_desktop->Compositor()) {
            const QPoint offCentre =
                m_desktop->Outer(result).center() - QRect(0, 0, 1280, 1024).center();
            QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                     qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        }
        QVERIFY(TypeWhenFocused(result, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "Afghanistan", result), Patience);

        // The About box: its form's size, 75 pixels shorter than its design.
        QVERIFY(m_desktop->Click(main, FormGeometry("MainWindow", "aboutButton").center()));
        XServer::Window about;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, AboutTitle, about), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Client(about).size(), FormSize("AboutBox"), Settle);
        QVERIFY(TypeWhenFocused(about, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, AboutTitle, about), Patience);
    }

    // Wherever a handler gives the edit box the focus back, its whole text is selected,
    // so that typing replaces it: "antarc" then finds Antarctica, not "Franceantarc".
    void focusComesBackWithTheTextSelected_data() {
        QTest::addColumn<Kind>("desktop");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        const struct {
            const char* name;
            Gesture gesture;
            const char* typed;
            const char* opened;
        } gestures[] = {
            {"back from the result window", Gesture::ResultWindow, "antarc", "Antarctica"},
            {"after All", Gesture::AllBox, "antarc", "Antarctica"},
            {"after the second Sort... press", Gesture::SecondSortPress, "antarc", "Antarctica"},
            {"after an arrow key on the radio buttons", Gesture::ArrowKeyOnRadio, "Paris",
             "France"},
        };
        for (const Kind desktop : Desktop::Kinds) {
            for (const auto& g : gestures)
                QTest::addRow("%s, %s", Desktop::Name(desktop), g.name)
                    << desktop << g.gesture << g.typed << g.opened;
        }
    }
    void focusComesBackWithTheTextSelected() {
        QFETCH(Kind, desktop);
        QFETCH(Gesture, gesture);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        if (!StartDesktop(desktop))
            return;
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main), PlacedAt(QRect(0, 0, 314, 480), main),
                                  Settle);
        const QPoint sortButton = FormGeometry("MainWindow", "sortButton").center();
        switch (gesture) {
        case Gesture::ResultWindow: {
            QVERIFY(TypeWhenFocused(main, Keys("fra") << "Return"));
            XServer::Window result;
            QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "France", result), Patience);
            QVERIFY(TypeWhenFocused(result, {"Escape"}));
            QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "France", result), Patience);
            break;
        }
        case Gesture::AllBox:
            QVERIFY(m_desktop->Click(main, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main).width(), 526, Settle);
            QVERIFY(m_desktop->Click(main, FormGeometry("MainWindow", "allCheck").center()));
            break;
        case Gesture::SecondSortPress:
            QVERIFY(m_desktop->Click(main, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main).width(), 526, Settle);
            QVERIFY(m_desktop->Click(main, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(m_desktop->Outer(main).width(), 314, Settle);
            break;
        case Gesture::ArrowKeyOnRadio:
            // From the edit box past the list to "Country", then on to "Capital".
            QVERIFY(TypeWhenFocused(main, {"Tab", "Tab", "Right"}));
            break;
        }
        QVERIFY(TypeWhenFocused(main, Keys(typed) << "Return"));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(FindOther(copy, main, result), Patience);
        QCOMPARE(result.title, opened);
    }

    // Every window fits the screen it opens on, less the desktop's panel, with its title
    // bar on the screen. Where a window asks for more room than there is, it shows what
    // fits and its contents scroll inside it: the clock at the bottom of the result window
    // comes into sight and ticks. Where it fits, it keeps its size. openbox moves a window
    // that the program puts off the screen; the bare server, like window managers that keep
    // the program's place, shows it where the program puts it.
    void windowsFitTheScreen_data() {
        QTest::addColumn<Kind>("desktop");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("panel"); // pixels along the screen's bottom edge
        const struct {
            const char* screen;
            double scale;
        } screens[] = {{"640x480", 1},
                       {"1920x1080", 2},
                       {"1280x720", 1.5},
                       {"1366x768", 1.5},
                       {"1920x1080", 1.5}};
        for (const auto& screen : screens) {
            for (const Kind desktop : {Kind::Openbox, Kind::BareServer})
                QTest::addRow("%s at %g, %s", screen.screen, screen.scale, Desktop::Name(desktop))
                    << desktop << QString(screen.screen) + "x24" << screen.scale << 0;
        }
        QTest::newRow("1280x720 at 1.5, openbox with a panel")
            << Kind::Openbox << "1280x720x24" << 1.5 << 48;
    }
    void windowsFitTheScreen() {
        QFETCH(Kind, desktop);
        QFETCH(QString, screen);
        QFETCH(double, scale);
        QFETCH(int, panel);
        if (!StartDesktop(desktop, screen, scale, {}, panel))
            return;
        const QStringList size = screen.split(u'x');
        const QRect available(0, 0, size[0].toInt(), size[1].toInt() - panel);
        const auto scaled = [scale](QSize points) { return (QSizeF(points) * scale).toSize(); };
        // A pixel of the program's may round to any of the screen's pixels it covers.
        const int slack = static_cast<int>(std::ceil(scale));
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM, MUNDORA_SOURCE_DIR "/assets");
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        // The main window asks for 314 x 480 pixels with its frame.
        QTRY_COMPARE_WITH_TIMEOUT(FitProblem(main, available, scaled({314, 480}), true, slack),
                                  QString(), Settle);

        QVERIFY(TypeWhenFocused(main, Keys("fra") << "Return"));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "France", result), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(
            FitProblem(result, available, scaled(FormSize("CountryWindow")), false, slack),
            QString(), Settle);
        // Page Down scrolls to the bottom, where the clock shows the seconds go by.
        QVERIFY(TypeWhenFocused(result, {"Next", "Next", "Next"}));
        const QImage scrolled = m_desktop->Grab(result);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QImage now = m_desktop->Grab(result);
                return !now.isNull() && now != scrolled;
            },
            Settle));
        QVERIFY(TypeWhenFocused(result, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "France", result), Patience);

        const QPoint aboutButton = FormGeometry("MainWindow", "aboutButton").center();
        QVERIFY(m_desktop->Click(main, (QPointF(aboutButton) * scale).toPoint()));
        XServer::Window about;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, AboutTitle, about), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(
            FitProblem(about, available, scaled(FormSize("AboutBox")), false, slack), QString(),
            Settle);
    }

    // The main window, the result window and the About box show with their titles, under
    // the program's menu entry (the desktop matches an X window's WM_CLASS to the entry's
    // StartupWMClass, a Wayland window's app id to the entry's name), and each box
    // transient for the main window, which the desktop places and keeps it by.
    void windowsShowUnderTheMenuEntry_data() { AddDesktopRows(); }
    void windowsShowUnderTheMenuEntry() {
        QFETCH(Kind, desktop);
        if (!StartDesktop(desktop, DefaultScreen, 1, {{"WAYLAND_DEBUG", "client"}}))
            return;
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM, {}, {}, QProcess::SeparateChannels);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QVERIFY(UnderTheMenuEntry(main));

        QVERIFY(TypeWhenFocused(main, {"Return"}));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "Afghanistan", result), Patience);
        QVERIFY(UnderTheMenuEntry(result));
        QTRY_COMPARE_WITH_TIMEOUT(TransientFor(*copy, result), MainWindowTitle, Settle);
        QVERIFY(TypeWhenFocused(result, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "Afghanistan", result), Patience);

        QVERIFY(m_desktop->Click(main, FormGeometry("MainWindow", "aboutButton").center()));
        XServer::Window about;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, AboutTitle, about), Patience);
        QVERIFY(UnderTheMenuEntry(about));
        QTRY_COMPARE_WITH_TIMEOUT(TransientFor(*copy, about), MainWindowTitle, Settle);
    }

    // A second copy shows its warning, ends when Enter dismisses it and leaves the first
    // running.
    void secondCopyWarns_data() { AddDesktopRows(); }
    void secondCopyWarns() {
        QFETCH(Kind, desktop);
        if (!StartDesktop(desktop))
            return;
        QProcess* first = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(first, MainWindowTitle, main), Patience);
        QProcess* second = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window warning;
        QTRY_VERIFY_WITH_TIMEOUT(Find(second, WarningTitle, warning), Patience);
        QVERIFY(UnderTheMenuEntry(warning));
        QVERIFY(TypeWhenFocused(warning, {"Return"}));
        QVERIFY(second->waitForFinished(Patience));
        QVERIFY2(ProgramCopies::EndedWell(*second), qPrintable(ProgramCopies::Ending(*second)));
        QCOMPARE(first->state(), QProcess::Running);
        // Looked for again while the desktop takes the warning's window down.
        QTRY_VERIFY_WITH_TIMEOUT(Find(first, MainWindowTitle, main), Settle);
    }

    // The result window shows the flag and the map of its country pixel for pixel (on a
    // screen that scales by 2, their twins of twice the pixels), its clock runs, and Ctrl+C
    // puts its facts on the desktop's clipboard. X11 desktops scale through Qt; a Wayland
    // compositor tells the program its screen's scale.
    void resultWindowShowsItsCountry_data() {
        QTest::addColumn<Kind>("desktop");
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2}) {
            for (const Kind desktop : Desktop::Kinds)
                QTest::addRow("%s at scale %d", Desktop::Name(desktop), scale) << desktop << scale;
        }
    }
    void resultWindowShowsItsCountry() {
        QFETCH(Kind, desktop);
        QFETCH(int, scale);
        if (!StartDesktop(desktop, scale == 1 ? DefaultScreen : "2560x2048x24", scale))
            return;
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM, MUNDORA_SOURCE_DIR "/assets");
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QVERIFY(TypeWhenFocused(main, Keys("fra") << "Return"));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "France", result), Patience);

        const auto shows = [&](const char* picture, const char* file) {
            return ShowsPicture(m_desktop->Grab(result), FormGeometry("CountryWindow", picture),
                                file, scale);
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows("flagPicture", "frc/fr-lgflag.gif"), Settle);
        QVERIFY(shows("mapPicture", "mrc/fr-map.gif"));

        // The clock shows the seconds: what it shows changes twice within Settle.
        const QRect clock = FormGeometry("CountryWindow", "timePicker");
        const QRect clockPixels(clock.topLeft() * scale, clock.size() * scale);
        QImage shown = m_desktop->Grab(result).copy(clockPixels);
        int changes = 0;
        const auto ticked = [&] {
            const QImage now = m_desktop->Grab(result).copy(clockPixels);
            if (!now.isNull() && now != shown) {
                shown = now;
                ++changes;
            }
            return changes == 2;
        };
        QVERIFY(QTest::qWaitFor(ticked, Settle));

        QVERIFY(TypeWhenFocused(result, {"ctrl+c"}));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_desktop->Clipboard().startsWith("Country Name: France\nCapital: Paris\n"), Settle);
    }

    // "Years..." opens the country's years from the module beside the program, on the
    // screen and owned by the country window; its ranking (Alt+R) and a comparison by
    // another name (Alt+M, in a box owned by the years window) come by keys, and Ctrl+C
    // puts the table in sight on the desktop's clipboard.
    void yearsWindowRanksAndCompares_data() { AddDesktopRows(); }
    void yearsWindowRanksAndCompares() {
        QFETCH(Kind, desktop);
        if (!StartDesktop(desktop, DefaultScreen, 1, {{"WAYLAND_DEBUG", "client"}}))
            return;
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM, {}, {}, QProcess::SeparateChannels);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QVERIFY(TypeWhenFocused(main, Keys("fra") << "Return"));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "France", result), Patience);

        QVERIFY(TypeWhenFocused(result, {"alt+y"}));
        const QString title = QStringLiteral("France through the years");
        XServer::Window years;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, title, years), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(TransientFor(*copy, years), QString("France"), Settle);
        QTRY_VERIFY_WITH_TIMEOUT(QRect(0, 0, 1280, 1024).contains(m_desktop->Outer(years)), Settle);

        QVERIFY(TypeWhenFocused(years, {"alt+r", "ctrl+c"}));
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->Clipboard().startsWith(
                                     "Rank\tName\tPopulation\tEstimate of\tThe Factbook's text\n"),
                                 Settle);
        QVERIFY(m_desktop->Clipboard().contains("\n20\tFrance\t60,424,213\t2004\t"));

        // Reading the clipboard on Wayland took the keyboard for a moment: a click on the
        // window's margin gives it back, as a user would.
        QVERIFY(m_desktop->Click(years, {2, 2}));
        QVERIFY(TypeWhenFocused(years, {"alt+y", "alt+m"}));
        XServer::Window compare;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "Compare with", compare), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(TransientFor(*copy, compare), title, Settle);
        QVERIFY(TypeWhenFocused(compare, Keys("Deutschland") << "Return"));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "Compare with", compare), Patience);
        // Until the years window has the keyboard back and the comparison: a compositor
        // gives the keyboard back when it will, and tells no one.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return TypeWhenFocused(years, {"ctrl+c"}) &&
                       m_desktop->Clipboard().startsWith("Edition\tFrance\tGermany\t");
            },
            Settle));

        // Closed, the years window gives the keyboard back to the country window.
        QVERIFY(m_desktop->Click(years, {2, 2}));
        QVERIFY(TypeWhenFocused(years, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, title, years), Patience);
        QVERIFY(TypeWhenFocused(result, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "France", result), Patience);
    }

private:
    // A fresh desktop of that kind and X screen, for copies of the program that run with
    // extra in their environment; at scale 2 their windows take twice the pixels. False
    // when the test ends here: failed, or skipped where the desktop is missing.
    bool StartDesktop(Kind kind, const QString& screen = DefaultScreen, double scale = 1,
                      const QList<std::pair<QString, QString>>& extra = {}, int panel = 0) {
        if (const QString missing = Desktop::Missing(kind); !missing.isEmpty()) {
            QTest::qSkip(qPrintable(missing), __FILE__, __LINE__);
            return false;
        }
        StartDesktopOrFail(kind, screen, scale, extra, panel);
        return !QTest::currentTestFailed();
    }

    void StartDesktopOrFail(Kind kind, const QString& screen, double scale,
                            const QList<std::pair<QString, QString>>& extra, int panel) {
        QVERIFY(m_home.isValid());
        QDir(m_home.path()).removeRecursively();
        m_desktop = std::make_unique<Desktop>();
        const QString error = m_desktop->Start(kind, m_home.path(), screen, scale, panel);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QProcessEnvironment environment = m_desktop->Environment();
        for (const auto& [name, value] : extra)
            environment.insert(name, value);
        m_copies = std::make_unique<ProgramCopies>(environment);
    }

    bool Find(const QProcess* copy, const QString& title, XServer::Window& window) const {
        const std::optional<XServer::Window> found = m_desktop->WindowOf(copy->processId(), title);
        if (found)
            window = *found;
        return found.has_value();
    }

    // A window of copy other than main, with or without a title.
    bool FindOther(const QProcess* copy, const XServer::Window& main,
                   XServer::Window& window) const {
        const std::optional<XServer::Window> found =
            m_desktop->WindowBeside(copy->processId(), main);
        if (found)
            window = *found;
        return found.has_value();
    }

    bool TypeWhenFocused(const XServer::Window& window, const QStringList& keys) const {
        return m_desktop->TypeWhenFocused(window, keys, Settle);
    }

    // What keeps window from lying within available and showing what it asks for (its
    // client area, or with outer its outer rectangle, in pixels) as far as that fits: all
    // of it, give or take slack pixels of scaling, where it fits; else less, with scroll
    // bars. Empty where nothing does.
    QString FitProblem(const XServer::Window& window, const QRect& available, QSize asked,
                       bool outer, int slack) const {
        const QRect shownOuter = m_desktop->Outer(window);
        const QRect client = m_desktop->Client(window);
        const auto text = [](const QRect& rect) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(rect.left())
                .arg(rect.top())
                .arg(rect.width())
                .arg(rect.height());
        };
        const QString shown = "outer " + text(shownOuter) + ", client " + text(client);
        if (shownOuter.isEmpty() || client.isEmpty() || !available.contains(shownOuter))
            return shown + " is not within " + text(available);
        const QSize frame = shownOuter.size() - client.size();
        const QSize askedClient = outer ? asked - frame : asked;
        const QSize off = client.size() - askedClient;
        const bool fits = (askedClient + frame).boundedTo(available.size()) == askedClient + frame;
        if (fits && (std::abs(off.width()) > slack || std::abs(off.height()) > slack))
            return shown + " does not show the whole client area " + text(QRect({}, askedClient));
        if (!fits && off.width() >= 0 && off.height() >= 0)
            return shown + " is larger than " + text(available);
        return {};
    }

    // Where the program puts a window of the outer rectangle rect; a Wayland compositor
    // puts it where it chooses.
    QRect PlacedAt(const QRect& rect, const XServer::Window& window) const {
        return m_desktop->Compositor() ? QRect(m_desktop->Outer(window).topLeft(), rect.size())
                                       : rect;
    }

    // Nothing of the region panel shows right of the search controls.
    bool PanelOutOfSight(const XServer::Window& main) const {
        const QImage shot = m_desktop->Grab(main);
        // Where the panel's column begins: 200 of the design's dialog units of 6 pixels.
        constexpr int leftColumnEnd = 300;
        return !shot.isNull() && shot.width() > leftColumnEnd && PlainFrom(shot, leftColumnEnd);
    }

    // Whether the desktop counts window among those of the program's menu entry.
    bool UnderTheMenuEntry(const XServer::Window& window) const {
        if (m_desktop->Compositor()) {
            const std::optional<WaylandCompositor::Window> shown = m_desktop->Shown(window);
            return shown && shown->appId == MUNDORA_APP_ID;
        }
        // "WM_CLASS(STRING) = "mundora", "mundora"": the program's name, then its class.
        const std::optional<QByteArray> wmClass =
            m_desktop->X().RunClient("xprop", {"-id", window.id, "WM_CLASS"});
        static const QByteArray startupClass = [] {
            QFile entry(MUNDORA_SOURCE_DIR "/packaging/" MUNDORA_APP_ID ".desktop");
            const QByteArray text = entry.open(QIODevice::ReadOnly) ? entry.readAll() : "";
            const QRegularExpression key("^StartupWMClass=(.+)$",
                                         QRegularExpression::MultilineOption);
            return key.match(QString::fromUtf8(text)).captured(1).toUtf8();
        }();
        return wmClass && !startupClass.isEmpty() &&
               wmClass->trimmed().endsWith(", \"" + startupClass + "\"");
    }

    // The title of the window that window is transient for; empty when none. On Wayland
    // the program's requests tell it: its copy runs with WAYLAND_DEBUG=client.
    QString TransientFor(QProcess& copy, const XServer::Window& window) {
        if (m_desktop->Compositor()) {
            m_requests += copy.readAllStandardError();
            return ParentInRequests(m_requests, window.title);
        }
        // "WM_TRANSIENT_FOR(WINDOW): window id # 0x200006"
        const QString property = QString::fromUtf8(
            m_desktop->X().RunClient("xprop", {"-id", window.id, "WM_TRANSIENT_FOR"}).value_or(""));
        bool isNumber = false;
        const qulonglong parent = property.section("# ", 1).trimmed().toULongLong(&isNumber, 16);
        if (!isNumber)
            return {};
        return m_desktop->X()
            .Xdotool({"getwindowname", QString::number(parent)})
            .value_or(QString());
    }

    QTemporaryDir m_home;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<ProgramCopies> m_copies;
    QByteArray m_requests; // what a copy on Wayland asked of the compositor, so far
};

ISOLATED_TEST_MAIN(TestDesktops, QCoreApplication, ProgramTestFunctionTimeoutMs)

#include "tst_desktops.moc"
