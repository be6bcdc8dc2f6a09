#pragma once

#include <vector>

namespace Engine {

// A value over a particle system's cycle: a constant, or keys (time 0..1 of the duration, value)
// joined by straight lines and held flat past the first and last, times a multiplier.
class ParticleCurve {
public:
    struct Key {
        float time;
        float value;
    };

    ParticleCurve(float constant = 0) : _multiplier(constant) {}
    // Keys are sorted by time.
    ParticleCurve(std::vector<Key> keys, float multiplier = 1.0f);

    float Multiplier() const { return _multiplier; }
    void SetMultiplier(float multiplier) { _multiplier = multiplier; }
    bool IsConstant() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }

    float Evaluate(float normalizedTime) const;

private:
    std::vector<Key> _keys;
    float _multiplier;
};

} // namespace Engine
