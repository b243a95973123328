// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// What a program's settings store is called. The program names it once, at its start,
// before it opens any key.
struct SettingsStoreNames {
    std::string File;           // below each XDG config folder: "Maker/Program.conf"
    std::string DefaultsFolder; // the program's data folder, relative to its own folder
    std::string NewFileHeader;  // the comment that starts a new user file
};

void UseSettingsStore(SettingsStoreNames names);
const SettingsStoreNames& CurrentSettingsStore();

// Where the current user's settings live, following the XDG base directories:
//  - the user's own file, $XDG_CONFIG_HOME/<file> (by default under ~/.config), which
//    the program reads and in which it creates its keys;
//  - read-only defaults for values that the user's file lacks, in this order: the
//    file that the program's installer or build put in its data folder (the folder
//    named after the program in defaultsFolder, with the file's own name), then
//    <file> in each of $XDG_CONFIG_DIRS (by default /etc/xdg).
// No store named, no locations.
struct SettingsLocations {
    std::string UserFile; // empty when no home folder is known
    std::vector<std::string> DefaultFiles;
};

SettingsLocations CurrentUserSettingsLocations();

} // namespace platform
