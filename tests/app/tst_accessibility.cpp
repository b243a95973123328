// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds of Mundora: the AT-SPI accessibility tree of a real copy
// of the program on a private X server, or as a native client of a Wayland compositor,
// and a private session bus, read by Debian's pyatspi as screen readers read it.
#include "res/Resources.h"
#include "support/CountryWindowDriver.h"
#include "support/Desktop.h"
#include "support/Editions.h"
#include "support/FormFile.h"
#include "support/IsolatedTest.h"
#include "support/ProgramCopies.h"
#include "support/SessionBus.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// One object of the tree, as accessible_tree.py writes it.
struct Accessible {
    QString name;
    QString role;
    QString description;
    QStringList states;
    std::optional<QString> text; // when it offers the text interface
    QList<Accessible> children;
    // A table's: its rows and column headers, and the cells of its first rows.
    int rows = 0;
    QStringList headers;
    QList<QStringList> cells;

    static Accessible FromJson(const QJsonObject& object) {
        Accessible node;
        node.name = object["name"].toString();
        node.role = object["role"].toString();
        node.description = object["description"].toString();
        for (const QJsonValue state : object["states"].toArray())
            node.states << state.toString();
        if (object.contains("text"))
            node.text = object["text"].toString();
        for (const QJsonValue child : object["children"].toArray())
            node.children << FromJson(child.toObject());
        const QJsonObject table = object["table"].toObject();
        node.rows = table["rows"].toInt();
        for (const QJsonValue header : table["headers"].toArray())
            node.headers << header.toString();
        for (const QJsonValue row : table["cells"].toArray()) {
            QStringList cells;
            for (const QJsonValue cell : row.toArray())
                cells << cell.toString();
            node.cells << cells;
        }
        return node;
    }

    // The first object below this one, this one included, with that role and name.
    const Accessible* Find(const QString& wantedRole, const QString& wantedName) const {
        if (role == wantedRole && name == wantedName)
            return this;
        for (const Accessible& child : children) {
            if (const Accessible* found = child.Find(wantedRole, wantedName))
                return found;
        }
        return nullptr;
    }

    // "role: name" of each child, in order.
    QStringList Children() const {
        QStringList list;
        for (const Accessible& child : children)
            list << child.role + ": " + child.name;
        return list;
    }

    // The first child with that role and name.
    const Accessible* Child(const QString& childRole, const QString& childName) const {
        for (const Accessible& child : children) {
            if (child.role == childRole && child.name == childName)
                return &child;
        }
        return nullptr;
    }
};

const QString MainWindowTitle = QString::fromUtf8("Mundora \u00ae");

// The labels of the fact rows, in the order of FactRowsShown.
const QStringList FactLabels = {"Country Name:",  "Capital:",
                                "Population:",    "Area:",
                                "Location:",      "Geographic Coordinates:",
                                "Nationality:",   "Ethnic Groups:",
                                "Religions:",     "Languages:",
                                "Independence:",  "Currency:",
                                "Country Code:",  "Internet Country Code:",
                                "Internet Users:"};

// Where the control of that name in a window's form lies, in the window's pixels.
QPoint Centre(const QString& form, const QString& name) {
    return FormGeometry(form, name).center();
}

