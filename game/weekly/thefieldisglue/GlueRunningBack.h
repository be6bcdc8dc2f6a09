#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/weekly/frame/MaterialSwap.h"
#include "game/weekly/thefieldisglue/GluePlayer.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// The glue game's runner, beside his Runningback: counts how often he sticks in a play, drives the
// HUD's free button (EnableButton: true when he sticks, false when he is freed) and loosens with
// each press of it, his time stuck pulled back to at most 0.5 s (a factor of 0.75 again), with a
// hit flash of 0.1 s and his struggle shown for 0.3 s. Left stuck for 2 s he stops
// ("Event_Glue_Stopped", once each time he comes to a stop).
class GlueRunningBack final : public GluePlayer {
public:
    static constexpr float MATERIAL_SWAP_TIME = 0.1f;
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr std::string_view HitMaterialPath = "Games/GiantKnockdown/GiantKnockdownHitMaterial";
    static constexpr int MAX_TIMES_STUCK_SHOWN = 22;

    Engine::Event<void(bool)> EnableButton;

    // Template setting: the struggle effect.
    void SetVisuals(Engine::SceneObject* visuals) { _visuals = visuals; }
    Engine::SceneObject* Visuals() const { return _visuals.Get(); }

    int TimesStuckCount() const { return _timesStuck; }
    bool TackledInGlue() const { return _tackledInGlue; }
    bool IsFlashing() const { return _swap && _swap->IsFlashing(); }
    // "True" when he was tackled while stuck in this play.
    std::string InGlue() const { return _tackledInGlue ? "True" : "False"; }
    // The times stuck in this play in decimal, "23+" above 22.
    std::string TimesStuck() const;

    void SetTackledInGlue();
    void ResetTimesStuck();
    // The free button: nothing unless he is stuck.
    void AttemptFree();

    void StuckInGlue() override;
    void FreeFromGlue() override;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SetupMaterials();

    Engine::Ref<Engine::SceneObject> _visuals;
    std::unique_ptr<MaterialSwap> _swap;
    float _animationTime = 0.0f;
    int _timesStuck = 0;
    bool _buttonPressed = false;
    bool _tackledInGlue = false;
    bool _stopped = false;
};

} // namespace Zorvex::Project
