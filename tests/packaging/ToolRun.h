// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A tool that a test ran to its end: whether it ended well, and what it wrote.
struct ToolRun {
    bool ok = false;
    QString output; // standard output, then standard error

    // Runs program with args in environment, waiting up to ten minutes.
    static ToolRun
    Of(const QString& program, const QStringList& args,
       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(program, args);
        const bool ended = tool.waitForFinished(600000);
        ToolRun run;
        run.ok = ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        run.output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        if (!run.ok)
            run.output.prepend(program + " " + args.join(' ') +
                               (ended ? " failed:\n" : " hung:\n"));
        return run;
    }
};
