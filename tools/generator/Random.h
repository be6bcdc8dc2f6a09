#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvex::Project::AssetGen {

// A small deterministic random source (xorshift64*), seeded from an asset's path so that every
// asset comes out the same on every machine and in any order.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    explicit Random(std::string_view text) : Random(Hash(text)) {}

    uint64_t NextBits() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return _state * 0x2545F4914F6CDD1Dull;
    }
    // 0..1
    float Next() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1 << 24); }
    // -1..1
    float Signed() { return Next() * 2 - 1; }

    // FNV-1a.
    static uint64_t Hash(std::string_view text) {
        uint64_t hash = 0xcbf29ce484222325ull;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return hash;
    }

private:
    uint64_t _state;
};

} // namespace Zorvex::Project::AssetGen
