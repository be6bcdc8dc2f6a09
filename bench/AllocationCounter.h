#pragma once

#include <cstdint>

// Counts heap allocations made through the global operator new in this binary.
namespace AllocationCounter {
uint64_t Count();
}
