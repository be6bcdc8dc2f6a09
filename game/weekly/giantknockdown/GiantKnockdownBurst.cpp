/*
 * Plays a particle burst at a given point, then empties it and switches its object off. Initialize
 * starts each use: it places the object, plays the emitter and starts the timed routine that ends
 * it. Without an emitter the object is still switched off after the wait.
 */
#include "game/weekly/giantknockdown/GiantKnockdownBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineWait.h"
#include "framework/RoutineHandler.h"

namespace Zorvex::Project {

GiantKnockdownBurst::GiantKnockdownBurst() = default;
GiantKnockdownBurst::~GiantKnockdownBurst() = default;

void GiantKnockdownBurst::SetEmitter(Engine::ParticleSystem* emitter) { _emitter = emitter; }
Engine::ParticleSystem* GiantKnockdownBurst::Emitter() const { return _emitter.Get(); }

void GiantKnockdownBurst::OnCreate() {
    if (!_emitter) _emitter = GetSceneObject().GetComponent<Engine::ParticleSystem>();
    if (!_clear) _clear = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void GiantKnockdownBurst::Initialize(const glm::vec3& position) {
    // Initialize may run before OnCreate has, and the routine below needs the handler.
    if (!_clear) OnCreate();
    GetTransform().SetPosition(position);
    if (Engine::ParticleSystem* emitter = _emitter.Get()) {
        emitter->startLifetime = EMITTER_STARTLIFE_TIME;
        emitter->Play();
    }
    // The wait is as long as the particles live, so those emitted at the start last their full 0.8
    // s before the clear.
    _clear->SetRoutine(ClearEmitter(EMITTER_STARTLIFE_TIME));
}

Engine::Routine GiantKnockdownBurst::ClearEmitter(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    _clear->SetRoutine(nullptr);
    if (Engine::ParticleSystem* emitter = _emitter.Get()) emitter->Clear();
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
