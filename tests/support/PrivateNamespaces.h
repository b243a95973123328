#pragma once

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// Moves this process, and every process it starts later, into a network and a /tmp of
// its own. The program's instance markers then meet no Mundora that the user runs and
// no other test run, and an X server started here shares neither display numbers nor
// sockets with the machine's. Must run before any thread starts. A user without the
// right to do so gets it from a user namespace that maps them to themselves. False,
// with nothing changed, when the system allows neither.
inline bool EnterPrivateNetworkAndTmp() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        const auto write = [](const char* path, const std::string& text) {
            const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                           static_cast<ssize_t>(text.size());
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        const std::string user = std::to_string(uid) + " " + std::to_string(uid) + " 1";
        const std::string group = std::to_string(gid) + " " + std::to_string(gid) + " 1";
        if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", user) ||
            !write("/proc/self/gid_map", group))
            return false;
    }
    // The network last: without a /tmp of its own, an X server in a network of its own
    // would not see the machine's displays and could break their socket files.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0 &&
           ::unshare(CLONE_NEWNET) == 0;
}
