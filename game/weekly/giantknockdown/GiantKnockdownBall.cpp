/*
 * Handles what the kicked ball touches, and its trail and burst. A kick arms the ball, and the
 * next giant able to fall uses that up. Emptying the trail takes until the end of the frame: its
 * time goes below zero at once and a routine puts the remembered time back.
 */
#include "game/weekly/giantknockdown/GiantKnockdownBall.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"
#include "game/weekly/frame/BodyLookup.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"

namespace Zorvex::Project {

GiantKnockdownBall::GiantKnockdownBall() = default;
GiantKnockdownBall::~GiantKnockdownBall() = default;

void GiantKnockdownBall::SetParts(Engine::TrailRenderer* trail, Engine::ParticleSystem* burst) {
    _trailRenderer = trail;
    _burstParticles = burst;
}

Engine::TrailRenderer* GiantKnockdownBall::Trail() const { return _trailRenderer.Get(); }

void GiantKnockdownBall::OnCreate() {
    if (!_resetTrails) _resetTrails = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void GiantKnockdownBall::OnTriggerEnter(Engine::Collider& other) {
    GiantKnockdownPlayerController* giant = BodyLookup::OnBodyOrParents<GiantKnockdownPlayerController>(other);
    // Touching anything else, or a giant that can't fall, leaves the ball armed, so it can still
    // fell another one further on.
    if (!giant || !giant->CanBeKnockedDown() || !_isKicked) return;
    // Disarmed before the call, so nothing that Knockdown sets off finds the ball still armed.
    _isKicked = false;
    giant->Knockdown();
}

void GiantKnockdownBall::ClearTrails() {
    Engine::TrailRenderer* trail = _trailRenderer.Get();
    if (!trail) return;
    if (!_resetTrails) OnCreate();
    // A clear already waiting keeps the time it remembered.
    if (!_resetTrails->IsRunningRoutine()) _trailTime = trail->time;
    // With a trail time of 0.5, the first call remembers 0.5; a second in the same frame would
    // read -1, which is why it must not be stored.
    trail->time = -1.0f;
    trail->Clear();
    _resetTrails->SetRoutine(ResetTrails());
}

Engine::Routine GiantKnockdownBall::ResetTrails() {
    co_await Engine::EndOfFrame();
    if (Engine::TrailRenderer* trail = _trailRenderer.Get()) trail->time = _trailTime;
    // Once the handler is free, the next clear reads the trail's time afresh.
    _resetTrails->SetRoutine(nullptr);
}

void GiantKnockdownBall::ToggleBurstColors() {
    Engine::ParticleSystem* burst = _burstParticles.Get();
    if (!burst) return;
    burst->GetSceneObject().SetActive(true);
    burst->Play();
}

} // namespace Zorvex::Project
