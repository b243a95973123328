// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditionChoice.h"

namespace {

// A hand-edited value easily gains a blank at its end; a year holds none.
std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Fallback() {
    return "; showing the facts of " + std::string(DefaultEdition().Year());
}

} // namespace

EditionChoice ChooseEdition(const Edition* commandLine, platform::SettingsKey::Result settingRead,
                            std::string_view setting) {
    using Result = platform::SettingsKey::Result;
    if (commandLine)
        return {commandLine, {}};
    if (settingRead == Result::ValueTooLong)
        return {&DefaultEdition(),
                "the setting Edition is too long to name an edition" + Fallback()};
    const std::string_view year = WithoutBlanks(setting);
    // No value, an empty one, or no settings to read: the default, as always.
    if (settingRead != Result::Success || year.empty())
        return {};
    if (const Edition* edition = FindEdition(year))
        return {edition, {}};
    return {&DefaultEdition(), "the setting Edition=" + std::string(setting) +
                                   " names no edition (" + EditionYears() + ")" + Fallback()};
}
