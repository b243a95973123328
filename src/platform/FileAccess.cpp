#include "platform/FileAccess.h"

#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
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

// The file that path names, through symbolic links; path itself when it does not exist.
std::string Target(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

} // namespace

SmallFile ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile file;
    // Non-blocking, so that a pipe put in the file's place cannot stall the open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        file.status = (errno == ENOENT || errno == ENOTDIR) ? SmallFile::Status::Missing
                                                            : SmallFile::Status::Unreadable;
        return file;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        file.status = SmallFile::Status::Unreadable;
        return file;
    }
    if (!S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxBytes) {
        file.status = SmallFile::Status::Unusable;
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
            file.status = SmallFile::Status::Unreadable;
            return file;
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes) {
        file.status = SmallFile::Status::Unusable;
        return file;
    }
    content.resize(size);
    file.status = SmallFile::Status::Read;
    file.content = std::move(content);
    return file;
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    const std::string target = Target(path);
    const std::string folder = Parent(target);
    if (!MakeFolders(folder))
        return false;

    std::string temporary = target + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    struct stat existing {};
    bool ok = true;
    if (::stat(target.c_str(), &existing) == 0)
        ok = ::fchmod(fd.get(), existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    ok = ::close(fd.release()) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace platform
