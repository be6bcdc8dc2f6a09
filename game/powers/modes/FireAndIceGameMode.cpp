/*
 * Runs a mode in which ball carriers use fireballs against the ice of defenders and obstacles.
 * CustomSetup selects the snow field, makes the pools and gives defenders their ice;
 * SetupDifficulty adds obstacles and sizes all the ice. A catch leads to ActivateForPlayer, which
 * gives the catcher a power linked to the button. PlayStart and PlayComplete switch regrowth, and
 * Cleanup removes powers, ice and pools and puts the field choice back. _freezeSources holds
 * defender and obstacle ice alike, and a change to it has to reach the power through
 * SetPossibleTargets.
 */
#include "game/powers/modes/FireAndIceGameMode.h"

#include "game/core/field/Field.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/powers/PowerPools.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/effects/FireballPower.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include "framework/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Zorvex::Project {

namespace {

constexpr glm::vec3 LEVEL2_OBSTACLES[] = {{-17, 0, 50}, {17, 0, 53}};
constexpr glm::vec3 LEVEL3_OBSTACLES[] = {{-16, 0, 61}, {-19, 0, -12}, {18, 0, 30}, {18, 0, -56}};
constexpr glm::vec3 LEVEL4_OBSTACLES[] = {{31, 0, 20},  {-28, 0, 5},  {20, 0, 32},   {-17, 0, -35},
                                          {-15, 0, 34}, {-31, 0, 48}, {-8, 0, 70},   {5, 0, 71},
                                          {20, 0, -46}, {-26, 0, -66}, {13, 0, -13}, {22, 0, -68}};

// The span views one of the constant arrays above, which live as long as the program, so a
// returned IceLevel stays valid.
struct IceLevel {
    std::span<const glm::vec3> obstacles;
    float obstacleMaximum;
    float defenderMaximum;
};

IceLevel IceFor(SuperheroModeDifficulty level) {
    switch (level) {
        case SuperheroModeDifficulty::Level1: return {{}, 18.0f, 10.0f};
        case SuperheroModeDifficulty::Level2: return {LEVEL2_OBSTACLES, 18.0f, 12.0f};
        case SuperheroModeDifficulty::Level3: return {LEVEL3_OBSTACLES, 20.0f, 12.0f};
        case SuperheroModeDifficulty::Level4: return {LEVEL4_OBSTACLES, 22.0f, 14.0f};
    }
    // Reached only by a value outside the enum, which plays as Level1.
    return {{}, 18.0f, 10.0f};
}

constexpr std::string_view OBSTACLES_OBJECT = "Obstacles";

// Dead refs are dropped and the rest keep their order. The raw pointers are a snapshot, so a new
// one is needed when the sources change.
std::vector<FreezeSource*> Live(const std::vector<Engine::Ref<FreezeSource>>& sources) {
    std::vector<FreezeSource*> live;
    live.reserve(sources.size());
    for (const Engine::Ref<FreezeSource>& ref : sources)
        if (FreezeSource* source = ref.Get()) live.push_back(source);
    return live;
}

} // namespace

void FireAndIceGameMode::CustomSetup() {
    // The field takes its weather from the selected field when it is set up.
    if (GameController* controller = GameController::Instance())
        if (DataManager* data = controller->DataManager()) {
            // Kept only once: if setup ran again, the selected field would already be the snow
            // field and the earlier choice would be lost.
            if (!_fieldBefore) _fieldBefore = data->GetSelectedField();
            data->SetSelectedField(SNOW_FIELD);
        }
    CreateFireballPools();
    _freezeSources.clear();
    for (const Engine::Ref<Player>& ref : _defensivePlayers) {
        Player* defender = ref.Get();
        if (!defender) continue;
        defender->SetSpeedModifier(DEFENDER_SPEED_MODIFIER);
        auto* source = defender->GetSceneObject().AddComponent<FreezeSource>();
        source->Init();
        _freezeSources.emplace_back(source);
    }
    // Comes after the loop, since it writes to the sources just listed.
    UpdateFreezeTargets();
    ResetPlayers();
}

