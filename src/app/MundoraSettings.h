// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsLocations.h"

// What Mundora's settings store is called: Pellvane/Mundora.conf below the XDG config
// folders, with the defaults of the build or the installer in the program's data folder.
platform::SettingsStoreNames MundoraSettingsStore();
