#pragma once

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

// A build with the address sanitizer keeps shadow memory and a quarantine of its
// own, so what a process holds or may take says nothing of the program there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MemoryFiguresHold = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MemoryFiguresHold = false;
#else
inline constexpr bool MemoryFiguresHold = true;
#endif
#else
inline constexpr bool MemoryFiguresHold = true;
#endif

#define SKIP_UNLESS_MEMORY_FIGURES_HOLD()                                                          \
    if (!testing_support::MemoryFiguresHold)                                                       \
    GTEST_SKIP() << "memory limits and figures do not hold under the address sanitizer"

// The process's address space now, in bytes (0 when it cannot be told).
inline long long addressSpaceBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long pages = 0;
    const bool read = std::fscanf(statm, "%lld", &pages) == 1;
    std::fclose(statm);
    return read ? pages * ::sysconf(_SC_PAGESIZE) : 0;
}

// Lets the process take only `more` bytes beyond what it holds, so that a larger
// allocation fails as it would on a machine out of memory. For a child process
// only: the limit cannot be raised again.
inline bool limitAddressSpace(long long more) {
    const long long now = addressSpaceBytes();
    if (now == 0)
        return false;
    const rlimit limit{rlim_t(now + more), rlim_t(now + more)};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace testing_support
