// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceMarker.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

InstanceMarker::~InstanceMarker() {
    Close();
}

InstanceMarker::Result InstanceMarker::Create(std::string_view name) {
    Close();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has no terminator.
    if (name.empty() || name.size() > sizeof(address.sun_path) - 1)
        return Result::Failed;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

    // Close-on-exec: a program started from here (the desktop's file opener) must
    // not keep the marker alive after this process ends.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Result::Failed;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EADDRINUSE ? Result::AlreadyExists : Result::Failed;
    }
    m_socket = fd;
    return Result::Created;
}

void InstanceMarker::Close() {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

} // namespace platform
