/*
 * Holds colours in two forms, float channels for arithmetic and 8-bit channels for compact
 * storage, with conversion each way through Color32::From and ToColor.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

// A colour with channels as floats in 0..1.
struct Color {
    // Alpha starts at 1, so a default colour is opaque black, not clear. Nothing here clamps the
    // channels; values outside 0..1 are kept until From converts them.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// A colour with four 8-bit channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) : r(red), g(green), b(blue), a(alpha) {}

    // Each channel clamped to 0..1, times 255, fraction dropped.
    static constexpr Color32 From(const Color& c) {
        // Clamping comes before the cast because converting an out-of-range float to uint8_t is
        // undefined. For example, 0.5 gives 127.5 and is stored as 127, while 1.7 is stored as
        // 255.
        auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace Engine
