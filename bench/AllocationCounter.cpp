/*
 * Replaces the global operator new and delete with versions built on malloc and free that add to
 * one shared atomic counter, which Count() reads. Plain and array forms go through Allocate, those
 * with an explicit alignment through AllocateAligned. Under the address sanitizer the operators
 * are not replaced and Count() stays at 0.
 */
#include "bench/AllocationCounter.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVO_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef KORVO_COUNT_ALLOCATIONS
#define KORVO_COUNT_ALLOCATIONS 1
#endif

#if !KORVO_COUNT_ALLOCATIONS
uint64_t AllocationCounter::Count() { return 0; }
bool AllocationCounter::Counted() { return false; }
#else

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough, since the count guards no other memory.
std::atomic<uint64_t> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhaustion and throw, so an empty request
    // takes one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 give 163 / 64 *
    // 64 = 128. Size 0 stays 0 and takes one whole alignment below.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
} // namespace

uint64_t AllocationCounter::Count() { return g_allocations.load(std::memory_order_relaxed); }
bool AllocationCounter::Counted() { return true; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#endif
