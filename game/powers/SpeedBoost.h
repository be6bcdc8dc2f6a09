#pragma once

#include "engine/core/Ref.h"
#include "game/powers/Superpower.h"

#include <string_view>

namespace Engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
}

namespace Zorvex::Project {

class Player;

// A short burst of speed for the ball carrier: 2.5 times his speed for 1.25 s, with a trail and
// particles while he moves, then 1.5 s of cooldown (counted from the activation).
class SpeedBoost : public Superpower {
public:
    static constexpr float SPEED_DURATION = 1.25f;
    static constexpr float SPEED_COOLDOWN = 1.5f;
    static constexpr float BURST_SPEED = 2.5f;
    static constexpr std::string_view StartSound = "Audio/SFX/SuperPowers/SpeedRocket_Start";
    static constexpr std::string_view EndSound = "Audio/SFX/SuperPowers/SpeedRocket_End";
    static constexpr std::string_view TrailTemplate = "FX/SpeedTrail";

    SpeedBoost();
    ~SpeedBoost() override;

    // Takes the player, sets both lengths, makes the effect and hooks the press handler; without a
    // player the component switches itself off.
    void Init() override;
    void CustomUpdate() override;
    void DeactivatePower() override;
    // When ActivatePower succeeds, plays the start sound.
    void OnSpecialPowerPressed() override;

    void SetupTrailRenderer();
    // Trail and particles only while active and moving.
    void UpdateEffects();
    // The player's speed modifier: the burst while active, 1 once it is over (then the player's own
    // step writes it again).
    void HandlePower();

    Player* GetPlayer() const;
    Engine::TrailRenderer* Trail() const;
    Engine::ParticleSystem* Particles() const;
    float BurstSpeed() const { return _playerBurstSpeed; }
    Engine::SceneObject* Effect() const { return _effect.Get(); }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Player> _player;
    float _playerBurstSpeed = BURST_SPEED;
    Engine::Ref<Engine::SceneObject> _effect;  // the instance of the trail template
    bool _boosting = false;                    // the burst wrote the speed modifier last frame
};

} // namespace Zorvex::Project
