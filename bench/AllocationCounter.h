#pragma once

#include <cstdint>

// Counts heap allocations made through the global operator new in the binary that compiles
// AllocationCounter.cpp (the benchmarks and the window tests). Under the address sanitizer, which
// owns operator new itself, nothing is counted.
namespace AllocationCounter {
uint64_t Count();
// False where the sanitizer owns operator new.
bool Counted();
}
