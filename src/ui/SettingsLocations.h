#pragma once

#include <string>
#include <vector>

namespace ui {

// Where the current user's settings live, following the XDG base directories:
//  - the user's own file, $XDG_CONFIG_HOME/Pellvane/Mundora.conf (by default under
//    ~/.config), which the program reads and in which it creates its keys;
//  - read-only defaults for values that the user's file lacks, in this order: the
//    file that the program's installer or build put beside it (in the folder named
//    after the program in MUNDORA_DATADIR_FROM_PROGRAM, relative to the program's
//    own folder), then
//    Pellvane/Mundora.conf in each of $XDG_CONFIG_DIRS (by default /etc/xdg).
struct SettingsLocations {
    std::string userFile; // empty when no home folder is known
    std::vector<std::string> defaultFiles;
};

SettingsLocations CurrentUserSettingsLocations();

} // namespace ui
