#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel {
class PoolManager;
class RoutineHandler;
}

namespace Zorvex::Project {

class Player;
class RunningbackBodyguardOpponent;

// Sends the running-back bodyguard game's defenders in one at a time while a play runs: after
// 0.5 s, each from a side drawn at random (the game's first from the right) on a charge whose time
// and the pause after it shorten with the difficulty, aimed 8t + 1 ahead of the runner (he covers
// 7t meanwhile). The defenders come from a pool made once; an exhausted pool sends nobody.
class RunningbackBodyguardSpawner : public Engine::Component {
public:
    enum class EnemySide { Left = 0, Right = 1 };

    static constexpr float MAX_ENEMY_SPEED = 2.25f;
    static constexpr float ENEMY_SPEED_RANGE = 1.5f;
    static constexpr float MAX_SPAWN_TIME = 3.0f;
    static constexpr float SPAWN_TIME_RANGE = 3.0f;
    static constexpr float SPAWN_DISTANCE_FROM_TARGET = 25.0f;
    static constexpr float WAIT_TO_START_TIME = 0.5f;
    static constexpr float SPAWN_DISTANCE_AHEAD = 5.0f;
    // More than can charge at once (a charge and its pause outlast the next charge's start twice
    // at most).
    static constexpr int POOL_SIZE = 6;
    static constexpr std::string_view RANDOM_STREAM = "RunningbackBodyguard";

    Engine::Event<void(RunningbackBodyguardOpponent*, EnemySide)> OnOpponentSpawned;
    Engine::Event<void()> InBounds;

    RunningbackBodyguardSpawner();
    ~RunningbackBodyguardSpawner() override;

    // Template settings.
    void SetOpponentTemplate(Engine::TemplatePtr opponent) { _opponentTemplate = std::move(opponent); }
    void SetRunningback(Player* runner);

    // The pool of defenders, dressed in `team`'s kit.
    void Init(const std::string& team);
    Tandrel::PoolManager* Pool() const;

    void StartSpawningRoutine();
    void StopSpawningRoutine();
    bool IsSpawning() const;
    void UpdateDifficulty(float value) { _difficulty = value; }
    float Difficulty() const { return _difficulty; }
    bool IsFirstSpawn() const { return _firstSpawn; }

    // A charge's seconds at difficulty d, from a draw u in 0..1: 2.25 - 1.5d + 0.75d u.
    static float TravelTime(float d, float u);
    // The pause after a charge of t seconds, from a draw u: 3 - 3d + 1.5d u, + 0.5, + 0.75t.
    static float Pause(float d, float t, float u);
    // Where a charge of t seconds from a side ends and starts, for a runner at `runner`.
    static glm::vec3 EndPoint(const glm::vec3& runner, float t);
    static glm::vec3 StartPoint(const glm::vec3& end, EnemySide side);

    void OnDestroy() override;

private:
    Engine::Routine SpawningRoutine();
    void Spawn(EnemySide side, float travelTime);
    void ForwardInBounds() { InBounds.Raise(); }

    Engine::TemplatePtr _opponentTemplate;
    Engine::Ref<Player> _runningback;
    Engine::Ref<Tandrel::PoolManager> _pool;
    std::unique_ptr<Tandrel::RoutineHandler> _spawningRoutine;
    float _difficulty = 0.0f;
    bool _running = false;
    bool _firstSpawn = true;
};

} // namespace Zorvex::Project
