// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// A private X server (Xvfb) for real copies of the program, and xdotool to look at
// its windows and type into them as a user would. The server takes the first free
// display and only clients that hold this run's cookie.
class XServer {
public:
    struct Window {
        QString id;
        qint64 pid = 0;
        QString title;
    };

    ~XServer() {
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
    }

    // Empty on success, else what went wrong. The server picks a free display itself,
    // so it must see the same network and /tmp as its clients and as any X server it
    // could meet: a test that enters namespaces of its own does so before this. screen
    // is the size and depth of its one screen, as Xvfb takes it ("640x480x24").
    QString Start(const QString& screen = QStringLiteral("1280x1024x24")) {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty())
            return "Xvfb and xdotool are needed (tools/install-deps.sh installs them)";
        if (!WriteCookie())
            return "cannot write the X authority file";
        const QByteArray authority = QFile::encodeName(AuthorityFile());
        const QByteArray screenSize = screen.toLatin1();
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return "no pipe";
        m_server = ::fork();
        if (m_server == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ready[1], STDOUT_FILENO); // Xvfb writes its display number there
            // No reset when the last client leaves: copies that come and go at once
            // would find the server resetting and be turned away.
            ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-auth", authority.constData(), "-nolisten",
                     "tcp", "-noreset", "-screen", "0", screenSize.constData(), nullptr);
            ::_exit(127);
        }
        ::close(ready[1]);
        // The number comes once the server takes clients. Its line feed is written
        // apart: closing the pipe before it arrives kills the server.
        std::string number;
        char byte = 0;
        pollfd wait{ready[0], POLLIN, 0};
        while (m_server > 0 && number.size() < 16 && ::poll(&wait, 1, 60000) == 1 &&
               ::read(ready[0], &byte, 1) == 1 && byte != '\n')
            number += byte;
        ::close(ready[0]);
        if (byte != '\n')
            return "Xvfb did not start";
        m_display = ":" + QString::fromStdString(number);
        return {};
    }

    QString AuthorityFile() const { return m_dir.filePath("Xauthority"); }

    // The environment in which a client reaches this server.
    void AddTo(QProcessEnvironment& environment) const {
        environment.insert("DISPLAY", m_display);
        environment.insert("XAUTHORITY", AuthorityFile());
    }

    // Runs xdotool with args; its output, or nothing when it failed.
    std::optional<QString> Xdotool(const QStringList& args) const {
        const std::optional<QByteArray> output = RunClient("xdotool", args);
        if (!output)
            return std::nullopt;
        return QString::fromUtf8(*output).trimmed();
    }

    // What window shows now, taken by ImageMagick's import; a null image when that fails.
    QImage Grab(const QString& window) const {
        const std::optional<QByteArray> png = RunClient("import", {"-window", window, "png:-"});
        return png ? QImage::fromData(*png, "PNG") : QImage();
    }

    // Every window that shows on the screen now.
    QList<Window> VisibleWindows() const {
        QList<Window> windows;
        const std::optional<QString> ids = Xdotool({"search", "--onlyvisible", "--name", "."});
        if (!ids)
            return windows; // xdotool fails when there is none
        for (const QString& id : ids->split('\n', Qt::SkipEmptyParts)) {
            const std::optional<QString> pid = Xdotool({"getwindowpid", id});
            const std::optional<QString> title = Xdotool({"getwindowname", id});
            if (pid && title) // else it closed meanwhile
                windows.append({id, pid->toLongLong(), *title});
        }
        return windows;
    }

    // The visible window of the process pid with that title, if it shows one.
    std::optional<Window> WindowOf(qint64 pid, const QString& title) const {
        for (const Window& window : VisibleWindows()) {
            if (window.pid == pid && window.title == title)
                return window;
        }
        return std::nullopt;
    }

    // Gives window the keyboard focus and presses keys there, one after the other.
    bool Type(const QString& window, const QStringList& keys) const {
        QStringList args{"windowfocus", "--sync", window};
        for (const QString& key : keys)
            args << "key" << key;
        return Xdotool(args).has_value();
    }

    bool Click(const QString& window, QPoint at) const {
        return Xdotool({"mousemove", "--window", window, QString::number(at.x()),
                        QString::number(at.y()), "click", "1"})
            .has_value();
    }

    // Runs a client of this server; its output, or nothing when it failed.
    std::optional<QByteArray> RunClient(const QString& program, const QStringList& args) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        AddTo(environment);
        tool.setProcessEnvironment(environment);
        tool.start(program, args);
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() != 0)
            return std::nullopt;
        return tool.readAllStandardOutput();
    }

private:
    // One entry that fits every display of this machine: family "wild", no address,
    // no display number.
    bool WriteCookie() {
        QFile file(AuthorityFile());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray cookie(16, '\0');
        for (char& byte : cookie)
            byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
        QDataStream out(&file); // big-endian, as the format wants
        const auto field = [&out](const QByteArray& bytes) {
            out << static_cast<quint16>(bytes.size());
            out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
        };
        out << static_cast<quint16>(0xffff);
        field({});
        field({});
        field("MIT-MAGIC-COOKIE-1");
        field(cookie);
        return out.status() == QDataStream::Ok;
    }

    QTemporaryDir m_dir;
    pid_t m_server = -1;
    QString m_display;
};
