// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegKey.h"

#include "platform/FileAccess.h"
#include "platform/SettingsLocations.h"

#include <cstring>

namespace platform {

namespace {

// Far beyond any real settings file; anything larger is not read at all.
constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// Loads the user's file into file, or leaves it empty when there is none. A file that
// exists but cannot be used gives an error, so that it is neither read nor written.
long LoadUserFile(const std::string& path, std::optional<SettingsFile>& file) {
    if (path.empty())
        return regerror::Success;
    SmallFile read = ReadSmallFile(path, MaxSettingsFileBytes);
    switch (read.Result) {
    case SmallFile::Status::Missing:
        return regerror::Success;
    case SmallFile::Status::Unreadable:
        return regerror::AccessDenied;
    case SmallFile::Status::Unusable:
        return regerror::StoreCorrupt;
    case SmallFile::Status::Read:
        break;
    }
    file = SettingsFile::Parse(std::move(read.Content));
    return file ? regerror::Success : regerror::StoreCorrupt;
}

// A defaults file that cannot be used counts as none.
std::optional<SettingsFile> LoadDefaultsFile(const std::string& path) {
    SmallFile read = ReadSmallFile(path, MaxSettingsFileBytes);
    if (read.Result != SmallFile::Status::Read)
        return std::nullopt;
    return SettingsFile::Parse(std::move(read.Content));
}

void MergeValues(SettingsValues& into, const SettingsValues* from) {
    if (!from)
        return;
    for (const auto& [name, value] : *from)
        into.insert_or_assign(name, value);
}

} // namespace

long RegKey::Create(RegHive, std::string_view path, unsigned) {
    if (!SettingsFile::IsSectionName(path))
        return regerror::InvalidParameter;
    const SettingsLocations locations = CurrentUserSettingsLocations();
    if (locations.UserFile.empty())
        return regerror::AccessDenied;
    std::optional<SettingsFile> user;
    if (const long error = LoadUserFile(locations.UserFile, user))
        return error;
    if (!user)
        user = SettingsFile::Parse(CurrentSettingsStore().NewFileHeader);
    if (!user->HasKey(path)) {
        user->AddSection(path);
        // A file past the limit would be refused from then on, with the defaults behind it.
        if (user->Text().size() > MaxSettingsFileBytes)
            return regerror::StoreFull;
        if (!ReplaceFile(locations.UserFile, user->Text()))
            return regerror::AccessDenied;
    }
    // The user's file as just loaded or written, not read once more.
    return Hold(locations, user, path);
}

long RegKey::Open(RegHive, std::string_view path, unsigned) {
    const SettingsLocations locations = CurrentUserSettingsLocations();
    std::optional<SettingsFile> user;
    if (const long error = LoadUserFile(locations.UserFile, user))
        return error;
    return Hold(locations, user, path);
}

long RegKey::Hold(const SettingsLocations& locations, const std::optional<SettingsFile>& user,
                  std::string_view path) {
    bool exists = user && user->HasKey(path);
    SettingsValues values;
    // The first defaults file wins over later ones, and the user's file over them all.
    for (auto it = locations.DefaultFiles.rbegin(); it != locations.DefaultFiles.rend(); ++it) {
        const std::optional<SettingsFile> defaults = LoadDefaultsFile(*it);
        if (!defaults)
            continue;
        exists = exists || defaults->HasKey(path);
        MergeValues(values, defaults->Values(path));
    }
    if (user)
        MergeValues(values, user->Values(path));
    if (!exists)
        return regerror::NotFound;
    m_values = std::move(values);
    return regerror::Success;
}

long RegKey::QueryStringValue(std::string_view name, char* buffer, unsigned long* size) {
    const unsigned long capacity = *size;
    *size = 0;
    if (!m_values)
        return regerror::InvalidHandle;
    const auto it = m_values->find(name);
    if (it == m_values->end())
        return regerror::NotFound;
    const std::string& value = it->second;
    if (value.size() + 1 > capacity)
        return regerror::MoreData;
    std::memcpy(buffer, value.data(), value.size());
    buffer[value.size()] = '\0';
    *size = static_cast<unsigned long>(value.size() + 1);
    return regerror::Success;
}

std::string RegKey::ReadString(std::string_view name, unsigned long bufferSize, long* error) {
    std::string buffer(bufferSize, '\0');
    unsigned long size = bufferSize;
    const long code = QueryStringValue(name, buffer.data(), &size);
    if (error)
        *error = code;
    return std::string(buffer.data(), ::strnlen(buffer.data(), bufferSize));
}

long RegKey::Close() {
    m_values.reset();
    return regerror::Success;
}

} // namespace platform
