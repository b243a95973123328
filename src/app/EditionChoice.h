// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Editions.h"
#include "platform/SettingsKey.h"

#include <optional>
#include <string>
#include <string_view>

// The edition that a start shows, and what to tell the user about the choice.
struct EditionChoice {
    const Edition* Chosen = &DefaultEdition();
    std::string Notice; // empty, or a line for stderr about a setting that was passed over
};

// The command line's edition wins; else the settings value Edition, as the store read
// it, blanks around it aside; else the default. A value that names no edition leaves
// the default, with a notice: the program still starts.
EditionChoice ChooseEdition(const Edition* commandLine, platform::SettingsKey::Result settingRead,
                            std::string_view setting);
