#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/players/ScrimmageData.h"
#include "game/games/throwing/routes/ThrowingMatchupData.h"
#include "game/games/throwing/routes/ThrowingPlay.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class Animator;
class OnScreenJoystick;
class LineRenderer;
class SceneObject;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Ball;
class ObjectTrajectory;
class Quarterback;

// The scene logic of a pass play, on the template "Games/Throwing/ThrowingFormation": the snap on
// the first touch of the field, aiming by pulling back from the quarterback, the pass in an arc to
// the aimed point, the catch by the receiver nearest to it and his run after the catch, until a
// tackle, a touchdown, a sack or an incompletion ends the play. The throwing game and the drive's
// pass plays use it.
class ThrowingLogic : public ChallengeLogic<ThrowingPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.13f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float THROWN_INDICATOR_GROUND_Y_OFFSET = 0.2f;
    static constexpr float THROWN_BALL_APEX_HEIGHT = 7.5f;
    static constexpr float THROWN_BALL_TIME_PER_DISTANCE_UNIT = 250.0f;
    static constexpr float TOUCHDOWN_PLAY_END_DELAY = 0.25f;
    static constexpr float RECEIVER_NODE_DISTANCE_THRESHOLD = 2.5f;
    static constexpr float THROWING_INDICATOR_RATIO = 4.0f;
    static constexpr float INTEFERENCE_CHECK_UPDATE_DELAY = 0.25f;
    static constexpr float RECEIVER_DEFENSE_UPDATE_DELAY = 0.25f;
    static constexpr float SACK_ATTEMPT_DELAY = 4.0f;
    static constexpr float BALL_THROWN_MOTION_STOP_DELAY = 1.0f;
    static constexpr float PLAY_LINE_FADE_TIMING = 2.5f;
    static constexpr int DEFAULT_FIELD_STARTING_LOCATION = 75;
    static constexpr float BALL_OUT_OF_BOUNDS_END_PLAY_DELAY = 1.5f;
    static constexpr float KICKED_BALL_ANGULAR_ROTATION_SPEED = 1440.0f;
    static constexpr float RUN_WINDOW_SECONDS = 3.0f;
    static constexpr float SNAP_APEX_HEIGHT = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;
    static constexpr std::string_view ARROW_ANIMATION_PARAMETER = "AnimateArrow";
    static constexpr std::string_view ThrowTargetTemplate = "Games/Throwing/ThrowTarget";
    // The scene's random stream of the snap's grades and blocks.
    static constexpr std::string_view RandomStream = "ThrowingLogic";

    // The flight time of a pass over a distance: 2 x sqrt((d / 2)^2 x apex^2) / 250.
    static float PassFlightTime(float distance);
    // The aim point of a drag from `start` to `current` (both on the field): the quarterback's
    // position plus four times the flat vector from current to start, at the quarterback's height.
    static glm::vec3 AimPoint(const glm::vec3& quarterback, const glm::vec3& start, const glm::vec3& current);

    // Set in the template.
    std::array<ThrowingMatchupData, 3> _matchups;
    Engine::Ref<ScrimmageData> _scrimmageData;
    Engine::Ref<Quarterback> _quarterback;
    Engine::Ref<Engine::Animator> _pullbackArrow;

    bool isBonusModeActive = false;

    ThrowingLogic();
    ~ThrowingLogic() override;

    std::shared_ptr<ThrowingPlay> SetupPlay() override;
    void StartPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void ResetInitialState() override;
    void Reset() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    // Restores the initial state and destroys the ball (the player quits).
    void Cleanup();

    // Yards the pass of this play flew downfield, from the quarterback to the catch; 0 until a pass
    // of this play is caught.
    int ThrowDistance() const { return _throwDistance; }
    // Yards the receiver ran from the catch to `endLocation` (a yard line); 0 until a pass of this
    // play is caught.
    int RunAfterCatchDistance(int endLocation) const;
    // Where the receiver heads, from where he stands, while the run after the catch steers itself:
    // straight down the field toward the far end zone, wherever the field stands.
    static glm::vec3 AutomaticRunVector(const Field* stadium);
    glm::vec3 quarterBackPosition() const;
    int totalReceivers() const { return static_cast<int>(_matchups.size()); }
    bool HasBallBeenThrown() const { return _hasBallBeenThrown; }
    bool HasBallBeenCaught() const { return _hasBallBeenCaught; }
    // The matchup the pass is thrown to, or none.
    const ThrowingMatchupData* IntendedMatchup() const { return _intendedReceiverMatchup; }
    Engine::SceneObject* ThrowTargetIndicator() const;

    void OnQuarterbackTackled();
    void OnReceiverTackled();
    void OnTrajectoryChanged(glm::vec3 position);
    void OnBallDestinationReached(Ball* ball);
    void HandleInputRelease(Ball* ball);

    void OnDisable() override;

    // Timed routines, each run through its handler.
    Engine::Routine UpdateMotion();
    Engine::Routine UpdateReceiver();
    Engine::Routine UpdateCornerback();
    Engine::Routine GoForTheSack();
    Engine::Routine FadePlayLines();
    Engine::Routine ThrownBallRotation();
    Engine::Routine ScrimmageMotionStopage(float delay);
    Engine::Routine DelayedStopMotion();

