/*
 * Runs the burning ground from landing to burn-out. Initialize sizes the sphere, mark and flames
 * from the football's radius and starts WaitForLifetime, which samples the particles' emission
 * curve each frame and calls DieDown once when it gets low. DieDown hides the sphere and lets
 * FadeGroundImage fade the mark on a second handler, so the fade and the lifetime run side by
 * side. The end of the lifetime calls Reset, which cuts off a fade still running.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballGround.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"

#include <algorithm>

namespace Zorvex::Project {

FlamingFootballGround::FlamingFootballGround() = default;
FlamingFootballGround::~FlamingFootballGround() = default;

void FlamingFootballGround::SetParts(Engine::SceneObject* sphere, Engine::ParticleSystem* burning, Engine::Renderer* groundImage) {
    _sphere = sphere;
    _burningParticles = burning;
    _groundImage = groundImage;
}

void FlamingFootballGround::OnCreate() {
    if (!_lifetime) _lifetime = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_fade) _fade = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void FlamingFootballGround::Initialize(const FlamingFootball& football) {
    if (!_lifetime) OnCreate();
    const glm::vec3 at = football.GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, GROUND_HEIGHT, at.z});
    // For a radius of 3 the sphere and mark get 10 x 3 x 0.2 = 6, while the particles' shape below
    // gets 3 x 0.5 = 1.5.
    const glm::vec3 size = INITIAL_SCALE_SIZE * football.ExplosionRadius * SPHERE_SCALE_TO_RADIUS_RATIO;
    if (Engine::SceneObject* sphere = _sphere.Get()) {
        sphere->SetActive(true);
        sphere->GetTransform().SetLocalScale(size);
    }
    if (Engine::Renderer* mark = _groundImage.Get()) mark->GetTransform().SetLocalScale(size);
    SetGroundAlpha(1.0f);
    // Cleared on each start: left set from the last use, it would keep the reused ground from
    // dying down.
    _diedDown = false;
    Engine::ParticleSystem* burning = _burningParticles.Get();
    if (burning) {
        burning->shapeRadius = football.ExplosionRadius * PARTICLE_SCALE_TO_RADIUS_RATIO;
        burning->Play();
    }
    // Without particles the lifetime is 0, so the routine skips its loop and goes straight to
    // Reset.
    _lifetime->SetRoutine(WaitForLifetime(burning ? burning->duration : 0.0f));
}

Engine::Routine FlamingFootballGround::WaitForLifetime(float lifetime) {
    float elapsed = 0.0f;
    while (elapsed < lifetime) {
        if (!_diedDown) {
            const Engine::ParticleSystem* burning = _burningParticles.Get();
            // The curve is read at the share of the lifetime gone by: 3 s into a 4 s burn is 0.75.
            // If the particles have gone meanwhile, the rate counts as 0 and the ground dies down.
            const float rate = burning ? burning->rateOverTime.Evaluate(elapsed / lifetime) : 0.0f;
            // The low rate also serves as the fade's length in seconds, so a rate of 0.25 fades
            // the mark over 0.25 s.
            if (rate <= DIE_DOWN_RATE) DieDown(rate);
        }
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    _lifetime->SetRoutine(nullptr);
    Reset();
}

void FlamingFootballGround::DieDown(float fadeDuration) {
    _diedDown = true;
    if (Engine::SceneObject* sphere = _sphere.Get()) sphere->SetActive(false);
    // A fade of no length is over at once (the loop below would divide by it).
    if (fadeDuration <= 0.0f) {
        // An earlier fade must stop first, or its next frame would write its own alpha over the 0.
        _fade->SetRoutine(nullptr);
        SetGroundAlpha(0.0f);
        return;
    }
    _fade->SetRoutine(FadeGroundImage(fadeDuration));
}

Engine::Routine FlamingFootballGround::FadeGroundImage(float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        SetGroundAlpha(std::clamp(1.0f - elapsed / duration, 0.0f, 1.0f));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    SetGroundAlpha(0.0f);
    _fade->SetRoutine(nullptr);
}

void FlamingFootballGround::SetGroundAlpha(float alpha) {
    // Kept even when there is no mark or material, so GroundAlpha still follows the fade.
    _groundAlpha = alpha;
    Engine::Renderer* mark = _groundImage.Get();
    const auto& material = mark ? mark->GetMaterial() : nullptr;
    if (!material) return;
    Engine::Color color = material->GetColor(Engine::Material::MAIN_COLOR);
    color.a = alpha;
    material->SetColor(Engine::Material::MAIN_COLOR, color);
}

void FlamingFootballGround::Reset() {
    if (_lifetime) _lifetime->SetRoutine(nullptr);
    if (_fade) _fade->SetRoutine(nullptr);
    // Raised with the routines already stopped but the ground still active, so handlers run before
    // the object is switched off.
    OnFinished.Raise();
    if (Engine::SceneObject* sphere = _sphere.Get()) sphere->GetTransform().SetLocalScale(glm::vec3(0.0f));
    SetGroundAlpha(1.0f);
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
