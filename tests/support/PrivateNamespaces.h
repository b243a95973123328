// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// The folder right below /tmp that holds path, such as "/tmp/tmp.x3Yz" for a build tree
// in "/tmp/tmp.x3Yz/mundora/build"; empty when path does not lie below /tmp.
inline std::string FolderBelowTmp(const std::string& path) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) == nullptr)
        return {};
    const std::string_view resolved(real);
    if (!resolved.starts_with("/tmp/"))
        return {};
    return std::string(resolved.substr(0, resolved.find('/', 5)));
}

// Moves this process, and every process it starts later, into a network and a /tmp of
// its own. The program's instance markers then meet no Mundora that the user runs and
// no other test run, and an X server started here shares neither display numbers nor
// sockets with the machine's. The folders of the machine's /tmp that hold a path of
// keep (a checkout or a build tree there) stay in sight at their places. Must run
// before any thread starts. A user without the right to do so gets it from a user
// namespace that maps them to themselves. False when the system refuses.
inline bool EnterPrivateNetworkAndTmp(const std::vector<std::string>& keep) {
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
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    // Copies of the kept folders' mounts, taken before the new /tmp hides them, and put
    // back in it at the same paths.
    std::vector<std::pair<std::string, int>> kept;
    const auto release = [&kept] {
        for (const auto& [folder, fd] : kept)
            ::close(fd);
    };
    for (const std::string& path : keep) {
        const std::string folder = FolderBelowTmp(path);
        if (folder.empty() ||
            std::ranges::any_of(kept, [&](const auto& entry) { return entry.first == folder; }))
            continue;
        const int fd = ::open_tree(AT_FDCWD, folder.c_str(),
                                   OPEN_TREE_CLONE | OPEN_TREE_CLOEXEC | AT_RECURSIVE);
        if (fd < 0) {
            release();
            return false;
        }
        kept.emplace_back(folder, fd);
    }
    bool ok = ::mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
    for (const auto& [folder, fd] : kept) {
        ok = ok && ::mkdir(folder.c_str(), 0700) == 0 &&
             ::move_mount(fd, "", AT_FDCWD, folder.c_str(), MOVE_MOUNT_F_EMPTY_PATH) == 0;
    }
    release();
    // The network last: without a /tmp of its own, an X server in a network of its own
    // would not see the machine's displays and could break their socket files.
    return ok && ::unshare(CLONE_NEWNET) == 0;
}