CountryRecord Row(const std::string& name) {
    const Edition& facts = DefaultEdition();
    for (int row = 0; row < facts.RowCount(); ++row) {
        if (facts.Name(row) == name)
            return facts.Record(row);
    }
    return facts.Record(0);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Every test runs on X and on Wayland: screen readers read Qt's windows on both the
    // same way, through the session bus.
    void initTestCase_data() {
        QTest::addColumn<Desktop::Kind>("desktop");
        QTest::newRow("X server") << Desktop::Kind::BareServer;
        QTest::newRow("Wayland") << Desktop::Kind::Weston;
    }

    void initTestCase() {
        SKIP_IF_MUNDORA_RUNS_BESIDE();
        QVERIFY(m_home.isValid());
        for (const Desktop::Kind kind : {Desktop::Kind::BareServer, Desktop::Kind::Weston}) {
            if (!Desktop::Missing(kind).isEmpty())
                continue; // its tests skip
            auto desktop = std::make_unique<Desktop>();
            const QString error =
                desktop->Start(kind, m_home.filePath(Desktop::Name(kind)), "1280x1024x24");
            QVERIFY2(error.isEmpty(), qPrintable(error));
            m_desktops[kind] = std::move(desktop);
        }
        const QProcessEnvironment& environment =
            m_desktops.at(Desktop::Kind::BareServer)->Environment();
        const QString error = m_bus.Start(m_home.path(), environment);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_environment = environment;
        m_bus.AddTo(m_environment);
        // The accessibility bus runs before the program starts, as on a desktop.
        QVERIFY2(RunTreeReader({}).has_value(),
                 "python3-pyatspi and at-spi2-core are needed (tools/install-deps.sh --tests "
                 "installs them)");
    }

    void init() {
        QFETCH_GLOBAL(Desktop::Kind, desktop);
        if (!m_desktops.contains(desktop))
            QSKIP(qPrintable(Desktop::Missing(desktop)));
        m_desktop = m_desktops.at(desktop).get();
        QProcessEnvironment environment = m_desktop->Environment();
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        m_bus.AddTo(environment);
        m_copies = std::make_unique<ProgramCopies>(environment);
        m_program = m_copies->Start(MUNDORA_PROGRAM, MUNDORA_SOURCE_DIR "/assets");
        QVERIFY(WaitForWindow(MainWindowTitle));
    }

    void cleanup() { m_copies.reset(); }

    // The controls of the main window, the prompt as it shows, and none of the hidden
    // buttons that carry the keys' commands.
    void mainWindow() {
        const QStringList controls = {
            "text: Select Country:",
            "list: Select Country:",
            "label: Select Country:",
            "radio button: Country",
            "radio button: Capital",
            "radio button: Internet Country Code",
            "panel: Search by:",
            "push button: About",
            "panel: Sort:",
            "check box: Central America and the Caribbean",
            "check box: North America",
            "check box: South America",
            "check box: Africa",
            "check box: Asia",
            "check box: Europe",
            "check box: Oceania",
            "check box: Antarctic Region  ",
            "check box: Arctic Region",
            "panel: ",
            "panel: ",
            "check box: All",
            "check box: Sort...",
            "check box: Map",
            "label: Other:",
            "label: America:",
            "push button: Sort...",
        };
        // While the region panel is closed its controls are hidden: a screen reader finds
        // only the search column, as the eye does.
        const QStringList searchColumn = controls.mid(0, 8) << controls.last();
        std::optional<Accessible> window = WaitForWindow(MainWindowTitle);
        QVERIFY(window);
        QCOMPARE(window->role, "dialog");
        QCOMPARE(window->Children(), searchColumn);
        const Accessible* edit = window->Child("text", "Select Country:");
        QCOMPARE(edit->text.value_or(""), "Afghanistan");
        QVERIFY(edit->states.contains("focused"));

        QVERIFY(Click(MainWindowTitle, Centre("MainWindow", "capitalRadio")));
        QStringList capital = searchColumn;
        capital.replaceInStrings("Select Country:", "Select Capital:");
        window = WaitForWindow(
            MainWindowTitle, [&](const Accessible& shown) { return shown.Children() == capital; });
        QVERIFY(window);
        QCOMPARE(window->Children(), capital);

        QVERIFY(Click(MainWindowTitle, Centre("MainWindow", "sortButton")));
        QStringList opened = controls;
        opened.replaceInStrings("Select Country:", "Select Capital:");
        window = WaitForWindow(MainWindowTitle,
                               [&](const Accessible& shown) { return shown.Children() == opened; });
        QVERIFY(window);
        QCOMPARE(window->Children(), opened);
    }

    // A name that no entry begins with but that names a country: the search box describes
    // what it found, as the message under it shows; a screen reader says it.
    void searchByAnotherName() {
        QVERIFY(Type(MainWindowTitle, {"D", "e", "u", "t", "s", "c", "h", "l", "a", "n", "d"}));
        const auto found = [](const Accessible& shown) {
            const Accessible* edit = shown.Child("text", "Select Country:");
            return edit && edit->description == "Deutschland: Germany";
        };
        std::optional<Accessible> window = WaitForWindow(MainWindowTitle, found);
        QVERIFY(window);
        QVERIFY(window->Children().contains("label: Deutschland: Germany"));
        QVERIFY(window->Child("text", "Select Country:")->states.contains("focused"));
    }

    // The region boxes, enabled and checked in Sort mode; the hidden "America" and
    // "Other" stay out although they are enabled too.
    void regionPanel() {
        const int narrow = WindowWidth(MainWindowTitle);
        QVERIFY(Click(MainWindowTitle, Centre("MainWindow", "sortButton")));
        // The panel is in the window before a click can reach it.
        QTRY_VERIFY_WITH_TIMEOUT(WindowWidth(MainWindowTitle) > narrow, Patience);
        QVERIFY(Click(MainWindowTitle, Centre("MainWindow", "sortCheck")));
        const QStringList regions = {"Central America and the Caribbean",
                                     "North America",
                                     "South America",
                                     "Africa",
                                     "Asia",
                                     "Europe",
                                     "Oceania",
                                     "Antarctic Region  ",
                                     "Arctic Region",
                                     "Map"};
        const auto sortMode = [&](const Accessible& window) {
            const Accessible* sort = window.Child("check box", "Sort...");
            return sort && sort->states.contains("checked");
        };
        std::optional<Accessible> window = WaitForWindow(MainWindowTitle, sortMode);
        QVERIFY(window);
        QVERIFY(sortMode(*window));
        QVERIFY(!window->Child("check box", "All")->states.contains("checked"));
        for (const QString& region : regions) {
            const Accessible* box = window->Child("check box", region);
            QVERIFY2(box, qPrintable(region));
            QVERIFY2(box->states.contains("checked") && box->states.contains("enabled"),
                     qPrintable(region));
        }
        for (const char* hidden : {"America", "Other"})
            QVERIFY2(!window->Child("check box", hidden), qPrintable(hidden));
    }

    // Without a mouse: Tab reaches the "Sort..." button, and once the panel is open "All",
    // "Sort..." and then each region box from top to bottom, as they are enabled.
    void regionPanelByKeyboard() {
        const auto focusOn = [this](const QString& role, const QString& name) {
            return WaitForWindow(MainWindowTitle, [&](const Accessible& window) {
                const Accessible* control = window.Child(role, name);
                return control && control->states.contains("focused");
            });
        };
        const auto focused = [](const std::optional<Accessible>& window, const QString& role,
                                const QString& name) {
            const Accessible* control = window ? window->Child(role, name) : nullptr;
            return control && control->states.contains("focused");
        };
        // The edit box, the list, the checked search mode, "About", "Sort...".
        QVERIFY(Type(MainWindowTitle, {"Tab", "Tab", "Tab", "Tab"}));
        QVERIFY(focused(focusOn("push button", "Sort..."), "push button", "Sort..."));
        QVERIFY(Type(MainWindowTitle, {"space", "Tab"}));
        QVERIFY(focused(focusOn("check box", "All"), "check box", "All"));
        QVERIFY(Type(MainWindowTitle, {"Tab"}));
        QVERIFY(focused(focusOn("check box", "Sort..."), "check box", "Sort..."));
        QVERIFY(Type(MainWindowTitle, {"space"}));
        for (const char* region :
             {"Central America and the Caribbean", "North America", "South America", "Africa",
              "Asia", "Europe", "Oceania", "Antarctic Region  ", "Arctic Region", "Map"}) {
            QVERIFY(Type(MainWindowTitle, {"Tab"}));
            QVERIFY2(focused(focusOn("check box", region), "check box", region), region);
        }
        // Space unchecks the box that has the focus, as a click would.
        QVERIFY(Type(MainWindowTitle, {"space"}));
        const std::optional<Accessible> window =
            WaitForWindow(MainWindowTitle, [](const Accessible& shown) {
                const Accessible* map = shown.Child("check box", "Map");
                return map && !map->states.contains("checked");
            });
        QVERIFY(window && !window->Child("check box", "Map")->states.contains("checked"));
    }

    // France with the detail box of its location open: every value as read-only text
    // named by its label, the buttons named after what they do, the pictures after
    // what they show, and none of the window's hidden controls.
    void resultWindowWithTheDetailBox() {
        const CountryRecord& france = Row("France");
        QVERIFY(Type(MainWindowTitle, {"F", "r", "a", "n", "c", "e", "Return"}));
        QVERIFY(WaitForWindow("France"));
        QVERIFY(Click("France", Centre("CountryWindow", "locationMore")));

        QStringList controls = {"image: Flag of France", "image: Map of France"};
        for (std::size_t i = 0; i < FactRowsShown.size(); ++i) {
            const QString label = FactLabels[static_cast<qsizetype>(i)];
            QString fact = label;
            fact.chop(1);
            controls << "label: " + label;
            if ((france.*FactRowsShown[i].Field).size() >= 65)
                controls << (label == "Location:" ? "push button: Hide the whole "
                                                  : "push button: Show the whole ") +
                                fact;
            controls << "text: " + label;
        }
        controls << "label: Current Time in the Capital:"
                 << "spin button: Current Time in the Capital:"
                 << "text: Location:"
                 << "push button: Years...";
        const auto withDetail = [](const Accessible& window) {
            return window.Child("push button", "Hide the whole Location") != nullptr;
        };
        std::optional<Accessible> window = WaitForWindow("France", withDetail);
        QVERIFY(window);
        QCOMPARE(window->role, "dialog");
        QCOMPARE(window->Children(), controls);

        int row = 0;
        for (const Accessible& value : window->children) {
            if (value.role != "text" || row >= static_cast<int>(FactRowsShown.size()))
                continue;
            const std::string& shown = france.*FactRowsShown[static_cast<std::size_t>(row++)].Field;
            QCOMPARE(value.text.value_or(""), QString::fromStdString(shown));
            QVERIFY2(value.states.contains("read only"), qPrintable(value.name));
        }
        const Accessible& detail = window->children.at(window->children.size() - 2);
        QCOMPARE(detail.text.value_or(""), QString::fromStdString(france.Location));
        QCOMPARE(detail.description, QString::fromStdString(france.Location));
    }

    // Alt+Y in a country's window opens its years, from the module beside the program;
    // a screen reader finds the table of the fact shown, and the ranking of Alt+R by its
    // rows and columns, the place of the country said with it.
    void yearsWindow() {
        QVERIFY(Type(MainWindowTitle, {"F", "r", "a", "n", "c", "e", "Return"}));
        QVERIFY(WaitForWindow("France"));
        QVERIFY(Type("France", {"alt+y"}));
        const QString title = "France through the years";
        std::optional<Accessible> years = WaitForWindow(title, [](const Accessible& window) {
            return window.Find("table", "Population of France by edition") != nullptr;
        });
        QVERIFY(years);
        QVERIFY(years->Find("table", "Population of France by edition"));

        QVERIFY(Type(title, {"alt+r"}));
        const QString rankingName = "Ranking: Population, the 2004 edition";
        years = WaitForWindow(title, [&](const Accessible& window) {
            const Accessible* ranking = window.Find("table", rankingName);
            return ranking && ranking->rows > 0;
        });
        QVERIFY(years);
        const Accessible* ranking = years->Find("table", rankingName);
        QVERIFY(ranking);
        QCOMPARE(ranking->description, "France: 20th of 237 (Population, the 2004 edition)");
        QCOMPARE(ranking->rows, 239);
        QCOMPARE(ranking->headers,
                 QStringList({"Rank", "Name", "Population", "Estimate of", "The Factbook's text"}));
        QCOMPARE(ranking->cells.value(0).mid(0, 2), QStringList({"not ranked", "World"}));
        QCOMPARE(ranking->cells.value(1).mid(0, 3), QStringList({"1", "China", "1,298,847,624"}));
    }

    // "Compare with..." finds a country as the main window does, here by a former name
    // of its capital, and the table then names it.
    void yearsWindowComparesByAnyName() {
        QVERIFY(Type(MainWindowTitle, {"F", "r", "a", "n", "c", "e", "Return"}));
        QVERIFY(WaitForWindow("France"));
        QVERIFY(Type("France", {"alt+y"}));
        const QString title = "France through the years";
        QVERIFY(WaitForWindow(title));
        QVERIFY(Type(title, {"alt+m"}));
        QVERIFY(WaitForWindow("Compare with"));
        QVERIFY(Type("Compare with", {"P", "e", "k", "i", "n", "g", "Return"}));
        const QString compared = "Population of France by edition, beside China";
        const std::optional<Accessible> years = WaitForWindow(
            title, [&](const Accessible& window) { return window.Find("table", compared); });
        QVERIFY(years && years->Find("table", compared));
    }

    void aboutBox() {
        QVERIFY(Click(MainWindowTitle, Centre("MainWindow", "aboutButton")));
        std::optional<Accessible> about = WaitForWindow("About Mundora");
        QVERIFY(about);
        QCOMPARE(about->role, "dialog");
        const QString notice = QString::fromStdString(res::AboutNotice("2004"));
        QCOMPARE(about->Children(),
                 QStringList({"image: Mundora", "label: Mundora Version " MUNDORA_VERSION,
                              "label: " + notice, "push button: OK",
                              "push button: View Version Histroy"}));
    }

private:
    // Runs accessible_tree.py for the process pid, or only to start the accessibility
    // bus without one. The program's windows; nothing when it failed or the program is
    // not on the bus (yet).
    std::optional<QList<Accessible>> RunTreeReader(std::optional<qint64> pid) const {
        QProcess reader;
        reader.setProcessEnvironment(m_environment);
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{MUNDORA_SOURCE_DIR "/tests/app/accessible_tree.py"};
        if (pid)
            args << QString::number(*pid);
        reader.start(MUNDORA_PYTHON, args);
        if (!reader.waitForFinished(Patience) || reader.exitStatus() != QProcess::NormalExit ||
            reader.exitCode() != 0)
            return std::nullopt;
        QList<Accessible> windows;
        for (const QJsonValue window : QJsonDocument::fromJson(reader.readAll()).array())
            windows << Accessible::FromJson(window.toObject());
        return windows;
    }

    // The program's window with that name once it is on the bus and ready(window) holds;
    // after the time limit, the window as it last showed, for the failure's message.
    std::optional<Accessible>
    WaitForWindow(const QString& name,
                  const std::function<bool(const Accessible&)>& ready = {}) const {
        std::optional<Accessible> last;
        const auto look = [&] {
            const std::optional<QList<Accessible>> windows = RunTreeReader(m_program->processId());
            for (const Accessible& window : windows.value_or(QList<Accessible>{})) {
                if (window.name == name) {
                    last = window;
                    return !ready || ready(window);
                }
            }
            return false;
        };
        if (!QTest::qWaitFor(look, Patience))
            qWarning("No window \"%s\" as expected on the accessibility bus", qPrintable(name));
        return last;
    }

    // The program's window with that title once the desktop shows it, which may come
    // after the screen reader finds it; none when it has not shown within Patience.
    std::optional<XServer::Window> Window(const QString& title) const {
        std::optional<XServer::Window> window;
        (void)QTest::qWaitFor(
            [&] {
                window = m_desktop->WindowOf(m_program->processId(), title);
                return window.has_value();
            },
            Patience);
        return window;
    }

    bool Click(const QString& title, QPoint at) const {
        const std::optional<XServer::Window> window = Window(title);
        return window && m_desktop->Click(*window, at);
    }

    bool Type(const QString& title, const QStringList& keys) const {
        const std::optional<XServer::Window> window = Window(title);
        return window && m_desktop->TypeWhenFocused(*window, keys, Patience);
    }

    // The width of the window's client area in pixels; 0 when it cannot be read.
    int WindowWidth(const QString& title) const {
        const std::optional<XServer::Window> window = Window(title);
        return window ? m_desktop->Client(*window).width() : 0;
    }

    QTemporaryDir m_home;
    std::map<Desktop::Kind, std::unique_ptr<Desktop>> m_desktops;
    const Desktop* m_desktop = nullptr; // the one of the test under way
    SessionBus m_bus;
    QProcessEnvironment m_environment; // the tree reader's
    std::unique_ptr<ProgramCopies> m_copies;
    QProcess* m_program = nullptr;
};

ISOLATED_TEST_MAIN(TestAccessibility, QCoreApplication, ProgramTestFunctionTimeoutMs)

#include "tst_accessibility.moc"
