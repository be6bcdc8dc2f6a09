/*
 * Follows the angle of the line between the first two unfinished touches, moving from idle to
 * tracking to recognised, and raises its event as the angle changes; Stop returns it to idle.
 */
#include "engine/input/RotationGestureRecognizer.h"

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <cmath>

namespace Engine {

namespace {

// Angle of the line from the first finger to the second, degrees counter-clockwise (y is up).
float LineAngle(const Touch& a, const Touch& b) {
    const glm::vec2 d = b.position - a.position;
    return std::atan2(d.y, d.x) * Math::Rad2Deg;
}

} // namespace

void RotationGestureRecognizer::Step(std::span<const Touch> touches) {
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const Touch& t : touches) {
        if (IsFinished(t.phase)) continue;
        if (!first) {
            first = &t;
        } else {
            second = &t;
            break;
        }
    }
    if (!second) {
        Stop();
        return;
    }
    // A different pair starts afresh, otherwise the jump to the new line would count as turning.
    if (_tracking && (first->fingerId != _fingers[0] || second->fingerId != _fingers[1])) Stop();
    const float angle = LineAngle(*first, *second);
    if (!_tracking) {
        _tracking = true;
        _fingers[0] = first->fingerId;
        _fingers[1] = second->fingerId;
        _startAngle = _lastAngle = angle;
        return;
    }
    if (!_recognizedNow) {
        // Clockwise positive: from the current angle back to the earlier one.
        const float total = Math::DeltaAngle(angle, _startAngle);
        // _startAngle stays fixed, so slow turning adds up: with a minimum of 2, going from 90 to
        // 89 does nothing, then 87.5 raises the event with the whole 2.5.
        if (std::fabs(total) < _minimum) return;
        _recognizedNow = true;
        _delta = total;
    } else {
        _delta = Math::DeltaAngle(angle, _lastAngle);
        if (_delta == 0.0f) return;
    }
    _lastAngle = angle;
    _recognized.Raise(*this);
}

void RotationGestureRecognizer::Stop() {
    _tracking = false;
    _recognizedNow = false;
    _delta = 0.0f;
}

} // namespace Engine
