#pragma once

#include <QPixmap>

#include <string_view>

namespace ui {

// Far beyond any flag or map; a larger picture is refused before it is decoded.
inline constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;

// The first image of a picture file at its own size, or a null pixmap when the file
// cannot be read or decoded. The format comes from the content. Stored paths use
// backslashes as separators; relative paths resolve against the current directory.
QPixmap LoadPictureFile(std::string_view path);

} // namespace ui
