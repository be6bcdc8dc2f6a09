/*
 * Builds tweens that animate a rectangle's anchored position, either as a whole or along one axis.
 * The whole move binds the rectangle's own getter and setter, while the single-axis moves share a
 * helper whose writer merges one coordinate into the current position.
 */
#include "engine/ui/RectTween.h"

#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Moves one coordinate of the anchored position; the property tween carries it in both slots.
TweenHandle AxisMove(RectTransform& target, int axis, float to, float seconds) {
    RectTransform* rect = &target;
    auto read = Delegate<glm::vec2()>::Owned(rect, [rect] { return rect->AnchoredPosition(); });
    auto write = Delegate<void(glm::vec2)>::Owned(rect, [rect, axis](glm::vec2 v) {
        // Read afresh on each write, so a change made to the other coordinate since the last step
        // is kept.
        glm::vec2 p = rect->AnchoredPosition();
        p[axis] = v[axis];
        rect->SetAnchoredPosition(p);
    });
    // The target holds `to` in both slots, but the writer picks one: with axis 0 and `to` 50 the
    // goal is (50, 50), and only x is driven to 50.
    return Tween::For(target).Property(target, std::move(read), std::move(write), glm::vec2(to), seconds);
}

} // namespace

TweenHandle RectTween::AnchoredMove(RectTransform& target, glm::vec2 to, float seconds) {
    return Tween::For(target).Property(target, Delegate<glm::vec2()>(&target, &RectTransform::AnchoredPosition),
                                       Delegate<void(glm::vec2)>(&target, &RectTransform::SetAnchoredPosition), to,
                                       seconds);
}

TweenHandle RectTween::AnchoredMoveX(RectTransform& target, float to, float seconds) {
    return AxisMove(target, 0, to, seconds);
}

TweenHandle RectTween::AnchoredMoveY(RectTransform& target, float to, float seconds) {
    return AxisMove(target, 1, to, seconds);
}

} // namespace Engine
