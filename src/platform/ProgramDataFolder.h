// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The running program's data folder: the folder named after the program's file in
// dataFolderFromProgram, a path relative to the program's own folder ("../../share"
// makes /usr/share/mundora of /usr/libexec/mundora/mundora). Named after the program, so
// that no other program of a build tree (a test) takes the program's data for its own.
// Empty when the program's file cannot be told.
std::string ProgramDataFolder(const std::string& dataFolderFromProgram);

} // namespace platform
