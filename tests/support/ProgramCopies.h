// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <vector>

// Copies of a program started by a test. None outlives the test: each is killed when
// the test process ends, however it ends, and KillAll ends them in cleanup.
class ProgramCopies {
public:
    explicit ProgramCopies(QProcessEnvironment environment)
        : m_environment(std::move(environment)) {}
    ~ProgramCopies() { KillAll(); }

    // Starts program with arguments in workingDirectory, or in the test's own when that
    // is empty. Its standard error goes to the test's unless channels keep it apart.
    QProcess* Start(const QString& program, const QString& workingDirectory = {},
                    const QStringList& arguments = {},
                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(m_environment);
        copy->setWorkingDirectory(workingDirectory);
        copy->setProcessChannelMode(channels);
        copy->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        copy->start(program, arguments);
        m_copies.push_back(std::move(copy));
        return m_copies.back().get();
    }

    const std::vector<std::unique_ptr<QProcess>>& All() const { return m_copies; }

    void KillAll() {
        for (const auto& copy : m_copies) {
            copy->kill();
            copy->waitForFinished();
        }
        m_copies.clear();
    }

    // Ended by itself, without a crash, with exit code 0.
    static bool EndedWell(const QProcess& copy) {
        return copy.state() == QProcess::NotRunning && copy.exitStatus() == QProcess::NormalExit &&
               copy.exitCode() == 0;
    }

    // How copy ended, for a failure's message.
    static QString Ending(const QProcess& copy) {
        if (copy.error() == QProcess::FailedToStart)
            return QStringLiteral("did not start: %1").arg(copy.errorString());
        if (copy.state() != QProcess::NotRunning)
            return QStringLiteral("still running");
        return copy.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("crashed: %1").arg(copy.errorString())
                   : QStringLiteral("exit code %1").arg(copy.exitCode());
    }

private:
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};
