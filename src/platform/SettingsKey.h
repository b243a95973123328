// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsFile.h"
#include "platform/SettingsLocations.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Holds one key of the current user's settings store, or none: a section of the user's
// settings file (see SettingsLocations) with the values that it and the defaults files
// give. A key exists when the user's file has it or, as if an installer had written it,
// a defaults file does; a value in the user's file hides the defaults' one. Opening or
// creating a key replaces the one held, and only when it succeeds.
class SettingsKey {
public:
    enum class Result {
        Success,
        NotFound,         // no such key or value
        FileInaccessible, // the user's settings file cannot be read or written
        NoKeyOpen,        // no key is held
        InvalidKeyPath,   // a key path that no section header can hold
        ValueTooLong,     // the value is longer than the reader takes
        FileFull,         // the new section would take the file past the size the store reads
        FileDamaged,      // the user's settings file is damaged, too large or not a regular file
    };

    // Creates key path in the user's file, or opens it when the file already has it. An
    // existing file keeps every byte it had: the new section is appended, and the file
    // is replaced in one step (see ReplaceFile). A damaged file is never written, nor
    // one that the section would take past the size that the store reads.
    Result Create(std::string_view path);
    // Opens an existing key.
    Result Open(std::string_view path);
    // Sets text to the value name of the held key when it is at most maxLength bytes
    // long, else to empty.
    Result Read(std::string_view name, std::size_t maxLength, std::string& text) const;
    void Close() { m_values.reset(); }

    bool IsOpen() const { return m_values.has_value(); }

private:
    // Holds key path as the user's file, already loaded, and the defaults give it.
    Result Hold(const SettingsLocations& locations, const std::optional<SettingsFile>& user,
                std::string_view path);

    std::optional<SettingsValues> m_values;
};

} // namespace platform
