#include "game/core/props/TargetFactory.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

void TargetFactory::Initialize(int maxTargets, int difficultyLevel, Field* field, Engine::TemplatePtr targetTemplate,
                               std::string leagueTeam) {
    _maxTargets = maxTargets;
    difficulty = difficultyLevel;
    (void)field;
    _targetTemplate = std::move(targetTemplate);
    _leagueTeam = std::move(leagueTeam);
    _targets.clear();
}
void TargetFactory::GenerateTargets(float /*startLine*/) {}
int TargetFactory::CalculateScore(const glm::vec3& /*landingPoint*/) { return 0; }
void TargetFactory::ClearTargets() { _targets.clear(); }
void TargetFactory::Cleanup() { ClearTargets(); }
bool TargetFactory::IsSpawning() const { return false; }
Engine::SceneObject* TargetFactory::CreateRandomTarget() { return nullptr; }
Engine::Routine TargetFactory::DelayedTargetSpawn() { co_return; }
int TargetFactory::GetRandomSize() { return 0; }
glm::vec3 TargetFactory::RandomPointInBox() { return glm::vec3(0.0f); }
void TargetFactory::OnTargetDestroyed(Engine::SceneObject* /*target*/, bool /*timedOut*/) {}
Engine::Random& TargetFactory::Generator() const { return GetScene().GetRandom().Stream(RandomStream); }

} // namespace Zorvex::Project
