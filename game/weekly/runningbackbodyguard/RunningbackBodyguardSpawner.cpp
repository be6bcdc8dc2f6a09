/*
 * Sends pooled defenders at the runner at random intervals that depend on the difficulty. Init
 * builds the pool and has to come before spawning, since the routine needs the handler made there.
 * The routine draws side, travel time and pause, and Spawn turns them into a line, launches a
 * defender and announces him. Every pooled defender's InBounds is passed on through the spawner's
 * own event, so listeners subscribe in one place.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "framework/PoolManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/players/Player.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"

namespace Zorvex::Project {

RunningbackBodyguardSpawner::RunningbackBodyguardSpawner() = default;
RunningbackBodyguardSpawner::~RunningbackBodyguardSpawner() = default;

void RunningbackBodyguardSpawner::SetRunningback(Player* runner) { _runningback = runner; }
Tandrel::PoolManager* RunningbackBodyguardSpawner::Pool() const { return _pool.Get(); }

void RunningbackBodyguardSpawner::Init(const std::string& team) {
    if (!_spawningRoutine) _spawningRoutine = std::make_unique<Tandrel::RoutineHandler>(*this);
    // A later call keeps the existing pool, so the team given when it was built stays. Without a
    // template there is no pool, and Spawn does nothing.
    if (!_opponentTemplate || _pool.Get()) return;
    auto* pool = GetSceneObject().AddComponent<Tandrel::PoolManager>();
    pool->Init(POOL_SIZE, _opponentTemplate);
    _pool = pool;
    const Engine::Delegate<void()> forward(this, &RunningbackBodyguardSpawner::ForwardInBounds);
    for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects()) {
        auto* opponent = copy.Get() ? copy->GetComponent<RunningbackBodyguardOpponent>() : nullptr;
        if (!opponent) continue;
        if (!team.empty()) opponent->SetupCharacter(team, true, false);
        opponent->InBounds.RemoveAll(forward);
        opponent->InBounds.Add(forward);
    }
}

void RunningbackBodyguardSpawner::StartSpawningRoutine() {
    _running = true;
    if (_spawningRoutine) _spawningRoutine->SetRoutine(SpawningRoutine());
}

void RunningbackBodyguardSpawner::StopSpawningRoutine() {
    _running = false;
    if (_spawningRoutine) _spawningRoutine->SetRoutine(nullptr);
}

bool RunningbackBodyguardSpawner::IsSpawning() const { return _spawningRoutine && _spawningRoutine->IsRunningRoutine(); }

// At difficulty 0 both ends equal MAX_ENEMY_SPEED and u has no effect. At 1, u from 0 to 1 runs
// from the maximum less the full range to the maximum less half of it. The result is a time,
// despite the constants' names.
float RunningbackBodyguardSpawner::TravelTime(float d, float u) {
    const float slowest = MAX_ENEMY_SPEED - ENEMY_SPEED_RANGE * d;
    const float fastest = MAX_ENEMY_SPEED - ENEMY_SPEED_RANGE * 0.5f * d;
    return slowest + (fastest - slowest) * u;
}

float RunningbackBodyguardSpawner::Pause(float d, float t, float u) {
    const float shortest = MAX_SPAWN_TIME - SPAWN_TIME_RANGE * d;
    const float longest = MAX_SPAWN_TIME - SPAWN_TIME_RANGE * 0.5f * d;
    // The pause grows with the charge just sent: a travel time of 2 s adds 1.5 s to the drawn part
    // and the fixed wait.
    return shortest + (longest - shortest) * u + WAIT_TO_START_TIME + 0.75f * t;
}

glm::vec3 RunningbackBodyguardSpawner::EndPoint(const glm::vec3& runner, float t) {
    // t ahead, then as far again as he runs in t and one more.
    return runner + glm::vec3(0.0f, 0.0f, t + 7.0f * t + 1.0f);
}

glm::vec3 RunningbackBodyguardSpawner::StartPoint(const glm::vec3& end, EnemySide side) {
    // Only the sign of x differs between the sides; both start the same distance along z from the
    // end point.
    const float towards = side == EnemySide::Right ? 1.0f : -1.0f;
    return end + glm::vec3(towards * SPAWN_DISTANCE_FROM_TARGET, 0.0f, SPAWN_DISTANCE_AHEAD);
}

Engine::Routine RunningbackBodyguardSpawner::SpawningRoutine() {
    co_await Engine::WaitSeconds(WAIT_TO_START_TIME);
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    while (_running) {
        // Copied once, so travel time and pause come from the same difficulty.
        const float d = _difficulty;
        EnemySide side = random.Value01() < 0.5f ? EnemySide::Left : EnemySide::Right;
        // Overrides the draw instead of replacing it, so the first spawn uses as many random
        // numbers as the others.
        if (_firstSpawn) side = EnemySide::Right;
        const float t = TravelTime(d, random.Value());
        const float pause = Pause(d, t, random.Value());
        Spawn(side, t);
        co_await Engine::WaitSeconds(pause);
    }
    _spawningRoutine->SetRoutine(nullptr);
}

void RunningbackBodyguardSpawner::Spawn(EnemySide side, float travelTime) {
    const Player* runner = _runningback.Get();
    Tandrel::PoolManager* pool = _pool.Get();
    auto* opponent = pool ? pool->GetNextPooledObjectAsComponent<RunningbackBodyguardOpponent>() : nullptr;
    if (!runner || !opponent) return;
    // Cleared only once a runner and a defender are found, so a failed attempt leaves the right
    // side set for the next one.
    _firstSpawn = false;
    const glm::vec3 end = EndPoint(runner->GetTransform().Position(), travelTime);
    const glm::vec3 start = StartPoint(end, side);
    // He has to be active before Launch starts his routine, and the targets must be set because
    // Launch reads them. The event comes last, so listeners get a defender already charging.
    opponent->GetSceneObject().SetActive(true);
    opponent->SetTargets(start, end, travelTime);
    opponent->Launch();
    OnOpponentSpawned.Raise(opponent, side);
}

void RunningbackBodyguardSpawner::OnDestroy() {
    // Drops the listeners' delegates with the spawner, so neither event can call them afterwards.
    OnOpponentSpawned.Clear();
    InBounds.Clear();
}

} // namespace Zorvex::Project
