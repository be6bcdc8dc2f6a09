/*
 * Gives the runner a radar pulse made of three parts: a sound, a ring effect and a trigger sphere.
 * Init creates them under the runner, Activate starts them together and DeactivatePower puts them
 * back to rest. Each part is optional: if its template or object is missing, its reference stays
 * empty and the later steps pass over it.
 */
#include "game/weekly/invisibledefense/InvisibleDefensePower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/weekly/invisibledefense/RadarEffect.h"

namespace Zorvex::Project {

InvisibleDefensePower::InvisibleDefensePower() = default;
InvisibleDefensePower::~InvisibleDefensePower() = default;

Engine::SceneObject* InvisibleDefensePower::RadarSphere() const { return _radarSphere.Get(); }
RadarEffect* InvisibleDefensePower::Effect() const { return _radarEffect.Get(); }
Engine::AudioSource* InvisibleDefensePower::Sound() const { return _audioSFX.Get(); }

void InvisibleDefensePower::Init() {
    Superpower::Init();
    Engine::Transform& runner = GetTransform();
    if (const Engine::TemplatePtr sound = Engine::Resources::LoadTemplate(SoundTemplate)) {
        if (Engine::SceneObject* fx = GetScene().Instantiate(sound, &runner)) {
            _FX = fx;
            _audioSFX = fx->GetComponentInChildren<Engine::AudioSource>(true);
        }
    }
    _powerupCooldownMax = POWER_COOLDOWN;
    _powerupDurationMax = POWER_DURATION;
    SubscribePowerControls();
    if (const Engine::TemplatePtr ring = Engine::Resources::LoadTemplate(RadarEffect::TemplatePath)) {
        if (Engine::SceneObject* effect = GetScene().Instantiate(ring, &runner)) {
            _radarEffect = effect->GetComponent<RadarEffect>();
            if (RadarEffect* radar = _radarEffect.Get()) radar->Initialize();
        }
    }
    if (const Engine::TemplatePtr sphere = Engine::Resources::LoadTemplate(SphereTemplate)) {
        if (Engine::SceneObject* made = GetScene().Instantiate(sphere, &runner)) {
            _radarSphere = made;
            made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            // Zero scale and the inactive state keep the sphere unseen and out of reach of the
            // defenders until the first press.
            made->GetTransform().SetLocalScale(glm::vec3(0.0f));
            made->SetActive(false);
        }
    }
}

void InvisibleDefensePower::OnSpecialPowerPressed() {
    // The effects start only when the base accepts the press.
    if (ActivatePower()) Activate();
}

void InvisibleDefensePower::Activate() {
    if (_FX) _FX->SetActive(true);
    StartSoundFade(_audioSFX, 1.0f, SOUND_FADE_IN);
    if (Engine::SceneObject* sphere = _radarSphere.Get()) {
        // Left where the runner stood when he sent it out.
        Engine::Transform& t = sphere->GetTransform();
        // An earlier pulse left the sphere without a parent, so it is hung on the runner again to
        // make local zero mean his present position. Detaching it afterwards with its world
        // placement kept stops it from following him as he runs on.
        t.SetParent(&GetTransform(), false);
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalScale(glm::vec3(0.0f));
        t.SetParent(nullptr, true);
        sphere->SetActive(true);
        // A tween left from an earlier pulse would otherwise drive the scale together with the new
        // one.
        _expandRadarSphereTween.Cancel();
        // The sphere has a radius of 0.5 at scale 1, so scale 150 gives a reach of 75 units after
        // 2 seconds; growth is linear, so it is 37.5 after one.
        _expandRadarSphereTween = Engine::Tween::Scale(*sphere, RADAR_SCALE, POWER_DURATION).SetEase(Engine::Ease::Linear);
    }
    if (RadarEffect* radar = _radarEffect.Get()) radar->Activate();
}

void InvisibleDefensePower::DeactivatePower() {
    // Cancelled before the scale is set to zero, or the tween could write over it. The _FX object
    // stays active while its sound fades out.
    _expandRadarSphereTween.Cancel();
    if (RadarEffect* radar = _radarEffect.Get()) radar->Deactivate();
    StartSoundFade(_audioSFX, 0.0f, SOUND_FADE_OUT);
    if (Engine::SceneObject* sphere = _radarSphere.Get()) {
        sphere->GetTransform().SetLocalScale(glm::vec3(0.0f));
        sphere->SetActive(false);
    }
}

void InvisibleDefensePower::Reset() { Superpower::Reset(); }

} // namespace Zorvex::Project
