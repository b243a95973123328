// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define MUNDORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MUNDORA_ASAN 1
#endif
#endif

#ifdef MUNDORA_ASAN
// AddressSanitizer's allocator keeps its own books; glibc's see none of it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// The process's resident memory in KiB, or -1 when it cannot be read.
inline long ResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

// Bytes handed out by the heap and not yet freed.
inline std::size_t LiveHeapBytes() {
#ifdef MUNDORA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
