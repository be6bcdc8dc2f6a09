#include "game/powers/modes/SpeedPowerGameMode.h"

namespace Zorvex::Project {

void SpeedPowerGameMode::CustomSetup() {}
void SpeedPowerGameMode::CustomUpdate() {}
void SpeedPowerGameMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) { (void)lineOfScrimmage; }
void SpeedPowerGameMode::PlayStart() {}
void SpeedPowerGameMode::PlayComplete() {}
void SpeedPowerGameMode::SetupDifficulty() {}
void SpeedPowerGameMode::Cleanup() {}
void SpeedPowerGameMode::CreatePools() {}
void SpeedPowerGameMode::ResetOffense() {}
void SpeedPowerGameMode::RemoveBoost(SpeedBoost& boost) { (void)boost; }
void SpeedPowerGameMode::ActivateForPlayer(Player* targetPlayer) { (void)targetPlayer; }
void SpeedPowerGameMode::TeleportEnemies() {}
void SpeedPowerGameMode::StopSpawnedEnemies() {}
void SpeedPowerGameMode::KillSpawnedEnemies() {}
glm::vec3 SpeedPowerGameMode::ClampPositionToField(const glm::vec3& position) { return position; }
Engine::Routine SpeedPowerGameMode::SpawnEnemies() { co_return; }
Engine::Routine SpeedPowerGameMode::BlinkEnemy(Engine::Ref<Player> teleportPlayer) {
    (void)teleportPlayer;
    co_return;
}
Player* SpeedPowerGameMode::TeleportEnemy(Player* teleportPlayer, const glm::vec3& teleportPosition,
                                          bool spawnFxAtOldPosition) {
    (void)teleportPlayer;
    (void)teleportPosition;
    (void)spawnFxAtOldPosition;
    return nullptr;
}
void SpeedPowerGameMode::SpawnTeleportFX(const glm::vec3& position) { (void)position; }
Player* SpeedPowerGameMode::GetFurthestPlayer(const std::vector<Player*>& targets, const glm::vec3& position) {
    (void)targets;
    (void)position;
    return nullptr;
}
SpeedBoost* SpeedPowerGameMode::CurrentSpeedBoost() const { return nullptr; }
Tandrel::PoolManager* SpeedPowerGameMode::PlayerPool() const { return nullptr; }
Tandrel::PoolManager* SpeedPowerGameMode::TeleportFxPool() const { return nullptr; }

} // namespace Zorvex::Project
