/*
 * Evaluates a piecewise linear curve by finding the first key at or after the asked time, which
 * relies on the constructor having sorted the keys.
 */
#include "engine/render/ParticleCurve.h"

#include <algorithm>

namespace Engine {

ParticleCurve::ParticleCurve(std::vector<Key> keys, float multiplier) : _keys(std::move(keys)), _multiplier(multiplier) {
    // Stable, so two keys at one time keep their given order and make a jump: the earlier value
    // holds at that time, the later one just after.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float ParticleCurve::Evaluate(float t) const {
    if (_keys.empty()) return _multiplier;
    if (t <= _keys.front().time) return _keys.front().value * _multiplier;
    if (t >= _keys.back().time) return _keys.back().value * _multiplier;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& a = _keys[i - 1];
        const Key& b = _keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float f = span > 0 ? (t - a.time) / span : 1.0f;
        // Keys (0, 0) and (1, 10) with multiplier 2 give f = 0.25 at t = 0.25, so 2.5 * 2 = 5.
        return (a.value + (b.value - a.value) * f) * _multiplier;
    }
    return _keys.back().value * _multiplier;
}

} // namespace Engine
