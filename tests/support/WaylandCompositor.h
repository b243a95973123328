// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/prctl.h>

// A Wayland compositor for real copies of the program, as users have one: weston with
// its desktop shell, shown in a window of a private X server (weston's X11 backend).
// That gives it a seat with a keyboard and a pointer, which xdotool drives on the X
// server; weston's headless backend has no seat at all, so that no window of a program
// there ever has the keyboard. Weston tells what it shows through its debug protocol.
class WaylandCompositor {
public:
    // A window of a program as the compositor shows it, in its coordinates (the screen's
    // pixels divided by its scale).
    struct Window {
        QString id; // weston's number of the window's surface
        qint64 pid = 0;
        QString title;
        QString appId;
        QRect frame;   // the whole surface, with the title bar that Qt draws
        QRect content; // the part that the program declares opaque: the client area;
                       // empty until it has drawn that
    };

    ~WaylandCompositor() {
        m_weston.terminate();
        if (!m_weston.waitForFinished(10000))
            m_weston.kill();
        m_weston.waitForFinished();
    }

    // What the tests need of weston and Qt's Wayland platform and this machine lacks;
    // empty when nothing.
    static QString Missing() {
        for (const char* tool : {"weston", "weston-debug", "wl-paste"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return QStringLiteral("weston and wl-clipboard are needed "
                                      "(tools/install-deps.sh --tests installs them)");
        }
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           "/platforms/libqwayland-generic.so"))
            return QStringLiteral(
                "Qt's Wayland platform is needed (tools/install-deps.sh installs qt6-wayland)");
        return {};
    }

    // Empty once weston takes clients, else what went wrong. It fills the screen of x,
    // of pixels screen, at scale: 2 draws every point of its windows with 2 x 2 pixels.
    // environment is where it runs; its XDG_RUNTIME_DIR, a folder that only the user may
    // enter, gets weston's socket.
    QString Start(const XServer& x, QProcessEnvironment environment, QSize screen, int scale = 1) {
        if (const QString missing = Missing(); !missing.isEmpty())
            return missing;
        if (!WriteConfig())
            return "cannot write weston's settings";
        m_x = &x;
        m_scale = scale;
        x.AddTo(environment);
        m_environment = environment;
        m_weston.setProcessEnvironment(environment);
        m_weston.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        const QSize size = screen / scale;
        m_weston.start("weston", {"--backend=x11-backend.so", "--use-pixman", "--debug",
                                  "--socket=" + Socket, "--config=" + m_dir.filePath("weston.ini"),
                                  "--log=" + LogFile(), "--width=" + QString::number(size.width()),
                                  "--height=" + QString::number(size.height()),
                                  "--scale=" + QString::number(scale)});
        // It takes clients once its socket is there, and is a desktop once its shell shows
        // the background, as its debug protocol tells.
        const QString socket = environment.value("XDG_RUNTIME_DIR") + "/" + Socket;
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && m_weston.state() != QProcess::NotRunning) {
            if (QFile::exists(socket) &&
                Run("weston-debug", {"scene-graph"}).value_or("").contains("background for")) {
                // Keys go to weston's window on the X server, which passes them on. That
                // window takes the X server's keyboard now, before any window of a program
                // shows: as it loses and takes it again, weston takes the keyboard from
                // its windows, and keys typed meanwhile are lost.
                m_screenWindow =
                    x.Xdotool({"search", "--class", "^Weston Compositor$"}).value_or(QString());
                if (m_screenWindow.isEmpty() ||
                    !x.Xdotool({"windowfocus", "--sync", m_screenWindow}) || !AlignPointer(screen))
                    break;
                return {};
            }
            QThread::msleep(50);
        }
        QFile log(LogFile());
        return "weston did not start: " +
               QString::fromUtf8(log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : "");
    }

    // The environment in which a program runs as a native client of this compositor, as
    // in a Wayland session: Qt picks its Wayland platform by itself.
    void AddTo(QProcessEnvironment& environment) const {
        environment.insert("WAYLAND_DISPLAY", Socket);
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.remove("QT_QPA_PLATFORM");
    }

    // Every window that the compositor shows now, the topmost first.
    QList<Window> Windows() const {
        QList<Window> windows;
        const std::optional<QByteArray> graph = Run("weston-debug", {"scene-graph"});
        if (!graph)
            return windows;
        // "View 0 (role xdg_toplevel, PID 1234, surface ID 16, top-level window 'France'
        // of io.github.pellvane.mundora, 0x55d8c27c9660):", then its position and what of
        // it is opaque.
        static const QRegularExpression view(
            R"(\(role xdg_toplevel, PID (\d+), surface ID (\d+), top-level window)"
            R"((?: '(.*)')?(?: of ([^ ,]+))?, 0x[0-9a-f]+\):$)");
        static const QRegularExpression rect(
            R"(^\s*(position|\[opaque): \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))");
        bool inWindow = false; // the lines that follow describe a window of a program
        for (const QString& line : QString::fromUtf8(*graph).split('\n')) {
            if (line.contains("View ")) {
                const QRegularExpressionMatch match = view.match(line);
                inWindow = match.hasMatch();
                if (inWindow)
                    windows.append({match.captured(2),
                                    match.captured(1).toLongLong(),
                                    match.captured(3),
                                    match.captured(4),
                                    {},
                                    {}});
            } else if (inWindow && line.contains("[fully opaque]")) {
                windows.last().content = windows.last().frame;
            } else if (const QRegularExpressionMatch corners = rect.match(line);
                       inWindow && corners.hasMatch()) {
                const QPoint topLeft(corners.captured(2).toInt(), corners.captured(3).toInt());
                const QPoint end(corners.captured(4).toInt(), corners.captured(5).toInt());
                const QRect area(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
                (corners.captured(1) == "position" ? windows.last().frame
                                                   : windows.last().content) = area;
            }
        }
        return windows;
    }

    // The window of the process pid with that title, if the compositor shows one whose
    // client area the program has drawn.
    std::optional<Window> WindowOf(qint64 pid, const QString& title) const {
        for (const Window& window : Windows()) {
            if (window.pid == pid && window.title == title && !window.content.isEmpty())
                return window;
        }
        return std::nullopt;
    }

    // Presses keys, one after the other, in the window that has the keyboard.
    bool Type(const QStringList& keys) const {
        return m_x->Xdotool(QStringList{"key"} + keys).has_value();
    }

    // Clicks at a point of window's client area.
    bool Click(const Window& window, QPoint at) const {
        return m_x->Click(m_screenWindow, (window.content.topLeft() + at) * m_scale);
    }

    // What window's client area shows now, in the screen's pixels; a null image when that
    // fails. The pointer, which weston draws, goes out of the way first.
    QImage Grab(const Window& window) const {
        if (!m_x->Xdotool({"mousemove", "0", "0"}))
            return {};
        const QImage screen = m_x->Grab("root");
        const QRect content(window.content.topLeft() * m_scale, window.content.size() * m_scale);
        return screen.isNull() ? screen : screen.copy(content);
    }

    // The text on the clipboard, as wl-paste reads it; nothing when it cannot.
    std::optional<QString> Paste() const {
        const std::optional<QByteArray> text = Run("wl-paste", {"--no-newline"});
        if (!text)
            return std::nullopt;
        return QString::fromUtf8(*text);
    }

private:
    static inline const QString Socket = QStringLiteral("wayland-0");

    // Windows come and go at once, without the shell's fading and zooming, and the
    // screen never locks.
    bool WriteConfig() const {
        QFile config(m_dir.filePath("weston.ini"));
        return config.open(QIODevice::WriteOnly) &&
               config.write("[core]\nidle-time=0\n"
                            "[shell]\nanimation=none\nclose-animation=none\n"
                            "startup-animation=none\nfocus-animation=none\n") > 0;
    }

    QString LogFile() const { return m_dir.filePath("weston.log"); }

    // Weston's X11 backend moves its pointer by as much as the X server's has moved since
    // the last event, and may start out of step with it: a click then lands elsewhere.
    // Pushed into the far corner of the screen of pixels screen and back to the origin,
    // both end at the origin, held there by the screen's edges.
    bool AlignPointer(QSize screen) const {
        return m_x
            ->Xdotool({"mousemove", QString::number(screen.width() - 1),
                       QString::number(screen.height() - 1), "mousemove", "0", "0"})
            .has_value();
    }

    // Runs a client of the compositor; its output, or nothing when it failed.
    std::optional<QByteArray> Run(const QString& program, const QStringList& args) const {
        QProcess client;
        QProcessEnvironment environment = m_environment;
        AddTo(environment);
        client.setProcessEnvironment(environment);
        client.start(program, args);
        if (!client.waitForFinished(30000) || client.exitStatus() != QProcess::NormalExit ||
            client.exitCode() != 0)
            return std::nullopt;
        return client.readAllStandardOutput();
    }

    QTemporaryDir m_dir;
    QProcess m_weston;
    QProcessEnvironment m_environment;
    const XServer* m_x = nullptr;
    int m_scale = 1;
    QString m_screenWindow;
};
