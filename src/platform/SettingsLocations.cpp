// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsLocations.h"

#include "platform/ProgramDataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The names, made on first use: a program names its store from the constructor of a
// static object, which may run before this file's statics are made.
SettingsStoreNames& Store() {
    static SettingsStoreNames store;
    return store;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG rules ignore relative paths in these variables.
bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string HomeFolder() {
    if (std::string home = Environment("HOME"); IsAbsolute(home))
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// The last part of a path.
std::string BaseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

void UseSettingsStore(SettingsStoreNames names) {
    Store() = std::move(names);
}

const SettingsStoreNames& CurrentSettingsStore() {
    return Store();
}

SettingsLocations CurrentUserSettingsLocations() {
    SettingsLocations locations;
    const SettingsStoreNames& store = Store();
    if (store.File.empty())
        return locations;
    const std::string fileBelowConfig = "/" + store.File;

    std::string configHome = Environment("XDG_CONFIG_HOME");
    if (!IsAbsolute(configHome)) {
        const std::string home = HomeFolder();
        configHome = home.empty() ? std::string() : home + "/.config";
    }
    if (!configHome.empty())
        locations.UserFile = configHome + fileBelowConfig;

    if (const std::string data = ProgramDataFolder(store.DefaultsFolder); !data.empty())
        locations.DefaultFiles.push_back(data + "/" + BaseName(store.File));

    std::string configDirs = Environment("XDG_CONFIG_DIRS");
    if (configDirs.empty())
        configDirs = "/etc/xdg";
    std::string_view rest = configDirs;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string dir(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (IsAbsolute(dir))
            locations.DefaultFiles.push_back(dir + fileBelowConfig);
    }
    return locations;
}

} // namespace platform
