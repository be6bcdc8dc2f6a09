#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/Superpower.h"

#include <string_view>

namespace Engine {
class AudioSource;
class SceneObject;
}

namespace Zorvex::Project {

class RadarEffect;

// The radar, invisible defense's power on the runner: a press sends out a sphere from where he
// stands, growing to RADAR_SCALE over POWER_DURATION, while a ring grows and fades around him and
// the radar sounds; every hidden defender the sphere reaches reveals the defence. It can be used
// again POWER_COOLDOWN seconds after it was switched on.
class InvisibleDefensePower : public Superpower {
public:
    static constexpr float POWER_COOLDOWN = 5.0f;
    static constexpr float POWER_DURATION = 2.0f;
    static constexpr float RADAR_SCALE = 150.0f;
    static constexpr float SOUND_FADE_IN = 0.2f;
    static constexpr float SOUND_FADE_OUT = 1.0f;
    static constexpr std::string_view SoundTemplate = AssetPaths::Game::SuperPowers::StealthFX;
    static constexpr std::string_view SphereTemplate = AssetPaths::Game::InvisibleDefense::RadarSphere;

    InvisibleDefensePower();
    ~InvisibleDefensePower() override;

    void Init() override;
    void OnSpecialPowerPressed() override;
    void Activate();
    void DeactivatePower() override;
    void Reset() override;

    Engine::SceneObject* RadarSphere() const;
    RadarEffect* Effect() const;
    Engine::AudioSource* Sound() const;

private:
    Engine::Ref<Engine::SceneObject> _radarSphere;
    Engine::TweenHandle _expandRadarSphereTween;
    Engine::Ref<RadarEffect> _radarEffect;
    Engine::Ref<Engine::SceneObject> _FX;
    Engine::Ref<Engine::AudioSource> _audioSFX;
};

} // namespace Zorvex::Project
