// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureFile.h"

#include "platform/FileDescriptor.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr int MaxImageMiB = 4 * MaxPicturePixels / (1024 * 1024); // at 32 bits a pixel

bool IsTooLarge(const QSize& size) {
    return qint64(size.width()) * size.height() > MaxPicturePixels;
}

bool IsLoadableFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= MaxPictureFileBytes;
}

// The whole content of a regular file of at most MaxPictureFileBytes, or nothing. A
// FIFO, a device or a directory under the name is refused without opening it or waiting
// on it; the second look after opening catches a file swapped in between.
QByteArray ReadRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !IsLoadableFile(info))
        return {};
    const platform::FileDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !IsLoadableFile(info))
        return {};
    QByteArray content(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(file.get(), content.data() + got,
                                 static_cast<std::size_t>(content.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the file shrank or failed: decode what was read
        got += n;
    }
    content.truncate(got);
    return content;
}

// The area that a GIF's first image needs: its screen, widened to the image where the
// image reaches beyond. None when data is no GIF, or ends before that image does (Qt's
// reader would show a cut-off image as far as it goes). Walks the blocks up to that
// end, so that Qt need not scan the whole file for the size.
std::optional<QSize> FirstGifImageExtent(QByteArrayView data) {
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return std::nullopt;
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
    const auto word = [&](qsizetype at) { return int(byte(at) | byte(at + 1) << 8); };
    const auto colourTableSize = [](unsigned flags) {
        return (flags & 0x80) ? 3 * (qsizetype(2) << (flags & 7)) : 0;
    };
    // Skips a chain of data sub-blocks; false when the data ends first.
    const auto skipSubBlocks = [&](qsizetype& at) {
        while (at < data.size()) {
            const unsigned length = byte(at++);
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    constexpr qsizetype ScreenEnd = 13;
    if (data.size() < ScreenEnd)
        return std::nullopt;
    qsizetype at = ScreenEnd + colourTableSize(byte(10));
    while (at < data.size()) {
        switch (byte(at)) {
        case 0x21: // extension: introducer, label, sub-blocks
            at += 2;
            if (!skipSubBlocks(at))
                return std::nullopt;
            break;
        case 0x2C: { // image: descriptor, local colour table, code size, sub-blocks
            constexpr qsizetype DescriptorSize = 10;
            if (at + DescriptorSize > data.size())
                return std::nullopt;
            const QSize extent(std::max(word(6), word(at + 1) + word(at + 5)),
                               std::max(word(8), word(at + 3) + word(at + 7)));
            at += DescriptorSize + colourTableSize(byte(at + 9)) + 1;
            if (!skipSubBlocks(at))
                return std::nullopt;
            return extent;
        }
        default: // the trailer or anything else before the first image
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QPixmap LoadGifFile(const std::string& path) {
    QByteArray content = ReadRegularFile(path);
    // GIF alone: the decoders of other formats can be kept busy for minutes by a small
    // file (a JPEG of endless scans, a PNG of packed text).
    const std::optional<QSize> extent = FirstGifImageExtent(content);
    if (!extent || IsTooLarge(*extent))
        return {};
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    // Qt's own idea of the screen may still differ; the reader then stops at the memory
    // of the largest picture allowed, and the result is checked.
    reader.setAllocationLimit(MaxImageMiB);
    QImage image;
    if (!reader.read(&image) || IsTooLarge(image.size()))
        return {};
    return QPixmap::fromImage(image);
}

// "frc/fr-lgflag.gif" -> "frc/fr-lgflag@2x.gif", Qt's name for a picture of twice the
// pixels for the same space.
std::string TwinPath(const std::string& path) {
    const std::size_t name = path.find_last_of('/') + 1; // 0 when there is no folder
    const std::size_t dot = path.find_last_of('.');
    const std::size_t at = dot == std::string::npos || dot < name ? path.size() : dot;
    return path.substr(0, at) + "@2x" + path.substr(at);
}

} // namespace

QPixmap LoadPictureFile(std::string_view path, qreal devicePixelRatio) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    if (devicePixelRatio > 1) {
        QPixmap twin = LoadGifFile(TwinPath(native));
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(2);
            return twin;
        }
    }
    return LoadGifFile(native);
}

} // namespace ui
