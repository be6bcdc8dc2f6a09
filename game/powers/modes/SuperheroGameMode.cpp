/*
 * Picks the mode component for a goal's power type, hands it the goal record, play type and field,
 * and then runs its setup. Initialize sorts the players into two sides, reads both club
 * abbreviations and calls the virtual hooks, so a derived mode finds that data ready in its own
 * CustomSetup. The remaining methods serve the derived modes: they join a power to the HUD's
 * button and take it off again. Players, field and button are held through Ref handles, which are
 * tested for null before they are followed. The static superpowerState is shared by all modes and
 * decides the button's icons.
 */
#include "game/powers/modes/SuperheroGameMode.h"

#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Runningback.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/powers/modes/FireAndIceGameMode.h"
#include "game/powers/modes/FlightMode.h"
#include "game/powers/modes/SpeedPowerGameMode.h"
#include "game/powers/modes/StealthAndGiantsGameMode.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/Superpower.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

// One value for the whole program, not one per mode. InitializeOnSceneObject writes it, and
// destroying a mode leaves it as it was.
UserDefines::PowerupType SuperheroGameMode::superpowerState = UserDefines::PowerupType::NONE;

namespace {

// The button's icon set of a mode's power: the fire and stealth modes use the weekly games' icons.
UserDefines::PowerupType ButtonIcons(UserDefines::PowerupType power) {
    using Type = UserDefines::PowerupType;
    // Powers without a case here keep their own type, so Speed gives Speed and Flight gives
    // Flight.
    switch (power) {
        case Type::Fireballs: return Type::FrozenTeammateFireball;
        case Type::Invisiblity: return Type::Stealth;
        default: return power;
    }
}

} // namespace

// Both sides start as the league's first club until the players say otherwise.
SuperheroGameMode::SuperheroGameMode()
    : _offenseTeamAbbrev(UserDefines::TeamAbbreviation(UserDefines::Team::AMB)),
      _defenseTeamAbbrev(UserDefines::TeamAbbreviation(UserDefines::Team::AMB)) {}

SuperheroGameMode::~SuperheroGameMode() = default;

SuperheroGameMode* SuperheroGameMode::InitializeOnSceneObject(Engine::SceneObject& sceneObject, PlayOptions playType,
                                                              std::shared_ptr<ChallengeGoalData> challengeData,
                                                              const std::vector<Player*>& players, Field* field) {
    using Type = UserDefines::PowerupType;
    // Without a record the power is NONE, which lands in the default case: the caller still gets a
    // mode, the base one without effect.
    const Type power = challengeData ? challengeData->userTeamPowerup : Type::NONE;
    SuperheroGameMode* mode = nullptr;
    switch (power) {
        case Type::Speed:
            // This is the one case that may leave `mode` null: a kicking play gets no speed game.
            if (playType != PlayOptions::KICKING) mode = sceneObject.AddComponent<SpeedPowerGameMode>();
            break;
        case Type::Flight: mode = sceneObject.AddComponent<FlightMode>(); break;
        case Type::Fireballs: mode = sceneObject.AddComponent<FireAndIceGameMode>(); break;
        case Type::Invisiblity: mode = sceneObject.AddComponent<StealthAndGiantsGameMode>(); break;
        default: mode = sceneObject.AddComponent<SuperheroGameMode>(); break;
    }
    // The shared state is reset here too, or it would still name the power of the mode made
    // before.
    if (!mode) {
        superpowerState = Type::NONE;
        return nullptr;
    }
    // Everything from here to the field must be set before Initialize, because the hooks it calls
    // may need it: LinkToPowerButton, for one, chooses its icons by superpowerState.
    superpowerState = power;
    mode->_data = std::move(challengeData);
    mode->_playOptions = playType;
    mode->_field = field;
    mode->Initialize(players);
    return mode;
}

void SuperheroGameMode::Initialize(const std::vector<Player*>& players) {
    // The order matters: DetermineTeams reads the lists that DeterminePlayers fills, and the hooks
    // after them can rely on both.
    DeterminePlayers(players);
    DetermineTeams();
    CustomSetup();
    OverrideTeamSkins();
    SetupDifficulty();
}

