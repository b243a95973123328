// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/XServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <optional>

// Makes the sanitizers' leak report of a copy of the program leave out what Qt keeps
// until the process ends (MUNDORA_LSAN_SUPPRESSIONS names the list).
inline void AddLeakSuppressions(QProcessEnvironment& environment) {
    const QString leakOptions = environment.value("LSAN_OPTIONS");
    environment.insert("LSAN_OPTIONS", (leakOptions.isEmpty() ? "" : leakOptions + ":") +
                                           "suppressions=" MUNDORA_LSAN_SUPPRESSIONS);
}

// The environment in which a test runs copies of the program on x, for a user without
// settings: the user's settings, the system's defaults and the runtime folder lie in
// home; PATH looks first in home/bin, where a test may put a file opener of its own;
// the leak report leaves out what Qt keeps. Nothing when home's folders cannot be made.
inline std::optional<QProcessEnvironment> ProgramEnvironment(const XServer& x, const QDir& home) {
    if (!home.mkpath("runtime") ||
        !QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner))
        return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    x.AddTo(environment);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CONFIG_DIRS", home.filePath("system"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    environment.insert("PATH", home.filePath("bin") + ":" + environment.value("PATH"));
    AddLeakSuppressions(environment);
    return environment;
}
