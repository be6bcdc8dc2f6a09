#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/games/throwing/routes/ThrowingPlay.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Random;
class Transform;
}

namespace Zorvex::Project {

class Ball;
class ObjectTrajectory;
class PlayNowOverlayView;
class Quarterback;
class QuickPassingInputController;
class QuickPassingReceiver;

// The scene logic of quick passing, on "Games/QuickPassing/QuickPassingFormation": after the
// 3-2-1-GO the 45 s clock runs while a wave of receivers waits at its points; a tap throws the
// quarterback's ball to a receiver (OnTeamCaughtBall or OnEnemyCaughtBall at the catch). When every
// team-mate of the wave has a ball, everybody runs off and the next wave runs in; while they run
// the game goes four times as fast and the clock stands still. Time's up ends the game's one play.
// The receivers and the balls are made once and reused wave after wave.
class QuickPassingLogic : public ChallengeLogic<ThrowingPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.05f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 15.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float PLAY_ENDED_RESET_DELAY = 2.0f;
    static constexpr float GAME_TIME = 45.0f;
    static constexpr float BALL_SPEED = 50.0f;
    static constexpr float INV_BALL_SPEED = 0.02f;
    static constexpr float MIN_DESTINATION_SQUARED_DISTANCE = 1.0f;
    static constexpr float BALL_HEIGHT_MAX = 1.0f;
    static constexpr float MIN_PERCENT_YOUR_TEAM = 0.6f;
    static constexpr float MAX_PERCENT_YOUR_TEAM = 0.8f;
    static constexpr float MIN_PERCENT_DESTINATION = 0.3f;
    static constexpr float MAX_PERCENT_DESTINATION = 0.7f;
    static constexpr float MAX_ANGLE_BETWEEN = 0.9f;
    static constexpr float CUTSCENE_TIME_SCALE = 4.0f;
    static constexpr int MIN_PLAYERS_PER_WAVE = 10;
    static constexpr int MAX_PLAYERS_PER_WAVE = 15;
    static constexpr int MAX_DESTINATION_ITERATIONS = 1000;
    static constexpr float DANCE_WAIT_MIN = 0.75f;
    static constexpr float DANCE_WAIT_MAX = 1.25f;
    // The scene's random stream of the waves (sizes, shares, paths, dances).
    static constexpr std::string_view RandomStream = "QuickPassing";

    // Round to the nearest whole number, a half to the even neighbour (8.5 -> 8, 7.5 -> 8).
    static int RoundHalfToEven(float value);
    // Whether a pause point keeps clear of the points taken: at least 1 unit from each, and none
    // nearly straight in front of or behind it along the field.
    static bool IsViablePausePoint(const glm::vec3& point, const std::vector<glm::vec3>& taken);

    // ---- template settings ----
    Engine::TemplatePtr receiverTemplate;
    // The balls thrown (the logic's own ball stays hidden by the quarterback).
    Engine::TemplatePtr ballTemplate;
    Engine::Ref<Quarterback> quarterback;
    Engine::Ref<QuickPassingInputController> inputController;
    // Points on the two sidelines between which the receivers run.
    Engine::Ref<Engine::Transform> leftUpperBound;
    Engine::Ref<Engine::Transform> leftLowerBound;
    Engine::Ref<Engine::Transform> rightUpperBound;
    Engine::Ref<Engine::Transform> rightLowerBound;

    Engine::Event<void(QuickPassingReceiver*)> OnTeamCaughtBall;
    Engine::Event<void(QuickPassingReceiver*)> OnEnemyCaughtBall;

    QuickPassingLogic();
    ~QuickPassingLogic() override;

    std::shared_ptr<ThrowingPlay> SetupPlay() override;
    void UpdateReadyState() override {}
    void UpdateInProgressState() override {}
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int /*score*/) override {}

    // The 3-2-1-GO on the HUD, then the clock and the first wave.
    void StartCountdown(PlayNowOverlayView* hud);
    void ThrowToReceiver(QuickPassingReceiver* receiver);
    // The clock ran out: the game's one play ends.
    void EndGame();
    void ResetFormationHandler();
    void PlayersOffField();

    // ---- what the game stands at ----
    const std::string& PlayerTeam() const { return _playerTeam; }
    // The goal's opposing team; without one, the team the stadium was dressed against.
    const std::string& OpponentTeam() const;
    bool IsTimerActive() const { return _timerActive; }
    bool IsGameOver() const { return _gameOver; }
    bool IsInputEnabled() const { return _inputEnabled; }
    float TimeLeft() const { return _timeLeft; }
    int TeammatesLeft() const { return _teammatesLeft; }
    int TotalPlayers() const { return _totalPlayers; }
    int PlayersRunningToMidfield() const { return _runningToMidfield; }
    int PlayersRunningOffField() const { return _runningOffField; }
    int PlayersLeftToCatch() const { return _leftToCatch; }
    int Waves() const { return _waves; }
    // The receivers of the wave on the field, team-mates first.
    const std::vector<QuickPassingReceiver*>& WaveReceivers() const { return _allReceivers; }
    const std::vector<QuickPassingReceiver*>& Opponents() const { return _opponents; }

    void OnDisable() override;

private:
    struct PooledBall {
        Engine::Ref<Ball> ball;
        std::shared_ptr<ObjectTrajectory> path;
    };

    void MakePools();
    void StartTimer();
    void SpawnWave();
    void SetupNewWave();
    void SetupReceiverPathing(QuickPassingReceiver& receiver);
    void PlayersReachedMidfield();
    void OnReceiverArrived(Player* player);
    void PlayerReachedDestination(QuickPassingReceiver& receiver);
    void PlayerRanOffField(QuickPassingReceiver& receiver);
    void ScorePoints(Player* player);
    void SetCutsceneTime(bool cutscene);
    void StopRoutine(Engine::RoutineHandle& handle);
    PooledBall* FreeBall();
    void DressReceiver(QuickPassingReceiver& receiver, const std::string& team, bool playerTeam);
    Engine::Random& Stream() const;
    Engine::Routine CountdownTimer();
    Engine::Routine StartGameTimer();
    Engine::Routine SafetyDance();
    Engine::Routine BallRoutine(PooledBall* ball, QuickPassingReceiver* receiver);

    std::vector<Engine::Ref<QuickPassingReceiver>> _receiverPool;
    std::vector<PooledBall> _ballPool;
    std::vector<QuickPassingReceiver*> _opponents;
    std::vector<QuickPassingReceiver*> _danceList;
    std::vector<QuickPassingReceiver*> _allReceivers;
    std::vector<QuickPassingReceiver*> _danceCandidates;
    std::vector<glm::vec3> _takenPoints;
    std::string _playerTeam;
    Engine::Ref<PlayNowOverlayView> _hud;
    bool _timerActive = false;
    bool _gameOver = false;
    bool _inputEnabled = false;
    bool _listeningToInput = false;
    float _timeLeft = GAME_TIME;
    int _teammatesLeft = 0;
    int _totalPlayers = 0;
    int _runningToMidfield = 0;
    int _runningOffField = 0;
    int _leftToCatch = 0;
    int _waves = 0;
    Engine::RoutineHandle _countdown;
    Engine::RoutineHandle _clock;
    Engine::RoutineHandle _dance;
};

} // namespace Zorvex::Project
