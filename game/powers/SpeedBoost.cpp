#include "game/powers/SpeedBoost.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Player.h"
#include "game/ui/UiSound.h"

namespace Zorvex::Project {

SpeedBoost::SpeedBoost() = default;
SpeedBoost::~SpeedBoost() = default;

Player* SpeedBoost::GetPlayer() const { return _player.Get(); }
Engine::TrailRenderer* SpeedBoost::Trail() const { return _trailRenderer.Get(); }
Engine::ParticleSystem* SpeedBoost::Particles() const { return _particleSystem.Get(); }

void SpeedBoost::Init() {
    Superpower::Init();
    _player = GetSceneObject().GetComponentInChildren<Player>(true);
    _powerupDurationMax = SPEED_DURATION;
    _powerupCooldownMax = SPEED_COOLDOWN;
    SetupTrailRenderer();
    UnsubscribeControls();
    SubscribeControls();
    if (!_player) SetEnabled(false);
}

void SpeedBoost::SetupTrailRenderer() {
    if (_effect) return;  // made once, however often Init runs
    Engine::TemplatePtr effect = Engine::Resources::Load<Engine::Template>(TrailTemplate);
    if (!effect) return;
    Engine::SceneObject* instance = GetScene().Instantiate(effect, &GetTransform());
    if (!instance) return;
    _effect = instance;
    instance->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    _trailRenderer = instance->GetComponentInChildren<Engine::TrailRenderer>(true);
    _particleSystem = instance->GetComponentInChildren<Engine::ParticleSystem>(true);
    if (Engine::TrailRenderer* trail = _trailRenderer.Get()) {
        trail->Clear();
        trail->SetEnabled(false);
    }
    if (Engine::ParticleSystem* particles = _particleSystem.Get()) {
        particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        particles->Clear();
    }
}

void SpeedBoost::OnSpecialPowerPressed() {
    if (ActivatePower()) UI::UiSound::Play(StartSound);
}

void SpeedBoost::DeactivatePower() { UI::UiSound::Play(EndSound); }

void SpeedBoost::CustomUpdate() {
    UpdateEffects();
    HandlePower();
}

void SpeedBoost::UpdateEffects() {
    const Player* player = _player.Get();
    if (!player) return;
    const bool show = PowerActive() && player->IsMoving();
    if (Engine::TrailRenderer* trail = _trailRenderer.Get()) {
        if (trail->IsEnabled() != show) trail->SetEnabled(show);
    }
    if (Engine::ParticleSystem* particles = _particleSystem.Get()) {
        if (show) {
            if (!particles->IsEmitting()) particles->Play();
        } else if (particles->IsEmitting()) {
            particles->Stop();
        }
    }
}

// The player's own step writes his blocking slow-down into the speed modifier every frame (it runs
// first: the boost is added later). While the burst runs it wins; once it is over the player's own
// value is left alone after one write of 1, so a boost that has run out does not undo a block.
void SpeedBoost::HandlePower() {
    Player* player = _player.Get();
    if (!player) return;
    if (PowerActive()) {
        player->SetSpeedModifier(_playerBurstSpeed);
        _boosting = true;
    } else if (_boosting) {
        player->SetSpeedModifier(1.0f);
        _boosting = false;
    }
}

void SpeedBoost::OnDestroy() {
    Superpower::OnDestroy();
    // A mode makes a new boost for every carrier: the effect goes with its boost.
    if (Engine::SceneObject* effect = _effect.Get()) GetScene().Destroy(effect);
    if (Player* player = _player.Get(); player && _boosting) player->SetSpeedModifier(1.0f);
}

} // namespace Zorvex::Project
