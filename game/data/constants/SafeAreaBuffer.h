#pragma once

#include "framework/ui/SafeAreaMargins.h"

#include <cstdint>

namespace Zorvex::Project {

// Safe-area insets in UI units, added to the offsets of a full-screen rectangle: left and bottom to
// its lower-left corner, right and top to its upper-right corner.
struct SafeAreaBuffer {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr SafeAreaBuffer() = default;
    constexpr SafeAreaBuffer(int32_t l, int32_t r, int32_t t, int32_t b) : left(l), right(r), top(t), bottom(b) {}

    constexpr bool IsNonZero() const { return left != 0 || right != 0 || top != 0 || bottom != 0; }

    // The same insets in the form the view-stack manager takes.
    constexpr Tandrel::SafeAreaMargins ToMargins() const { return {left, right, top, bottom}; }

    friend constexpr bool operator==(const SafeAreaBuffer&, const SafeAreaBuffer&) = default;
};

} // namespace Zorvex::Project
