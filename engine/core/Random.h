#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// A seedable random stream with our own mappings (not the standard library's distributions), so a
// seeded run replays identically everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // Whole number in min..max-1; min when max <= min.
    int Range(int min, int maxExclusive);
    // Float in min..max, both ends included.
    float Range(float min, float max);
    // Float in 0..1, both ends included.
    float Value();
    // Float in [0, 1): 0 can come up, 1 never does.
    float Value01();
    // Float in [min, max): max itself never comes up (min when max <= min).
    float RangeExclusive(float min, float max);
    glm::vec3 InsideUnitSphere();
    glm::vec2 InsideUnitCircle();
    glm::vec3 OnUnitSphere();

    // The active scene's default stream and its named streams.
    static Random& Shared();
    static Random& Stream(std::string_view name);

private:
    uint64_t _state[2];
};

// The scene's random source: one master seed, a default stream and named streams derived from it.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Reseed(seed); }
    void Reseed(uint64_t seed);
    uint64_t SeedValue() const { return _seed; }
    Random& Default() { return _default; }
    Random& Stream(std::string_view name);

private:
    uint64_t _seed = 1;
    Random _default;
    std::map<std::string, Random, std::less<>> _streams;
};

} // namespace Engine
