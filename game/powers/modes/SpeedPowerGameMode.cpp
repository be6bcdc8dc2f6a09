/*
 * Hands the ball carrier a speed boost and sends timed waves of pooled enemies at him. Both the
 * boost's activation and the countdown in CustomUpdate lead to TeleportEnemies, which restarts the
 * SpawnEnemies routine. That routine places the enemies one by one and starts a BlinkEnemy routine
 * for each, which ends by giving the enemy his tackle target. SetupDifficulty sets the interval,
 * count and width that this path reads. PlayComplete stops the spawning and idles the enemies, but
 * the pool is reset only when PopulatePlay prepares the next play.
 */
#include "game/powers/modes/SpeedPowerGameMode.h"

#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/players/Receiver.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/SpeedBoost.h"
#include "game/powers/effects/PooledEffect.h"
#include "game/shell/GameMode.h"

#include "framework/PoolManager.h"
#include "game/powers/PowerPools.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

constexpr std::string_view PLAYER_POOL = "Player Pool";
constexpr std::string_view TELEPORT_FX_POOL = "Teleport FX Pool";
// The spawn points of the enemies; a stream of their own keeps the other draws of a seeded run put.
constexpr std::string_view RANDOM_STREAM = "SpeedPowerGameMode";

// The interval is in seconds. The width is a reach to either side of the carrier, so the strip
// enemies can land in is twice as wide.
struct Wave {
    float interval;
    int enemies;
    float halfWidth;
};

Wave WaveFor(SuperheroModeDifficulty level) {
    constexpr float W = Field::CLAMP_FIELD_WIDTH;
    switch (level) {
        case SuperheroModeDifficulty::Level1: return {10.0f, 2, 0.5f * W};
        case SuperheroModeDifficulty::Level2: return {6.0f, 2, 0.5f * W};
        case SuperheroModeDifficulty::Level3: return {5.0f, 3, 0.75f * W};
        case SuperheroModeDifficulty::Level4: return {3.0f, 4, W};
    }
    // A value outside the four levels gets the same numbers as the member defaults in the header.
    return {5.0f, 3, 40.0f};
}

// A pooled enemy's figure.
Player* EnemyOf(const Engine::SceneObject& pooled) {
    // Inactive children count too, because SpawnEnemies looks for the figure before it activates
    // the pooled object.
    return pooled.GetComponentInChildren<Player>(true);
}

bool IsShown(const Engine::Ref<Player>& player) {
    return player && player->GetSceneObject().IsActiveInHierarchy();
}

// Switches the visual mesh alone, while IsShown and the checks in BlinkEnemy look at the player's
// own object. A blinked-out enemy therefore still counts as active, and his routine goes on.
void SetShown(Player& player, bool shown) {
    if (Engine::SceneObject* visual = player.VisualMesh()) visual->SetActive(shown);
}

} // namespace

void SpeedPowerGameMode::CustomSetup() {
    CreatePools();
    // Must come before ActivateForPlayer: it strips the boosts off the offense and would take the
    // running back's new one as well.
    ResetOffense();
    ActivateForPlayer(_runningback.Get());
}

void SpeedPowerGameMode::CreatePools() {
    Field* field = _field.Get();
    Engine::Transform* parent = field ? &field->GetTransform() : nullptr;
    if (!_playerPool)
        _playerPool = PowerPools::Make(GetScene(), parent, PLAYER_POOL, PLAYER_TEMPLATE, _maxPlayerPool, "SpeedPowerGameMode");
    // With the default of 50 enemies this asks for 4 * 50 = 200 effects.
    if (!_teleportFxPool)
        _teleportFxPool = PowerPools::Make(GetScene(), parent, TELEPORT_FX_POOL, AssetPaths::Game::SuperPowers::TeleportFX,
                                   TELEPORT_FX_PER_PLAYER * _maxPlayerPool, "SpeedPowerGameMode");
}

