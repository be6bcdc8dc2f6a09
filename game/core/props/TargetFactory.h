#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
class Random;
class SceneObject;
}

namespace Zorvex::Project {

class Field;

// Keeps spawning bullseye targets in a box on the far part of the field, up to a maximum at a
// time, and scores a ball's landing point against them. A target that goes (hit, expired or
// cleared) is put away under the factory and spawned again later, so a game makes only its first
// few.
class TargetFactory : public Engine::Component {
public:
    static constexpr float TARGET_SPAWN_RATE = 2.5f;
    // Spawn points drawn per target before the last draw is taken as it is.
    static constexpr int MaxSpawnDraws = 32;
    // The named random stream the factory draws from, so a seeded run replays.
    static constexpr std::string_view RandomStream = "TargetFactory";

    void Initialize(int maxTargets, int difficulty, Field* field, Engine::TemplatePtr targetTemplate,
                    std::string leagueTeam);
    void GenerateTargets(float startLine);
    int CalculateScore(const glm::vec3& landingPoint);
    void ClearTargets();
    void Cleanup();

    int difficulty = 1;
    Engine::Event<void()> OnTargetExpired;

    const std::vector<Engine::Ref<Engine::SceneObject>>& Targets() const { return _targets; }
    // The targets put away, inactive, to be spawned again.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Spares() const { return _spares; }
    int MaxTargets() const { return _maxTargets; }
    float SpawnHeight() const { return _spawnHeight; }
    const glm::vec3& BottomLeft() const { return _bottomLeft; }
    const glm::vec3& TopRight() const { return _topRight; }
    bool IsSpawning() const;

    // One spawn (also what each tick of the spawn loop does below the maximum).
    Engine::SceneObject* CreateRandomTarget();

private:
    Engine::Routine DelayedTargetSpawn();
    int GetRandomSize();
    glm::vec3 RandomPointInBox();
    void OnTargetDestroyed(Engine::SceneObject* target, bool timedOut);
    // A put-away target, or a new one dressed in the league team.
    Engine::SceneObject* TakeTarget();
    void PutAway(Engine::SceneObject& object);
    Engine::Random& Generator() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _targets;
    std::vector<Engine::Ref<Engine::SceneObject>> _spares;
    Engine::Ref<Field> _field;
    int _maxTargets = 0;
    float _spawnHeight = 0.15f;
    glm::vec3 _bottomLeft{0.0f};
    glm::vec3 _topRight{0.0f};
    std::string _leagueTeam;
    Engine::TemplatePtr _targetTemplate;
    Engine::RoutineHandle _spawnLoop;
};

} // namespace Zorvex::Project
