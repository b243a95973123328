// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramDataFolder.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::string ProgramDataFolder(const std::string& dataFolderFromProgram) {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.find_last_of('/');
    return program.substr(0, slash) + "/" + dataFolderFromProgram + "/" + program.substr(slash + 1);
}

} // namespace platform
