#include "game/powers/modes/SuperheroGameMode.h"

#include "game/data/records/ChallengeGoalData.h"

namespace Zorvex::Project {

UserDefines::PowerupType SuperheroGameMode::superpowerState = UserDefines::PowerupType::NONE;

SuperheroGameMode::SuperheroGameMode() = default;
SuperheroGameMode::~SuperheroGameMode() = default;

SuperheroGameMode* SuperheroGameMode::InitializeOnSceneObject(Engine::SceneObject& sceneObject, PlayOptions playType,
                                                              std::shared_ptr<ChallengeGoalData> challengeData,
                                                              const std::vector<Player*>& players, Field* field) {
    (void)sceneObject;
    (void)playType;
    (void)challengeData;
    (void)players;
    (void)field;
    superpowerState = UserDefines::PowerupType::NONE;
    return nullptr;
}

void SuperheroGameMode::Initialize(const std::vector<Player*>& players) {
    DeterminePlayers(players);
    DetermineTeams();
    CustomSetup();
    OverrideTeamSkins();
    SetupDifficulty();
}

void SuperheroGameMode::DeterminePlayers(const std::vector<Player*>& players) { (void)players; }
void SuperheroGameMode::DetermineTeams() {}
SuperheroModeDifficulty SuperheroGameMode::Difficulty() const {
    return _data ? _data->superpowerModeDifficulty : SuperheroModeDifficulty::Level1;
}
void SuperheroGameMode::SetDifficulty(SuperheroModeDifficulty difficulty) {
    if (_data) _data->superpowerModeDifficulty = difficulty;
}
void SuperheroGameMode::SetData(std::shared_ptr<ChallengeGoalData> data) { _data = std::move(data); }
Field* SuperheroGameMode::GameField() const { return nullptr; }
void SuperheroGameMode::SetGameField(Field* field) { (void)field; }
Player* SuperheroGameMode::Runningback() const { return nullptr; }
Player* SuperheroGameMode::Quarterback() const { return nullptr; }
void SuperheroGameMode::OnUpdate() { CustomUpdate(); }
SpecialPowerButton* SuperheroGameMode::PowerButton() { return nullptr; }
void SuperheroGameMode::LinkToPowerButton(Superpower& power, bool subscribe) {
    (void)power;
    (void)subscribe;
}
void SuperheroGameMode::UnlinkFromPowerButton(Superpower* power) { (void)power; }

} // namespace Zorvex::Project
