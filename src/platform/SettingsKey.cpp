// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsKey.h"

#include "platform/FileAccess.h"

namespace platform {

namespace {

using Result = SettingsKey::Result;

// Far beyond any real settings file; anything larger is not read at all.
constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// Loads the user's file into file, or leaves it empty when there is none. A file that
// exists but cannot be used gives an error, so that it is neither read nor written.
Result LoadUserFile(const std::string& path, std::optional<SettingsFile>& file) {
    if (path.empty())
        return Result::Success;
    SmallFile read = ReadSmallFile(path, MaxSettingsFileBytes);
    switch (read.Result) {
    case SmallFile::Status::Missing:
        return Result::Success;
    case SmallFile::Status::Unreadable:
        return Result::FileInaccessible;
    case SmallFile::Status::Unusable:
        return Result::FileDamaged;
    case SmallFile::Status::Read:
        break;
    }
    file = SettingsFile::Parse(std::move(read.Content));
    return file ? Result::Success : Result::FileDamaged;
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

Result SettingsKey::Create(std::string_view path) {
    if (!SettingsFile::IsSectionName(path))
        return Result::InvalidKeyPath;
    const SettingsLocations locations = CurrentUserSettingsLocations();
    if (locations.UserFile.empty())
        return Result::FileInaccessible;
    std::optional<SettingsFile> user;
    if (const Result loaded = LoadUserFile(locations.UserFile, user); loaded != Result::Success)
        return loaded;
    if (!user)
        user = SettingsFile::Parse(CurrentSettingsStore().NewFileHeader);
    if (!user->HasKey(path)) {
        user->AddSection(path);
        // A file past the limit would be refused from then on, with the defaults behind it.
        if (user->Text().size() > MaxSettingsFileBytes)
            return Result::FileFull;
        if (!ReplaceFile(locations.UserFile, user->Text()))
            return Result::FileInaccessible;
    }
    // The user's file as just loaded or written, not read once more.
    return Hold(locations, user, path);
}

Result SettingsKey::Open(std::string_view path) {
    const SettingsLocations locations = CurrentUserSettingsLocations();
    std::optional<SettingsFile> user;
    if (const Result loaded = LoadUserFile(locations.UserFile, user); loaded != Result::Success)
        return loaded;
    return Hold(locations, user, path);
}

Result SettingsKey::Hold(const SettingsLocations& locations,
                         const std::optional<SettingsFile>& user, std::string_view path) {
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
        return Result::NotFound;
    m_values = std::move(values);
    return Result::Success;
}

Result SettingsKey::Read(std::string_view name, std::size_t maxLength, std::string& text) const {
    text.clear();
    if (!m_values)
        return Result::NoKeyOpen;
    const auto it = m_values->find(name);
    if (it == m_values->end())
        return Result::NotFound;
    if (it->second.size() > maxLength)
        return Result::ValueTooLong;
    text = it->second;
    return Result::Success;
}

} // namespace platform
