// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/prctl.h>

// A reparenting window manager on a private X server, as users have one: openbox puts
// every window into a frame of its own with a title bar and borders, and reports the
// frame's size as desktops do (_NET_FRAME_EXTENTS).
class WindowManager {
public:
    ~WindowManager() {
        m_manager.kill();
        m_manager.waitForFinished();
    }

    // Empty once the manager looks after x's screen, else what went wrong. environment
    // is where it runs: its settings and caches go where those of the program copies go.
    // panel: the height in pixels of a panel along the screen's bottom edge, which the
    // manager keeps the windows off, as desktops keep them off their panels; it takes
    // the panel's settings from the file panelSettings, which this writes.
    QString Start(const XServer& x, QProcessEnvironment environment, int panel = 0,
                  const QString& panelSettings = {}) {
        if (QStandardPaths::findExecutable("openbox").isEmpty() ||
            QStandardPaths::findExecutable("xprop").isEmpty())
            return "openbox and xprop are needed (tools/install-deps.sh --tests installs them)";
        QStringList args{"--sm-disable"};
        if (panel > 0) {
            if (!WriteSettingsWithPanel(panel, panelSettings))
                return "cannot write openbox's settings to " + panelSettings;
            args << "--config-file" << panelSettings;
        }
        x.AddTo(environment);
        m_manager.setProcessEnvironment(environment);
        m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_manager.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_manager.start("openbox", args);
        // It has taken the screen once the root window names its check window.
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && m_manager.state() != QProcess::NotRunning) {
            const std::optional<QByteArray> check =
                x.RunClient("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            if (check && check->contains("window id"))
                return {};
            QThread::msleep(50);
        }
        return "openbox did not take the screen";
    }

private:
    // openbox's own settings, with a margin of panel pixels along the bottom edge, in file.
    static bool WriteSettingsWithPanel(int panel, const QString& file) {
        QFile system("/etc/xdg/openbox/rc.xml");
        if (!system.open(QIODevice::ReadOnly))
            return false;
        QString settings = QString::fromUtf8(system.readAll());
        static const QRegularExpression bottomMargin(
            R"((<margins>(?:(?!</margins>).)*<bottom>)\d+)",
            QRegularExpression::DotMatchesEverythingOption);
        if (!settings.contains(bottomMargin))
            return false;
        settings.replace(bottomMargin, "\\1" + QString::number(panel));
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(settings.toUtf8()) > 0;
    }

    QProcess m_manager;
};

// Where window's client area lies on the screen, in pixels, or nothing when x cannot
// tell.
inline std::optional<QRect> ClientRect(const XServer& x, const QString& window) {
    const std::optional<QByteArray> info = x.RunClient("xwininfo", {"-id", window});
    if (!info)
        return std::nullopt;
    const auto field = [&](const char* name) -> std::optional<int> {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(name))
                .match(QString::fromUtf8(*info));
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toInt();
    };
    const auto left = field("Absolute upper-left X"), top = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");
    if (!left || !top || !width || !height)
        return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

// Where window lies with the frame that a window manager draws around it: its client
// area grown by the frame's extents. Without a window manager there is no frame.
inline std::optional<QRect> OuterRect(const XServer& x, const QString& window) {
    const std::optional<QRect> client = ClientRect(x, window);
    const std::optional<QByteArray> extents =
        x.RunClient("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    if (!client || !extents)
        return std::nullopt;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom", or "not found."
    const QRegularExpressionMatch match =
        QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))")
            .match(QString::fromUtf8(*extents));
    if (!match.hasMatch())
        return client;
    return client->adjusted(-match.captured(1).toInt(), -match.captured(3).toInt(),
                            match.captured(2).toInt(), match.captured(4).toInt());
}
