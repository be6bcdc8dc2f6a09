#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Stable ids for animator names (parameters, states, layers): 32-bit FNV-1a of the UTF-8 bytes,
// the same in every run and on every machine, so ids can be computed once per class at compile time.
class AnimatorHash {
public:
    static constexpr int Of(std::string_view name) {
        uint32_t h = 2166136261u;
        for (const char c : name) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }
};

} // namespace Engine
