/*
 * Steers the defence around the ball carrier's ghost power. Once the players are known, the
 * offence gets the power and one drawn defender gets the boost and its glow. Each time the ball
 * changes hands, the stealth handlers move to the new holder's power, and they alone change the
 * defenders' targets and speeds. One routine handler, _pace, runs both the slow pace during a
 * ghost and the rush after it, so the two are never meant to overlap.
 */
#include "game/weekly/ghostrush/GhostRushLogic.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "game/core/players/Runningback.h"
#include "game/powers/StealthPower.h"
#include "game/shell/GameMode.h"
#include "game/weekly/ghostrush/GhostRushBoostedPlayer.h"

namespace Zorvex::Project {

GhostRushLogic::GhostRushLogic() = default;
GhostRushLogic::~GhostRushLogic() = default;

GhostRushBoostedPlayer* GhostRushLogic::BoostedPlayer() const { return _boostedPlayer.Get(); }

Player* GhostRushLogic::BoostedDefender() const {
    const GhostRushBoostedPlayer* boosted = _boostedPlayer.Get();
    return boosted ? boosted->GetSceneObject().GetComponent<Player>() : nullptr;
}

void GhostRushLogic::OnPlayersDetermined() { SetupGhostRushPlayers(); }

void GhostRushLogic::SetupGhostRushPlayers() {
    // Made before the powers are handed out, since the stealth handlers start their routines on
    // it; a repeated setup keeps the one it has.
    if (!_pace) _pace = std::make_unique<Tandrel::RoutineHandler>(*this);
    CarrierPower<StealthPower>::GiveTo(OffensivePlayers, {this, &GhostRushLogic::ActivateForPlayer});
    // The draw below needs at least one defender; with none the game goes on without a boosted
    // one.
    if (DefensivePlayers.empty()) return;
    const int pick = Engine::Random::Stream(RANDOM_STREAM).Range(0, static_cast<int>(DefensivePlayers.size()));
    Player* boosted = DefensivePlayers[static_cast<size_t>(pick)].Get();
    if (!boosted) return;
    boosted->SetCharacterType(Player::PlayerType::SuperHuman);
    GhostRushBoostedPlayer* mark = boosted->GetSceneObject().AddComponent<GhostRushBoostedPlayer>();
    mark->Initialize();
    _boostedPlayer = mark;
    // The glow returns to its full size through this event, while the snap shrinks it through
    // OnSnapped.
    PlayFinished.Add({mark, &GhostRushBoostedPlayer::ResetParticles});
}

void GhostRushLogic::ActivateForPlayer(Player* player) {
    // The old holder's power is unhooked and the new one's hooked, so a ghost on a power no longer
    // held doesn't move the defence.
    _power.Take(
        player,
        [this](StealthPower& held) {
            held.OnStealthActivated.RemoveAll({this, &GhostRushLogic::StealthActivated});
            held.OnStealthDeactivated.RemoveAll({this, &GhostRushLogic::StealthDeactivated});
        },
        [this](StealthPower& next) {
            next.OnStealthActivated.Add({this, &GhostRushLogic::StealthActivated});
            next.OnStealthDeactivated.Add({this, &GhostRushLogic::StealthDeactivated});
        });
}

void GhostRushLogic::StealthActivated(Player* /*player*/) {
    for (const Engine::Ref<Player>& ref : DefensivePlayers)
        if (Player* defender = ref.Get()) defender->SetImpedeTarget(defender);
    if (Player* boosted = BoostedDefender()) boosted->SetBaseSpeed(BOOSTED_GHOST_SPEED);
    // Zero seconds selects the open-ended form, which runs until the held power is no longer
    // active.
    if (_pace) _pace->SetRoutine(Pace(GHOST_PACE, 0.0f));
}

void GhostRushLogic::StealthDeactivated(Player* /*player*/) {
    if (Player* boosted = BoostedDefender()) boosted->SetBaseSpeed(BOOSTED_SPEED);
    if (_pace) _pace->SetRoutine(nullptr);
    Player* carrier = GameMode::GetBallCarrier();
    // With nobody holding the ball the defenders go for the running back instead.
    if (!carrier) carrier = GetRunningback();
    for (const Engine::Ref<Player>& ref : DefensivePlayers)
        if (Player* defender = ref.Get(); defender && carrier) defender->SetTackleTarget(carrier, false);
    // The end of a play ends the ghost too (every player's effects are reset): no rush then.
    if (_pace && isGameplayInProgress()) _pace->SetRoutine(Pace(RUSH_PACE, RUSH_SECONDS));
}

Engine::Routine GhostRushLogic::Pace(float pace, float seconds) {
    // The boosted defender is left out of the loop because his base speed is set directly when the
    // ghost starts and ends.
    const Player* boosted = BoostedDefender();
    float elapsed = 0.0f;
    // Resumed after the per-frame steps, in which each player writes his own pace again.
    while (seconds > 0.0f ? elapsed < seconds : (HeldPower() && HeldPower()->PowerActive())) {
        for (const Engine::Ref<Player>& ref : DefensivePlayers)
            if (Player* defender = ref.Get(); defender && defender != boosted)
                defender->SetSpeedModifier(defender->speedModifier() * pace);
        co_await Engine::NextFrame();
        // Time is added after the wait, so a timed pace is applied at least once, even if the
        // first frame is longer than the whole span.
        elapsed += Engine::Time::DeltaTime();
    }
    _pace->SetRoutine(nullptr);
}

void GhostRushLogic::OnSnapped() {
    if (GhostRushBoostedPlayer* boosted = _boostedPlayer.Get()) boosted->PlayStarted();
}

void GhostRushLogic::BeforeEndOfPlay() {
    const StealthPower* power = HeldPower();
    // Noted before the play ends, because the reset of the players' effects at that point switches
    // the ghost off.
    WasPowerActive = power && power->PowerActive();
}

} // namespace Zorvex::Project
