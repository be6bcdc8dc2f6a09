#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningPlay.h"
#include "game/core/props/PlacementWalk.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Zorvex::Tandrel {
class PoolManager;
class RoutineHandler;
}

namespace Zorvex::Project {

class CoinPickup;
class FlamingFootballController;
class FlamingFootballPlayer;
class PlayNowOverlayView;
class TimedGame;

// The scene logic of flaming football mayhem ("Games/FlamingFootballMayhem/FlamingFootballMayhemFormation"):
// one runner steered by the joystick for 60 s after a 3-2-1-GO countdown, ten coins on the field at
// all times and flaming footballs falling at random spots, faster as the clock runs down. At time up
// it registers the end of the game on its only play.
class FlamingFootballMayhemLogic : public ChallengeLogic<RunningPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.15f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float PLAY_ENDED__DELAY = 0.5f;
    static constexpr float GAME_TIME = 60.0f;
    static constexpr int START_COINS = 10;
    static constexpr int MAX_COINS_ON_FIELD = 20;
    static constexpr float COIN_SPAWN_DISTANCE = 10.0f;
    static constexpr float COIN_HEIGHT = 1.5f;
    static constexpr float FLAMING_FOOTBALL_SPAWN_TIME = 1.75f;
    static constexpr float FLAMING_FOOTBALL_MIN_SPAWN_TIME = 0.5f;
    static constexpr float FLAMING_FOOTBALL_HEIGHT_FROM_FIELD = 12.0f;
    // Landing points of the footballs still falling or burning keep this far apart.
    static constexpr float FLAMING_FOOTBALL_SPAWN_DISTANCE = 15.0f;
    static constexpr int FLAMING_FOOTBALL_POOL_SIZE = 50;
    static constexpr int COIN_POOL_SIZE = 25;
    // The placement walk's steps: x by a whole number up to this either way, within the width.
    static constexpr int WALK_X_STEP = 25;
    static constexpr float WALK_X_LIMIT = 35.0f;
    static constexpr float WALK_Z_STEP = 40.0f;
    static constexpr std::string_view RANDOM_STREAM = "FlamingFootballMayhem";

    // Every coin a player picks up.
    Engine::Event<void(CoinPickup*)> OnCoinPickedUp;

    // Set in the template.
    Engine::Ref<FlamingFootballPlayer> _player;

    FlamingFootballMayhemLogic();
    ~FlamingFootballMayhemLogic() override;

    FlamingFootballPlayer* FlamingPlayer() const;
    // Seconds left; the full time before the clock starts.
    float GameTimer() const;
    TimedGame* Timer() const { return _timer.get(); }
    // The wait before the next football after one has fallen with `secondsLeft` on the clock:
    // 1.75 s with a full minute left, down to 0.5 s at the end.
    static float FootballInterval(float secondsLeft);

    // The countdown on the timed HUD, then GO: the runner may move and the clock runs.
    void StartCountdown(PlayNowOverlayView* playOverlay);
    void StartTimer();
    void SpawnFlamingFootball(int amount);
    glm::vec3 GetFootballSpawnLocation();
    bool IsGoodPositionForFootball(const glm::vec3& position, float distance) const;
    void RemoveFootball(FlamingFootballController* controller);
    void SpawnCoin();
    glm::vec3 GetCoinSpawnLocation();
    bool IsGoodPositionForCoin(const glm::vec3& position, float distance) const;
    void PickedupCoin(CoinPickup* coin);
    // Time's up on the HUD and the game's end registered on its play, once.
    void EndGame();
    void OnRunningbackTackled();
    void CreatePool();
    void ResetMultiplier() {}

    int CoinsOnField() const { return _coinsOnField; }
    const std::vector<Engine::Ref<CoinPickup>>& Coins() const { return _coins; }
    const std::vector<Engine::Ref<FlamingFootballController>>& FlamingFootballs() const { return _flamingFootballs; }
    Tandrel::PoolManager* FootballPool() const;
    Tandrel::PoolManager* CoinPool() const;
    bool IsGameOver() const { return _gameOver; }
    // Where coins and landing points may lie, in the pools' space: the field between the goal
    // lines, as wide as the walk goes.
    PlacementWalk::Area PlayableArea() const;

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

private:
    void OnGo();
    void OnClockTick(float dt);
    void PlaceCamera();
    // One step of the placement walk from `previous`: x by a whole number, z by a real one.
    glm::vec3 WalkStep(const glm::vec3& previous, float height) const;
    Engine::Routine EndGameLater(float delay);

    std::unique_ptr<TimedGame> _timer;
    std::unique_ptr<Tandrel::RoutineHandler> _endGameDelay;
    Engine::Ref<Tandrel::PoolManager> _flamingFootballPool;
    Engine::Ref<Tandrel::PoolManager> _coinPool;
    std::vector<Engine::Ref<FlamingFootballController>> _flamingFootballs;
    // Every coin placed so far, each once: never more than the pool holds.
    std::vector<Engine::Ref<CoinPickup>> _coins;
    int _coinsOnField = 0;
    float _footballTimer = FLAMING_FOOTBALL_SPAWN_TIME;
    bool _gameOver = false;
};

} // namespace Zorvex::Project
