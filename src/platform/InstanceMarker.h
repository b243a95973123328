// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace platform {

// A machine-wide marker that a named thing exists: it exists exactly while some
// process holds it, and the system drops it the moment its holder ends, however it
// ends. It is an abstract-namespace Unix socket that is bound and never listens, so
// it leaves no file behind and nobody can connect to it. Abstract names carry no
// access rights and belong to one network namespace.
class InstanceMarker {
public:
    enum class Result {
        Created,       // the marker is new, and now held
        AlreadyExists, // someone holds it; nothing is held
        Failed,        // the system refused; nothing is held
    };

    InstanceMarker() = default;
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

    // Releases the marker held, if any, then creates name atomically.
    Result Create(std::string_view name);
    void Close();
    bool IsHeld() const { return m_socket >= 0; }

private:
    int m_socket = -1;
};

} // namespace platform
