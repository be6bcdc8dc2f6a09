/*
 * Puts a player into a timed ghost state and restores him afterwards. A button press starts the
 * base timers through ActivatePower, and ActivateStealth then saves the player's values and swaps
 * his materials. The base Tick counts the duration down, calls DeactivatePower at zero and
 * CustomUpdate each frame, which launches the closing flicker and sound fade. _stealthed guards
 * the saved values, while _showsGhost tracks which material set the renderer carries, so the
 * flicker can switch looks without touching speed, radius or dodge chance.
 */
#include "game/powers/StealthPower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

namespace {

constexpr float EFFECT_PARTICLE_LIFETIME = 2.0f;
constexpr float SOUND_FADE_IN = 0.2f;
constexpr float EFFECT_TURN_DEGREES = 1440.0f;

} // namespace

StealthPower::StealthPower() = default;
StealthPower::~StealthPower() = default;

Player* StealthPower::Target() const { return _target.Get(); }
Engine::SkinnedMeshRenderer* StealthPower::BodyRenderer() const { return _renderer.Get(); }
Engine::SceneObject* StealthPower::Effect() const { return _FX.Get(); }

void StealthPower::OnCreate() {
    _target = GetSceneObject().GetComponentInChildren<Player>();
    _renderer = GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
}

// Without a Player among the children there is nobody to hide, so the component switches itself
// off and makes no effect.
void StealthPower::OnStart() {
    if (!_target) {
        SetEnabled(false);
        return;
    }
    MakeEffect();
}

void StealthPower::MakeEffect() {
    Player* target = _target.Get();
    // Both OnStart and ActivateStealth come here. The first test keeps one instance, and an
    // activation can still make the effect if the earlier attempt failed.
    if (_FX || !target) return;
    Engine::TemplatePtr effect = Engine::Resources::Load<Engine::Template>(EffectTemplate);
    if (!effect) return;
    Engine::SceneObject* instance = GetScene().Instantiate(effect, &target->GetTransform());
    if (!instance) return;
    _FX = instance;
    _audioSFX = instance->GetComponentInChildren<Engine::AudioSource>(true);
    if (auto* particles = instance->GetComponentInChildren<Engine::ParticleSystem>(true))
        particles->startLifetime = EFFECT_PARTICLE_LIFETIME;
}

void StealthPower::Init() {
    Superpower::Init();
    _powerupCooldownMax = STEALTH_COOLDOWN;
    _powerupDurationMax = STEALTH_DURATION;
    UnsubscribeControls();
    SubscribeControls();
    // Needs the renderer found in OnCreate. Without one both material lists stay empty and
    // SwitchMaterialsOnTarget does nothing.
    SetupStealthShader();
}

void StealthPower::SetupStealthShader() {
    Engine::SkinnedMeshRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    _originalMaterials = renderer->GetSharedMaterials();
    // One entry per material slot, all sharing a single ghost material: a body with three slots
    // gets three pointers to it.
    _ghostMaterials.assign(_originalMaterials.size(), Engine::Resources::Load<Engine::Material>(GhostMaterial));
}

void StealthPower::OnSpecialPowerPressed() {
    if (ActivatePower()) ActivateStealth();
}

void StealthPower::ActivateStealth() {
    Player* target = _target.Get();
    if (!target) return;
    MakeEffect();
    // What the player is now is what he returns to; a second activation while still a ghost keeps
    // the first one's values.
    if (!_stealthed) {
        _originalSpeed = target->baseSpeed();
        _originalDodgeChance = target->tackleDodgeChance();
        if (const Engine::NavAgent* agent = target->Agent()) _originalRadius = agent->Radius();
        if (Engine::SkinnedMeshRenderer* renderer = _renderer.Get()) {
            // Read again because the body's materials may have changed since Init. This is only
            // correct while not stealthed, otherwise the ghost set would be saved as the original.
            // A different slot count also means the ghost list must be resized to match.
            _originalMaterials = renderer->GetSharedMaterials();
            if (_ghostMaterials.size() != _originalMaterials.size())
                _ghostMaterials.assign(_originalMaterials.size(), Engine::Resources::Load<Engine::Material>(GhostMaterial));
        }
        _stealthed = true;
    }
    // Rearms the warning, since CustomUpdate does nothing while this flag is set.
    _warningStarted = false;
    ++StealthsUsed;
    // Scales the saved speed, not the current one, so repeated activations don't compound: a base
    // of 10 gives 9 each time, never 8.1.
    target->SetBaseSpeed(STEALTH_SPEED_MOD * _originalSpeed);
    target->SetTackleDodgeChance(1.0f);
    if (Engine::NavAgent* agent = target->Agent()) agent->SetRadius(0.0f);
    SwitchMaterialsOnTarget(true);
    OnStealthActivated.Raise(target);

    if (Engine::SceneObject* effect = _FX.Get()) {
        effect->SetActive(true);
        if (auto* particles = effect->GetComponentInChildren<Engine::ParticleSystem>(true)) particles->Play();
        StartSoundFade(_audioSFX, 1.0f, SOUND_FADE_IN);
        // Drops a turn left from an earlier activation before the new one starts. The new turn of
        // 1440 degrees is four full rotations, spread over the remaining duration: two per second
        // for a 2 s stealth.
        Engine::Tween::Cancel(*effect);
        Engine::Tween::RotateBy(*effect, {0.0f, 1.0f, 0.0f}, EFFECT_TURN_DEGREES, _powerupDuration);
    }
}

