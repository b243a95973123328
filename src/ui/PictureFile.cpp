#include "ui/PictureFile.h"

#include "platform/FileDescriptor.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// Far beyond any flag or map; a larger file is refused before it is read.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
constexpr int MaxImageMiB = 4 * MaxPicturePixels / (1024 * 1024); // at 32 bits a pixel

bool IsTooLarge(const QSize& size) {
    return qint64(size.width()) * size.height() > MaxPicturePixels;
}

bool IsLoadableFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= MaxFileBytes;
}

// The whole content of a regular file of at most MaxFileBytes, or nothing. A FIFO, a
// device or a directory under the name is refused without opening it or waiting on it;
// the second look after opening catches a file swapped in between.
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

// Qt's GIF reader shows a cut-off first image as far as it goes; a file cut off
// before that image's end counts as broken. Walks the blocks up to that end.
bool IsCutOffGif(QByteArrayView data) {
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return false;
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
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
        return true;
    qsizetype at = ScreenEnd + colourTableSize(byte(10));
    while (at < data.size()) {
        switch (byte(at)) {
        case 0x21: // extension: introducer, label, sub-blocks
            at += 2;
            if (!skipSubBlocks(at))
                return true;
            break;
        case 0x2C: { // image: descriptor, local colour table, code size, sub-blocks
            constexpr qsizetype DescriptorSize = 10;
            if (at + DescriptorSize > data.size())
                return true;
            at += DescriptorSize + colourTableSize(byte(at + 9)) + 1;
            return !skipSubBlocks(at);
        }
        default: // the trailer or anything else before the first image
            return true;
        }
    }
    return true;
}

} // namespace

QPixmap LoadPictureFile(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    QByteArray content = ReadRegularFile(native);
    if (content.isEmpty() || IsCutOffGif(content))
        return {};
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && IsTooLarge(size))
        return {};
    // The header may not tell the size (a GIF screen without height); the reader then
    // stops at the memory of the largest picture allowed, and the result is checked.
    reader.setAllocationLimit(MaxImageMiB);
    QImage image;
    if (!reader.read(&image) || IsTooLarge(image.size()))
        return {};
    return QPixmap::fromImage(image);
}

} // namespace ui
