/*
 * Recycles blocks through linked lists whose links sit inside the free blocks themselves, so
 * keeping one needs no extra memory. Allocate and Free both turn the byte size into a class index,
 * which picks a list head and its count in the calling thread's Lists. Free must get the size that
 * Allocate was given, because a block carries no record of its class.
 */
#include "engine/routine/FramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KORVO_POOL_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_POOL_FRAMES 0
#endif
#endif
#ifndef KORVO_POOL_FRAMES
#define KORVO_POOL_FRAMES 1
#endif

namespace Engine {

namespace {

// Size classes 128, 256, ... LARGEST.
constexpr int ClassCount() {
    int count = 0;
    for (std::size_t size = FramePool::SMALLEST; size <= FramePool::LARGEST; size *= 2) ++count;
    return count;
}

// Rounds up to the smallest class that fits: 128 gives 0, 129 gives 1, 4096 gives 5, and 4097
// gives -1, meaning the heap.
int ClassOf(std::size_t size) {
    if (size > FramePool::LARGEST) return -1;
    int index = 0;
    for (std::size_t limit = FramePool::SMALLEST; limit < size; limit *= 2) ++index;
    return index;
}

std::size_t ClassSize(int index) { return FramePool::SMALLEST << index; }

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible on purpose: a frame freed while statics are torn down (after the thread's
// own objects are gone) still finds its lists. What a thread keeps at its end is bounded and left
// to the process.
struct Lists {
    std::array<FreeBlock*, ClassCount()> head{};
    std::array<int, ClassCount()> kept{};
};

Lists& ThreadLists() {
    thread_local constinit Lists lists{};
    return lists;
}

} // namespace

bool FramePool::Pooling() { return KORVO_POOL_FRAMES != 0; }

void* FramePool::Allocate(std::size_t size) {
    const int index = ClassOf(size);
    if (!KORVO_POOL_FRAMES || index < 0) return ::operator new(size);
    Lists& lists = ThreadLists();
    if (FreeBlock* block = lists.head[static_cast<std::size_t>(index)]) {
        lists.head[static_cast<std::size_t>(index)] = block->next;
        --lists.kept[static_cast<std::size_t>(index)];
        return block;
    }
    // Takes the full class size, since the block may later serve any size of its class: a 130-byte
    // frame gets 256 bytes.
    return ::operator new(ClassSize(index));
}

void FramePool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const int index = ClassOf(size);
    if (!KORVO_POOL_FRAMES || index < 0) {
        ::operator delete(block);
        return;
    }
    Lists& lists = ThreadLists();
    const auto slot = static_cast<std::size_t>(index);
    if (lists.kept[slot] >= MAX_KEPT) {
        ::operator delete(block);
        return;
    }
    // The link overwrites the start of the dead frame, and the block freed last is handed out
    // first.
    auto* free = ::new (block) FreeBlock{lists.head[slot]};
    lists.head[slot] = free;
    ++lists.kept[slot];
}

int FramePool::Kept(std::size_t size) {
    const int index = ClassOf(size);
    return index < 0 ? 0 : ThreadLists().kept[static_cast<std::size_t>(index)];
}

} // namespace Engine
