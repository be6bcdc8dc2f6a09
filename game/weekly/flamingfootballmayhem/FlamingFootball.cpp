/*
 * Runs one drop of the football as a chain: Initialize lifts it and starts a wait, the wait leads
 * to Fall, and the end of the fall tween calls Explode, which tells the listeners and resets.
 * Reset can also break the chain at any point, as it stops both the wait and the tween.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "framework/RoutineHandler.h"

namespace Zorvex::Project {

namespace {
constexpr std::string_view RANDOM_STREAM = "FlamingFootball";
}

FlamingFootball::FlamingFootball() = default;
FlamingFootball::~FlamingFootball() = default;

void FlamingFootball::SetTrailRenderer(Engine::TrailRenderer* trail) { _trailRenderer = trail; }

void FlamingFootball::OnCreate() {
    if (!_spawnWait) _spawnWait = std::make_unique<Tandrel::RoutineHandler>(*this);
}

// The tween starts in Fall, so the wait before it does not count as falling.
bool FlamingFootball::IsFalling() const { return _tweenMove.IsAlive(); }

void FlamingFootball::Initialize() {
    // Covers an Initialize that comes before OnCreate.
    if (!_spawnWait) _spawnWait = std::make_unique<Tandrel::RoutineHandler>(*this);
    ExplosionRadius = Engine::Random::Stream(RANDOM_STREAM).Range(EXPLOSION_RADIUS_MIN, EXPLOSION_RADIUS_MAX);
    Engine::Transform& transform = GetTransform();
    const glm::vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, SPAWN_HEIGHT, at.z});
    _spawnWait->SetRoutine(WaitThenFall());
}

Engine::Routine FlamingFootball::WaitThenFall() {
    co_await Engine::WaitSeconds(SPAWN_TIME);
    _spawnWait->SetRoutine(nullptr);
    Fall();
}

void FlamingFootball::Fall() {
    GetSceneObject().SetActive(true);
    // Ends a drop still under way, so that two tweens don't move the football at once.
    _tweenMove.Cancel();
    _tweenMove = Engine::Tween::LocalMoveY(GetSceneObject(), FIELD_HEIGHT, TIME_TO_FALL_TO_FIELD)
                     .OnComplete({this, &FlamingFootball::Explode});
    OnSpawned.Raise(this);
}

void FlamingFootball::Explode() {
    // Listeners must run before Reset, which moves the football to the origin: until then its
    // position is still the landing point.
    OnExplode.Raise(this);
    Reset();
}

void FlamingFootball::Reset() {
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    _tweenMove.Cancel();
    if (_spawnWait) _spawnWait->SetRoutine(nullptr);
    GetSceneObject().SetActive(false);
    if (Engine::TrailRenderer* trail = _trailRenderer.Get()) trail->Clear();
}

} // namespace Zorvex::Project