void FireAndIceGameMode::CreateFireballPools() {
    Field* field = _field.Get();
    Engine::Transform* parent = field ? &field->GetTransform() : nullptr;
    using Powers = AssetPaths::Game::SuperPowers;
    const auto make = [this, parent](std::string_view name, std::string_view path) {
        return PowerPools::Make(GetScene(), parent, name, path, FireballPower::POOL_SIZE, "FireAndIceGameMode");
    };
    // A pool that still exists is kept, so a repeated setup makes no second one.
    if (!_fireballPool) _fireballPool = make(FireballPower::FIREBALL_POOL, Powers::FireBallFX);
    if (!_explosionPool) _explosionPool = make(FireballPower::EXPLOSION_POOL, Powers::FireExplosionFX);
}

void FireAndIceGameMode::UpdateFreezeTargets() {
    std::vector<Player*> carrier;
    if (Player* player = GameMode::GetBallCarrier()) carrier.push_back(player);
    // The list is replaced on each live source, obstacles included, so the running back set at
    // spawning gives way to the carrier; with no carrier the list is empty and nobody is slowed.
    for (const Engine::Ref<FreezeSource>& ref : _freezeSources)
        if (FreezeSource* source = ref.Get()) source->SetPlayersAffectedBySlowdown(carrier);
}

void FireAndIceGameMode::ResetPlayers() {
    RemoveFireballPowers();
    const Engine::Delegate<void(Player*)> onReceived(this, &FireAndIceGameMode::ActivateForPlayer);
    for (const Engine::Ref<Player>& ref : _offensivePlayers) {
        Player* player = ref.Get();
        if (!player) continue;
        // Removed before it is added, as this runs again after each play; otherwise one catch
        // would call ActivateForPlayer several times.
        player->OnReceivedBall.RemoveAll(onReceived);
        player->OnReceivedBall.Add(onReceived);
    }
}

void FireAndIceGameMode::RemoveFireballPowers() {
    // The button and _fireballPower let go first, so neither points at a power about to be
    // removed. The sweep over the offence also reaches a passer who kept his.
    UnlinkFromPowerButton(_fireballPower.Get());
    _fireballPower.Reset();
    ForEachOn<FireballPower>(_offensivePlayers, [](FireballPower& power) { RemovePower(power); });
}

void FireAndIceGameMode::ActivateForPlayer(Player* targetPlayer) {
    if (!targetPlayer || targetPlayer->GetSceneObject().GetComponent<Kicker>()) return;
    Engine::SceneObject& object = targetPlayer->GetSceneObject();
    // Gathered before any is removed, so the removal does not change a list being walked.
    std::vector<FireballPower*> existing;
    object.GetComponents(existing);
    for (FireballPower* power : existing) RemovePower(*power);
    // The passer who handed the ball on keeps his power, but the button now fires the catcher's.
    UnlinkFromPowerButton(_fireballPower.Get());

    auto* power = object.AddComponent<FireballPower>();
    _fireballPower = power;
    power->SetField(_field.Get());
    power->UsePools(_fireballPool.Get(), _explosionPool.Get());
    LinkToPowerButton(*power, false);
    power->Init();
    power->SetPossibleTargets(Live(_freezeSources));
    power->SetPowerEnabled(true);
    UpdateFreezeTargets();
}

void FireAndIceGameMode::CustomUpdate() {
    const FireballPower* power = _fireballPower.Get();
    // Asked every frame, so the button follows a power lost or switched off elsewhere without
    // being told.
    SpecialPowerButton::EnablePowerupButton(GetScene(), power && power->PowerEnabled());
}

void FireAndIceGameMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) {
    (void)lineOfScrimmage;
    // The power stays on its player but is off until PlayStart, or until a catch brings a new one.
    if (FireballPower* power = _fireballPower.Get()) power->SetPowerEnabled(false);
}

void FireAndIceGameMode::PlayStart() {
    for (const Engine::Ref<FreezeSource>& ref : _freezeSources)
        if (FreezeSource* source = ref.Get()) source->StartRegenerating();
    if (FireballPower* power = _fireballPower.Get()) power->SetPowerEnabled(true);
}

void FireAndIceGameMode::PlayComplete() {
    // With regrowth off, ice shrunk during the play stays shrunk until PlayStart or a new maximum.
    for (const Engine::Ref<FreezeSource>& ref : _freezeSources)
        if (FreezeSource* source = ref.Get()) source->StopRegenerating();
    ResetPlayers();
}

