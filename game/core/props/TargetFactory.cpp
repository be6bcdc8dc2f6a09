/*
 * Fills a box on the field with targets from a timed routine and recycles them. Initialize sets
 * the limit, team and template; GenerateTargets then sets the box and starts the loop, which calls
 * CreateRandomTarget while there is room. A target is listed in _targets while in play and in
 * _spares once put away, and TakeTarget prefers a spare to a new instance. Targets leave play
 * through their own destroyed event or ClearTargets; Cleanup also stops the loop.
 */
#include "game/core/props/TargetFactory.h"

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/props/BullseyeTarget.h"
#include "game/data/constants/Conference.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Zorvex::Project {

namespace {

constexpr std::string_view PlayerTexture = "Teams/Players/img_dif_player_{0}";

} // namespace

Engine::Random& TargetFactory::Generator() const { return GetScene().GetRandom().Stream(RandomStream); }

void TargetFactory::Initialize(int maxTargets, int difficultyLevel, Field* field, Engine::TemplatePtr targetTemplate,
                               std::string leagueTeam) {
    // Put-away targets wear the last team and come from the last template.
    if (leagueTeam != _leagueTeam || targetTemplate != _targetTemplate) {
        for (const auto& ref : _spares)
            if (Engine::SceneObject* spare = ref.Get()) GetScene().Destroy(spare);
        _spares.clear();
    }
    _maxTargets = maxTargets;
    difficulty = difficultyLevel;
    _field = field;
    _targetTemplate = std::move(targetTemplate);
    _leagueTeam = std::move(leagueTeam);
    _targets.clear();
    // A negative maximum is held at 0 so the cast to size_t cannot wrap. The list may outgrow the
    // maximum, since the spawn loop checks it but CreateRandomTarget, which can be called
    // directly, does not.
    _targets.reserve(static_cast<size_t>(std::max(maxTargets, 0)) + 2);
}

void TargetFactory::GenerateTargets(float startLine) {
    _spawnHeight = 0.25f;
    Field* field = _field.Get();
    if (!field) {
        Engine::Log::Error("[TargetFactory]GenerateTargets- No field to spawn targets on");
        return;
    }
    const glm::vec3 bottomLeft = field->fullFieldBottomLeft();
    // A start line of 30 puts the near edge of the box at z 40; the far edge stays at the field's
    // corner.
    _bottomLeft = glm::vec3(bottomLeft.x, bottomLeft.y, startLine + 10.0f);
    _topRight = field->fullFieldTopRight();
    // One spawn loop per factory: a second call moves the box but does not double the spawning.
    if (IsSpawning()) return;
    _spawnLoop = Engine::StartRoutine(*this, DelayedTargetSpawn(), "DelayedTargetSpawn");
}

bool TargetFactory::IsSpawning() const { return Engine::IsRunning(_spawnLoop); }

Engine::Routine TargetFactory::DelayedTargetSpawn() {
    while (true) {
        // The test comes before the wait, so the first target has no delay: a maximum of 4 fills
        // at about 0, 2.5, 5 and 7.5 seconds. When full, the loop keeps ticking and fills a freed
        // place at its next tick.
        if (static_cast<int>(_targets.size()) < _maxTargets) CreateRandomTarget();
        co_await Engine::WaitSeconds(TARGET_SPAWN_RATE);
    }
}

glm::vec3 TargetFactory::RandomPointInBox() {
    Engine::Random& random = Generator();
    // The corners may come in either order, so the smaller value is passed first on each axis.
    const float x = random.Range(std::min(_bottomLeft.x, _topRight.x), std::max(_bottomLeft.x, _topRight.x));
    const float z = random.Range(std::min(_bottomLeft.z, _topRight.z), std::max(_bottomLeft.z, _topRight.z));
    return glm::vec3(x, _spawnHeight, z);
}

int TargetFactory::GetRandomSize() {
    Engine::Random& random = Generator();
    if (difficulty == 1) return random.Range(0, 3);
    const float q = static_cast<float>(difficulty / 25);
    const float r = random.Value01();
    if (r <= q + 0.33f) return static_cast<int>(BullseyeTarget::TargetSize::Small);
    if (r <= 0.66f - q) return static_cast<int>(BullseyeTarget::TargetSize::Medium);
    if (r <= 1.0f - q) return static_cast<int>(BullseyeTarget::TargetSize::Large);
    return static_cast<int>(BullseyeTarget::TargetSize::Small);
}

