// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

// A private D-Bus session bus, as a desktop session has one. The services that it
// starts on demand (the accessibility bus of AT-SPI among them) see the environment
// given to Start, and end when the bus ends.
class SessionBus {
public:
    ~SessionBus() {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    // Empty on success, else what went wrong. The bus's socket lies in directory.
    QString Start(const QDir& directory, const QProcessEnvironment& environment) {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return "dbus-daemon is needed (tools/install-deps.sh --tests installs it)";
        m_address = "unix:path=" + directory.filePath("bus");
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address",
                                       "--address=" + m_address});
        // The address comes once the bus takes clients.
        if (!m_daemon.waitForReadyRead(60000))
            return "dbus-daemon did not start: " + m_daemon.errorString();
        return {};
    }

    // The environment in which a client reaches this bus.
    void AddTo(QProcessEnvironment& environment) const {
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
    }

private:
    QProcess m_daemon;
    QString m_address;
};
