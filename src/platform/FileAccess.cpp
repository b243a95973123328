// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileAccess.h"

#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                         offset + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    if (folder == "/" || folder == ".")
        return false;
    if (!MakeFolders(Parent(folder)))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// As many links as the kernel follows in one path.
constexpr int MaxLinkHops = 40;

// The file that a write to path lands in: path itself or, through symbolic links, the
// file that they name, which need not exist yet. None for a loop or an unreadable link.
std::optional<std::string> WriteTarget(std::string path, bool& throughLink) {
    throughLink = false;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof(link));
        if (length < 0) // no link: a file, or nothing yet
            return errno == EINVAL || errno == ENOENT ? std::optional(path) : std::nullopt;
        if (length == 0 || static_cast<std::size_t>(length) == sizeof(link))
            return std::nullopt;
        throughLink = true;
        const std::string target(link, static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : Parent(path) + "/" + target;
    }
    return std::nullopt;
}

// Writes content to a new file beside target and renames it over target, with the
// permissions of the file that it replaces, if any.
bool WriteBesideAndRename(const std::string& target, const std::string& content,
                          const struct stat* existing) {
    std::string temporary = target + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    bool ok = !existing || ::fchmod(fd.get(), existing->st_mode & 07777) == 0;
    ok = ok && WriteAllAt(fd.get(), content, 0) && ::fsync(fd.get()) == 0;
    ok = ::close(fd.release()) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

// Writes content over the file at target, which keeps its identity. Only the bytes from
// the first one that differs are written, so appending writes just the new end; after
// a failure the file gets its old end back.
bool RewriteInPlace(const std::string& target, const std::string& content) {
    FileDescriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t size = 0;
    while (size < old.size()) {
        const ssize_t got =
            ::pread(fd.get(), old.data() + size, old.size() - size, static_cast<off_t>(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    old.resize(size);
    const std::size_t same = static_cast<std::size_t>(
        std::mismatch(old.begin(), old.end(), content.begin(), content.end()).first - old.begin());
    const auto from = [same](std::string_view bytes) { return bytes.substr(same); };
    const auto offset = static_cast<off_t>(same);
    if (WriteAllAt(fd.get(), from(content), offset) &&
        ::ftruncate(fd.get(), static_cast<off_t>(content.size())) == 0 && ::fsync(fd.get()) == 0)
        return true;
    WriteAllAt(fd.get(), from(old), offset);
    ::ftruncate(fd.get(), static_cast<off_t>(old.size()));
    return false;
}

} // namespace

SmallFile ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile file;
    // Non-blocking, so that a pipe put in the file's place cannot stall the open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        file.Result = (errno == ENOENT || errno == ENOTDIR) ? SmallFile::Status::Missing
                                                            : SmallFile::Status::Unreadable;
        return file;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        file.Result = SmallFile::Status::Unreadable;
        return file;
    }
    if (!S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxBytes) {
        file.Result = SmallFile::Status::Unusable;
        return file;
    }
    // Sized by the file, not by the limit: the file is read at every start. It may grow
    // while it is read, so the buffer grows too, up to one byte past the limit.
    const std::size_t limit = maxBytes + 1;
    std::string content(std::min(static_cast<std::size_t>(info.st_size) + 1, limit), '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) {
            if (size == limit)
                break;
            content.resize(std::min(size * 2, limit));
        }
        const ssize_t got = ::read(fd.get(), content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            file.Result = SmallFile::Status::Unreadable;
            return file;
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes) {
        file.Result = SmallFile::Status::Unusable;
        return file;
    }
    content.resize(size);
    file.Result = SmallFile::Status::Read;
    file.Content = std::move(content);
    return file;
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    bool throughLink = false;
    const std::optional<std::string> target = WriteTarget(path, throughLink);
    if (!target)
        return false;
    const std::string folder = Parent(*target);
    struct stat existing {};
    if (::stat(target->c_str(), &existing) != 0) {
        if (errno != ENOENT)
            return false;
        // The folders of the user's own path are made; those that a link names are not.
        if (throughLink ? !IsFolder(folder) : !MakeFolders(folder))
            return false;
        return WriteBesideAndRename(*target, content, nullptr);
    }
    // The file's own write right decides, not its folder's.
    if (!S_ISREG(existing.st_mode) || ::access(target->c_str(), W_OK) != 0)
        return false;
    if (existing.st_nlink > 1 || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return RewriteInPlace(*target, content);
    return WriteBesideAndRename(*target, content, &existing);
}

} // namespace platform
