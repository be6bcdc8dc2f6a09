/*
 * Forwards static tween calls to the Tweens service of the right scene. Calls that name a target
 * or owner go through For, which finds the scene from the object; calls by id and CancelAll go to
 * the active scene. Nothing is kept here between calls, so the scene is looked up each time and
 * the result of the service call is returned unchanged.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Object itself is not asked for a scene, so the two kinds that have one are tried by
// dynamic_cast. Any other object falls back to the active scene at the time of the call: for such
// an owner, starting a tween and cancelling it later reach the same Tweens only while the same
// scene is active.
Tweens& Tween::For(const Object& target) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&target)) return object->GetScene().Service<Tweens>();
    if (const auto* component = dynamic_cast<const Component*>(&target)) return component->GetScene().Service<Tweens>();
    return Active();
}

Tweens& Tween::Active() { return Scene::Active().Service<Tweens>(); }

TweenHandle Tween::Move(SceneObject& target, const glm::vec3& to, float seconds) {
    return For(target).Move(target, to, seconds);
}

TweenHandle Tween::LocalMove(SceneObject& target, const glm::vec3& to, float seconds) {
    return For(target).LocalMove(target, to, seconds);
}

TweenHandle Tween::MoveAxis(SceneObject& target, Axis axis, float to, float seconds) {
    return For(target).MoveAxis(target, axis, to, seconds);
}

TweenHandle Tween::LocalMoveAxis(SceneObject& target, Axis axis, float to, float seconds) {
    return For(target).LocalMoveAxis(target, axis, to, seconds);
}

TweenHandle Tween::Scale(SceneObject& target, const glm::vec3& to, float seconds) {
    return For(target).Scale(target, to, seconds);
}

TweenHandle Tween::Rotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds) {
    return For(target).Rotate(target, eulerDegrees, seconds);
}

TweenHandle Tween::Rotate(SceneObject& target, const glm::quat& to, float seconds) {
    return For(target).Rotate(target, to, seconds);
}

TweenHandle Tween::LocalRotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds) {
    return For(target).LocalRotate(target, eulerDegrees, seconds);
}

TweenHandle Tween::LocalRotate(SceneObject& target, const glm::quat& to, float seconds) {
    return For(target).LocalRotate(target, to, seconds);
}

TweenHandle Tween::RotateBy(SceneObject& target, const glm::vec3& axis, float degrees, float seconds, Space space) {
    return For(target).RotateBy(target, axis, degrees, seconds, space);
}

TweenHandle Tween::Path(SceneObject& target, std::span<const glm::vec3> points, float seconds) {
    return For(target).Path(target, points, seconds);
}

TweenHandle Tween::LocalPath(SceneObject& target, std::span<const glm::vec3> points, float seconds) {
    return For(target).LocalPath(target, points, seconds);
}

// The owner picks the scene here and is passed on as well, so the tween can later be found through
// it. The callback is taken by value and moved along, which spares a second copy.
TweenHandle Tween::Value(Object& owner, float from, float to, float seconds, Delegate<void(float)> onStep) {
    return For(owner).Value(owner, from, to, seconds, std::move(onStep));
}

TweenHandle Tween::Value(Object& owner, const glm::vec2& from, const glm::vec2& to, float seconds,
                         Delegate<void(glm::vec2)> onStep) {
    return For(owner).Value(owner, from, to, seconds, std::move(onStep));
}

TweenHandle Tween::Value(Object& owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                         Delegate<void(glm::vec3)> onStep) {
    return For(owner).Value(owner, from, to, seconds, std::move(onStep));
}

TweenHandle Tween::Value(Object& owner, const Color& from, const Color& to, float seconds,
                         Delegate<void(Color)> onStep) {
    return For(owner).Value(owner, from, to, seconds, std::move(onStep));
}

// Resolves the scene just as the starting calls do, so a scene object or component is searched for
// in its own scene even when another one is active.
int Tween::Cancel(const Object& target, bool callComplete) { return For(target).Cancel(target, callComplete); }

// An id says nothing about its scene, so only the active scene's tweens are searched. To stop a
// tween elsewhere, use its handle or its target.
int Tween::Cancel(int id, bool callComplete) { return Active().Cancel(id, callComplete); }

int Tween::CancelAll(bool callComplete) { return Active().CancelAll(callComplete); }

bool Tween::IsTweening(const Object& target) { return For(target).IsTweening(target); }

// Looks in the active scene only, like Cancel by id.
bool Tween::IsTweening(int id) { return Active().IsTweening(id); }

} // namespace Engine
