#pragma once

#include "game/powers/modes/SuperheroGameMode.h"

#include "engine/routine/Routine.h"

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

class SpeedBoost;

// The speed power game: the ball carrier gets a speed boost, and waves of enemies teleport in
// ahead of him, blink into view and chase him.
class SpeedPowerGameMode : public SuperheroGameMode {
public:
    static constexpr int MAX_PLAYER_POOL = 50;
    static constexpr int TELEPORT_FX_PER_PLAYER = 4;
    static constexpr std::string_view SPAWN_ROUTINE = "SpawnEnemies";
    static constexpr std::string_view PLAYER_TEMPLATE = "Games/Player";

    void CustomSetup() override;
    void CustomUpdate() override;
    void PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) override;
    void PlayStart() override;
    void PlayComplete() override;
    void SetupDifficulty() override;
    // Takes the boosts off the offense and destroys the pools this mode made under the field.
    void Cleanup() override;

    // Makes the enemy and teleport-effect pools once per mode.
    void CreatePools();
    void ResetOffense();
    void ActivateForPlayer(Player* targetPlayer);
    void TeleportEnemies();
    void StopSpawnedEnemies();
    void KillSpawnedEnemies();
    static glm::vec3 ClampPositionToField(const glm::vec3& position);
    Engine::Routine SpawnEnemies();
    Engine::Routine BlinkEnemy(Engine::Ref<Player> teleportPlayer);
    Player* TeleportEnemy(Player* teleportPlayer, const glm::vec3& teleportPosition, bool spawnFxAtOldPosition);
    void SpawnTeleportFX(const glm::vec3& position);
    static Player* GetFurthestPlayer(const std::vector<Player*>& targets, const glm::vec3& position);

    SpeedBoost* CurrentSpeedBoost() const;
    Tandrel::PoolManager* PlayerPool() const;
    Tandrel::PoolManager* TeleportFxPool() const;
    float NextEnemyTeleportTimer() const { return _nextEnemyTeleportTimer; }
    float NextEnemyTeleportTimerMax() const { return _nextEnemyTeleportTimerMax; }
    int NumEnemiesToSpawn() const { return _numEnemiesToSpawn; }
    float SpawnWidth() const { return _spawnWidth; }

private:
    void RemoveBoost(SpeedBoost& boost);

    Engine::Ref<SpeedBoost> _speedBoost;
    Engine::Ref<Tandrel::PoolManager> _teleportFxPool;
    Engine::Ref<Tandrel::PoolManager> _playerPool;
    float _nextEnemyTeleportTimer = 0.0f;
    float _nextEnemyTeleportTimerMax = 5.0f;
    int _numEnemiesToSpawn = 3;
    int _maxPlayerPool = MAX_PLAYER_POOL;
    float _blinkDuration = 0.3f;
    float _spawnWidth = 40.0f;
};

} // namespace Zorvex::Project
