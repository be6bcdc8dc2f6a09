/*
 * Runs the round itself. LocalInitialize wires the runner and the clock and builds the pools,
 * SetupPlay prepares the play, camera and first coins, and the clock's go signal puts the game in
 * progress. From then on the clock's ticks time the footballs, while each coin picked up asks for
 * a replacement. Footballs and coins are placed by the same kind of random walk, each checked
 * against its own list of neighbours. Time up and the delay after a tackle both lead to EndGame,
 * which takes effect once.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemLogic.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/players/JoystickSteering.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/PowerPools.h"
#include "game/shell/GameController.h"
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"
#include "game/weekly/timed/TimedGame.h"

#include <algorithm>
#include <optional>

namespace Zorvex::Project {

namespace {
using Paths = AssetPaths::Game::FlamingFootballMayhem;

void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

// Gives nullopt when the object behind the reference is gone, so the clearance check gets no
// position for it.
template <class T>
std::optional<glm::vec3> LocalPositionOf(const Engine::Ref<T>& ref) {
    if (const T* item = ref.Get()) return item->GetTransform().LocalPosition();
    return std::nullopt;
}
} // namespace

FlamingFootballMayhemLogic::FlamingFootballMayhemLogic() = default;
FlamingFootballMayhemLogic::~FlamingFootballMayhemLogic() = default;

FlamingFootballPlayer* FlamingFootballMayhemLogic::FlamingPlayer() const { return _player.Get(); }
Tandrel::PoolManager* FlamingFootballMayhemLogic::FootballPool() const { return _flamingFootballPool.Get(); }
Tandrel::PoolManager* FlamingFootballMayhemLogic::CoinPool() const { return _coinPool.Get(); }

// Before LocalInitialize has made the clock, this reports the full game time.
float FlamingFootballMayhemLogic::GameTimer() const { return _timer ? _timer->TimeLeft() : GAME_TIME; }

// A straight line over the time left: FLAMING_FOOTBALL_SPAWN_TIME with the whole GAME_TIME to go,
// the midpoint of the two times at half of it, and FLAMING_FOOTBALL_MIN_SPAWN_TIME at 0. Footballs
// therefore come faster towards the end.
float FlamingFootballMayhemLogic::FootballInterval(float secondsLeft) {
    return (FLAMING_FOOTBALL_SPAWN_TIME - FLAMING_FOOTBALL_MIN_SPAWN_TIME) / GAME_TIME * secondsLeft + FLAMING_FOOTBALL_MIN_SPAWN_TIME;
}

void FlamingFootballMayhemLogic::LocalInitialize() {
    if (FlamingFootballPlayer* runner = _player.Get())
        runner->OnInvolvedInTackle.Add({this, &FlamingFootballMayhemLogic::OnRunningbackTackled});
    // The clock is made and wired together, so a repeated call neither replaces it nor adds its
    // handlers twice.
    if (!_timer) {
        _timer = std::make_unique<TimedGame>(*this);
        _timer->OnGo.Add({this, &FlamingFootballMayhemLogic::OnGo});
        _timer->OnClockTick.Add({this, &FlamingFootballMayhemLogic::OnClockTick});
        _timer->OnTimeUp.Add({this, &FlamingFootballMayhemLogic::EndGame});
    }
    if (!_endGameDelay) _endGameDelay = std::make_unique<Tandrel::RoutineHandler>(*this);
    CreatePool();
}

void FlamingFootballMayhemLogic::CreatePool() {
    Engine::Transform* self = &GetTransform();
    // Both pools are children of the logic, so positions given to their pieces are relative to the
    // logic and not to the world.
    _flamingFootballPool = PowerPools::Make(GetScene(), self, "Flaming Football Pool", Paths::FlamingFootball,
                                            FLAMING_FOOTBALL_POOL_SIZE, "FlamingFootballMayhemLogic");
    _coinPool = PowerPools::Make(GetScene(), self, "Coin Pool", Paths::CoinPickup, COIN_POOL_SIZE, "FlamingFootballMayhemLogic");
    // The lists track pieces of the previous pools, if any, and have to start empty with the new
    // ones.
    _flamingFootballs.clear();
    _flamingFootballs.reserve(FLAMING_FOOTBALL_POOL_SIZE);
    _coins.clear();
    _coins.reserve(COIN_POOL_SIZE);
    // Each pooled piece is wired once for all its reuses.
    if (Tandrel::PoolManager* pool = _flamingFootballPool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects())
            if (auto* unit = copy ? copy->GetComponent<FlamingFootballController>() : nullptr)
                unit->OnFinished.Add({this, &FlamingFootballMayhemLogic::RemoveFootball});
    if (Tandrel::PoolManager* pool = _coinPool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects())
            if (auto* coin = copy ? copy->GetComponent<CoinPickup>() : nullptr)
                coin->OnPickup.Add({this, &FlamingFootballMayhemLogic::PickedupCoin});
}

std::shared_ptr<RunningPlay> FlamingFootballMayhemLogic::SetupPlay() {
    FlamingFootballPlayer* runner = _player.Get();
    if (runner) runner->StopTouchdown();
    // Read before SetCurrentPlay replaces the play: the initial state is restored from the second
    // setup on, not at the first.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<RunningPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);

    if (runner) {
        if (state() == GameState::Intro) {
            // When the camera intro cannot start, the camera goes straight behind the runner and
            // the play starts at once instead of waiting for the intro.
            if (!StartCameraIntro(runner->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION)) {
                PlaceCamera();
                StartPlay();
            }
        } else if (state() != GameState::Outro) {
            PlaceCamera();
        }
    }
    if (Field* stadium = field()) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    SetBallVisible(false);
    // SpawnCoin itself checks the limit, so coins still counted from an earlier setup cannot push
    // the total over MAX_COINS_ON_FIELD.
    for (int i = 0; i < START_COINS; ++i) SpawnCoin();
    return play;
}

void FlamingFootballMayhemLogic::StartCountdown(PlayNowOverlayView* playOverlay) {
    if (_timer) _timer->StartCountdown(playOverlay);
}

void FlamingFootballMayhemLogic::OnGo() {
    // The state changes before the clock starts, so the game is already in progress when the first
    // tick arrives.
    SetState(GameState::InProgress);
    SetIsGameplayInProgress(true);
    StartTimer();
}

void FlamingFootballMayhemLogic::StartTimer() {
    // The first football waits one full starting interval after the go.
    _footballTimer = FLAMING_FOOTBALL_SPAWN_TIME;
    if (_timer) _timer->StartClock(GAME_TIME);
}

void FlamingFootballMayhemLogic::OnClockTick(float dt) {
    _footballTimer -= dt;
    if (_footballTimer > 0.0f) return;
    SpawnFlamingFootball(1);
    // The next wait is set afresh from the time left and the overrun is dropped: with 0.01 s to go
    // and a tick of 0.03 s, the -0.02 s is not carried over. A tick thus releases one football at
    // most, even a very long one.
    _footballTimer = FootballInterval(GameTimer());
}

// Steering sits in UpdateInProgressState, so no input is read here.
void FlamingFootballMayhemLogic::UpdateReadyState() {}

void FlamingFootballMayhemLogic::UpdateInProgressState() {
    FlamingFootballPlayer* runner = _player.Get();
    if (!runner) return;
    // A stunned runner ignores the joystick, but the camera below keeps following him.
    if (!runner->IsStunned) JoystickSteering::Steer(*runner);
    PlaceCamera();
}

// The height is added to the runner's own, so the camera rises and falls with him; with no runner
// it stays where it is.
void FlamingFootballMayhemLogic::PlaceCamera() {
    if (const FlamingFootballPlayer* runner = _player.Get())
        SetCameraRelativeToObject(runner->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET,
                                  runner->GetTransform().Position().y + DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
}

// ---- footballs ----

void FlamingFootballMayhemLogic::SpawnFlamingFootball(int amount) {
    Tandrel::PoolManager* pool = _flamingFootballPool.Get();
    if (!pool) return;
    for (int i = 0; i < amount; ++i) {
        auto* unit = pool->GetNextPooledObjectAsComponent<FlamingFootballController>();
        // A unit the pool cannot supply is skipped, and the rest of the amount is still tried.
        if (!unit) continue;
        unit->GetTransform().SetParent(&pool->GetTransform(), false);
        // Landing points are local to their unit. Putting each unit at the pool's origin gives
        // them one common space, without which the distances between them would mean nothing.
        unit->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // Chosen before the unit joins the list, so the landing point left from its last use does
        // not count as a neighbour.
        const glm::vec3 landing = GetFootballSpawnLocation();
        unit->GetSceneObject().SetActive(true);
        _flamingFootballs.emplace_back(unit);
        unit->Initialize(landing);
    }
}

// Proposes the next spot as a random offset from the previous one. The height is set and not
// walked, so all candidates lie in one plane. Footballs and coins draw from the same stream, so an
// extra draw for one changes the spots the other gets.
glm::vec3 FlamingFootballMayhemLogic::WalkStep(const glm::vec3& previous, float height) const {
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    const float x = previous.x + static_cast<float>(random.Range(-WALK_X_STEP, WALK_X_STEP + 1));
    const float z = previous.z + random.Range(-WALK_Z_STEP, WALK_Z_STEP);
    return {x, height, z};
}

PlacementWalk::Area FlamingFootballMayhemLogic::PlayableArea() const {
    // Without a field, the walk has one z step of room on either side of the centre.
    PlacementWalk::Area area{-WALK_X_LIMIT, WALK_X_LIMIT, -WALK_Z_STEP, WALK_Z_STEP};
    if (const Field* stadium = field()) {
        // The pools sit at the logic's origin.
        const float origin = GetTransform().Position().z;
        // The field's lines are world positions while the pools work relative to the logic, so its
        // origin is taken off: with the logic at z 10, a line at 60 becomes 50.
        const float top = stadium->innerFieldTopEndzoneLinePosition() - origin;
        const float bottom = stadium->innerFieldBottomEndzoneLinePosition() - origin;
        // Sorted here, so it does not matter which end zone has the smaller z.
        area.minZ = std::min(top, bottom);
        area.maxZ = std::max(top, bottom);
    }
    return area;
}

// Walks from the centre at drop height. Clearance is measured to where the tracked footballs land,
// since the units themselves all sit at the pool's origin.
glm::vec3 FlamingFootballMayhemLogic::GetFootballSpawnLocation() {
    return PlacementWalk::Walk(
        {0.0f, FLAMING_FOOTBALL_HEIGHT_FROM_FIELD, 0.0f}, PlayableArea(), FLAMING_FOOTBALL_SPAWN_DISTANCE,
        [this](const glm::vec3& previous) { return WalkStep(previous, FLAMING_FOOTBALL_HEIGHT_FROM_FIELD); },
        [this](const glm::vec3& candidate) {
            return PlacementWalk::Clearance(candidate, _flamingFootballs, [](const Engine::Ref<FlamingFootballController>& ref) {
                const FlamingFootballController* unit = ref.Get();
                return unit ? std::optional<glm::vec3>(unit->LandingPoint()) : std::nullopt;
            });
        });
}

bool FlamingFootballMayhemLogic::IsGoodPositionForFootball(const glm::vec3& position, float distance) const {
    // Landing points are chosen at this height, so using it here too leaves just the distance
    // across the field. A spot 3 across and 4 along from a landing point is 5 away; it passes for
    // a distance of 5, as only nearer ones are refused.
    const glm::vec3 ground{position.x, FLAMING_FOOTBALL_HEIGHT_FROM_FIELD, position.z};
    for (size_t i = _flamingFootballs.size(); i-- > 0;)
        if (const FlamingFootballController* unit = _flamingFootballs[i].Get())
            if (glm::distance(ground, unit->LandingPoint()) < distance) return false;
    return true;
}

// Called through the unit's OnFinished, so a landing point keeps its space clear until the ground
// there has burnt out.
void FlamingFootballMayhemLogic::RemoveFootball(FlamingFootballController* controller) {
    const Engine::Ref<FlamingFootballController> ref(controller);
    std::erase(_flamingFootballs, ref);
}

// ---- coins ----

void FlamingFootballMayhemLogic::SpawnCoin() {
    if (_coinsOnField >= MAX_COINS_ON_FIELD) return;
    Tandrel::PoolManager* pool = _coinPool.Get();
    auto* coin = pool ? pool->GetNextPooledObjectAsComponent<CoinPickup>() : nullptr;
    if (!coin) return;
    // Counted once the pool has really given a coin; counting earlier would let a failed request
    // use up a place.
    ++_coinsOnField;
    coin->GetTransform().SetParent(&pool->GetTransform(), false);
    // The search runs before the coin is moved, so a reused coin still in the list has its last
    // position counted as taken.
    coin->GetTransform().SetLocalPosition(GetCoinSpawnLocation());
    coin->Initialize();
    coin->GetSceneObject().SetActive(true);
    const Engine::Ref<CoinPickup> ref(coin);
    // PickedupCoin leaves coins in the list, so a reused one may be there already. The check keeps
    // each coin listed once.
    if (std::find(_coins.begin(), _coins.end(), ref) == _coins.end()) _coins.push_back(ref);
}

glm::vec3 FlamingFootballMayhemLogic::GetCoinSpawnLocation() {
    return PlacementWalk::Walk(
        {0.0f, COIN_HEIGHT, 0.0f}, PlayableArea(), COIN_SPAWN_DISTANCE,
        [this](const glm::vec3& previous) { return WalkStep(previous, COIN_HEIGHT); },
        [this](const glm::vec3& candidate) {
            return PlacementWalk::Clearance(candidate, _coins, LocalPositionOf<CoinPickup>);
        });
}

// Compares the position as given, height included, so callers should pass one at COIN_HEIGHT for a
// distance along the ground.
bool FlamingFootballMayhemLogic::IsGoodPositionForCoin(const glm::vec3& position, float distance) const {
    for (size_t i = _coins.size(); i-- > 0;)
        if (const CoinPickup* coin = _coins[i].Get())
            if (glm::distance(position, coin->GetTransform().LocalPosition()) < distance) return false;
    return true;
}

void FlamingFootballMayhemLogic::PickedupCoin(CoinPickup* coin) {
    // Lowered before SpawnCoin, which would otherwise refuse at the limit: a full field goes one
    // down and then back to full. The floor at 0 keeps the count from going negative.
    _coinsOnField = std::max(0, _coinsOnField - 1);
    // Listeners hear of the pickup before the replacement is placed.
    OnCoinPickedUp.Raise(coin);
    SpawnCoin();
}

// ---- the end ----

void FlamingFootballMayhemLogic::EndGame() {
    // Time may run out during the delay after a tackle; the first call ends the game and the later
    // one does nothing.
    if (_gameOver) return;
    _gameOver = true;
    if (_timer) {
        // Stopping the clock also ends the football drops, which are timed by its ticks.
        _timer->Stop();
        if (PlayNowOverlayView* hud = _timer->Hud()) hud->SetTimesUp();
    }
    SetState(GameState::Idle);
    Field* stadium = field();
    // The game over is registered with the play, so without a field or a play this last step is
    // left out.
    if (stadium && currentPlay()) {
        stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
        currentPlay()->RegisterGameOver();
    }
}

void FlamingFootballMayhemLogic::OnRunningbackTackled() {
    PlaySound(AssetPaths::Audio::Games::Ball::PlayerTackled);
    TriggerCameraShake();
    // The clock is not stopped here, so it can still reach time up before this delay is over.
    if (_endGameDelay) _endGameDelay->SetRoutine(EndGameLater(PLAY_ENDED__DELAY));
    SetIsGameplayInProgress(false);
}

Engine::Routine FlamingFootballMayhemLogic::EndGameLater(float delay) {
    co_await Engine::WaitSeconds(delay);
    // Cleared before EndGame, so the handler no longer holds this routine when the game ends.
    _endGameDelay->SetRoutine(nullptr);
    EndGame();
}

void FlamingFootballMayhemLogic::ToggleDiegeticScoreText(int score) {
    if (FlamingFootballPlayer* runner = _player.Get()) runner->TriggerDiageticScoreText(score);
}

} // namespace Zorvex::Project
