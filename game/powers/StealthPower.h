#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/powers/Superpower.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class Material;
class SceneObject;
class SkinnedMeshRenderer;
}

namespace Zorvex::Project {

class Player;

// Two seconds of ghost mode: an x-ray look, a dodge chance of 1, no navigation radius and 0.9
// times the base speed; field players farther than their detection range do not take the ghost as
// a target. In the last 1.2 s the look flickers ever faster. Speed and dodge chance are remembered
// when stealth begins and given back when it ends, so whatever changed them before the activation
// is what the player returns to.
class StealthPower : public Superpower {
public:
    static constexpr float STEALTH_ENDS_WARNING = 1.2f;
    static constexpr float WARNING_FLICKER_SPEED = 0.2f;
    static constexpr float STEALTH_SPEED_MOD = 0.9f;
    static constexpr float STEALTH_COOLDOWN = 4.0f;
    static constexpr float STEALTH_DURATION = 2.0f;
    static constexpr float FIRST_FLICKER_INCREMENT = 0.01f;
    static constexpr float NORMAL_AGENT_RADIUS = 1.0f;
    static constexpr std::string_view EffectTemplate = "FX/StealthFX";
    static constexpr std::string_view GhostMaterial = "FX/xray_shader";

    StealthPower();
    ~StealthPower() override;

    // Raised with the stealthed player when stealth begins and when it ends.
    Engine::Event<void(Player*)> OnStealthActivated;
    Engine::Event<void(Player*)> OnStealthDeactivated;
    // Activations so far.
    int StealthsUsed = 0;

    void Init() override;
    void SetupStealthShader();
    // When ActivatePower succeeds, ActivateStealth.
    void OnSpecialPowerPressed() override;
    // Ghost mode on; the stealth mode and the weekly game call it after their own ActivatePower.
    void ActivateStealth();
    // Starts the end-of-stealth warning once per activation.
    void CustomUpdate() override;
    Engine::Routine StartWarningFlash();
    void SwitchMaterialsOnTarget(bool isGhostMode);
    void DeactivatePower() override;

    Player* Target() const;
    Engine::SkinnedMeshRenderer* BodyRenderer() const;
    Engine::SceneObject* Effect() const;
    bool IsStealthed() const { return _stealthed; }
    bool ShowsGhost() const { return _showsGhost; }
    bool WarningStarted() const { return _warningStarted; }
    // The base speed and dodge chance remembered when stealth began.
    float OriginalSpeed() const { return _originalSpeed; }
    float OriginalDodgeChance() const { return _originalDodgeChance; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The effect instance under the target, made once.
    void MakeEffect();

    float _originalDodgeChance = 0.0f;
    bool _warningStarted = false;
    Engine::Ref<Player> _target;
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
    std::vector<std::shared_ptr<Engine::Material>> _originalMaterials;
    std::vector<std::shared_ptr<Engine::Material>> _ghostMaterials;
    Engine::Ref<Engine::SceneObject> _FX;
    Engine::Ref<Engine::AudioSource> _audioSFX;
    float _originalSpeed = 0.0f;
    float _originalRadius = NORMAL_AGENT_RADIUS;
    bool _stealthed = false;   // between ActivateStealth and DeactivatePower
    bool _showsGhost = false;  // the renderer carries the ghost materials
};

} // namespace Zorvex::Project
