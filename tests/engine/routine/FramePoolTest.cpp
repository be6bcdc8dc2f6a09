/*
 * Checks that freed blocks are reused by size class and that the pool stops keeping them at a
 * limit. The tests compare returned pointers and count kept blocks. They are skipped when pooling
 * is off, since reuse is then not to be expected.
 */
#include "engine/routine/FramePool.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(FramePool, AFreedFrameIsHandedToTheNextOfItsSizeClass) {
    if (!FramePool::Pooling()) GTEST_SKIP() << "frames go to the heap under the sanitizer";
    void* first = FramePool::Allocate(200);
    FramePool::Free(first, 200);
    // 200 and 250 share the 256-byte class; 100 is in the smallest class, 300 in the next one up.
    EXPECT_EQ(FramePool::Allocate(250), first);
    void* small = FramePool::Allocate(100);
    void* larger = FramePool::Allocate(300);
    EXPECT_NE(small, first);
    EXPECT_NE(larger, first);
    // Freed as 250, the size of its latest allocation; the block came from a request for 200, but
    // the class is the same.
    FramePool::Free(first, 250);
    FramePool::Free(small, 100);
    FramePool::Free(larger, 300);
}

TEST(FramePool, KeepsAtMostItsBoundAndLeavesHugeFramesToTheHeap) {
    if (!FramePool::Pooling()) GTEST_SKIP() << "frames go to the heap under the sanitizer";
    constexpr std::size_t size = 1000;
    // The pool outlives a single test, so it may already hold blocks of this class.
    const int before = FramePool::Kept(size);
    std::vector<void*> blocks;
    // All blocks are held at once before any is freed, so the frees offer 10 more than the pool
    // may keep.
    for (int i = 0; i < FramePool::MAX_KEPT + 10; ++i) blocks.push_back(FramePool::Allocate(size));
    for (void* block : blocks) FramePool::Free(block, size);
    EXPECT_EQ(FramePool::Kept(size), FramePool::MAX_KEPT);
    EXPECT_LE(before, FramePool::MAX_KEPT);

    void* huge = FramePool::Allocate(FramePool::LARGEST + 1);
    FramePool::Free(huge, FramePool::LARGEST + 1);
    // One byte over the largest pooled size, so nothing is kept.
    EXPECT_EQ(FramePool::Kept(FramePool::LARGEST + 1), 0);
}

} // namespace
} // namespace Engine