void SpeedPowerGameMode::Cleanup() {
    // Stopped first, since the routine draws on the pools destroyed below.
    StopRoutine(*this, SPAWN_ROUTINE);
    UnlinkFromPowerButton(_speedBoost.Get());
    _speedBoost.Reset();
    ForEachOn<SpeedBoost>(_offensivePlayers, [this](SpeedBoost& boost) { RemoveBoost(boost); });
    UnhookOffense({this, &SpeedPowerGameMode::ActivateForPlayer});
    if (Tandrel::PoolManager* pool = _playerPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    if (Tandrel::PoolManager* pool = _teleportFxPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    _playerPool.Reset();
    _teleportFxPool.Reset();
}

// Leaves the offense without boosts but with one catch hook each, so the next player to receive
// the ball gets a fresh boost.
void SpeedPowerGameMode::ResetOffense() {
    UnlinkFromPowerButton(_speedBoost.Get());
    _speedBoost.Reset();
    ForEachOn<SpeedBoost>(_offensivePlayers, [this](SpeedBoost& boost) { RemoveBoost(boost); });
    const Engine::Delegate<void(Player*)> onReceived(this, &SpeedPowerGameMode::ActivateForPlayer);
    for (const Engine::Ref<Player>& ref : _offensivePlayers) {
        Player* player = ref.Get();
        if (!player) continue;
        player->OnReceivedBall.RemoveAll(onReceived);
        player->OnReceivedBall.Add(onReceived);
    }
}

void SpeedPowerGameMode::RemoveBoost(SpeedBoost& boost) {
    // Off at once: the destroy itself waits for the end of the frame.
    UnlinkFromPowerButton(&boost);
    boost.SetPowerEnabled(false);
    boost.SetEnabled(false);
    GetScene().Destroy(boost);
}

void SpeedPowerGameMode::ActivateForPlayer(Player* targetPlayer) {
    if (!targetPlayer) return;
    Engine::SceneObject& object = targetPlayer->GetSceneObject();
    // One boost per player: a second would write his speed against the first every frame.
    std::vector<SpeedBoost*> existing;
    object.GetComponents(existing);
    // A boost removed earlier in the same frame can still be in this list, so those already marked
    // for destruction are passed over.
    for (SpeedBoost* boost : existing)
        if (!boost->IsDestroyRequested()) RemoveBoost(*boost);
    // The former carrier may be another player. His boost only loses the button here; the
    // component stays on him until ResetOffense, Cleanup or his own next catch.
    UnlinkFromPowerButton(_speedBoost.Get());

    SpeedBoost* boost = object.AddComponent<SpeedBoost>();
    _speedBoost = boost;
    LinkToPowerButton(*boost, false);
    boost->Init();
    const Engine::Delegate<void()> onActivated(this, &SpeedPowerGameMode::TeleportEnemies);
    // Hooked before the press below, so a receiver whose boost goes off as he catches can already
    // call in a wave.
    boost->OnPowerupActivated.RemoveAll(onActivated);
    boost->OnPowerupActivated.Add(onActivated);
    boost->SetPowerEnabled(true);
    if (object.GetComponent<Receiver>()) boost->OnSpecialPowerPressed();
}

void SpeedPowerGameMode::CustomUpdate() {
    SpecialPowerButton::EnablePowerupButton(GetScene(), static_cast<bool>(_speedBoost));
    // A timer at or below zero means stopped, not due: PlayComplete parks it at 0, and PlayStart
    // or TeleportEnemies winds it up again.
    if (!_speedBoost || _nextEnemyTeleportTimer <= 0.0f) return;
    _nextEnemyTeleportTimer -= Engine::Time::DeltaTime();
    if (_nextEnemyTeleportTimer <= 0.0f) {
        _nextEnemyTeleportTimer = _nextEnemyTeleportTimerMax;
        TeleportEnemies();
    }
}

void SpeedPowerGameMode::TeleportEnemies() {
    // Winding the timer up here puts off the next timed wave after a manual activation. On Level3,
    // a boost used with 1 second left moves that wave to 5 seconds from now.
    _nextEnemyTeleportTimer = _nextEnemyTeleportTimerMax;
    // One wave at a time: a wave still being placed is cut short, and the enemies it has already
    // brought in stay.
    StopRoutine(*this, SPAWN_ROUTINE);
    StartRoutine(*this, SpawnEnemies(), SPAWN_ROUTINE);
}

void SpeedPowerGameMode::PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) {
    (void)lineOfScrimmage;
    KillSpawnedEnemies();
    if (SpeedBoost* boost = _speedBoost.Get()) boost->SetPowerEnabled(false);
}

void SpeedPowerGameMode::PlayStart() {
    if (SpeedBoost* boost = _speedBoost.Get()) boost->SetPowerEnabled(true);
    _nextEnemyTeleportTimer = _nextEnemyTeleportTimerMax;
}

void SpeedPowerGameMode::PlayComplete() {
    // Spawning ends before the enemies are idled, or the routine could add a moving one
    // afterwards.
    StopRoutine(*this, SPAWN_ROUTINE);
    StopSpawnedEnemies();
    ResetOffense();
    _nextEnemyTeleportTimer = 0.0f;
}

void SpeedPowerGameMode::StopSpawnedEnemies() {
    Tandrel::PoolManager* pool = _playerPool.Get();
    if (!pool) return;
    for (const Engine::Ref<Engine::SceneObject>& ref : pool->Objects()) {
        const Engine::SceneObject* pooled = ref.Get();
        Player* enemy = pooled ? EnemyOf(*pooled) : nullptr;
        if (!enemy) continue;
        enemy->SetAnimationState(Character::AnimState::Idle);
        enemy->StopNavigation();
    }
}

void SpeedPowerGameMode::KillSpawnedEnemies() {
    if (Tandrel::PoolManager* pool = _playerPool.Get()) pool->Reset(false);
}

void SpeedPowerGameMode::SetupDifficulty() {
    const Wave wave = WaveFor(Difficulty());
    _nextEnemyTeleportTimerMax = wave.interval;
    _numEnemiesToSpawn = wave.enemies;
    _spawnWidth = wave.halfWidth;
}

// Puts the point on the ground and within the field, with z held to 0.8 of the length constant. A
// wave called near the far end can thus land closer than the 30 units drawn in SpawnEnemies, or
// even behind the carrier.
glm::vec3 SpeedPowerGameMode::ClampPositionToField(const glm::vec3& position) {
    constexpr float W = Field::CLAMP_FIELD_WIDTH;
    constexpr float L = 0.8f * Field::CLAMP_FIELD_LENGTH;
    return {std::clamp(position.x, -W, W), 0.0f, std::clamp(position.z, -L, L)};
}

Engine::Routine SpeedPowerGameMode::SpawnEnemies() {
    // The wave stays with the player who has the ball now. He is held by reference and read again
    // on each pass, as he may be gone after a wait.
    const Engine::Ref<Player> carrier = GameMode::GetBallCarrier();
    if (!carrier) {
        co_await Engine::NextFrame();
        co_return;
    }
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    for (int i = 0; i < _numEnemiesToSpawn; ++i) {
        const Player* runner = carrier.Get();
        if (!runner) break;
        const glm::vec3 at = runner->GetTransform().Position();
        // A carrier at z = 10 gets enemies between z = 40 and z = 70 before clamping, up to
        // _spawnWidth to his left or right.
        const glm::vec3 target = ClampPositionToField(
            {at.x + random.Range(-_spawnWidth, _spawnWidth), 0.0f, at.z + static_cast<float>(random.Range(30, 60))});
        Tandrel::PoolManager* pool = _playerPool.Get();
        // If the pool has nothing to give, this enemy is left out and the wave goes on after the
        // usual wait.
        Engine::SceneObject* pooled = pool ? pool->GetNextPooledObject() : nullptr;
        if (Player* enemy = pooled ? EnemyOf(*pooled) : nullptr) {
            // The template's own figure is the enemy: a second role on it would drive its agent twice.
            enemy->teamAffiliation = Character::PlayerTeam::Visitor;
            enemy->SetupCharacter(_defenseTeamAbbrev, true, true);
            pooled->SetActive(true);
            enemy->SetCharacterType(Player::PlayerType::Star);
            TeleportEnemy(enemy, target, false);
            // Runs beside this routine and under no name, so stopping SPAWN_ROUTINE lets blinks
            // that have begun play out.
            StartRoutine(*this, BlinkEnemy(enemy));
        }
        // Spreads the arrivals out. The four enemies of Level4 take about 0.4 to 1 second in all,
        // well inside that level's 3 second interval, so the next timed wave does not cut them
        // off.
        co_await Engine::WaitSeconds(random.Range(0.1f, 0.25f));
    }
    co_await Engine::NextFrame();
}

Engine::Routine SpeedPowerGameMode::BlinkEnemy(Engine::Ref<Player> teleportPlayer) {
    const Engine::Ref<Player> carrier = GameMode::GetBallCarrier();
    if (!carrier) {
        co_await Engine::NextFrame();
        co_return;
    }
    // By default 0.3 / 4 = 0.075 seconds. Each of the four passes waits twice, once shown and once
    // hidden, so the blinking lasts about 0.6 seconds.
    const double blink = _blinkDuration / 4.0f;
    for (int i = 0; i < 4 && IsShown(carrier); ++i) {
        Player* enemy = teleportPlayer.Get();
        // Looked up again on each pass because the pool may be reset or destroyed during a wait;
        // the routine then just ends.
        if (!enemy || !enemy->GetSceneObject().IsActiveInHierarchy()) co_return;
        const glm::vec3 to = carrier->GetTransform().Position() - enemy->GetTransform().Position();
        // The yaw is measured from the z axis: a carrier straight along +x gives atan2(1, 0), or
        // 90 degrees. Directly above or below him there is no direction, so the old facing is
        // kept.
        if (to.x != 0.0f || to.z != 0.0f)
            enemy->GetTransform().SetEulerAngles({0.0f, std::atan2(to.x, to.z) * Engine::Math::Rad2Deg, 0.0f});
        SpawnTeleportFX(enemy->GetTransform().Position());
        SetShown(*enemy, true);
        co_await Engine::WaitSeconds(blink);
        // Leaves before hiding the enemy; the steps after the loop still run and show him.
        if (!IsShown(carrier)) break;
        if (Player* shown = teleportPlayer.Get()) SetShown(*shown, false);
        co_await Engine::WaitSeconds(blink);
    }
    Player* enemy = teleportPlayer.Get();
    if (!enemy || !enemy->GetSceneObject().IsActiveInHierarchy()) co_return;
    // The target is the player who had the ball when the blink began. If nobody has it now, the
    // enemy appears without a target.
    if (GameMode::GetBallCarrier()) enemy->SetTackleTarget(carrier.Get(), true);
    SetShown(*enemy, true);
    SpawnTeleportFX(enemy->GetTransform().Position());
    co_await Engine::NextFrame();
}

Player* SpeedPowerGameMode::TeleportEnemy(Player* teleportPlayer, const glm::vec3& teleportPosition,
                                          bool spawnFxAtOldPosition) {
    if (!teleportPlayer || !GameMode::GetBallCarrier()) return nullptr;
    Engine::Transform& transform = teleportPlayer->GetTransform();
    const glm::vec3 old = transform.Position();
    // Keeps the agent from turning the figure against the rotation set here and in BlinkEnemy.
    if (Engine::NavAgent* agent = teleportPlayer->Agent()) agent->SetUpdateRotation(false);
    transform.SetPosition(teleportPosition);
    // glm takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (spawnFxAtOldPosition) SpawnTeleportFX(old);
    return teleportPlayer;
}

void SpeedPowerGameMode::SpawnTeleportFX(const glm::vec3& position) {
    PooledEffect::PlayAt(_teleportFxPool.Get(), position);
}

// Null entries are skipped, and an empty list gives null. Ties go to the later entry: distances of
// 5, 9 and 9 return the third player.
Player* SpeedPowerGameMode::GetFurthestPlayer(const std::vector<Player*>& targets, const glm::vec3& position) {
    Player* furthest = nullptr;
    // Below any real distance, so even a target standing exactly at the position is accepted.
    float furthestDistance = -1.0f;
    for (Player* target : targets) {
        if (!target) continue;
        const float distance = glm::distance(target->GetTransform().Position(), position);
        if (distance >= furthestDistance) {
            furthest = target;
            furthestDistance = distance;
        }
    }
    return furthest;
}

SpeedBoost* SpeedPowerGameMode::CurrentSpeedBoost() const {
    return _speedBoost.Get();
}

Tandrel::PoolManager* SpeedPowerGameMode::PlayerPool() const {
    return _playerPool.Get();
}

Tandrel::PoolManager* SpeedPowerGameMode::TeleportFxPool() const {
    return _teleportFxPool.Get();
}

} // namespace Zorvex::Project