Engine::SceneObject* TargetFactory::CreateRandomTarget() {
    if (!_targetTemplate) {
        Engine::Log::Error("[TargetFactory]CreateRandomTarget- No target template");
        return nullptr;
    }
    // A free point is found at once in play; the bound keeps a crowded box from hanging the game.
    glm::vec3 point = RandomPointInBox();
    // Starts at 1 because the point above is the first draw. After 31 refused points the 32nd is
    // taken unchecked.
    for (int draw = 1; draw < MaxSpawnDraws; ++draw) {
        bool clear = true;
        for (const auto& ref : _targets) {
            Engine::SceneObject* other = ref.Get();
            auto* target = other ? other->GetComponent<BullseyeTarget>() : nullptr;
            Engine::MeshRenderer* ring = target ? target->RingRenderer() : nullptr;
            if (!ring) continue;
            // The gap must exceed the diagonal of the other ring's bounds: a size of (3, 0, 4) has
            // length 5, so a point exactly 5 away is refused.
            if (glm::distance(other->GetTransform().Position(), point) <= glm::length(ring->WorldBounds().Size())) {
                clear = false;
                break;
            }
        }
        if (clear) break;
        point = RandomPointInBox();
    }

    Engine::SceneObject* object = TakeTarget();
    if (!object) return nullptr;
    object->GetTransform().SetPosition(point);
    object->GetTransform().SetRotation(Engine::Math::Euler(glm::vec3(90.0f, 180.0f, 0.0f)));
    object->SetActive(true);
    auto* target = object->GetComponent<BullseyeTarget>();

    // Point, size, stationary and destination draw from one stream in this order; adding or moving
    // a draw changes the targets a seeded replay gives.
    const auto size = static_cast<BullseyeTarget::TargetSize>(GetRandomSize());
    const bool stationary = Generator().Value01() < 0.5f + static_cast<float>(difficulty / 20);
    target->Initialize(size, stationary);
    _targets.emplace_back(object);
    if (!stationary) {
        if (Player* figure = target->Figure()) figure->SetFixedDestination(RandomPointInBox());
    }
    return object;
}

// Takes the last spare that still exists, dropping references to destroyed ones on the way, and
// instantiates only when none is left. Either way the object comes back inactive, ready to be
// placed.
Engine::SceneObject* TargetFactory::TakeTarget() {
    while (!_spares.empty()) {
        Engine::SceneObject* spare = _spares.back().Get();
        _spares.pop_back();
        if (spare) return spare;
    }
    Engine::SceneObject* object = GetScene().Instantiate(_targetTemplate, &GetTransform());
    if (!object) return nullptr;
    auto* target = object->GetComponent<BullseyeTarget>();
    if (!target) {
        Engine::Log::Error("[TargetFactory]CreateRandomTarget- The target template has no BullseyeTarget");
        GetScene().Destroy(object);
        return nullptr;
    }
    // Subscribed once, at creation: a spare keeps its handler, and adding it again on reuse would
    // run OnTargetDestroyed twice for one target.
    target->OnTargetDestroyed += Engine::Delegate<void(Engine::SceneObject*, bool)>(this, &TargetFactory::OnTargetDestroyed);
    if (Player* figure = target->Figure()) {
        figure->SetupCharacter(_leagueTeam, false, false);
        auto* controller = GameController::Instance();
        DataManager* data = controller ? controller->DataManager() : nullptr;
        const Conference conference = data ? data->GetTeamConference(_leagueTeam) : Conference::None;
        // Any conference but Perrik, including None when there is no controller or data, gets the
        // Ulmar jersey; the helmet is the league team's own.
        const char* allStars = conference == Conference::Perrik ? "PRO_Perrik" : "PRO_Ulmar";
        auto helmet = Engine::Resources::Load<Engine::Texture2D>(fmt::format(PlayerTexture, _leagueTeam));
        auto jersey = Engine::Resources::Load<Engine::Texture2D>(fmt::format(PlayerTexture, allStars));
        figure->SetupCharacter(helmet, jersey, nullptr);
    }
    object->SetActive(false);
    return object;
}

void TargetFactory::PutAway(Engine::SceneObject& object) {
    if (auto* target = object.GetComponent<BullseyeTarget>()) target->StopMotion();
    // Inactive, its routines (the removal among them) are over.
    object.SetActive(false);
    _spares.emplace_back(&object);
}

void TargetFactory::OnTargetDestroyed(Engine::SceneObject* target, bool timedOut) {
    // Taken off the list before the expiry event goes out, so a listener that reads Targets() no
    // longer finds it.
    std::erase_if(_targets, [target](const Engine::Ref<Engine::SceneObject>& ref) { return ref.Get() == target; });
    if (target && !target->IsDestroyRequested()) PutAway(*target);
    if (timedOut) OnTargetExpired.Raise();
}

// A point at exactly _maxDistance still counts, and anywhere within it earns the target's full
// _maxScore. Scores are not added up: with several targets in reach the last one listed gives the
// result, and with none it is 0.
int TargetFactory::CalculateScore(const glm::vec3& landingPoint) {
    int result = 0;
    for (const auto& ref : _targets) {
        Engine::SceneObject* object = ref.Get();
        auto* target = object ? object->GetComponent<BullseyeTarget>() : nullptr;
        if (!target) continue;
        if (target->IsHit() || glm::distance(object->GetTransform().Position(), landingPoint) > target->_maxDistance()) continue;
        result = target->_maxScore();
        target->StopMotion();
        target->BeginRemoval(0.15f, false);
    }
    return result;
}

void TargetFactory::ClearTargets() {
    for (const auto& ref : _targets)
        if (Engine::SceneObject* object = ref.Get()) PutAway(*object);
    _targets.clear();
}

// Spares are kept, so a later Initialize with the same team and template can use them again.
void TargetFactory::Cleanup() {
    ClearTargets();
    Engine::StopAllRoutines(*this);
    _spawnLoop = {};
}

} // namespace Zorvex::Project
