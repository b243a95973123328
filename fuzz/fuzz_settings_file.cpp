// The settings store reading and creating keys in an arbitrary settings file: no crash,
// no hang, no leak; a value read comes from the file or from the defaults, and creating
// the keys never loses a byte the file had.

#include "FuzzSupport.h"
#include "RegKey.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::string_view ProductKey = "Software\\Pellvane\\Mundora";
constexpr std::string_view SettingsKey = "Software\\Pellvane\\Mundora\\Settings";

std::string UserFile;
std::string DefaultValue; // what the store gives when the user's file has nothing

std::string ReadInstalledDir() {
    ui::RegKey key;
    if (key.Open(ui::RegHive::CurrentUser, SettingsKey, ui::KeyRead | ui::KeyWrite) != 0)
        return {};
    return key.ReadString("InstalledDir", 1024);
}

std::string FileContent() {
    std::ifstream file(UserFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QCoreApplication>();
    static QTemporaryDir home;
    // Only the fuzzer's own files: the user's file, and no defaults from the machine.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", home.filePath(QStringLiteral("none")).toUtf8());
    UserFile = home.filePath(QStringLiteral("config/Pellvane/Mundora.conf")).toStdString();
    DefaultValue = ReadInstalledDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        ui::RegKey key;
        key.Create(ui::RegHive::CurrentUser, ProductKey, ui::KeyRead | ui::KeyWrite);
    } // makes the folders; the test's file goes in below
    {
        std::ofstream file(UserFile, std::ios::binary | std::ios::trunc);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    const std::string value = ReadInstalledDir();
    FUZZ_EXPECT(value.size() < 1024);
    FUZZ_EXPECT(value.empty() || value == DefaultValue || input.find(value) != std::string::npos);

    for (std::string_view path : {ProductKey, SettingsKey}) {
        ui::RegKey key;
        key.Create(ui::RegHive::CurrentUser, path, ui::KeyRead | ui::KeyWrite);
    }
    FUZZ_EXPECT(FileContent().starts_with(input));
    return 0;
}
