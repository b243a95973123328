#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

// A settings store of the test's own: while it lives, XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS point into a temporary folder, so the user's file and the
// system-wide defaults are the test's.
class SettingsSandbox {
public:
    SettingsSandbox() {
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
    QString UserFile() const { return ConfigHome() + "/Pellvane/Mundora.conf"; }
    QString DefaultsFile() const { return m_root.filePath("system/Pellvane/Mundora.conf"); }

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
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    QTemporaryDir m_root;
    std::optional<QByteArray> m_oldHome = Saved("XDG_CONFIG_HOME");
    std::optional<QByteArray> m_oldDirs = Saved("XDG_CONFIG_DIRS");
};
