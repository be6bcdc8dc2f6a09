#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/players/Player.h"

#include <memory>
#include <optional>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class DiegeticScoreText;
class MaterialSwap;

// The runner of flaming football mayhem. Fire knocks him down: he lies 0.5 s, gets up, can move
// again after 1 s, then blinks for 2 s (faster and faster) during which fire cannot touch him.
class FlamingFootballPlayer : public Player {
public:
    static constexpr float FLICKER_SPEED = 0.2f;
    static constexpr float FLICKER_INCREMENT = 0.01f;
    static constexpr float STUN_TIME = 1.0f;
    static constexpr float GET_UP_TIME = 0.5f;
    static constexpr float INVINCIBLITY_TIME = 2.0f;
    static constexpr float BASE_SPEED = 10.0f;
    static constexpr float BASE_ACCELERATION = 50.0f;
    static constexpr float TURN_RATE = 10000.0f;

    // He has been knocked down.
    Engine::Event<void(FlamingFootballPlayer*)> OnPlayerHit;

    bool IsStunned = false;

    FlamingFootballPlayer();
    ~FlamingFootballPlayer() override;

    void SetScoreText(DiegeticScoreText* text);
    DiegeticScoreText* ScoreText() const;
    bool CanBeStunned() const { return _canBeStunned; }
    // True while the blinking shows the see-through look.
    bool IsFlickerOn() const { return _flickerOn; }

    // Knocked down by fire, unless he is down or blinking already.
    void Stunned();
    void Fall();
    void GetUp();
    void DisableStun();
    // His own look back; fire can knock him down again.
    void ResetPlayer();
    void TriggerDiageticScoreText(int score);

    void StartInit() override;
    void OnCreate() override;

private:
    Engine::Routine StunTimeline();
    Engine::Routine InvincibilityFrames(float duration);
    void SwitchMaterialsOnTarget(bool flicker);

    Engine::Ref<DiegeticScoreText> _diegeticScoreText;
    // His model's renderers, taken at the first blink (after his team's dressing), and the
    // see-through material of the blinking.
    std::unique_ptr<MaterialSwap> _alphaMaterial;
    bool _materialsCaptured = false;
    std::unique_ptr<Tandrel::RoutineHandler> _stun;
    std::unique_ptr<Tandrel::RoutineHandler> _invincibility;
    bool _canBeStunned = true;
    bool _flickerOn = false;
};

} // namespace Zorvex::Project
