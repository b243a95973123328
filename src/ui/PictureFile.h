// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include <string_view>

namespace ui {

// Far beyond any flag or map, twins of twice the size included. A larger picture, or a
// larger file, is refused before it is decoded: together they bound the time that
// decoding takes, which grows with both.
inline constexpr qint64 MaxPicturePixels = 2048 * 2048;
inline constexpr qint64 MaxPictureFileBytes = 4 * 1024 * 1024;

// The first image of a GIF file at its own size, or a null pixmap when the file cannot
// be read or decoded or holds anything but a GIF. Stored paths use backslashes as
// separators; relative paths resolve against the current directory.
//
// On a screen whose devicePixelRatio is above 1, the file's twin of twice the width and
// height (name@2x.gif beside name.gif) is taken where it loads, under the same rules,
// and marked to show at the size of the file itself; otherwise the file is.
QPixmap LoadPictureFile(std::string_view path, qreal devicePixelRatio = 1);

} // namespace ui
