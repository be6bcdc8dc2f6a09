/*
 * Slows a figure the longer he is stuck and halts his agent when nothing of his speed is left.
 * StuckInGlue starts the clock, OnLateUpdate advances it and has ApplyFactor turn it into a
 * factor, and OnUpdate applies that factor again in the next frame. FreeFromGlue resets the clock
 * and the factor, after which both updates do nothing until he sticks again.
 */
#include "game/weekly/thefieldisglue/GluePlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/players/Player.h"

#include <algorithm>

namespace Zorvex::Project {

void GluePlayer::SetEffects(Engine::ParticleSystem* splash, Engine::ParticleSystem* ripple) {
    _particleSplash = splash;
    _particleRipple = ripple;
}

Player* GluePlayer::Figure() const { return _player.Get(); }

void GluePlayer::OnCreate() { _player = GetSceneObject().GetComponent<Player>(); }

void GluePlayer::StuckInGlue() {
    _stuckInGlue = true;
    _inGlueTime = 0.0f;
    if (Engine::ParticleSystem* splash = _particleSplash.Get()) splash->Play();
    if (Engine::ParticleSystem* ripple = _particleRipple.Get()) ripple->Play();
}

void GluePlayer::FreeFromGlue() {
    _stuckInGlue = false;
    _glueSpeedModifier = 1.0f;
    _inGlueTime = 0.0f;
    if (Player* player = Figure())
        if (Engine::NavAgent* agent = player->Agent(); agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh())
            agent->SetStopped(false);
    if (Engine::ParticleSystem* splash = _particleSplash.Get()) splash->Stop();
    if (Engine::ParticleSystem* ripple = _particleRipple.Get()) ripple->Stop();
}

float GluePlayer::ApplyFactor() {
    // At 0.5 s this gives 0.75 and at 2 s 0; at 2.5 s the raw value is -0.25, which the clamp
    // turns into 0.
    _glueSpeedModifier = std::clamp(1.0f - INV_GLUE_TIME * _inGlueTime, 0.0f, 1.0f);
    if (Player* player = Figure()) player->SetSpeedModifier(_glueSpeedModifier);
    return _glueSpeedModifier;
}

void GluePlayer::StopWhereHeStands() {
    Player* player = Figure();
    Engine::NavAgent* agent = player ? player->Agent() : nullptr;
    if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    agent->SetVelocity(glm::vec3(0.0f));
    agent->SetStopped(true);
}

void GluePlayer::OnUpdate() {
    // His own step has just set his speed modifier for this frame (1, or less while blocked): the
    // glue slows him on top of it.
    if (!_stuckInGlue) return;
    // Multiplied, not set, so a block still counts: 0.5 while blocked times 0.75 from the glue
    // leaves 0.375.
    if (Player* player = Figure()) player->SetSpeedModifier(player->speedModifier() * _glueSpeedModifier);
}

void GluePlayer::OnLateUpdate() {
    if (!_stuckInGlue) return;
    _inGlueTime += Engine::Time::DeltaTime();
    // Repeated in every frame at 0, so an agent set going again in the meantime is stopped again.
    if (ApplyFactor() <= 0.0f) StopWhereHeStands();
}

} // namespace Zorvex::Project
