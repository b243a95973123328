// LoadPictureFile on arbitrary bytes stored as a file: no crash, no hang, no leak, and
// nothing larger than the picture limit comes back.

#include "fuzz/FuzzApplication.h"
#include "ui/PictureFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

QTemporaryDir* WorkDir = nullptr;
std::string PicturePath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QGuiApplication>();
    static QTemporaryDir workDir;
    WorkDir = &workDir;
    // Stored paths use backslashes; the loader maps them.
    PicturePath = WorkDir->path().toStdString() + "\\picture.gif";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(WorkDir->filePath(QStringLiteral("picture.gif")).toStdString(),
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const QPixmap picture = ui::LoadPictureFile(PicturePath);
    FUZZ_EXPECT(size > 0 || picture.isNull());
    FUZZ_EXPECT(qint64(picture.width()) * picture.height() <= ui::MaxPicturePixels);
    return 0;
}
