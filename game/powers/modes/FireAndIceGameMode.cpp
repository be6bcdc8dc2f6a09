#include "game/powers/modes/FireAndIceGameMode.h"

#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

void FireAndIceGameMode::CustomSetup() {}
void FireAndIceGameMode::CustomUpdate() {}
void FireAndIceGameMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) { (void)lineOfScrimmage; }
void FireAndIceGameMode::PlayStart() {}
void FireAndIceGameMode::PlayComplete() {}
void FireAndIceGameMode::SetupDifficulty() {}
void FireAndIceGameMode::Cleanup() {}
void FireAndIceGameMode::CreateFireballPools() {}
void FireAndIceGameMode::UpdateFreezeTargets() {}
void FireAndIceGameMode::ResetPlayers() {}
void FireAndIceGameMode::ActivateForPlayer(Player* targetPlayer) { (void)targetPlayer; }
void FireAndIceGameMode::CreateObstacleObject() {}
void FireAndIceGameMode::SpawnIceObstacle(const glm::vec3& position) { (void)position; }
FireballPower* FireAndIceGameMode::CurrentFireballPower() const { return nullptr; }
Tandrel::PoolManager* FireAndIceGameMode::FireballPool() const { return nullptr; }
Tandrel::PoolManager* FireAndIceGameMode::ExplosionPool() const { return nullptr; }
Engine::SceneObject* FireAndIceGameMode::ObstacleObject() const { return _obstacleObj.Get(); }

} // namespace Zorvex::Project
