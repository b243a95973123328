// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsFile.h"

#include "platform/TextCompare.h"

namespace platform {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Valid UTF-8 without control characters other than tab, line feed and carriage return.
bool IsPlainText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f)
                return false;
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned min = 0;
        unsigned codePoint = 0;
        if ((byte & 0xe0) == 0xc0) {
            length = 2, min = 0x80, codePoint = byte & 0x1f;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3, min = 0x800, codePoint = byte & 0x0f;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4, min = 0x10000, codePoint = byte & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        if (codePoint < min || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

bool IsCommentStart(char c) {
    return c == '#' || c == ';';
}

// Takes the first line off rest.
std::string_view NextLine(std::string_view& rest) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos)
        rest = {};
    else
        rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
    return line;
}

} // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return CompareIgnoringCase(a, b) < 0;
}

std::optional<SettingsFile> SettingsFile::Parse(std::string text) {
    if (!IsPlainText(text))
        return std::nullopt;
    SettingsFile file;
    SettingsValues* section = nullptr;
    std::string_view rest = text;
    if (rest.starts_with(ByteOrderMark))
        rest.remove_prefix(ByteOrderMark.size());
    while (!rest.empty()) {
        const std::string_view line = NextLine(rest);
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || IsCommentStart(content.front()))
            continue;
        if (content.front() == '[') {
            const std::size_t close = content.find(']');
            if (close == std::string_view::npos)
                return std::nullopt;
            const std::string_view after = TrimBlanks(content.substr(close + 1));
            if (!after.empty() && !IsCommentStart(after.front()))
                return std::nullopt;
            const std::string_view key = TrimBlanks(content.substr(1, close - 1));
            if (key.empty() || key.find('[') != std::string_view::npos)
                return std::nullopt;
            section = &file.m_sections[std::string(key)];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || section == nullptr)
            return std::nullopt;
        const std::string_view name = TrimBlanks(line.substr(0, equals));
        if (name.empty())
            return std::nullopt;
        (*section)[std::string(name)] = std::string(line.substr(equals + 1));
    }
    file.m_text = std::move(text);
    return file;
}

bool SettingsFile::IsSectionName(std::string_view key) {
    return !key.empty() && TrimBlanks(key) == key &&
           key.find_first_of("[]\r\n") == std::string_view::npos && IsPlainText(key);
}

bool SettingsFile::HasKey(std::string_view key) const {
    if (HasSection(key))
        return true;
    const std::string below = std::string(key) + '\\';
    const auto next = m_sections.lower_bound(below);
    return next != m_sections.end() && StartsWithIgnoringCase(next->first, below);
}

const SettingsValues* SettingsFile::Values(std::string_view key) const {
    const auto it = m_sections.find(key);
    return it == m_sections.end() ? nullptr : &it->second;
}

void SettingsFile::AddSection(std::string_view key) {
    if (!m_text.empty() && !m_text.ends_with('\n'))
        m_text += '\n';
    if (!m_text.empty())
        m_text += '\n';
    m_text += '[';
    m_text += key;
    m_text += "]\n";
    m_sections[std::string(key)];
}

} // namespace platform
