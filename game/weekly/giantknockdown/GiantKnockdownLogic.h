/*
 * Sends giants down three lanes, aims kicks by the arrow and ends the game when a giant arrives.
 * LocalInitialize has to come first, since it makes the timer, the pools and the ball's
 * trajectory; StartCountdown then leads through the timer to StartGame. Hits and misses go out
 * through events that are raised before the ball is put back. The lane lists and the spawn guards
 * run in parallel: a FieldSection picks the matching one of each.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/KickingPlay.h"
#include "game/weekly/giantknockdown/GiantKnockdownFieldSection.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class LineRenderer;
class SceneObject;
}

namespace Zorvex::Tandrel {
class PoolManager;
class RoutineHandler;
}

namespace Zorvex::Project {

class GiantKnockdownBall;
class GiantKnockdownIndicator;
class GiantKnockdownOverlay;
class GiantKnockdownPlayerController;
class Kicker;
class ObjectTrajectory;
class Player;
class TimedGame;

// The scene logic of giant knockdown ("Games/GiantKnockdown/GiantKnockdownFormation"): after a
// 3-2-1-GO countdown giants walk down three lanes toward the kicker, ever more often as more fall;
// an arrow swings across the field and the kick button sends the ball at the nearest giant of the
// arrow's lane. One play lasts the whole game: the first giant that reaches the kicker ends it.
class GiantKnockdownLogic : public ChallengeLogic<KickingPlay> {
public:
    using FieldSection = GiantKnockdownFieldSection;

    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.2f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 30.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 20.0f;
    static constexpr float KICKED_BALL_APEX_HEIGHT = 20.0f;
    static constexpr float KICK_TIME = 1.8f;
    // The wait before the first giant only; SpawnInterval gives the later ones.
    static constexpr float GIANT_SPAWN_TIME = 4.0f;
    // Seconds for which a lane stays closed after a giant enters it, so that two do not start on
    // the same spot together.
    static constexpr float INTERNAL_SPAWN_TIMER_OFFSET = 0.5f;
    static constexpr float GIANT_X_OFFSET = 25.0f;
    static constexpr float GIANT_Z_OFFSET = 80.0f;
    static constexpr float GIANT_WALK_TIME = 5.0f;
    static constexpr float GIANTINDICATOR_GIANT_Z_OFFSET = 15.0f;
    static constexpr float GIANTINDICATOR_MOVE_BACK_SPEED = 10.0f;
    static constexpr float LOS_OFFSET_FROM_INDICATOR = 3.5f;
    static constexpr int GIANT_POOL_AMOUNT = 20;
    static constexpr int BURST_POOL_AMOUNT = 5;
    // Taken off the count that sets the spawn rate; the score data keeps a count of its own, which
    // a miss leaves alone.
    static constexpr int MISSED_KICK_SETBACK = 5;
    // Random tries at an open lane before SpawnGiant takes the one with the lowest guard.
    static constexpr int LANE_DRAWS = 3;
    static constexpr float SNAP_APEX_HEIGHT = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;
    static constexpr float KICK_POINT_REACH = 1.0f;
    static constexpr float LINE_WIDTH = 10.0f;
    static constexpr std::string_view RANDOM_STREAM = "GiantKnockdown";

    // Raised on a hit ahead of OnSuccessfulKick, so a listener to both hears of the giant first.
    Engine::Event<void(GiantKnockdownPlayerController*)> OnGiantKnockeddown;
    Engine::Event<void()> OnMissedKick;
    Engine::Event<void()> OnSuccessfulKick;

    // Set in the template.
    Engine::Ref<Engine::SceneObject> _ballKickPoint;
    Engine::Ref<Engine::SceneObject> _kickerKickPoint;
    Engine::Ref<Kicker> _kicker;
    Engine::Ref<Player> _holder;
    Engine::Ref<GiantKnockdownIndicator> _giantKnockdownIndicator;
    // The HUD, handed over by the controller.
    Engine::Ref<GiantKnockdownOverlay> OverlayView;

    GiantKnockdownLogic();
    ~GiantKnockdownLogic() override;

    // The wait before the next giant with `knockedDown` giants felled (less 5 a miss).
    static float SpawnInterval(int knockedDown);

    Kicker* GetKicker() const;
    GiantKnockdownIndicator* Indicator() const;
    GiantKnockdownBall* KickBallComponent() const;
    Engine::SceneObject* Ball() const;
    TimedGame* Timer() const { return _timer.get(); }
    Tandrel::PoolManager* GiantPool() const;
    Tandrel::PoolManager* BurstPool() const;
    // Newest giant first; a section without a lane gives an empty list.
    const std::vector<Engine::Ref<GiantKnockdownPlayerController>>& Lane(FieldSection section) const;
    // Seconds until the lane opens again. A section without a lane gives 0, the same as an open
    // one, so this cannot tell whether a lane exists.
    float LaneGuard(FieldSection section) const;
    static float LaneX(FieldSection section);
    int NumberOfGiantsKnockedDown() const { return _numberOfGiantsKnockedDown; }
    bool CanKickBall() const { return _canKickBall; }
    bool IsGameOver() const { return _gameOver; }
    bool IsKickInFlight() const;
    Engine::LineRenderer* RedLine() const;

    void StartCountdown();
    void StartGame();
    void KickBall();
    glm::vec3 GetGiantPosFromListFromFieldSection(FieldSection section) const;
    void ResetMissedBall(Engine::SceneObject* ball);
    void ResetSuccessfulBall(Engine::SceneObject* ball);
    void ResetBall(Engine::SceneObject* ball);
    void SpawnBurst();
    void SpawnGiant();
    float GetClosestGiantsZPosition() const;
    void GiantKnockedDown(GiantKnockdownPlayerController* giant);
    void OnGiantDestinationReached();
    void EndGame();
    void SetupLineOfScrimmage();
    void DeleteLineOfScrimmage();
    void SetupPools();

    std::shared_ptr<KickingPlay> SetupPlay() override;
    void StartPlay() override;
    void Reset() override;
    void ChangeStartingLocation(int newYardage) override;
    void ShiftStartingLocation(int difference) override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    void OnDisable() override;
    void OnDestroy() override;

private:
    // Makes one pass a frame from StartGame until _gameOver is set.
    Engine::Routine CustomUpdate();
    // The kicker's kick motion met the ball: the first kick, at GO.
    void KickerKicked();
    void PlaceCamera();
    std::vector<Engine::Ref<GiantKnockdownPlayerController>>* LaneList(FieldSection section);
    float* LaneGuardOf(FieldSection section);

    std::unique_ptr<TimedGame> _timer;
    std::unique_ptr<Tandrel::RoutineHandler> _customUpdate;
    std::unique_ptr<Tandrel::RoutineHandler> _ballRotation;
    Engine::Ref<Tandrel::PoolManager> _giantPool;
    Engine::Ref<Tandrel::PoolManager> _burstPool;
    Engine::Ref<GiantKnockdownBall> _giantKnockdownBall;
    // Made anew for each snap, unlike the path for kicks.
    std::shared_ptr<ObjectTrajectory> _snapTrajectory;
    // One path for every kick, aimed anew each time.
    std::unique_ptr<ObjectTrajectory> _ballTrajectory;
    // Ordered from newest to oldest, an order that aiming depends on. A giant leaves its list when
    // it is knocked down.
    std::vector<Engine::Ref<GiantKnockdownPlayerController>> _leftLaneGiants;
    std::vector<Engine::Ref<GiantKnockdownPlayerController>> _middleLaneGiants;
    std::vector<Engine::Ref<GiantKnockdownPlayerController>> _rightLaneGiants;
    // One guard for each lane, in seconds; 0 or below means open.
    float _leftFieldInternalSpawnTimer = 0.0f;
    float _middleFieldInternalSpawnTimer = 0.0f;
    float _rightFieldInternalSpawnTimer = 0.0f;
    // Sets the spawn rate and is no tally of the game: a hit adds 1 and a miss takes off up to 5,
    // never below 0.
    int _numberOfGiantsKnockedDown = 0;
    // Ends the CustomUpdate loop and lets EndGame act once; StartGame clears it.
    bool _gameOver = false;
    // True from StartPlay or ResetBall until a kick sets off.
    bool _canKickBall = false;
    // Where ResetBall puts the ball. SetupPlay must not renew it during a flight, or the ball
    // would come back to a point in mid-air.
    glm::vec3 _ballStartPoint{0.0f};
    // Empty until SetupLineOfScrimmage first makes the line, which it then moves instead of making
    // another.
    Engine::Ref<Engine::LineRenderer> _redLine;
    std::array<glm::vec3, 2> _linePoints{};
};

} // namespace Zorvex::Project
