#pragma once

#include "engine/core/Event.h"

#include <glm/vec2.hpp>

#include <span>

namespace Engine {

struct Touch;

// Two fingers turning about each other. Once the line between the first two fingers down has
// turned by `MinimumRotation` degrees it is recognised, and from then on every frame in which it
// turns raises `Recognized` with `DeltaRotation()`, the degrees turned since the last event,
// clockwise on screen positive (so turning a sticker about (0, 0, -1) by it follows the fingers).
// Lifting either finger ends the gesture; two fingers down again start a new one.
// Stepped by GestureRecognizers once it is registered there.
class RotationGestureRecognizer {
public:
    static constexpr float DefaultMinimumRotation = 2.0f;

    RotationGestureRecognizer() = default;
    RotationGestureRecognizer(const RotationGestureRecognizer&) = delete;
    RotationGestureRecognizer& operator=(const RotationGestureRecognizer&) = delete;

    Event<void(RotationGestureRecognizer&)>& Recognized() { return _recognized; }
    float DeltaRotation() const { return _delta; }
    bool IsRecognized() const { return _recognizedNow; }
    void SetMinimumRotation(float degrees) { _minimum = degrees; }
    float MinimumRotation() const { return _minimum; }

    // One frame of touches.
    void Step(std::span<const Touch> touches);

private:
    void Stop();

    Event<void(RotationGestureRecognizer&)> _recognized;
    float _minimum = DefaultMinimumRotation;
    float _delta = 0.0f;
    bool _tracking = false;
    bool _recognizedNow = false;  // past the minimum in the current gesture
    int _fingers[2] = {0, 0};
    float _startAngle = 0.0f;
    float _lastAngle = 0.0f;
};

} // namespace Engine
