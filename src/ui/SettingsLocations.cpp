#include "SettingsLocations.h"

#include <cstdlib>
#include <limits.h>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace ui {

namespace {

constexpr std::string_view FileBelowConfig = "/Pellvane/Mundora.conf";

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

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    const std::string_view program(path, static_cast<std::size_t>(length));
    return std::string(program.substr(0, program.find_last_of('/')));
}

} // namespace

SettingsLocations CurrentUserSettingsLocations() {
    SettingsLocations locations;

    std::string configHome = Environment("XDG_CONFIG_HOME");
    if (!IsAbsolute(configHome)) {
        const std::string home = HomeFolder();
        configHome = home.empty() ? std::string() : home + "/.config";
    }
    if (!configHome.empty())
        locations.userFile = configHome + std::string(FileBelowConfig);

    if (const std::string program = ProgramFolder(); !program.empty())
        locations.defaultFiles.push_back(program + "/" MUNDORA_DEFAULTS_FROM_PROGRAM
                                                   "/Mundora.conf");

    std::string configDirs = Environment("XDG_CONFIG_DIRS");
    if (configDirs.empty())
        configDirs = "/etc/xdg";
    std::string_view rest = configDirs;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string dir(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (IsAbsolute(dir))
            locations.defaultFiles.push_back(dir + std::string(FileBelowConfig));
    }
    return locations;
}

} // namespace ui
