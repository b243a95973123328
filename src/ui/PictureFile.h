#pragma once

#include <QPixmap>

#include <string_view>

namespace ui {

// The first image of a picture file at its own size, or a null pixmap when the file
// cannot be read or decoded. The format comes from the content. Stored paths use
// backslashes as separators; relative paths resolve against the current directory.
QPixmap LoadPictureFile(std::string_view path);

} // namespace ui