// Rebuilds both lists from scratch and skips null entries. Whoever is not on the Home side counts
// as defence. The runningback and quarterback are recognised by their components, not by side, and
// if several players carry one, the last in the list wins.
void SuperheroGameMode::DeterminePlayers(const std::vector<Player*>& players) {
    _offensivePlayers.clear();
    _defensivePlayers.clear();
    for (Player* player : players) {
        if (!player) continue;
        if (player->teamAffiliation == Character::PlayerTeam::Home)
            _offensivePlayers.emplace_back(player);
        else
            _defensivePlayers.emplace_back(player);
        const Engine::SceneObject& object = player->GetSceneObject();
        if (object.GetComponent<Project::Runningback>()) _runningback = player;
        if (object.GetComponent<Project::Quarterback>()) _quarterback = player;
    }
}

void SuperheroGameMode::DetermineTeams() {
    // The first player speaks for his side. An empty side, or a first player who is gone, leaves
    // the abbreviation as it was, at first the constructor's.
    if (!_offensivePlayers.empty())
        if (const Player* first = _offensivePlayers.front().Get()) _offenseTeamAbbrev = first->TeamAbbreviation();
    if (!_defensivePlayers.empty())
        if (const Player* first = _defensivePlayers.front().Get()) _defenseTeamAbbrev = first->TeamAbbreviation();
}

SuperheroModeDifficulty SuperheroGameMode::Difficulty() const {
    return _data ? _data->superpowerModeDifficulty : SuperheroModeDifficulty::Level1;
}

// Writes into the shared goal record, so whoever else holds that record sees the new level as
// well. Without a record nothing is kept and Difficulty stays at Level1.
void SuperheroGameMode::SetDifficulty(SuperheroModeDifficulty difficulty) {
    if (_data) _data->superpowerModeDifficulty = difficulty;
}

void SuperheroGameMode::SetData(std::shared_ptr<ChallengeGoalData> data) {
    _data = std::move(data);
}

Field* SuperheroGameMode::GameField() const {
    return _field.Get();
}

void SuperheroGameMode::SetGameField(Field* field) {
    _field = field;
}

Player* SuperheroGameMode::Runningback() const {
    return _runningback.Get();
}

Player* SuperheroGameMode::Quarterback() const {
    return _quarterback.Get();
}

void SuperheroGameMode::OnUpdate() {
    CustomUpdate();
}

SpecialPowerButton* SuperheroGameMode::PowerButton() {
    // The search runs only while no live button is held, so a button that has gone is looked for
    // again at the next call.
    if (!_powerButton) _powerButton = GetScene().FindObjectOfType<SpecialPowerButton>(true);
    return _powerButton.Get();
}

void SuperheroGameMode::LinkToPowerButton(Superpower& power, bool subscribe) {
    SpecialPowerButton* button = PowerButton();
    if (!button) return;
    power.PowerButton = button;
    if (subscribe) power.SubscribePowerControls();
    power.AssignToPowerButton();
    const UserDefines::PowerupType icons = ButtonIcons(superpowerState);
    // An idle button must have its type before Initiallize starts it. One already polling is not
    // started a second time; it only redraws its icon, and only if the type differs. In the fire
    // game superpowerState is Fireballs while the button's type becomes FrozenTeammateFireball, so
    // the comparison uses the mapped type.
    if (!button->IsPolling()) {
        button->PowerType = icons;
        button->Initiallize();
    } else if (button->PowerType != icons) {
        button->PowerType = icons;
        button->UpdateIcon();
    }
}

// Accepts null, so a mode may pass a power it does not have. The controls are unsubscribed while
// the power still knows its button, and the pointer is cleared after that.
void SuperheroGameMode::UnlinkFromPowerButton(Superpower* power) {
    if (!power) return;
    power->UnsubscribeControls();
    power->PowerButton = nullptr;
}

Engine::SceneObject* SuperheroGameMode::ObjectOf(const Engine::Ref<Player>& player) {
    Player* live = player.Get();
    return live ? &live->GetSceneObject() : nullptr;
}

// The power leaves the button first, so no press reaches it while it is being switched off.
// Callers must not keep the reference beyond the frame.
void SuperheroGameMode::RemovePower(Superpower& power) {
    UnlinkFromPowerButton(&power);
    power.SetPowerEnabled(false);
    power.SetEnabled(false);
    power.GetScene().Destroy(power);
}

// Pass a delegate equal to the one that was added, since RemoveAll finds the entries by comparing
// with it. Players already gone are skipped.
void SuperheroGameMode::UnhookOffense(const Engine::Delegate<void(Player*)>& onReceived) {
    for (const Engine::Ref<Player>& ref : _offensivePlayers)
        if (Player* player = ref.Get()) player->OnReceivedBall.RemoveAll(onReceived);
}

} // namespace Zorvex::Project
