// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store reading and creating keys in an arbitrary settings file: no crash,
// no hang, no leak; a value read comes from the file or from the defaults, and creating
// the keys never loses a byte the file had nor makes a file that the store reads one
// that it refuses.

#include "fuzz/FuzzExpect.h"
#include "platform/SettingsKey.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::string_view ProductKeyPath = "Software\\Pellvane\\Mundora";
constexpr std::string_view SettingsKeyPath = "Software\\Pellvane\\Mundora\\Settings";
// The longest value that the program reads.
constexpr std::size_t MaxValueLength = 1023;

std::string UserFile;
std::string DefaultValue; // what the store gives when the user's file has nothing

std::string ReadInstalledDir() {
    platform::SettingsKey key;
    std::string value;
    if (key.Open(SettingsKeyPath) == platform::SettingsKey::Result::Success)
        key.Read("InstalledDir", MaxValueLength, value);
    return value;
}

bool IsRefused() {
    return platform::SettingsKey().Open(ProductKeyPath) ==
           platform::SettingsKey::Result::FileDamaged;
}

std::string FileContent() {
    std::ifstream file(UserFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Only the fuzzer's own files: the user's file, and no defaults from the machine.
    static std::string home = "/tmp/fuzz_settings_file.XXXXXX";
    if (::mkdtemp(home.data()) == nullptr)
        std::abort();
    std::atexit([] { std::filesystem::remove_all(home); });
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home + "/none").c_str(), 1);
    platform::UseSettingsStore({.File = "Maker/Program.conf",
                                .DefaultsFolder = "../share",
                                .NewFileHeader = "# Program's settings\n"});
    UserFile = home + "/config/Maker/Program.conf";
    DefaultValue = ReadInstalledDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Makes the folders; the test's file goes in below.
    platform::SettingsKey().Create(ProductKeyPath);
    {
        std::ofstream file(UserFile, std::ios::binary | std::ios::trunc);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    const std::string value = ReadInstalledDir();
    FUZZ_EXPECT(value.size() <= MaxValueLength);
    FUZZ_EXPECT(value.empty() || value == DefaultValue || input.find(value) != std::string::npos);
    const bool refused = IsRefused();

    for (std::string_view path : {ProductKeyPath, SettingsKeyPath})
        platform::SettingsKey().Create(path);
    FUZZ_EXPECT(FileContent().starts_with(input));
    FUZZ_EXPECT(refused || !IsRefused());
    return 0;
}
