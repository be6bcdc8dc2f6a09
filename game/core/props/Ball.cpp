/*
 * Flies a ball along an ObjectTrajectory and runs the spin, trails, burst and bounce that go with
 * it. A path has to be set before StartMotion, which starts the flight and then a routine that
 * turns the ball until the path stops. Bounce works out a second path from the ends of the first,
 * so the first must still be set. The trails are switched through SetPlaying, which keeps a
 * particle effect and its ribbon in step.
 */
#include "game/core/props/Ball.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routines.h"
#include "framework/AppController.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Zorvex::Project {

namespace {

constexpr int Index(TrailColor color) { return static_cast<int>(color); }

// A trail effect may draw a ribbon beside its particles: the ribbon follows the effect.
void SetPlaying(Engine::ParticleSystem& effect, bool play) {
    if (play) {
        effect.Play();
    } else {
        effect.Stop();
    }
    if (auto* ribbon = effect.GetSceneObject().GetComponent<Engine::TrailRenderer>()) {
        // A ribbon that was off is cleared first, so points left from its last run do not join the
        // new trail. One that is already emitting is not cleared, so choosing the same colour
        // again does not cut it.
        if (play && !ribbon->emitting) ribbon->Clear();
        ribbon->emitting = play;
    }
}

} // namespace

Ball::Ball() = default;
Ball::~Ball() = default;

void Ball::SetParticleTrail(TrailColor color, Engine::ParticleSystem* trail) {
    const int index = Index(color);
    if (index < 0 || index >= TrailCount) return;
    _trails[static_cast<size_t>(index)] = trail;
}

void Ball::SetBurstEffect(Engine::ParticleSystem* burst) { _burst = burst; }
Engine::ParticleSystem* Ball::BurstEffect() const { return _burst.Get(); }

Engine::ParticleSystem* Ball::ParticleTrail(TrailColor color) const { return Trail(Index(color)); }

Engine::ParticleSystem* Ball::Trail(int index) const {
    if (index < 0 || index >= TrailCount) return nullptr;
    return _trails[static_cast<size_t>(index)].Get();
}

void Ball::OnCreate() {
    _spin = std::make_unique<Tandrel::RoutineHandler>(*this);
    // This is the rotation OnLateUpdate puts back while the burst plays, so the burst has to be
    // set before this step; without one the identity rotation stays.
    if (Engine::ParticleSystem* burst = _burst.Get()) _burstRotation = burst->GetTransform().Rotation();
}

void Ball::OnStart() { DeactivateParticleTrails(); }

void Ball::OnDestroy() {
    // A ball that goes with its game takes its flights with it.
    if (_trajectory && _trajectory->IsInMotion()) _trajectory->StopTrajectoryMotion();
    if (_bounce && _bounce->IsInMotion()) _bounce->StopTrajectoryMotion();
}

void Ball::OnLateUpdate() {
    Engine::ParticleSystem* burst = _burst.Get();
    if (burst && burst->IsPlaying()) burst->GetTransform().SetRotation(_burstRotation);
}

void Ball::StartMotion() {
    // A call during the flight does nothing, so neither the path nor the spin starts twice.
    if (!_trajectory || _trajectory->IsInMotion()) return;
    // The path has to be moving before the spin starts, because StartRotation ends as soon as it
    // finds the path at rest.
    _trajectory->StartTrajectoryMotion();
    // The handler can be missing if OnCreate has not run or DestroyBall has dropped it.
    if (!_spin) _spin = std::make_unique<Tandrel::RoutineHandler>(*this);
    _spin->SetRoutine(StartRotation());
}

void Ball::StopMotion() {
    if (_trajectory && _trajectory->IsInMotion()) _trajectory->StopTrajectoryMotion();
    DeactivateParticleTrails();
}

Engine::Routine Ball::StartRotation() {
    while (_trajectory && _trajectory->IsInMotion()) {
        // Scaling by the frame time keeps the rate the same at any frame rate: 1440 degrees per
        // second is four turns, or 24 degrees in a frame of 1/60 second.
        GetTransform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), Engine::Time::DeltaTime() * _ballRotationSpeed);
        // Before the late step, so the burst is set upright again after the ball has turned.
        co_await Engine::NextFrame();
    }
}

void Ball::DeactivateParticleTrails(Engine::SceneObject* /*ball*/) {
    for (int i = 0; i < TrailCount; ++i)
        if (Engine::ParticleSystem* trail = Trail(i)) SetPlaying(*trail, false);
    if (Engine::ParticleSystem* burst = _burst.Get()) burst->Stop();
}

void Ball::ToggleParticleTrail(TrailColor color) {
    const int chosen = Index(color);
    // Burst names no trail: the trails go off and the burst (its own call) is left playing.
    if (color != TrailColor::Burst && (chosen < 0 || chosen >= TrailCount)) return;
    for (int i = 0; i < TrailCount; ++i) {
        Engine::ParticleSystem* trail = Trail(i);
        if (trail) SetPlaying(*trail, i == chosen);
    }
    _currentTrailColor = color;
}

