// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct SmallFile {
    enum class Status {
        Read,       // Content holds the whole file
        Missing,    // no such file
        Unreadable, // the system refused to open or read it
        Unusable,   // not a regular file, or larger than asked for
    };
    Status Result = Status::Missing;
    std::string Content;
};

// Reads a regular file whole if it holds at most maxBytes. Never blocks on a pipe or
// device and never reads more than maxBytes + 1 bytes.
SmallFile ReadSmallFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at path with content so that readers see either the old file or
// the new one, never a mix: writes a temporary file beside it and renames it over.
// Writes through symbolic links to the file they name, creating it when its folder
// exists; a link is never replaced. A file that the user may not write is refused, and
// one with other hard links, or in a folder that takes no new file, is rewritten in
// place, so that it keeps its identity (a reader may then see it half-written).
// Creates the missing folders (private to the user) of a path that is no link, and
// keeps an existing file's permissions. False when anything fails; the old file is
// then as it was.
bool ReplaceFile(const std::string& path, const std::string& content);

} // namespace platform