void FireAndIceGameMode::SetupDifficulty() {
    if (Engine::SceneObject* old = _obstacleObj.Get()) {
        // The old obstacles' ice leaves the list with them.
        std::erase_if(_freezeSources, [old](const Engine::Ref<FreezeSource>& ref) {
            const FreezeSource* source = ref.Get();
            return !source || source->GetTransform().IsChildOf(old->GetTransform());
        });
        // Only after the erase, which needs the old object's transform to find its children.
        GetScene().Destroy(*old);
        _obstacleObj.Reset();
    }
    CreateObstacleObject();
    const IceLevel ice = IceFor(Difficulty());
    for (const glm::vec3& position : ice.obstacles) SpawnIceObstacle(position);
    // Done after spawning so that new obstacles are included: at Level3 they get 20 and the
    // defenders 12, each left full by SetMaxRadius.
    for (const Engine::Ref<FreezeSource>& ref : _freezeSources)
        if (FreezeSource* source = ref.Get())
            source->SetMaxRadius(source->IsObstacle() ? ice.obstacleMaximum : ice.defenderMaximum);
    // The list the power holds was made before the obstacles were replaced.
    if (FireballPower* power = _fireballPower.Get()) power->SetPossibleTargets(Live(_freezeSources));
}

void FireAndIceGameMode::CreateObstacleObject() {
    Field* field = _field.Get();
    _obstacleObj = &GetScene().CreateObject(std::string(OBSTACLES_OBJECT), field ? &field->GetTransform() : nullptr);
}

void FireAndIceGameMode::SpawnIceObstacle(const glm::vec3& position) {
    if (!_obstacleObj) CreateObstacleObject();
    const Engine::TemplatePtr obstacle = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::PowerGames::IceObstacle);
    if (!obstacle) return;
    Engine::SceneObject* instance = GetScene().Instantiate(obstacle, &_obstacleObj->GetTransform());
    if (!instance) return;
    // The table gives world positions, raised here by 0.1: {-17, 0, 50} ends up at {-17, 0.1, 50}.
    instance->GetTransform().SetPosition(position + glm::vec3(0.0f, 0.1f, 0.0f));
    FreezeSource* source = instance->GetComponent<FreezeSource>();
    if (!source) return;
    // Init fills the ice to the maximum it comes with; the level's own is set by SetupDifficulty
    // once the source is listed.
    source->Init();
    std::vector<Player*> runner;
    if (Player* back = _runningback.Get()) runner.push_back(back);
    source->SetPlayersAffectedBySlowdown(runner);
    _freezeSources.emplace_back(source);
}

void FireAndIceGameMode::Cleanup() {
    // Powers go before the pools they were given, and the hooks go with them, so no later catch
    // makes a new one.
    RemoveFireballPowers();
    UnhookOffense({this, &FireAndIceGameMode::ActivateForPlayer});
    // The defenders' ice goes with its component; the obstacles' with their object.
    for (const Engine::Ref<FreezeSource>& ref : _freezeSources)
        if (FreezeSource* source = ref.Get(); source && !source->IsObstacle()) GetScene().Destroy(*source);
    _freezeSources.clear();
    if (_fieldBefore)
        if (GameController* controller = GameController::Instance())
            if (DataManager* data = controller->DataManager()) data->SetSelectedField(*_fieldBefore);
    // Emptied so that the next setup records the choice made by then.
    _fieldBefore.reset();
    if (Engine::SceneObject* obstacles = _obstacleObj.Get()) GetScene().Destroy(*obstacles);
    _obstacleObj.Reset();
    if (Tandrel::PoolManager* pool = _fireballPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    if (Tandrel::PoolManager* pool = _explosionPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    _fireballPool.Reset();
    _explosionPool.Reset();
}

FireballPower* FireAndIceGameMode::CurrentFireballPower() const {
    return _fireballPower.Get();
}

Tandrel::PoolManager* FireAndIceGameMode::FireballPool() const {
    return _fireballPool.Get();
}

Tandrel::PoolManager* FireAndIceGameMode::ExplosionPool() const {
    return _explosionPool.Get();
}

Engine::SceneObject* FireAndIceGameMode::ObstacleObject() const {
    return _obstacleObj.Get();
}

} // namespace Zorvex::Project