// Switches between the blue and gold trails alone; the other trails and _currentTrailColor stay as
// they are.
void Ball::ToggleBlueParticleTrail() {
    if (Engine::ParticleSystem* blue = Trail(Index(TrailColor::Blue))) SetPlaying(*blue, true);
    if (Engine::ParticleSystem* gold = Trail(Index(TrailColor::Gold))) SetPlaying(*gold, false);
}

void Ball::ToggleGoldParticleTrail() {
    if (Engine::ParticleSystem* blue = Trail(Index(TrailColor::Blue))) SetPlaying(*blue, false);
    if (Engine::ParticleSystem* gold = Trail(Index(TrailColor::Gold))) SetPlaying(*gold, true);
}

void Ball::ToggleBurstColors(const Engine::Color& color) {
    Engine::ParticleSystem* burst = _burst.Get();
    if (!burst) return;
    burst->GetSceneObject().SetActive(true);
    // Set before Play, so that the particles of this burst already start in the new colour.
    burst->startColor = color;
    burst->Play();
}

void Ball::SetTrailWidthScale(float scale) {
    // The built sizes are read at the first call only, since later calls would read values that
    // are already scaled. A ribbon 0.5 wide becomes 1 at scale 2 and is 0.5 again at scale 1,
    // because both start from the kept 0.5. The trails therefore have to be set before the first
    // call.
    if (!_widthsKept) {
        for (int i = 0; i < TrailCount; ++i) {
            const Engine::ParticleSystem* trail = Trail(i);
            const auto* ribbon = trail ? trail->GetSceneObject().GetComponent<Engine::TrailRenderer>() : nullptr;
            _sparkSizes[static_cast<size_t>(i)] = trail ? trail->startSize : 0.0f;
            _ribbonWidths[static_cast<size_t>(i)] = ribbon ? ribbon->startWidth : 0.0f;
        }
        _widthsKept = true;
    }
    _trailWidthScale = scale;
    for (int i = 0; i < TrailCount; ++i) {
        Engine::ParticleSystem* trail = Trail(i);
        if (!trail) continue;
        trail->startSize = _sparkSizes[static_cast<size_t>(i)] * scale;
        if (auto* ribbon = trail->GetSceneObject().GetComponent<Engine::TrailRenderer>())
            ribbon->startWidth = _ribbonWidths[static_cast<size_t>(i)] * scale;
    }
}

// Clears the handlers of every listener on the flight path, not just the ball's own; the bounce
// path keeps its handlers.
void Ball::RemoveAllListeners() {
    if (!_trajectory) return;
    _trajectory->OnApexReached.Clear();
    _trajectory->OnDestinationReached.Clear();
    _trajectory->OnTrajectoryChanged.Clear();
}

void Ball::DestroyBall() {
    _spin.reset();
    if (_trajectory) {
        // The ball's handler comes off before the path is stopped, so nothing raised by the stop
        // can still move the ball through it. A bounce in motion is left for OnDestroy to stop.
        _trajectory->OnTrajectoryChanged.Remove(Engine::Delegate<void(glm::vec3)>(this, &Ball::OnTrajectoryChanged));
        _trajectory->StopTrajectoryMotion();
    }
    GetScene().Destroy(&GetSceneObject());
}

void Ball::OnTrajectoryChanged(glm::vec3 position) { GetTransform().SetPosition(position); }

void Ball::Bounce() {
    if (!_trajectory) return;
    const ObjectTrajectory& path = *_trajectory;
    // The bounce goes on in the same direction for half the flight's length, at a quarter of its
    // apex height. A flight from x = 0 to x = 20 with apex 8 gives height 2, an end at x = 30 and
    // a flight time of 2 * (2 * sqrt(2 * 2 * 10 * 10)) / 250 = 0.32. With no distance or no height
    // the time is 0.
    const float height = 0.25f * path.ApexHeight();
    const glm::vec3 start = path.FinalLocation();
    const float distance = glm::distance(path.InitialLocation(), start);
    const glm::vec3 end = start + (start - path.InitialLocation()) / 2.0f;
    const float flightTime = 2.0f * (2.0f * std::sqrt(height * height * (distance / 2.0f) * (distance / 2.0f))) / 250.0f;
    // Each bounce gets a new path, so the landing handler is added once per path; it goes on
    // before the start so that the landing is not missed.
    _bounce = std::make_shared<ObjectTrajectory>(&GetSceneObject(), start, end, height, flightTime);
    _bounce->OnDestinationReached += Engine::Delegate<void(Engine::SceneObject*)>(this, &Ball::OnBounceLanded);
    _bounce->StartTrajectoryMotion();
}

void Ball::OnBounceLanded(Engine::SceneObject* /*ball*/) {
    auto* root = Tandrel::AppController::Instance();
    auto* audio = root ? root->GetManager<Tandrel::AudioManager>() : nullptr;
    if (!audio) return;
    audio->Play(AssetPaths::Audio::Games::Ball::BallBounce, "SFX", false, 1.0f);
}

} // namespace Zorvex::Project
