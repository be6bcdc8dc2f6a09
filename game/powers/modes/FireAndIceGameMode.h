#pragma once

#include "game/powers/modes/SuperheroGameMode.h"

#include <optional>
#include <string>

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

class FireballPower;
class FreezeSource;

// The fireball power game on a snowy field: every defender carries an ice field that slows the
// ball carrier, ice obstacles stand on the field by power level, and the offensive player with the
// ball (not a kicker) gets a fireball power to melt the ice and knock defenders down.
class FireAndIceGameMode : public SuperheroGameMode {
public:
    static constexpr float DEFENDER_SPEED_MODIFIER = 0.6f;
    static constexpr std::string_view SNOW_FIELD = "Snow";

    void CustomSetup() override;
    void CustomUpdate() override;
    void PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) override;
    void PlayStart() override;
    void PlayComplete() override;
    void SetupDifficulty() override;
    void Cleanup() override;

    void UpdateFreezeTargets();
    // Takes the fireball powers off the offense and hooks ActivateForPlayer to each once.
    void ResetPlayers();
    void ActivateForPlayer(Player* targetPlayer);
    void CreateObstacleObject();
    void SpawnIceObstacle(const glm::vec3& position);

    // Makes the fireball and explosion pools that every fireball power of this mode fires from,
    // once per mode (Cleanup destroys them).
    void CreateFireballPools();

    FireballPower* CurrentFireballPower() const;
    Tandrel::PoolManager* FireballPool() const;
    Tandrel::PoolManager* ExplosionPool() const;
    const std::vector<Engine::Ref<FreezeSource>>& FreezeSources() const { return _freezeSources; }
    Engine::SceneObject* ObstacleObject() const;

private:
    void RemoveFireballPowers();

    Engine::Ref<FireballPower> _fireballPower;
    // The selected field before this mode chose snow, put back by Cleanup.
    std::optional<std::string> _fieldBefore;
    std::vector<Engine::Ref<FreezeSource>> _freezeSources;
    Engine::Ref<Engine::SceneObject> _obstacleObj;
    Engine::Ref<Tandrel::PoolManager> _fireballPool;
    Engine::Ref<Tandrel::PoolManager> _explosionPool;
};

} // namespace Zorvex::Project