void StealthPower::CustomUpdate() {
    // With a 2 s duration the warning begins about 0.8 s in, when 1.2 s remain. The fade below
    // lasts those same 1.2 s, so the sound runs out together with the stealth.
    if (_warningStarted || _powerupDuration > STEALTH_ENDS_WARNING) return;
    Engine::StartRoutine(*this, StartWarningFlash());
    StartSoundFade(_audioSFX, 0.0f, STEALTH_ENDS_WARNING);
}

Engine::Routine StealthPower::StartWarningFlash() {
    _warningStarted = true;
    if (!_renderer) {
        co_await Engine::EndOfFrame();
        co_return;
    }
    // Matches the look ActivateStealth has just applied, so the first flip shows the original
    // materials.
    bool ghost = true;
    float increment = FIRST_FLICKER_INCREMENT;
    float stepTime = WARNING_FLICKER_SPEED;
    while (PowerActive()) {
        if (stepTime <= 0.0f) {
            ghost = !ghost;
            stepTime = WARNING_FLICKER_SPEED;
            SwitchMaterialsOnTarget(ghost);
            // Doubling the extra step shortens each interval. At 0.025 s a frame the countdown
            // from 0.2 loses 0.035 per frame and takes 6 frames, then 0.045 and 5 frames, then
            // 0.065 and 4 frames.
            increment *= 2.0f;
        } else {
            stepTime -= Engine::Time::DeltaTime() + increment;
        }
        co_await Engine::EndOfFrame();
    }
    co_await Engine::EndOfFrame();
}

void StealthPower::SwitchMaterialsOnTarget(bool isGhostMode) {
    Engine::SkinnedMeshRenderer* renderer = _renderer.Get();
    // Skips the renderer call when the wanted look is already on. DeactivatePower can therefore
    // ask for the originals whichever phase the flicker stopped in.
    if (!renderer || _originalMaterials.empty() || _ghostMaterials.empty() || _showsGhost == isGhostMode) return;
    renderer->SetSharedMaterials(isGhostMode ? _ghostMaterials : _originalMaterials);
    _showsGhost = isGhostMode;
}

void StealthPower::DeactivatePower() {
    Player* target = _target.Get();
    if (!target || !_stealthed) return;  // an activation that never turned ghost has nothing to give back
    // The saved values go back before the event is raised, so listeners see the player in his
    // normal state.
    _stealthed = false;
    target->SetBaseSpeed(_originalSpeed);
    if (Engine::NavAgent* agent = target->Agent()) agent->SetRadius(_originalRadius);
    target->SetTackleDodgeChance(_originalDodgeChance);
    SwitchMaterialsOnTarget(false);
    OnStealthDeactivated.Raise(target);
    if (Engine::SceneObject* effect = _FX.Get()) {
        if (auto* particles = effect->GetComponentInChildren<Engine::ParticleSystem>(true)) particles->Stop();
        effect->SetActive(false);
    }
}

void StealthPower::OnDestroy() {
    // Gives the player his values back while the effect still exists, because DeactivatePower
    // stops and hides it. The instance hangs under the player, so it is destroyed separately at
    // the end.
    if (_stealthed) DeactivatePower();
    Superpower::OnDestroy();
    if (Engine::SceneObject* effect = _FX.Get()) GetScene().Destroy(effect);
}

} // namespace Zorvex::Project
