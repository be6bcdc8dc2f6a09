#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {
class AudioSource;
}

namespace Zorvex::Project {

class SpecialPowerButton;

// Base of every super power: a component on a field player's object with an enabled flag and two
// timers counted down each frame. The duration runs while the power is active; the cooldown,
// started at the same moment, keeps it from being activated again. Subclasses set both lengths in
// Init and end themselves early by zeroing the duration and calling DeactivatePower.
class Superpower : public Engine::Component {
public:
    static constexpr float DEFAULT_COOLDOWN = 0.25f;

    Superpower();
    ~Superpower() override;

    // Raised by ActivatePower once both timers have started.
    Engine::Event<void()> OnPowerupActivated;
    // Raised in the frame in which the cooldown reaches 0.
    Engine::Event<void()> OnCooldownComplete;

    // The button whose first press reaches this power's press handler, when a caller sets it
    // (then SubscribePowerControls hooks the handler to it once).
    Engine::Ref<SpecialPowerButton> PowerButton;

    bool PowerEnabled() const { return _powerEnabled; }
    void SetPowerEnabled(bool enabled) { _powerEnabled = enabled; }
    bool PowerActive() const { return _powerupDuration > 0.0f; }
    bool PowerOnCooldown() const { return _powerupCooldown > 0.0f; }
    // Remaining cooldown over the full cooldown, 0..1.
    float CooldownFillAmount() const;

    // The timers; subclasses and the power modes read and write them directly.
    float RemainingCooldown() const { return _powerupCooldown; }
    void SetRemainingCooldown(float seconds) { _powerupCooldown = seconds; }
    float CooldownMax() const { return _powerupCooldownMax; }
    void SetCooldownMax(float seconds) { _powerupCooldownMax = seconds; }
    float RemainingDuration() const { return _powerupDuration; }
    void SetRemainingDuration(float seconds) { _powerupDuration = seconds; }
    float DurationMax() const { return _powerupDurationMax; }
    void SetDurationMax(float seconds) { _powerupDurationMax = seconds; }

    // When enabled and off cooldown: starts both timers, raises OnPowerupActivated, answers true.
    // Otherwise changes nothing and answers false.
    bool ActivatePower();

    // The per-frame step: find the button, count the duration (DeactivatePower when it runs out),
    // count the cooldown (OnCooldownComplete when it runs out), then CustomUpdate. An override
    // calls this one.
    virtual void Tick();
    // Ends an active power (DeactivatePower once), then clears both timers.
    virtual void Reset();
    virtual void Init() {}
    virtual void CustomUpdate() {}
    virtual void DeactivatePower() {}

    // The press handler the power button's first press reaches; powers without one ignore it.
    virtual void OnSpecialPowerPressed() {}
    // Removes the press handler from PowerButton's first-press callback and adds it once; nothing
    // without a PowerButton.
    void SubscribePowerControls();
    void SubscribeControls() { SubscribePowerControls(); }
    void UnsubscribeControls();

    // Makes this power the shown one of its button (found in the scene when not known yet).
    void AssignToPowerButton();
    // While no button is known: takes the first active power button in the scene and shows this
    // power on it.
    void FindButton();
    SpecialPowerButton* Button() const;

    // Fades the source to `targetVolume` over `overTime` seconds, one step a frame; start it on
    // this component. A positive target starts the source, a target of 0 or below stops it at the
    // end.
    Engine::Routine FadeAudioSource(Engine::Ref<Engine::AudioSource> source, float targetVolume, float overTime);

    void OnUpdate() override { Tick(); }
    void OnDestroy() override;

protected:
    // FadeAudioSource on this component, in place of the fade it started last: an older fade still
    // running would otherwise fight the new one and stop the sound at its end.
    void StartSoundFade(Engine::Ref<Engine::AudioSource> source, float targetVolume, float overTime);

    float _powerupCooldown = 0.0f;
    float _powerupCooldownMax = DEFAULT_COOLDOWN;
    float _powerupDuration = 0.0f;
    float _powerupDurationMax = 0.0f;
    Engine::Ref<SpecialPowerButton> _button;

private:
    Engine::RoutineHandle _soundFade;

    void PressHandler() { OnSpecialPowerPressed(); }

    bool _powerEnabled = false;
};

} // namespace Zorvex::Project
