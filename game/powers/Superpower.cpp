/*
 * Runs the shared life of a power: activation, two countdown timers, the link to its button and
 * sound fades. ActivatePower fills both timers, Tick drains them each frame, and subclasses react
 * through DeactivatePower and CustomUpdate. Two button references are kept apart: PowerButton
 * delivers presses, while _button is the one that displays the power.
 */
#include "game/powers/Superpower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "game/powers/SpecialPowerButton.h"

#include <algorithm>

namespace Zorvex::Project {

Superpower::Superpower() = default;
Superpower::~Superpower() = default;

float Superpower::CooldownFillAmount() const {
    // A power without a cooldown would divide by zero here. Otherwise 1 s left of 4 gives 0.25.
    if (_powerupCooldownMax <= 0.0f) return 0.0f;
    return std::clamp(_powerupCooldown / _powerupCooldownMax, 0.0f, 1.0f);
}

bool Superpower::ActivatePower() {
    if (!_powerEnabled || _powerupCooldown > 0.0f) return false;
    _powerupDuration = _powerupDurationMax;
    _powerupCooldown = _powerupCooldownMax;
    OnPowerupActivated.Raise();
    return true;
}

void Superpower::Tick() {
    FindButton();
    const float dt = Engine::Time::DeltaTime();
    if (_powerupDuration > 0.0f) {
        _powerupDuration -= dt;
        if (_powerupDuration <= 0.0f) {
            // Set to exactly 0 before the call, so PowerActive already answers false inside
            // DeactivatePower. CustomUpdate runs last and sees the finished state of both timers.
            _powerupDuration = 0.0f;
            DeactivatePower();
        }
    }
    if (_powerupCooldown > 0.0f) {
        _powerupCooldown -= dt;
        if (_powerupCooldown <= 0.0f) {
            _powerupCooldown = 0.0f;
            OnCooldownComplete.Raise();
        }
    }
    CustomUpdate();
}

void Superpower::Reset() {
    // Here DeactivatePower runs while the duration is still positive, unlike in Tick. The cooldown
    // is then cleared without raising OnCooldownComplete.
    if (PowerActive()) DeactivatePower();
    _powerupDuration = 0.0f;
    _powerupCooldown = 0.0f;
}

void Superpower::SubscribePowerControls() {
    SpecialPowerButton* button = PowerButton.Get();
    if (!button) return;
    const Engine::Delegate<void()> handler(this, &Superpower::PressHandler);
    button->OnSpecialPowerFirstPressedCallback.RemoveAll(handler);
    button->OnSpecialPowerFirstPressedCallback.Add(handler);
}

void Superpower::UnsubscribeControls() {
    SpecialPowerButton* button = PowerButton.Get();
    if (!button) return;
    button->OnSpecialPowerFirstPressedCallback.RemoveAll(Engine::Delegate<void()>(this, &Superpower::PressHandler));
}

void Superpower::AssignToPowerButton() {
    if (SpecialPowerButton* button = _button.Get()) {
        // FindButton returns early for a known button, so the power has to be set here to take the
        // display back from another one.
        button->SetPower(this);
        return;
    }
    FindButton();
}

void Superpower::FindButton() {
    if (!_button.IsEmpty() && _button) return;
    SpecialPowerButton* found = GetScene().FindObjectOfType<SpecialPowerButton>();
    // An inactive button is not remembered, so Tick looks again next frame.
    if (!found || !found->IsActiveAndEnabled()) return;
    _button = found;
    found->SetPower(this);
}

Engine::Routine Superpower::FadeAudioSource(Engine::Ref<Engine::AudioSource> source, float targetVolume, float overTime) {
    if (targetVolume < 0.0f) targetVolume = 0.0f;
    float elapsed = 0.0f;
    // Starting from the current volume lets a new fade take over an interrupted one without a
    // jump. From 1 to 0 over 1.2 s, the volume is 0.5 after 0.6 s.
    const float start = source ? source->Volume() : 0.0f;
    const float difference = targetVolume - start;
    if (targetVolume > 0.0f && source) source->Play();
    while (elapsed <= overTime) {
        // Checked every frame, as the source can be destroyed while the routine waits.
        if (!source) co_return;
        source->SetVolume(overTime > 0.0f ? start + elapsed / overTime * difference : targetVolume);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::EndOfFrame();
    }
    if (targetVolume <= 0.0f && source) source->Stop();
}

SpecialPowerButton* Superpower::Button() const { return _button.Get(); }

void Superpower::StartSoundFade(Engine::Ref<Engine::AudioSource> source, float targetVolume, float overTime) {
    // An empty source leaves the fade already running untouched.
    if (!source) return;
    Engine::StopRoutine(_soundFade);
    _soundFade = Engine::StartRoutine(*this, FadeAudioSource(source, targetVolume, overTime));
}

// The button may outlive this power and must not keep a handler bound to it.
void Superpower::OnDestroy() { UnsubscribeControls(); }

} // namespace Zorvex::Project
