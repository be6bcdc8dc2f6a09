#pragma once

#include "engine/core/Ref.h"
#include "framework/RoutineHandler.h"
#include "game/games/RunningPlayLogic.h"
#include "game/powers/StealthPower.h"
#include "game/weekly/frame/CarrierPower.h"

#include <string_view>

namespace Zorvex::Project {

class GhostRushBoostedPlayer;

// Ghost rush's run play: every offensive player carries the ghost power, whoever has the ball
// holds it on the power button; one defender, drawn once a game, is boosted to super-human speed.
// While the carrier is a ghost every defender gives up his chase and wanders on, the boosted one
// slowed to 10 and the others to GHOST_PACE of their pace; when it ends the boosted one is back at
// 25 and every defender comes after the carrier, the others rushing at RUSH_PACE for RUSH_SECONDS.
class GhostRushLogic : public RunningPlayLogic {
public:
    static constexpr std::string_view RANDOM_STREAM = "GhostRush";
    static constexpr float BOOSTED_GHOST_SPEED = 10.0f;
    static constexpr float BOOSTED_SPEED = 25.0f;
    // The other defenders' pace (a factor on what their own step makes of it each frame).
    static constexpr float GHOST_PACE = 0.8f;
    static constexpr float RUSH_PACE = 1.5f;
    static constexpr float RUSH_SECONDS = 1.0f;

    GhostRushLogic();
    ~GhostRushLogic() override;

    // Whether the ghost was on when the last play ended; read and cleared by the controller.
    bool WasPowerActive = false;

    GhostRushBoostedPlayer* BoostedPlayer() const;
    Player* BoostedDefender() const;
    // The power of the player who received the ball last.
    StealthPower* HeldPower() const { return _power.Held(); }

    void ActivateForPlayer(Player* player);
    void StealthActivated(Player* player);
    void StealthDeactivated(Player* player);
    void ResetPowerups() { _power.ResetHeld(); }

protected:
    void OnPlayersDetermined() override;
    void ResetPowerForNextPlay() override { ResetPowerups(); }
    void OnSnapped() override;
    void BeforeEndOfPlay() override;

private:
    void SetupGhostRushPlayers();
    // Each frame, after the defenders' own steps, the non-boosted ones' pace times `pace`: while
    // the ghost is on, or for `seconds` when given.
    Engine::Routine Pace(float pace, float seconds);

    CarrierPower<StealthPower> _power;
    Engine::Ref<GhostRushBoostedPlayer> _boostedPlayer;
    std::unique_ptr<Tandrel::RoutineHandler> _pace;
};

} // namespace Zorvex::Project
