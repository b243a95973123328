// SPDX-License-Identifier: GPL-3.0-or-later
// LoadPictureFile on arbitrary bytes stored as a file: no crash, no hang, no leak, and
// nothing larger than the picture limit comes back. The same bytes as the twin of a
// sound picture, on a screen that scales: the twin where it loads, else the picture.

#include "fuzz/FuzzApplication.h"
#include "ui/PictureFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

QTemporaryDir* WorkDir = nullptr;
std::string PicturePath;
std::string SoundPicturePath; // its twin is the picture

// A white pixel.
constexpr char SoundPicture[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QGuiApplication>();
    static QTemporaryDir workDir;
    WorkDir = &workDir;
    // Stored paths use backslashes; the loader maps them.
    PicturePath = WorkDir->path().toStdString() + "\\picture.gif";
    SoundPicturePath = WorkDir->path().toStdString() + "\\sound.gif";
    std::ofstream(WorkDir->filePath(QStringLiteral("sound.gif")).toStdString(), std::ios::binary)
        .write(SoundPicture, sizeof(SoundPicture) - 1);
    if (!QFile::link(QStringLiteral("picture.gif"),
                     WorkDir->filePath(QStringLiteral("sound@2x.gif"))) ||
        ui::LoadPictureFile(SoundPicturePath).size() != QSize(1, 1))
        std::abort();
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

    const QPixmap twinOrSound = ui::LoadPictureFile(SoundPicturePath, 2);
    FUZZ_EXPECT(twinOrSound.devicePixelRatio() == 2 ? twinOrSound.size() == picture.size()
                                                    : twinOrSound.size() == QSize(1, 1));
    return 0;
}
