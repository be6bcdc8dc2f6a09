/*
 * Produces repeatable random numbers and shapes them into ranges and points. Seeding expands one
 * 64-bit value into two state words, NextUInt advances them, and the range, circle and sphere
 * functions draw through it, so each draw shifts what later calls on that stream return.
 * RandomSource derives its named streams from the master seed and a hash of the name, so draws
 * from one stream leave the others alone.
 */
#include "engine/core/Random.h"

#include "engine/core/Scene.h"

#include <cmath>

namespace Engine {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t HashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char c : name) {
        // The unsigned cast keeps the hash the same whether plain char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    _state[0] = SplitMix(x);
    _state[1] = SplitMix(x);
    // An all-zero state would yield zero forever, so one word is forced nonzero.
    if (_state[0] == 0 && _state[1] == 0) _state[1] = 1;
}

uint32_t Random::NextUInt() {
    // xoroshiro128+ upper bits.
    const uint64_t s0 = _state[0];
    uint64_t s1 = _state[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    _state[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    _state[1] = (s1 << 37) | (s1 >> 27);
    return static_cast<uint32_t>(result >> 32);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since INT_MAX - INT_MIN does not fit an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    // For a span of 6, 2^32 % 6 is 4, so the top 4 values are redrawn.
    do {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float Random::Value01() {
    // The top 24 bits fill a float's mantissa exactly, so the largest draw is 1 - 2^-24, never 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::RangeExclusive(float min, float max) {
    if (!(max > min)) return min;
    const double u = (NextUInt() >> 8) / 16777216.0;
    const float r = static_cast<float>(min + (static_cast<double>(max) - min) * u);
    // Rounding to float can land on max for wide or tiny spans; step back inside.
    return r < max ? r : std::nextafter(max, min);
}

float Random::Range(float min, float max) {
    const double u = NextUInt() / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Keeps about 52% of the cube's points, so the number of draws per call varies.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Very short vectors are redrawn because dividing by a near-zero length loses precision.
        if (len > 1e-4f) return p / len;
    }
}

Random& Random::Shared() { return Scene::Active().GetRandom().Default(); }
Random& Random::Stream(std::string_view name) { return Scene::Active().GetRandom().Stream(name); }

void RandomSource::Reseed(uint64_t seed) {
    _seed = seed;
    _default.Seed(seed);
    for (auto& [name, stream] : _streams) stream.Seed(seed ^ HashName(name));
}

Random& RandomSource::Stream(std::string_view name) {
    auto it = _streams.find(name);
    // The seed depends on the master seed and the name, not on the order in which streams are
    // first requested.
    if (it == _streams.end()) it = _streams.emplace(std::string(name), Random(_seed ^ HashName(name))).first;
    return it->second;
}

} // namespace Engine
