#pragma once

#include <cstddef>

namespace Engine {

// Where routine frames come from: small free lists by size class, so a routine started in a steady
// frame reuses the memory of one that ended instead of going to the heap. Bounded: a class keeps at
// most MAX_KEPT free blocks and hands the rest back. Per thread (routines run on the main thread;
// a test thread of its own gets its own lists). Under the address sanitizer every frame goes to the
// heap, so it still sees a frame used after it was freed.
class FramePool {
public:
    static constexpr std::size_t SMALLEST = 128;
    static constexpr std::size_t LARGEST = 4096;  // bigger frames go straight to the heap
    static constexpr int MAX_KEPT = 64;

    FramePool() = delete;
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Free blocks the calling thread's pool keeps for frames of `size` bytes (0 for heap sizes).
    static int Kept(std::size_t size);
    // True where frames are pooled (false under the sanitizer).
    static bool Pooling();
};

} // namespace Engine