private:
    void SnapBall();
    void OnSnapArrived(Engine::SceneObject* ballObject);
    void OnBallDestinationReachedObject(Engine::SceneObject* ballObject);
    void OnBounceLanded(Engine::SceneObject* ballObject);
    Engine::Routine DelayedEnd(bool result, float delay);
    void SetInputStartPosition(const glm::vec2& screenPoint);
    void HandleOngoingInput();
    void BallCaught();
    void HandlePostCatchRun();
    void Bounce();
    void PlayComplete(bool wasThrowSuccessful);
    void DelayedEndOfGame(bool result, float delay);
    void StartRoutines();
    void StopPlayRoutines();
    // The screen point of the pointer this frame and whether it went down / up.
    glm::vec2 PointerPosition() const;
    bool PointerWentDown() const;
    bool PointerWentUp() const;
    bool RayToField(const glm::vec2& screenPoint, glm::vec3& hit) const;
    // A distance in fractions of the inner field's length, as the receivers' ranges are given.
    float FieldDistance(const glm::vec3& a, const glm::vec3& b) const;
    void DestroyLines();
    // The yard line (0 to 100) a world depth lies on, counted as a play's end is.
    int YardLineAt(float worldZ) const;

    std::shared_ptr<ObjectTrajectory> _snapTrajectory;
    std::shared_ptr<ObjectTrajectory> _ballTrajectory;
    std::shared_ptr<ObjectTrajectory> _bounceTrajectory;
    Engine::Ref<Engine::OnScreenJoystick> _joystick;
    Engine::Ref<Engine::SceneObject> _throwTargetIndicator;
    glm::vec3 _throwStartPosition{0.0f};
    int _throwDistance = 0;
    std::optional<int> _catchYardLine;
    ThrowingMatchupData* _intendedReceiverMatchup = nullptr;
    bool _hasBallBeenThrown = false;
    bool _hasBallBeenCaught = false;
    bool _isWithinTimer = false;
    bool _throwPending = false;

    std::unique_ptr<Tandrel::RoutineHandler> _updateGeneralMotion;
    std::unique_ptr<Tandrel::RoutineHandler> _updateReceiver;
    std::unique_ptr<Tandrel::RoutineHandler> _updateCornerback;
    std::unique_ptr<Tandrel::RoutineHandler> _updateGoForSack;
    std::unique_ptr<Tandrel::RoutineHandler> _postThrowMotionStopage;
    std::unique_ptr<Tandrel::RoutineHandler> _ballRotation;
    std::unique_ptr<Tandrel::RoutineHandler> _delayedEndOfGame;
    std::unique_ptr<Tandrel::RoutineHandler> _playLineFade;
    std::unique_ptr<Tandrel::RoutineHandler> _runWindow;
};

} // namespace Zorvex::Project
