/*
 * Runs the hide and reveal cycle of the defence during a run play. DeterminePlayers gathers the
 * defenders who can vanish, listens to their events and gives the runner his radar power; the
 * first defender dressed hands the shared materials to _fade. From then on two things decide what
 * is seen: the materials' alpha, changed once for the whole defence, and each defender's renderers
 * and shadow, switched by EnablePlayers. A reveal goes from ShowPlayers to Hide to PlayerFadedAway
 * through delayed calls.
 */
#include "game/weekly/invisibledefense/InvisibleDefenseLogic.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/DelayedCalls.h"
#include "game/core/players/Runningback.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/weekly/invisibledefense/InvisibleDefensePlayer.h"
#include "game/weekly/invisibledefense/InvisibleDefensePower.h"

namespace Zorvex::Project {

InvisibleDefenseLogic::InvisibleDefenseLogic() = default;
InvisibleDefenseLogic::~InvisibleDefenseLogic() = default;

InvisibleDefensePower* InvisibleDefenseLogic::Power() const { return _power.Get(); }

void InvisibleDefenseLogic::DeterminePlayers(const std::vector<Engine::Ref<Player>>& players) {
    RunningPlayLogic::DeterminePlayers(players);
    // Emptied first, so choosing players again does not keep defenders from an earlier choice.
    _invisiblePlayers.clear();
    for (const Engine::Ref<Player>& ref : DefensivePlayers) {
        Player* player = ref.Get();
        auto* defender = player ? player->GetSceneObject().GetComponent<InvisibleDefensePlayer>() : nullptr;
        if (!defender) continue;
        const Engine::Delegate<void()> hit(this, &InvisibleDefenseLogic::PlayerHitByRadar);
        // Removing the delegate before adding it leaves one subscription when the same defender is
        // chosen again; the setup event below is treated alike.
        defender->OnHitByRadar.RemoveAll(hit);
        defender->OnHitByRadar.Add(hit);
        const Engine::Delegate<void(InvisibleDefensePlayer*)> setup(this, &InvisibleDefenseLogic::SetupInvisibleMaterials);
        defender->OnPlayerSetup.RemoveAll(setup);
        defender->OnPlayerSetup.Add(setup);
        _invisiblePlayers.emplace_back(defender);
    }
    if (Runningback* back = GetRunningback()) {
        InvisibleDefensePower* power = back->GetSceneObject().AddComponent<InvisibleDefensePower>();
        _power = power;
        power->Init();
        power->SetPowerEnabled(true);
    }
}

void InvisibleDefenseLogic::SetupInvisibleMaterials(InvisibleDefensePlayer* player) {
    // One set of materials is enough because the defenders share them, so the setup events of
    // later defenders end here.
    if (_invisibleMaterialsSetup || !player) return;
    _fade.SetMaterials(player->Materials());
    _fade.SetAlpha(1.0f);
    _invisibleMaterialsSetup = true;
}

void InvisibleDefenseLogic::EnablePlayers(bool enabled) {
    for (const Engine::Ref<InvisibleDefensePlayer>& ref : _invisiblePlayers)
        if (InvisibleDefensePlayer* defender = ref.Get()) defender->EnablePlayer(enabled);
}

void InvisibleDefenseLogic::SetPlayersVisible() {
    EnablePlayers(true);
    _fade.SetAlpha(1.0f);
}

// With a delay of 3 and no other hide pending, the fade in ends at 1 second, Hide starts the fade
// out at 3 and the renderers go off at 3.5. The delay counts from this call, not from the end of
// the fade in.
void InvisibleDefenseLogic::ShowPlayers(float delay) {
    WasEnemyTeamInvisible = true;
    EnablePlayers(true);
    Show();
    Engine::Invoke(*this, "Hide", [this] { Hide(); }, delay);
}

void InvisibleDefenseLogic::Show() { ChangeAlpha(FADE_SECONDS, 1.0f); }

void InvisibleDefenseLogic::Hide() {
    ChangeAlpha(FADE_SECONDS, 0.0f);
    Engine::Invoke(*this, "PlayerFadedAway", [this] { PlayerFadedAway(); }, VANISH_AFTER_FADE_START);
}

void InvisibleDefenseLogic::PlayerFadedAway() {
    WasEnemyTeamInvisible = false;
    // Lets the next radar hit start a new reveal.
    _playerHitByRadar = false;
    EnablePlayers(false);
}

void InvisibleDefenseLogic::PlayerHitByRadar() {
    WasEnemyTeamInvisible = true;
    // The growing sphere can reach several defenders in one sweep; only the first hit schedules a
    // reveal until PlayerFadedAway clears the flag.
    if (_playerHitByRadar) return;
    _playerHitByRadar = true;
    ShowPlayers(DELAY_UNTIL_PLAYER_IS_HIDDEN);
}

void InvisibleDefenseLogic::SetPowerButtonClickable(bool clickable) const {
    const InvisibleDefensePower* power = _power.Get();
    if (SpecialPowerButton* button = power ? power->PowerButton.Get() : nullptr) button->SetClickable(clickable);
}

void InvisibleDefenseLogic::SnapBall() {
    SetPowerButtonClickable(true);
    RunningPlayLogic::SnapBall();
}

// Unlike ShowPlayers, this schedules no hide of its own. The button, made clickable at the snap,
// is locked again before the base handles the tackle.
void InvisibleDefenseLogic::OnRunningbackTackled() {
    EnablePlayers(true);
    ChangeAlpha(TACKLE_REVEAL_SECONDS, 1.0f);
    SetPowerButtonClickable(false);
    RunningPlayLogic::OnRunningbackTackled();
}

void InvisibleDefenseLogic::BeforeEndOfPlay() {
    const InvisibleDefensePower* power = _power.Get();
    WasPowerActive = power && power->PowerActive();
}

void InvisibleDefenseLogic::ResetPowerups() {
    if (InvisibleDefensePower* power = _power.Get()) power->Reset();
}

} // namespace Zorvex::Project
