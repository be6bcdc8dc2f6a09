#pragma once

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace BenchSupport {

// Runs `frame` once per iteration and reports the heap allocations of the measured frames
// ("allocs_per_frame"): those through operator new and those `extraAllocations` counts (a
// library's own allocator hook), if given.
inline void MeasureFrames(benchmark::State& state, const std::function<void()>& frame,
                          const uint64_t* extraAllocations = nullptr) {
    const auto count = [extraAllocations] { return AllocationCounter::Count() + (extraAllocations ? *extraAllocations : 0); };
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = count();
        frame();
        allocations += count() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.SetItemsProcessed(frames);
}

} // namespace BenchSupport
