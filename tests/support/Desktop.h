// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ProgramEnvironment.h"
#include "support/WaylandCompositor.h"
#include "support/WindowManager.h"
#include "support/XServer.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

// A desktop for real copies of the program, as users have one: a private X server,
// bare or under a window manager (openbox), or a Wayland compositor (weston) on it with
// the program as its native client. It finds the program's windows, types and clicks
// into them and looks at them from outside, the same way on each. A window is an
// XServer::Window; on Wayland its id is the compositor's number of its surface.
class Desktop {
public:
    enum class Kind { BareServer, Openbox, Weston };
    static constexpr Kind Kinds[] = {Kind::BareServer, Kind::Openbox, Kind::Weston};

    static const char* Name(Kind kind) {
        switch (kind) {
        case Kind::BareServer:
            return "bare server";
        case Kind::Openbox:
            return "openbox";
        case Kind::Weston:
            return "weston";
        }
        return "";
    }

    // What this machine lacks for a desktop of kind, which its tests skip on; empty when
    // nothing. The X server and openbox are taken as there.
    static QString Missing(Kind kind) {
        return kind == Kind::Weston ? WaylandCompositor::Missing() : QString();
    }

    // Empty on success, else what went wrong. screen is the X server's, as Xvfb takes it
    // ("1280x1024x24"); at scale 2 the program's windows take twice the pixels, at 1.5 half
    // as many again (weston scales by whole numbers only). openbox keeps the windows off
    // a panel of panel pixels along the screen's bottom edge; the other desktops have
    // none. The user's folders lie in home (see ProgramEnvironment).
    QString Start(Kind kind, const QDir& home, const QString& screen, double scale = 1,
                  int panel = 0) {
        if (panel > 0 && kind != Kind::Openbox)
            return QStringLiteral("only openbox has a panel here");
        if (kind == Kind::Weston && scale != std::round(scale))
            return QStringLiteral("weston scales by whole numbers only");
        if (const QString error = m_x.Start(screen); !error.isEmpty())
            return error;
        std::optional<QProcessEnvironment> environment = ProgramEnvironment(m_x, home);
        if (!environment)
            return "cannot make the user's folders in " + home.path();
        if (kind == Kind::Openbox) {
            m_manager = std::make_unique<WindowManager>();
            if (const QString error =
                    m_manager->Start(m_x, *environment, panel, home.filePath("openbox-rc.xml"));
                !error.isEmpty())
                return error;
        }
        if (kind == Kind::Weston) {
            const QStringList size = screen.split(u'x');
            m_compositor = std::make_unique<WaylandCompositor>();
            if (const QString error = m_compositor->Start(
                    m_x, *environment, QSize(size.value(0).toInt(), size.value(1).toInt()),
                    static_cast<int>(scale));
                !error.isEmpty())
                return error;
            m_compositor->AddTo(*environment);
        } else if (scale != 1) {
            environment->insert("QT_SCALE_FACTOR", QString::number(scale));
        }
        m_environment = *environment;
        return {};
    }

    // The environment in which copies of the program run on this desktop.
    const QProcessEnvironment& Environment() const { return m_environment; }

    const XServer& X() const { return m_x; }
    // The Wayland compositor; null on X.
    const WaylandCompositor* Compositor() const { return m_compositor.get(); }

    // The window of the process pid with that title, where the desktop shows one.
    std::optional<XServer::Window> WindowOf(qint64 pid, const QString& title) const {
        if (!m_compositor)
            return m_x.WindowOf(pid, title);
        if (const auto shown = m_compositor->WindowOf(pid, title))
            return XServer::Window{shown->id, shown->pid, shown->title};
        return std::nullopt;
    }

    // A window of the process pid other than other, with or without a title.
    std::optional<XServer::Window> WindowBeside(qint64 pid, const XServer::Window& other) const {
        if (m_compositor) {
            for (const WaylandCompositor::Window& shown : m_compositor->Windows()) {
                if (shown.pid == pid && shown.id != other.id && !shown.content.isEmpty())
                    return XServer::Window{shown.id, shown.pid, shown.title};
            }
            return std::nullopt;
        }
        const std::optional<QString> ids =
            m_x.Xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)});
        for (const QString& id : ids.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
            const std::optional<QString> title = m_x.Xdotool({"getwindowname", id});
            if (id != other.id && title)
                return XServer::Window{id, pid, *title};
        }
        return std::nullopt;
    }

    // On Wayland, the compositor's view of a window: its app id and places.
    std::optional<WaylandCompositor::Window> Shown(const XServer::Window& window) const {
        for (const WaylandCompositor::Window& shown : m_compositor->Windows()) {
            if (shown.id == window.id)
                return shown;
        }
        return std::nullopt;
    }

    // Presses keys in window once it has the keyboard's focus, as a user who waits for
    // the window to come up would: keys that come sooner may reach no window. Weston
    // gives the keyboard to a window as it shows and back to the one under a window that
    // goes, and tells no one else.
    bool TypeWhenFocused(const XServer::Window& window, const QStringList& keys,
                         int timeoutMs) const {
        if (m_compositor)
            return m_compositor->Type(keys);
        const auto focused = [&] {
            return m_x.Xdotool({"getwindowfocus"}).value_or(QString()) == window.id;
        };
        return QTest::qWaitFor(focused, timeoutMs) && m_x.Type(window.id, keys);
    }

    // Clicks at a point of window's client area.
    bool Click(const XServer::Window& window, QPoint at) const {
        if (!m_compositor)
            return m_x.Click(window.id, at);
        const std::optional<WaylandCompositor::Window> shown = Shown(window);
        return shown && m_compositor->Click(*shown, at);
    }

    // Where window lies with its frame (on Wayland, the title bar that Qt draws); empty
    // when the desktop cannot tell.
    QRect Outer(const XServer::Window& window) const {
        if (m_compositor)
            return Shown(window).value_or(WaylandCompositor::Window()).frame;
        return OuterRect(m_x, window.id).value_or(QRect());
    }

    // Where window's client area lies; empty when the desktop cannot tell.
    QRect Client(const XServer::Window& window) const {
        if (m_compositor)
            return Shown(window).value_or(WaylandCompositor::Window()).content;
        return ClientRect(m_x, window.id).value_or(QRect());
    }

    // What window's client area shows now, in pixels; a null image when that fails.
    QImage Grab(const XServer::Window& window) const {
        if (!m_compositor)
            return m_x.Grab(window.id);
        const std::optional<WaylandCompositor::Window> shown = Shown(window);
        return shown ? m_compositor->Grab(*shown) : QImage();
    }

    // The text on the desktop's clipboard, as xclip or wl-paste reads it.
    QString Clipboard() const {
        if (m_compositor)
            return m_compositor->Paste().value_or(QString());
        return QString::fromUtf8(
            m_x.RunClient("xclip", {"-out", "-selection", "clipboard"}).value_or(""));
    }

private:
    XServer m_x;
    std::unique_ptr<WindowManager> m_manager;
    std::unique_ptr<WaylandCompositor> m_compositor;
    QProcessEnvironment m_environment;
};
