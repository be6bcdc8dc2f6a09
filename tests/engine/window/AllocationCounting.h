#pragma once

#include <cstdint>

namespace WindowTesting {
// Heap allocations through operator new in this binary so far.
uint64_t AllocationCount();
// False where the sanitizers own operator new: nothing is counted then.
bool AllocationsCounted();
}
