// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MundoraSettings.h"

platform::SettingsStoreNames MundoraSettingsStore() {
    return {
        .File = "Pellvane/Mundora.conf",
        .DefaultsFolder = MUNDORA_DATADIR_FROM_PROGRAM,
        .NewFileHeader =
            "# Mundora's settings. A value runs from after '=' to the end of its line.\n",
    };
}
