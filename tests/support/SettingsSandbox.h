// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsLocations.h"
#include "support/ReadFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

// A settings store of the test's own: while it lives, XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS point into a temporary folder, so the user's file and the
// system-wide defaults of the store are the test's.
class SettingsSandbox {
public:
    explicit SettingsSandbox(const platform::SettingsStoreNames& store)
        : m_file(QString::fromStdString(store.File)) {
        platform::UseSettingsStore(store);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.filePath("system")));
    }
    ~SettingsSandbox() {
        Restore("XDG_CONFIG_HOME", m_oldHome);
        Restore("XDG_CONFIG_DIRS", m_oldDirs);
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    QString ConfigHome() const { return m_root.filePath("home"); }
    QString UserFile() const { return ConfigHome() + "/" + m_file; }
    QString DefaultsFile() const { return m_root.filePath("system/" + m_file); }

    // Stands for a file that does not exist, in tables of file contents.
    static inline const QByteArray NoFile = "-";

    // Writes the user's file and the defaults file, each unless it is NoFile.
    bool Fill(const QByteArray& user, const QByteArray& defaults) const {
        return (user == NoFile || Write(UserFile(), user)) &&
               (defaults == NoFile || Write(DefaultsFile(), defaults));
    }

    static bool Write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(content) == content.size();
    }

private:
    static std::optional<QByteArray> Saved(const char* name) {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qgetenv(name);
    }
    static void Restore(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    const QString m_file;
    QTemporaryDir m_root;
    std::optional<QByteArray> m_oldHome = Saved("XDG_CONFIG_HOME");
    std::optional<QByteArray> m_oldDirs = Saved("XDG_CONFIG_DIRS");
};
