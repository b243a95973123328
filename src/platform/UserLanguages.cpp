// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserLanguages.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

std::string Value(const EnvironmentLookup& variable, const char* name) {
    const char* value = variable(name);
    return value ? value : "";
}

bool IsPortableLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// "pt" of "pt_BR.UTF-8@euro"; empty where that is no language code, which would
// otherwise become part of a file's path.
std::string LanguageOf(std::string_view entry) {
    const std::string_view language = entry.substr(0, entry.find_first_of("_.@"));
    const bool letters =
        std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || language.size() < 2 || language.size() > 3)
        return {};
    return std::string(language);
}

} // namespace

std::vector<std::string> UserLanguages(const EnvironmentLookup& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Value(variable, name);
        if (!locale.empty())
            break;
    }
    if (locale.empty() || IsPortableLocale(locale))
        return {};
    std::string list = Value(variable, "LANGUAGE");
    if (list.empty())
        list = locale;
    std::vector<std::string> languages;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string language = LanguageOf(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (!language.empty() &&
            std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
    }
    return languages;
}

} // namespace platform
