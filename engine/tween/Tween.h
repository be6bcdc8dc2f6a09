/*
 * Declares static entry points that start, cancel and query tweens without the caller fetching a
 * Tweens first. There is no state: every call ends in For or Active, and the starting calls return
 * a TweenHandle on which ease, delay, loops and callbacks are then set. The one-axis,
 * uniform-scale and initializer_list forms only reshape their arguments and call a fuller
 * overload; the two templates are defined here because callers must see their bodies.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/ISizeTarget.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <initializer_list>
#include <span>

namespace Engine {

class Object;
class SceneObject;

// The short way to tween from game code: each call goes to the Tweens of the target's scene
// (the active scene for the calls without a target). See Tweens for what each one does.
class Tween {
public:
    using Axis = Tweens::Axis;

    static TweenHandle Move(SceneObject& target, const glm::vec3& to, float seconds);
    static TweenHandle LocalMove(SceneObject& target, const glm::vec3& to, float seconds);
    // The X, Y and Z forms only fill in the axis, so a change to one-axis moves belongs in
    // MoveAxis or LocalMoveAxis.
    static TweenHandle MoveX(SceneObject& target, float to, float seconds) {
        return MoveAxis(target, Axis::X, to, seconds);
    }
    static TweenHandle MoveY(SceneObject& target, float to, float seconds) {
        return MoveAxis(target, Axis::Y, to, seconds);
    }
    static TweenHandle MoveZ(SceneObject& target, float to, float seconds) {
        return MoveAxis(target, Axis::Z, to, seconds);
    }
    static TweenHandle LocalMoveX(SceneObject& target, float to, float seconds) {
        return LocalMoveAxis(target, Axis::X, to, seconds);
    }
    static TweenHandle LocalMoveY(SceneObject& target, float to, float seconds) {
        return LocalMoveAxis(target, Axis::Y, to, seconds);
    }
    static TweenHandle LocalMoveZ(SceneObject& target, float to, float seconds) {
        return LocalMoveAxis(target, Axis::Z, to, seconds);
    }
    static TweenHandle MoveAxis(SceneObject& target, Axis axis, float to, float seconds);
    static TweenHandle LocalMoveAxis(SceneObject& target, Axis axis, float to, float seconds);
    static TweenHandle Scale(SceneObject& target, const glm::vec3& to, float seconds);
    // One number for all three axes: a `to` of 2 becomes the end scale (2, 2, 2).
    static TweenHandle Scale(SceneObject& target, float to, float seconds) {
        return Scale(target, glm::vec3(to), seconds);
    }
    // Euler angles are in degrees here, while glm's own quaternion constructor from Euler angles
    // expects radians. Pass degrees as a vec3 rather than through that constructor.
    static TweenHandle Rotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds);
    static TweenHandle Rotate(SceneObject& target, const glm::quat& to, float seconds);
    static TweenHandle LocalRotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds);
    static TweenHandle LocalRotate(SceneObject& target, const glm::quat& to, float seconds);
    // Takes a turn instead of an end rotation. An end quaternion cannot tell 360 degrees from 0,
    // but an axis and an angle can, so full turns are possible.
    static TweenHandle RotateBy(SceneObject& target, const glm::vec3& axis, float degrees, float seconds,
                                Space space = Space::Self);
    // BezierPath accepts 4, 7, 10... points: the first point, then two control points and an end
    // point for each segment.
    static TweenHandle Path(SceneObject& target, std::span<const glm::vec3> points, float seconds);
    // Lets callers write the points in braces. The span refers to the list's temporary array,
    // which lives only until the calling expression ends, so the points have to be copied during
    // the call.
    static TweenHandle Path(SceneObject& target, std::initializer_list<glm::vec3> points, float seconds) {
        return Path(target, std::span<const glm::vec3>(points.begin(), points.size()), seconds);
    }
    static TweenHandle LocalPath(SceneObject& target, std::span<const glm::vec3> points, float seconds);
    static TweenHandle LocalPath(SceneObject& target, std::initializer_list<glm::vec3> points, float seconds) {
        return LocalPath(target, std::span<const glm::vec3>(points.begin(), points.size()), seconds);
    }

    // The concept requires a Component, so For finds the component's own scene and never needs the
    // active one.
    template <AlphaComponent T>
    static TweenHandle Alpha(T& target, float to, float seconds) {
        return For(target).Alpha(target, to, seconds);
    }
    template <SizeComponent T>
    static TweenHandle Size(T& target, const glm::vec2& to, float seconds) {
        return For(target).Size(target, to, seconds);
    }

    // The type of `from` and `to` selects the overload, and onStep must take that same type.
    static TweenHandle Value(Object& owner, float from, float to, float seconds, Delegate<void(float)> onStep);
    static TweenHandle Value(Object& owner, const glm::vec2& from, const glm::vec2& to, float seconds,
                             Delegate<void(glm::vec2)> onStep);
    static TweenHandle Value(Object& owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                             Delegate<void(glm::vec3)> onStep);
    static TweenHandle Value(Object& owner, const Color& from, const Color& to, float seconds,
                             Delegate<void(Color)> onStep);

    // Cancelling by target searches that target's scene, while the id and CancelAll forms reach
    // the active scene only. The same split holds for IsTweening.
    static int Cancel(const Object& target, bool callComplete = false);
    static int Cancel(int id, bool callComplete = false);
    static int CancelAll(bool callComplete = false);
    static bool IsTweening(const Object& target);
    static bool IsTweening(int id);

    // The Tweens of the scene `target` lives in.
    static Tweens& For(const Object& target);
    // The Tweens of the active scene.
    static Tweens& Active();
};

} // namespace Engine
