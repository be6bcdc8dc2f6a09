#pragma once

#include <recastnavigation/DetourAlloc.h>

#include <cstdint>
#include <cstdlib>

namespace BenchSupport {

// Detour allocates through its own hook, not operator new: while one of these lives, its
// allocations are counted in `Count()`.
class DetourAllocations {
public:
    DetourAllocations() { dtAllocSetCustom(&Allocate, &Free); }
    ~DetourAllocations() { dtAllocSetCustom(nullptr, nullptr); }
    DetourAllocations(const DetourAllocations&) = delete;
    DetourAllocations& operator=(const DetourAllocations&) = delete;

    static const uint64_t* Count() { return &s_count; }

private:
    static void* Allocate(size_t size, dtAllocHint) {
        ++s_count;
        return std::malloc(size);
    }
    static void Free(void* p) { std::free(p); }

    static inline uint64_t s_count = 0;
};

} // namespace BenchSupport
