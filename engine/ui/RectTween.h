#pragma once

#include "engine/tween/TweenHandle.h"

#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;

// Tweens of a UI rectangle's anchored position, through the Tweens of its scene. The start is the
// anchored position when the tween starts (after its delay); the tween lives as long as the
// rectangle's object.
class RectTween {
public:
    static TweenHandle AnchoredMove(RectTransform& target, glm::vec2 to, float seconds);
    // One coordinate only; the other stays free for other tweens, layouts or code.
    static TweenHandle AnchoredMoveX(RectTransform& target, float to, float seconds);
    static TweenHandle AnchoredMoveY(RectTransform& target, float to, float seconds);
};

} // namespace Engine
