/*
 * Plays the blast of a landed football. Initialize moves the object to the football's ground
 * position, starts the flames and hands ExpandSphere to one handler; when the sphere is full size,
 * that routine gives WaitForLifetime to the second handler, and the wait ends in Reset. Reset
 * clears both handlers first, so it can also cut a blast short at either stage.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballExplosion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"

#include <algorithm>

namespace Zorvex::Project {

FlamingFootballExplosion::FlamingFootballExplosion() = default;
FlamingFootballExplosion::~FlamingFootballExplosion() = default;

void FlamingFootballExplosion::SetParts(Engine::SceneObject* sphere, Engine::ParticleSystem* particles) {
    _sphere = sphere;
    _explosionParticles = particles;
}

void FlamingFootballExplosion::OnCreate() {
    if (!_explosionParticles) _explosionParticles = GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    if (Engine::SceneObject* sphere = _sphere.Get()) sphere->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (!_expand) _expand = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_lifetime) _lifetime = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void FlamingFootballExplosion::Initialize(const FlamingFootball& football) {
    // Covers a start that comes before OnCreate has run, since the handlers used below are made
    // there.
    if (!_expand) OnCreate();
    const glm::vec3 at = football.GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, EXPLOSION_HEIGHT, at.z});
    if (Engine::ParticleSystem* particles = _explosionParticles.Get()) particles->Play();
    // A radius of 3 gives 10 x 3 x 0.2 = 6 on each axis, twice the radius.
    _expand->SetRoutine(ExpandSphere(INITIAL_SCALE_SIZE * football.ExplosionRadius * SCALE_TO_RADIUS_RATIO, EXPAND_TIME));
}

Engine::Routine FlamingFootballExplosion::ExpandSphere(glm::vec3 targetScale, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (Engine::SceneObject* sphere = _sphere.Get())
            sphere->GetTransform().SetLocalScale(targetScale * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without drawing the full size, so it is set here exactly.
    if (Engine::SceneObject* sphere = _sphere.Get()) sphere->GetTransform().SetLocalScale(targetScale);
    // The wait is started before this routine's own handler is cleared, so nothing is left to do
    // after the clear.
    _lifetime->SetRoutine(WaitForLifetime());
    _expand->SetRoutine(nullptr);
}

Engine::Routine FlamingFootballExplosion::WaitForLifetime() {
    co_await Engine::WaitSeconds(AFTER_EXPLODE_LIFETIME);
    _lifetime->SetRoutine(nullptr);
    Reset();
}

void FlamingFootballExplosion::Reset() {
    if (_expand) _expand->SetRoutine(nullptr);
    if (_lifetime) _lifetime->SetRoutine(nullptr);
    if (Engine::SceneObject* sphere = _sphere.Get()) sphere->GetTransform().SetLocalScale(glm::vec3(0.0f));
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
