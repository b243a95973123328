// SPDX-License-Identifier: GPL-3.0-or-later
// Real copies of the program on the desktops that users have: a bare X server, and
// one whose window manager puts every window into a frame with a title bar (openbox).
// Sizes are measured and keys typed from outside, as the user sees and types them.

#include "app/Application.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "support/IsolatedTest.h"
#include "support/ProgramCopies.h"
#include "support/ProgramEnvironment.h"
#include "support/WindowManager.h"
#include "support/XServer.h"
#include "ui/DialogUnits.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <memory>

using namespace res::browser;

namespace {

const QString MainWindowTitle = QString::fromUtf8("Mundora \u00ae");
const QString AboutTitle = QStringLiteral("About Mundora");
const QString DefaultScreen = QStringLiteral("1280x1024x24");
// How long a shown window may take to reach its size and place: the window manager
// frames it, the program answers. Starting the program takes Patience.
constexpr int Settle = 10000;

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

// How the focus goes back to the main window's edit box in focusComesBackWithTheTextSelected.
enum class Gesture { ResultWindow, AllBox, SecondSortPress, ArrowKeyOnRadio };

} // namespace

class TestDesktops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_IF_MUNDORA_RUNS_BESIDE(); }

    void cleanup() {
        m_copies.reset();
        m_manager.reset();
        m_x.reset();
    }

    // The start size, each panel step, the shortened About box and the result window
    // keep their outer rectangles, frame included; the narrow window shows nothing of
    // the panel.
    void outerRectanglesHold_data() {
        QTest::addColumn<bool>("framed");
        QTest::newRow("bare server") << false;
        QTest::newRow("openbox") << true;
    }
    void outerRectanglesHold() {
        QFETCH(bool, framed);
        StartDesktop(framed);
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);

        const QRect narrow(0, 0, 314, 480);
        QTRY_COMPARE_WITH_TIMEOUT(Outer(main), narrow, Settle);
        QVERIFY(PanelOutOfSight(main));
        QVERIFY(m_x->Click(main.id, ui::ControlRect(res::BrowserDialog, SortButtonId).center()));
        QTRY_COMPARE_WITH_TIMEOUT(Outer(main), QRect(0, 0, 526, 480), Settle);
        const QRect panel = ui::ControlRect(res::BrowserDialog, SortGroupId);
        QVERIFY(ClientRect(*m_x, main.id)->width() > panel.right());
        QVERIFY(m_x->Click(main.id, ui::ControlRect(res::BrowserDialog, SortButtonId).center()));
        QTRY_COMPARE_WITH_TIMEOUT(Outer(main), narrow, Settle);
        QVERIFY(PanelOutOfSight(main));

        // The result window: its template's size, centred on the screen.
        QVERIFY(TypeWhenFocused(main, {"Return"}));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "Afghanistan", result), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(Client(result).size(), ui::ClientSize(res::ResultDialog), Settle);
        const QPoint offCentre = Outer(result).center() - QRect(0, 0, 1280, 1024).center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY(TypeWhenFocused(result, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, "Afghanistan", result), Patience);

        // The About box: its template's size, 75 pixels shorter.
        QVERIFY(m_x->Click(main.id, ui::ControlRect(res::BrowserDialog, AboutButtonId).center()));
        XServer::Window about;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, AboutTitle, about), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(Client(about).size(),
                                  ui::ClientSize(res::AboutDialog) - QSize(0, 75), Settle);
        QVERIFY(TypeWhenFocused(about, {"Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!Find(copy, AboutTitle, about), Patience);
    }

    // Wherever a handler gives the edit box the focus back, its whole text is selected,
    // so that typing replaces it: "antarc" then finds Antarctica, not "Franceantarc".
    void focusComesBackWithTheTextSelected_data() {
        QTest::addColumn<bool>("framed");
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
        for (const bool framed : {false, true}) {
            for (const auto& g : gestures)
                QTest::addRow("%s, %s", framed ? "openbox" : "bare server", g.name)
                    << framed << g.gesture << g.typed << g.opened;
        }
    }
    void focusComesBackWithTheTextSelected() {
        QFETCH(bool, framed);
        QFETCH(Gesture, gesture);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        StartDesktop(framed);
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(Outer(main), QRect(0, 0, 314, 480), Settle);
        const QPoint sortButton = ui::ControlRect(res::BrowserDialog, SortButtonId).center();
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
            QVERIFY(m_x->Click(main.id, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(Outer(main).width(), 526, Settle);
            QVERIFY(m_x->Click(main.id, ui::ControlRect(res::BrowserDialog, AllCheckId).center()));
            break;
        case Gesture::SecondSortPress:
            QVERIFY(m_x->Click(main.id, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(Outer(main).width(), 526, Settle);
            QVERIFY(m_x->Click(main.id, sortButton));
            QTRY_COMPARE_WITH_TIMEOUT(Outer(main).width(), 314, Settle);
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

    // On a small screen the result window keeps its size and lies where its title bar
    // and top-left corner can be reached. openbox moves a window that the program puts
    // off the screen; the bare server, like window managers that keep the program's
    // place, shows it where the program puts it.
    void resultWindowOnSmallScreens_data() {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("scale");
        QTest::newRow("640 x 480, openbox") << true << "640x480x24" << 1;
        QTest::newRow("640 x 480, bare server") << false << "640x480x24" << 1;
        QTest::newRow("1920 x 1080 at scale 2, openbox") << true << "1920x1080x24" << 2;
        QTest::newRow("1920 x 1080 at scale 2, bare server") << false << "1920x1080x24" << 2;
    }
    void resultWindowOnSmallScreens() {
        QFETCH(bool, framed);
        QFETCH(QString, screen);
        QFETCH(int, scale);
        StartDesktop(framed, screen, {{"QT_SCALE_FACTOR", QString::number(scale)}});
        QProcess* copy = m_copies->Start(MUNDORA_PROGRAM);
        XServer::Window main;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, MainWindowTitle, main), Patience);
        QVERIFY(TypeWhenFocused(main, {"Return"}));
        XServer::Window result;
        QTRY_VERIFY_WITH_TIMEOUT(Find(copy, "Afghanistan", result), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(Client(result).size(), ui::ClientSize(res::ResultDialog) * scale,
                                  Settle);
        const QRect outer = Outer(result);
        const QRect client = Client(result);
        const QStringList size = screen.split(u'x');
        const QRect onScreen(0, 0, size[0].toInt(), size[1].toInt());
        // The title bar lies between the frame's top and the client area.
        QVERIFY2(onScreen.contains(outer.topLeft()) && onScreen.contains(client.topLeft()),
                 qPrintable(QStringLiteral("outer %1,%2, client %3,%4")
                                .arg(outer.left())
                                .arg(outer.top())
                                .arg(client.left())
                                .arg(client.top())));
    }

private:
    // A fresh X server of that screen, framed or bare, for copies of the program that
    // run with extra in their environment.
    void StartDesktop(bool framed, const QString& screen = DefaultScreen,
                      const QList<std::pair<QString, QString>>& extra = {}) {
        QVERIFY(m_home.isValid());
        QDir(m_home.path()).removeRecursively();
        m_x = std::make_unique<XServer>();
        const QString error = m_x->Start(screen);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        std::optional<QProcessEnvironment> environment = ProgramEnvironment(*m_x, m_home.path());
        QVERIFY(environment);
        if (framed) {
            m_manager = std::make_unique<WindowManager>();
            const QString managerError = m_manager->Start(*m_x, *environment);
            QVERIFY2(managerError.isEmpty(), qPrintable(managerError));
        }
        for (const auto& [name, value] : extra)
            environment->insert(name, value);
        m_copies = std::make_unique<ProgramCopies>(*environment);
    }

    bool Find(const QProcess* copy, const QString& title, XServer::Window& window) const {
        const std::optional<XServer::Window> found = m_x->WindowOf(copy->processId(), title);
        if (found)
            window = *found;
        return found.has_value();
    }

    // A window of copy other than main, with or without a title.
    bool FindOther(const QProcess* copy, const XServer::Window& main,
                   XServer::Window& window) const {
        const QString pid = QString::number(copy->processId());
        const std::optional<QString> ids = m_x->Xdotool({"search", "--onlyvisible", "--pid", pid});
        for (const QString& id : ids.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
            const std::optional<QString> title = m_x->Xdotool({"getwindowname", id});
            if (id != main.id && title) {
                window = {id, copy->processId(), *title};
                return true;
            }
        }
        return false;
    }

    // Presses keys in window once it has the keyboard's focus, as a user who waits for
    // the window to come up would: keys that come sooner may reach no window.
    bool TypeWhenFocused(const XServer::Window& window, const QStringList& keys) const {
        const auto focused = [&] {
            return m_x->Xdotool({"getwindowfocus"}).value_or(QString()) == window.id;
        };
        return QTest::qWaitFor(focused, Settle) && m_x->Type(window.id, keys);
    }

    QRect Outer(const XServer::Window& window) const {
        return OuterRect(*m_x, window.id).value_or(QRect());
    }

    QRect Client(const XServer::Window& window) const {
        return ClientRect(*m_x, window.id).value_or(QRect());
    }

    // Nothing of the region panel shows right of the search controls.
    bool PanelOutOfSight(const XServer::Window& main) const {
        const QImage shot = m_x->Grab(main.id);
        const int leftColumnEnd = ui::DialogUnitsToPixelsX(200);
        return !shot.isNull() && shot.width() > leftColumnEnd && PlainFrom(shot, leftColumnEnd);
    }

    QTemporaryDir m_home;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<WindowManager> m_manager;
    std::unique_ptr<ProgramCopies> m_copies;
};

ISOLATED_TEST_MAIN(TestDesktops, QCoreApplication, ProgramTestFunctionTimeoutMs)

#include "tst_desktops.moc"
