// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsFile.h"
#include "platform/SettingsLocations.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The hives that keys live under. Only the current user's exists here; see
// SettingsLocations for its files.
enum class RegHive { CurrentUser };

// Access asked for when a key is opened. The store keeps no rights per key: the file
// system's rights on the settings file decide.
inline constexpr unsigned KeyRead = 0x20019;
inline constexpr unsigned KeyWrite = 0x20006;

// Result codes of the key operations, the registry's numbers.
namespace regerror {
inline constexpr long Success = 0;
inline constexpr long NotFound = 2;          // no such key or value
inline constexpr long AccessDenied = 5;      // the settings file cannot be read or written
inline constexpr long InvalidHandle = 6;     // no key is held
inline constexpr long InvalidParameter = 87; // a key path that no section can name
inline constexpr long MoreData = 234;        // the value does not fit the buffer
inline constexpr long StoreFull = 1450;      // the settings file would grow past its size limit
inline constexpr long StoreCorrupt = 1015;   // the settings file is damaged, too large or no file
} // namespace regerror

// Owns one open key of the settings store: holds it or none, closes the held key
// before taking another, and closes it when destroyed. A key exists when the user's
// settings file has it or, as if an installer had written it, a defaults file does; a
// value in the user's file hides the defaults' one.
class RegKey {
public:
    RegKey() = default;
    ~RegKey() { Close(); }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    // Creates key in the user's file, or opens it when the file already has it. An
    // existing file keeps every byte it had: the new section is appended, and the file
    // is replaced in one step (see ReplaceFile). A damaged file is never written, nor
    // one that the section would take past the size that the store reads.
    long Create(RegHive parent, std::string_view path, unsigned access);
    // Opens an existing key; on failure the held key stays as it was.
    long Open(RegHive parent, std::string_view path, unsigned access);
    // Sets *size to 0, then copies the value and its terminating zero byte into buffer,
    // which holds bufferSize bytes, and sets *size to the bytes stored. A value that
    // does not fit leaves the buffer untouched.
    long QueryStringValue(std::string_view name, char* buffer, unsigned long* size);
    // The value's text, read through a buffer of bufferSize bytes whatever the code
    // (stored in *error when given): empty for a missing value or one that does not fit.
    std::string ReadString(std::string_view name, unsigned long bufferSize, long* error = nullptr);
    long Close();

    bool IsOpen() const { return m_values.has_value(); }

private:
    // Holds key path as the user's file, already loaded, and the defaults give it.
    long Hold(const SettingsLocations& locations, const std::optional<SettingsFile>& user,
              std::string_view path);

    std::optional<SettingsValues> m_values;
};

} // namespace platform
