// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Orders key paths and value names without regard to ASCII case, as the registry does.
struct CaseInsensitiveLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

using SettingsValues = std::map<std::string, std::string, CaseInsensitiveLess>;

// The text of a settings file: sections named by key paths, with plain string values.
//
//     # a comment
//     [Software\Maker\Program\Settings]
//     InstalledDir=/usr/share/doc/program
//
// A value is everything after the first '=' up to the end of its line, blanks
// included. Blank lines and lines starting with '#' or ';' are comments, and a comment
// may follow a section header. Lines end in LF, CR LF or a lone CR; a UTF-8 byte-order
// mark may open the text, as editors save it. Text that is not valid UTF-8, holds
// control characters, or has any other kind of line is no settings file at all, so
// that a damaged file is never half-read.
class SettingsFile {
public:
    // No file: the text is not a settings file.
    static std::optional<SettingsFile> Parse(std::string text);
    // Whether key can name a section whose header reads back as key.
    static bool IsSectionName(std::string_view key);

    // Whether key, or a key below it, has a section.
    bool HasKey(std::string_view key) const;
    bool HasSection(std::string_view key) const { return m_sections.contains(key); }
    // The values of key's own section; none when it has no section.
    const SettingsValues* Values(std::string_view key) const;

    // Appends an empty section for key, which IsSectionName accepts; the text before it
    // stays as it was.
    void AddSection(std::string_view key);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    std::map<std::string, SettingsValues, CaseInsensitiveLess> m_sections;
};

} // namespace platform
