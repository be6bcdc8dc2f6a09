/*
 * Runs the play on the field: it places waves of frozen teammates and the pickups, steers the
 * runner and points an arrow at the nearest teammate out of view. LocalInitialize builds the pools
 * and the wiring, SetupPlay places the first wave, and the timer then drives OnGo, OnClockTick and
 * EndGame. A freed teammate leaves _frozenTeammates at once, but his object is switched off only
 * when he vanishes; the last one freed brings the next wave. Pickups start from the x of
 * _midTeammateSpawnLocation, so a wave is placed before its pickups.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballLogic.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/PoolManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/players/JoystickSteering.h"
#include "game/core/players/Runningback.h"
#include "game/core/props/PlacementWalk.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/powers/PowerPools.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPowerPickUp.h"
#include "game/weekly/timed/TimedGame.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Zorvex::Project {

namespace {
using Paths = AssetPaths::Game::FrozenTeammateFireball;

Engine::Random& Draws() { return Engine::Random::Stream(FrozenTeammateFireballLogic::RANDOM_STREAM); }

// Both ends can be drawn: Range leaves its upper bound out, so the 1 is added and WholeNumber(0,
// 1) gives 0 or 1.
int WholeNumber(int min, int max) { return Draws().Range(min, max + 1); }

// Feeds the clearance checks. Local positions are used because teammates and pickups are placed in
// local space under the same parent; an empty reference gives no position.
template <class T>
std::optional<glm::vec3> LocalPositionOf(const Engine::Ref<T>& ref) {
    if (const T* item = ref.Get()) return item->GetTransform().LocalPosition();
    return std::nullopt;
}

// Draws a whole step to either side of the given x. Near the edge, steps that would pass the limit
// end on the limit itself.
float ClampedStep(float from) {
    return std::clamp(from + static_cast<float>(WholeNumber(-FrozenTeammateFireballLogic::SPAWN_X_STEP,
                                                            FrozenTeammateFireballLogic::SPAWN_X_STEP)),
                      -FrozenTeammateFireballLogic::SPAWN_X_LIMIT, FrozenTeammateFireballLogic::SPAWN_X_LIMIT);
}
} // namespace

FrozenTeammateFireballLogic::FrozenTeammateFireballLogic() = default;
FrozenTeammateFireballLogic::~FrozenTeammateFireballLogic() = default;

Runningback* FrozenTeammateFireballLogic::GetRunningback() const { return _runningback.Get(); }
FrozenTeammateFireballPower* FrozenTeammateFireballLogic::Power() const { return _power.Get(); }
Tandrel::PoolManager* FrozenTeammateFireballLogic::TeammatePool() const { return _frozenTeammatePool.Get(); }
Tandrel::PoolManager* FrozenTeammateFireballLogic::PowerUpPool() const { return _powerUpPickupPool.Get(); }
// Before the timer exists the full game time is reported.
float FrozenTeammateFireballLogic::GameTimer() const { return _timer ? _timer->TimeLeft() : GAME_TIME; }

void FrozenTeammateFireballLogic::LocalInitialize() {
    // The timer and its handlers are made once, so a repeated call does not subscribe them again.
    if (!_timer) {
        _timer = std::make_unique<TimedGame>(*this);
        _timer->OnGo.Add({this, &FrozenTeammateFireballLogic::OnGo});
        _timer->OnClockTick.Add({this, &FrozenTeammateFireballLogic::OnClockTick});
        _timer->OnTimeUp.Add({this, &FrozenTeammateFireballLogic::EndGame});
    }
    // Has to come before the loops below, which wire the objects of both pools.
    CreatePool();
    std::vector<FrozenTeammate*> targets;
    targets.reserve(TEAMMATE_POOL_SIZE);
    _allTeammates.clear();
    if (Tandrel::PoolManager* pool = _frozenTeammatePool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects()) {
            auto* teammate = copy ? copy->GetComponent<FrozenTeammate>() : nullptr;
            if (!teammate) continue;
            teammate->Init();
            // FreedFromIce does nothing without a listener, so this subscription is also what lets
            // a teammate be marked as being freed.
            teammate->OnFreedFromIceCallback.Add({this, &FrozenTeammateFireballLogic::TeammateFreed});
            teammate->OnVanishedCallback.Add({this, &FrozenTeammateFireballLogic::TeammateVanished});
            targets.push_back(teammate);
            _allTeammates.emplace_back(teammate);
        }
    Runningback* back = _runningback.Get();
    if (back) {
        auto* power = back->GetSceneObject().AddComponent<FrozenTeammateFireballPower>();
        power->SetField(field());
        power->Init();
        // The power gets every usable teammate of the pool, not just the current wave, because the
        // list is handed over once and later waves draw on the same teammates.
        power->SetPossibleTargets(targets);
        power->SetPowerEnabled(true);
        _power = power;
    }
    // A pickup charges the power first, then leaves the count; wired once for all its reuses.
    if (Tandrel::PoolManager* pool = _powerUpPickupPool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects())
            if (auto* pickup = copy ? copy->GetComponent<FrozenTeammateFireballPowerPickUp>() : nullptr) {
                // Relies on the power made above; without a runner there is none, and a pickup
                // then only leaves the count.
                if (FrozenTeammateFireballPower* power = _power.Get())
                    pickup->OnPickup.Add({power, &FrozenTeammateFireballPower::Activate});
                pickup->OnPickup.Add({this, &FrozenTeammateFireballLogic::PowerupPickedUp});
            }
    _frozenTeammates.reserve(TEAMMATE_POOL_SIZE);
    _powerUps.reserve(POWERUP_POOL_SIZE);
}

void FrozenTeammateFireballLogic::CreatePool() {
    Engine::Transform* self = &GetTransform();
    _frozenTeammatePool = PowerPools::Make(GetScene(), self, "FrozenTeammate Pool", Paths::FrozenTeammate, TEAMMATE_POOL_SIZE,
                                           "FrozenTeammateFireballLogic");
    _powerUpPickupPool = PowerPools::Make(GetScene(), self, "PowerUp Pool", Paths::PowerUp, POWERUP_POOL_SIZE,
                                          "FrozenTeammateFireballLogic");
}

std::shared_ptr<RunningPlay> FrozenTeammateFireballLogic::SetupPlay() {
    Runningback* back = _runningback.Get();
    if (back) back->StopTouchdown();
    // Read before SetCurrentPlay stores the new play, so the first setup skips the resets and
    // later ones run them.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<RunningPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (hadPlay) {
        ResetInitialState();
        ResetPowerups();
    }
    SetCurrentPlay(play);
    if (back) {
        if (state() == GameState::Intro) {
            // When no camera intro starts, the camera is placed and the play begins at once, so
            // the game does not wait for an intro that never ends.
            if (!StartCameraIntro(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION)) {
                PlaceCamera();
                StartPlay();
            }
        } else if (state() != GameState::Outro) {
            PlaceCamera();
        }
    }
    _numberOfFrozenTeammates = FIRST_WAVE;
    // Comes before the pickups, which start from the x this wave sets.
    SpawnFrozenTeammates(FIRST_WAVE);
    SpawnPowerupPickup(MAX_POWERUPS);
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetBallVisible(false);
    return play;
}

void FrozenTeammateFireballLogic::StartCountdown(PlayNowOverlayView* playOverlay) {
    if (_timer) _timer->StartCountdown(playOverlay);
}

void FrozenTeammateFireballLogic::OnGo() {
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
    // The clock starts last, when the state is already InProgress.
    StartTimer();
}

void FrozenTeammateFireballLogic::StartTimer() {
    // The first timed pickup is due a full check time after go, apart from those SetupPlay asked
    // for.
    _pickupTimer = POWERUP_CHECK_TIME;
    if (_timer) _timer->StartClock(GAME_TIME);
}

void FrozenTeammateFireballLogic::OnClockTick(float dt) {
    _pickupTimer -= dt;
    if (_pickupTimer > 0.0f) return;
    // Starts again from the full time and drops any overshoot, so one long tick asks for one
    // pickup at most. If the cap refuses it, the next try comes a full check time later.
    _pickupTimer = POWERUP_CHECK_TIME;
    SpawnPowerupPickup(1);
}

// Left empty, so this class does not steer the runner before go.
void FrozenTeammateFireballLogic::UpdateReadyState() {}

void FrozenTeammateFireballLogic::UpdateInProgressState() {
    Runningback* back = _runningback.Get();
    if (!back) return;
    JoystickSteering::Steer(*back);
    PlaceCamera();
    // One teammate in view is enough to hide the arrow; the nearest is looked for only when none
    // is.
    if (AreTeammatesOnScreen()) {
        ResetFrozenArrowAlpha();
    } else {
        CheckIndicator();
    }
}

void FrozenTeammateFireballLogic::PlaceCamera() {
    // The camera height is added to the runner's own y, so it stays the same above him wherever he
    // stands.
    if (const Runningback* back = _runningback.Get())
        SetCameraRelativeToObject(back->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET,
                                  back->GetTransform().Position().y + DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
}

// ---- waves ----

void FrozenTeammateFireballLogic::PlaceTeammate(FrozenTeammate& teammate, const glm::vec3& localPosition) {
    // Not checked for null: both callers come here only with a teammate taken from this pool.
    Tandrel::PoolManager* pool = _frozenTeammatePool.Get();
    // The parent is set first, because the position that follows is meant in the pool's space.
    teammate.GetTransform().SetParent(&pool->GetTransform(), false);
    teammate.GetTransform().SetLocalPosition(localPosition);
    _frozenTeammates.emplace_back(&teammate);
    // Clears the marks of an earlier use: full ice again and IsBeingFreed false, without which he
    // could not be freed a second time.
    teammate.Reset();
    if (Player* figure = teammate.Figure()) {
        figure->Reset();
        const ChallengeGoalData* goal = challengeGoalData();
        figure->SetupCharacter(goal ? goal->playerTeamAbbrev : std::string(), true, false);
    }
    // Switched on last, so he appears with his place, ice and figure ready.
    teammate.GetSceneObject().SetActive(true);
}

void FrozenTeammateFireballLogic::SpawnFrozenTeammates(int numberOfTeammates) {
    // Emptied first, so spacing is measured against the new wave alone.
    _frozenTeammates.clear();
    _numberOfFreedTeammates = 0;
    Tandrel::PoolManager* pool = _frozenTeammatePool.Get();
    // The loop below counts down to 0 inclusive, so it makes remaining + 1 tries. For a wave of 4
    // this is 3; once the first stands it is 2, and the loop adds three more. If the first fails,
    // the loop tries all four.
    int remaining = numberOfTeammates - 1;
    if (auto* first = pool ? pool->GetNextPooledObjectAsComponent<FrozenTeammate>() : nullptr; first && first->Figure()) {
        // The first teammate sets the middle the others spread around. If he cannot be placed, the
        // earlier middle stays in use.
        _midTeammateSpawnLocation = {static_cast<float>(WholeNumber(-FIRST_TEAMMATE_X, FIRST_TEAMMATE_X)), TEAMMATE_HEIGHT,
                                     static_cast<float>(WholeNumber(-FIRST_TEAMMATE_Z, FIRST_TEAMMATE_Z))};
        PlaceTeammate(*first, _midTeammateSpawnLocation);
        --remaining;
    }
    // The sides alternate: in a wave of 4 with the first one placed, c = 2, 1, 0 puts the others
    // at higher, lower and higher z than the middle.
    for (int c = remaining; c >= 0; --c) {
        auto* teammate = pool ? pool->GetNextPooledObjectAsComponent<FrozenTeammate>() : nullptr;
        if (!teammate || !teammate->Figure()) continue;
        PlaceTeammate(*teammate, GetSpawnPositionFrozenTeammate(_midTeammateSpawnLocation, c % 2 == 0,
                                                                 DISTANCE_BETWEEN_SPAWNING_TEAMMATES));
    }
    // Only the teammates placed can be freed: a wave the pool could not fill is over once they are.
    _numberOfFrozenTeammates = static_cast<int>(_frozenTeammates.size());
    // A wave asked for 5 that got 3 counts as 3 and is not topped up. Only one that got none keeps
    // its size here, for TeammateVanished to try again.
    _pendingWave = _numberOfFrozenTeammates == 0 ? numberOfTeammates : 0;
}

glm::vec3 FrozenTeammateFireballLogic::GetSpawnPositionFrozenTeammate(const glm::vec3& midPosition, bool spawnTopField,
                                                                      float distance) const {
    const float side = spawnTopField ? 1.0f : -1.0f;
    // Every try starts again from the middle of the wave.
    return PlacementWalk::Walk(
        midPosition, PlacementWalk::Area{}, distance,
        [&midPosition, side](const glm::vec3&) {
            // x stays within one step of the middle, z goes to the chosen side by a draw from
            // TEAMMATE_Z_MIN to TEAMMATE_Z_MAX, and y is kept.
            return glm::vec3{ClampedStep(midPosition.x), midPosition.y,
                             midPosition.z + side * static_cast<float>(WholeNumber(TEAMMATE_Z_MIN, TEAMMATE_Z_MAX))};
        },
        [this](const glm::vec3& candidate) {
            return PlacementWalk::Clearance(candidate, _frozenTeammates, LocalPositionOf<FrozenTeammate>);
        });
}

bool FrozenTeammateFireballLogic::IsLocationSafeForFrozenTeammate(const glm::vec3& position, float distance) const {
    // A spot exactly at the distance passes. Freed teammates are no longer listed, so one still
    // running off blocks nothing.
    return PlacementWalk::Clearance(position, _frozenTeammates, LocalPositionOf<FrozenTeammate>) >= distance;
}

void FrozenTeammateFireballLogic::TeammateFreed(FrozenTeammate* teammate) {
    ++_numberOfFreedTeammates;
    // Removed while he is still celebrating, so the arrow and the spacing checks stop looking at
    // him at once.
    std::erase(_frozenTeammates, Engine::Ref<FrozenTeammate>(teammate));
    // Raised before the wave check, so the last teammate of a wave is scored before the wave is
    // reported as cleared.
    OnTeammateFreed.Raise();
    // In a wave of 3 the first two freed return here and the third goes on.
    if (_numberOfFreedTeammates < _numberOfFrozenTeammates) return;
    const int size = WholeNumber(WAVE_MIN, WAVE_MAX);
    // Also sets the freed count back to 0 and the wave's size to what was placed, so it must
    // follow the check above.
    SpawnFrozenTeammates(size);
    OnWaveCleared.Raise();
    // Comes after the new wave, so the pickups start from its middle.
    SpawnPowerupPickup(size >= TWO_PICKUP_WAVE ? 2 : 1);
}

void FrozenTeammateFireballLogic::TeammateVanished(FrozenTeammate* teammate) {
    // Switched off before the retry below, which counts on him being free to take.
    if (teammate) teammate->GetSceneObject().SetActive(false);
    // Back in the pool: a wave that found it empty can stand now.
    if (_pendingWave > 0 && !_gameOver) SpawnFrozenTeammates(_pendingWave);
}

// ---- pickups ----

void FrozenTeammateFireballLogic::SpawnPowerupPickup(int amount) {
    // The request is met in full or not at all: with one place left under the cap, asking for 2
    // places none, while asking for 1 places one.
    if (amount < 1 || amount + _numberOfPowerups > MAX_POWERUPS) return;
    Tandrel::PoolManager* pool = _powerUpPickupPool.Get();
    Tandrel::PoolManager* parent = _frozenTeammatePool.Get();
    for (int i = 0; i < amount; ++i) {
        auto* pickup = pool ? pool->GetNextPooledObjectAsComponent<FrozenTeammateFireballPowerPickUp>() : nullptr;
        // Only what lies on the field counts against the cap, or it could never be reached again.
        if (!pickup) continue;
        // Pickups share the teammates' parent, so the wave's x means the same place for both.
        if (parent) pickup->GetTransform().SetParent(&parent->GetTransform(), false);
        const glm::vec3 at = GetSpawnPositionPowerUp(WholeNumber(0, 1) == 1, DISTANCE_BETWEEN_SPAWNING_POWERUPS);
        // Listed only after its position is drawn; otherwise the spacing check would measure the
        // pickup against its own old place.
        _powerUps.emplace_back(pickup);
        pickup->GetTransform().SetLocalPosition(at);
        pickup->Reset();
        pickup->GetSceneObject().SetActive(true);
        ++_numberOfPowerups;
    }
}

glm::vec3 FrozenTeammateFireballLogic::GetSpawnPositionPowerUp(bool spawnTopField, float distance) const {
    const float side = spawnTopField ? 1.0f : -1.0f;
    // x walks on from the last try; z is drawn anew each time.
    return PlacementWalk::Walk(
        glm::vec3{_midTeammateSpawnLocation.x, POWERUP_HEIGHT, 0.0f}, PlacementWalk::Area{}, distance,
        [side](const glm::vec3& previous) {
            // z is measured from 0, not from the middle of the wave, on the side drawn by the
            // caller.
            return glm::vec3{ClampedStep(previous.x), POWERUP_HEIGHT,
                             side * static_cast<float>(WholeNumber(POWERUP_Z_MIN, POWERUP_Z_MAX))};
        },
        [this](const glm::vec3& candidate) {
            // Only other pickups are kept at a distance; the teammates are not looked at.
            return PlacementWalk::Clearance(candidate, _powerUps, LocalPositionOf<FrozenTeammateFireballPowerPickUp>);
        });
}

bool FrozenTeammateFireballLogic::IsLocationSafeForPowerUp(const glm::vec3& position, float distance) const {
    return PlacementWalk::Clearance(position, _powerUps, LocalPositionOf<FrozenTeammateFireballPowerPickUp>) >= distance;
}

void FrozenTeammateFireballLogic::PowerupPickedUp(FrozenTeammateFireballPowerPickUp* powerUp) {
    // Makes room under the cap for a later request, and never falls below 0.
    _numberOfPowerups = std::max(0, _numberOfPowerups - 1);
    std::erase(_powerUps, Engine::Ref<FrozenTeammateFireballPowerPickUp>(powerUp));
}

void FrozenTeammateFireballLogic::ResetPowerups() {
    // Only the runner's power is reset; pickups lying on the field and their count stay as they
    // are.
    if (FrozenTeammateFireballPower* power = _power.Get()) power->Reset();
}

void FrozenTeammateFireballLogic::ResetFormationHandler() { SetIsGameplayInProgress(false); }

// ---- the off-screen arrow ----

void FrozenTeammateFireballLogic::SetupOnScreenIndicator() {
    _mainCamera = Engine::Camera::Main(GetScene());
    Engine::Image* arrow = FrozenTeammateArrow.Get();
    auto* rect = arrow ? arrow->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (rect) {
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their differences give width and height; abs
        // keeps both positive whichever comes first.
        _buttonSize = {std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
    }
    // The arrow's centre stays half its size away from each edge, so an unturned arrow is wholly
    // in view. An arrow 100 wide on a screen of 1920 may have x from 50 to 1870.
    _minXY = _buttonSize * 0.5f;
    const Engine::Camera* camera = _mainCamera.Get();
    const glm::vec2 screen = camera ? glm::vec2(camera->PixelWidth(), camera->PixelHeight()) : glm::vec2(0.0f);
    _maxXY = screen - _buttonSize * 0.5f;
}

bool FrozenTeammateFireballLogic::AreTeammatesOnScreen() const {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping round, and an
    // empty list skips the loop.
    for (size_t i = _frozenTeammates.size(); i-- > 0;)
        if (const FrozenTeammate* teammate = _frozenTeammates[i].Get(); teammate && teammate->IsVisible()) return true;
    return false;
}

void FrozenTeammateFireballLogic::CheckIndicator() {
    const Runningback* back = _runningback.Get();
    const FrozenTeammate* nearest = nullptr;
    float nearestDistance = 0.0f;
    if (back)
        for (size_t i = _frozenTeammates.size(); i-- > 0;) {
            const FrozenTeammate* teammate = _frozenTeammates[i].Get();
            if (!teammate || teammate->IsVisible()) continue;
            const float distance = glm::distance(back->GetTransform().Position(), teammate->GetTransform().Position());
            // The first candidate is taken whatever its distance, so the starting 0 is never
            // compared. At equal distances the one found first, with the higher index, stays.
            if (!nearest || distance < nearestDistance) {
                nearest = teammate;
                nearestDistance = distance;
            }
        }
    if (nearest) {
        ShowIndicatorOnTarget(nearest->GetTransform().Position());
    } else {
        // Reached without a runner or when no listed teammate is out of view, so an old arrow does
        // not stay up.
        ResetFrozenArrowAlpha();
    }
}

glm::vec3 FrozenTeammateFireballLogic::WorldToScreenPointProjected(const Engine::Camera& camera, const glm::vec3& worldPos) {
    const Engine::Transform& eye = camera.GetTransform();
    const glm::vec3 forward = eye.Forward();
    const glm::vec3 offset = worldPos - eye.Position();
    // Distance along the view direction, negative behind the camera. At -10 the point is moved
    // 10.1 forward and ends 0.1 in front; projected from behind, it would come out mirrored and
    // send the arrow to the wrong side.
    const float depth = glm::dot(offset, forward);
    // Behind the camera (or level with it): just in front of it with the same sideways offset.
    const glm::vec3 point = depth <= 0.0f ? eye.Position() + offset - forward * depth * 1.01f : worldPos;
    return camera.WorldToScreenPoint(point);
}

void FrozenTeammateFireballLogic::ShowIndicatorOnTarget(const glm::vec3& target) {
    Engine::Image* arrow = FrozenTeammateArrow.Get();
    const Engine::Camera* camera = _mainCamera.Get();
    if (!arrow || !camera) return;
    const glm::vec3 p = WorldToScreenPointProjected(*camera, target);
    arrow->SetColor(Engine::Color::White());
    // p may lie far outside the screen, while c is the nearest place the arrow may take. The max
    // keeps the upper bound from falling below the lower one on a screen smaller than the arrow,
    // since std::clamp is undefined for such bounds.
    const glm::vec2 c{std::clamp(p.x, _minXY.x, std::max(_minXY.x, _maxXY.x)), std::clamp(p.y, _minXY.y, std::max(_minXY.y, _maxXY.y))};
    Engine::Transform& transform = arrow->GetTransform();
    const auto* parent = transform.Parent() ? transform.Parent()->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    glm::vec3 placed{};
    // The arrow moves only if the screen point could be turned into a place on its parent;
    // otherwise it stays put and is only turned.
    if (parent && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, c, nullptr, placed))
        transform.SetPosition(placed);
    // The direction runs from the clamped place to the real one. A target past the right edge
    // gives 0 + 90 = 90 and one past the top gives 90 + 90 = 180, before the drawing's own turn is
    // added.
    const float angle = std::atan2(p.y - c.y, p.x - c.x) * Engine::Math::Rad2Deg + 90.0f;
    transform.SetLocalEulerAngles({0.0f, 0.0f, angle + ARROW_DRAWING_TURN});
}

void FrozenTeammateFireballLogic::ResetFrozenArrowAlpha() {
    // Only the colour changes; the object stays active, so setting white is enough to show the
    // arrow again.
    if (Engine::Image* arrow = FrozenTeammateArrow.Get()) arrow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
}

bool FrozenTeammateFireballLogic::IsArrowShown() const {
    const Engine::Image* arrow = FrozenTeammateArrow.Get();
    // An active object is not enough, since the arrow is hidden through its alpha.
    return arrow && arrow->GetSceneObject().IsActiveInHierarchy() && arrow->GetColor().a > 0.0f;
}

// ---- the end ----

void FrozenTeammateFireballLogic::EndGame() {
    // Lets the ending run once. The flag also keeps TeammateVanished from placing a waiting wave
    // after the end.
    if (_gameOver) return;
    _gameOver = true;
    if (_timer) {
        _timer->Stop();
        if (PlayNowOverlayView* hud = _timer->Hud()) hud->SetTimesUp();
    }
    if (FrozenTeammateFireballPower* power = _power.Get()) power->SetPowerEnable(false);
    // Leaves InProgress, so the game's end also stops the steering and the arrow's updates.
    SetState(GameState::Idle);
    Field* stadium = field();
    if (stadium && currentPlay()) {
        stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
        currentPlay()->RegisterGameOver();
    }
    // Needed here because the in-progress update, which otherwise hides the arrow, no longer runs.
    ResetFrozenArrowAlpha();
}

void FrozenTeammateFireballLogic::ToggleDiegeticScoreText(int score) {
    if (Runningback* back = _runningback.Get()) back->TriggerDiageticScoreText(score);
}

} // namespace Zorvex::Project
