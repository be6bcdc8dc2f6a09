#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/games/throwing/routes/ThrowingMatchupData.h"
#include "game/games/tutorials/BaseTutorialLogic.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Ball;
class ObjectTrajectory;
class Player;
class Quarterback;
class ThrowingTutorialOverlayView;

// The throwing tutorial, on "Games/Throwing/ThrowingTutorialFormation": the pull-back pass. First a
// demonstration: the ball is snapped, the aim marker glides by itself in two moves while the
// receivers run their routes, and the ball goes to the first receiver. Then the player's stage:
// he touches the field to snap, drags back to aim and lets go to throw, to the receiver nearest the
// marker. His catch ends the tutorial (OnTutorialCompleted(false)); a pass that lands uncaught
// raises OnInteractionFailed and sets his stage up again. An uncaught demonstration pass ends the
// demonstration as a catch does, so the tutorial always goes on to the player's stage.
class ThrowingTutorialLogic : public BaseTutorialLogic {
public:
    enum class Stage { Stage1 = 0, Stage2 = 1 };

    static constexpr std::string_view TemplatePath = "Games/Throwing/ThrowingTutorialFormation";
    static constexpr std::string_view ThrowTargetTemplate = "Games/Throwing/ThrowTarget";
    static constexpr float THROWING_INDICATOR_RATIO = 6.0f;
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.13f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr std::string_view ARROW_ANIMATION_PARAMETER = "AnimateArrow";
    static constexpr float THROWN_INDICATOR_GROUND_Y_OFFSET = 0.2f;
    static constexpr float THROWN_BALL_APEX_HEIGHT = 7.5f;
    static constexpr float THROWN_BALL_TIME_PER_DISTANCE_UNIT = 250.0f;
    static constexpr float RECEIVER_NODE_DISTANCE_THRESHOLD = 2.5f;
    static constexpr float RECEIVER_DEFENSE_UPDATE_DELAY = 0.25f;
    static constexpr float KICKED_BALL_ANGULAR_ROTATION_SPEED = 1440.0f;
    // The routes of both stages and the line of scrimmage they start from.
    static constexpr int ROUTES_START_YARD = 50;
    // The cornerbacks' speeds: at the start, and once they cover (the player's stage first waits
    // a little and covers slower).
    static constexpr float CORNERBACK_START_SPEED = 1.0f;
    static constexpr float CORNERBACK_COVER_SPEED = 7.0f;
    static constexpr float CORNERBACK_PLAYER_STAGE_SPEED = 5.0f;
    // The demonstration's two glides of the aim marker.
    static constexpr glm::vec3 DEMO_FIRST_AIM{8.0f, 0.2f, 8.0f};
    static constexpr glm::vec3 DEMO_SECOND_AIM{0.0f, 0.2f, 17.0f};
    static constexpr float DEMO_PAUSE_DELAY = 1.8f;
    static constexpr float SNAP_APEX_HEIGHT = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;

    // The flight time of a pass over a distance: 2 x sqrt((d / 2)^2 x 56.25) / 250.
    static float PassFlightTime(float distance);
    // The aim of a drag point `p` (on the field, no farther forward than the quarterback):
    // p + 6 x (quarterback - p), on the ground at the marker's height.
    static glm::vec3 AimPoint(const glm::vec3& quarterback, const glm::vec3& hit);

    // Set in the template.
    std::array<ThrowingMatchupData, 3> _matchups;
    Engine::Ref<Engine::Animator> _pullbackArrow;
    Engine::Ref<Engine::SceneObject> _ball;
    Engine::Ref<Quarterback> _quarterback;
    Engine::Ref<Player> _blocker;

    ThrowingTutorialLogic();
    ~ThrowingTutorialLogic() override;

    void Init(Field* field, const std::string& abbrev, const std::string& oppTeam) override;

    Stage stage() const { return _stage; }
    ThrowingTutorialOverlayView* Overlay() const;
    Engine::SceneObject* ThrowTargetIndicator() const { return _throwTargetIndicator.Get(); }
    // The matchup the pass is meant for; none before a throw.
    const ThrowingMatchupData* IntendedMatchup() const { return _intendedReceiverMatchup; }
    bool BallSnapped() const { return _ballSnapped; }
    bool HasBallBeenThrown() const { return _hasBallBeenThrown; }
    bool ThrowStarted() const { return _throwStarted; }
    // The last pass was caught (until the stage is set up again).
    bool PassCaught() const { return _passCaught; }
    bool IsPassInFlight() const;

    void SnapBall();
    void HandleOngoingInput();
    void HandleInputRelease(Ball* ball);
    void OnTrajectoryChanged(glm::vec3 position);
    void OnBallDestinationReached(Ball* ball);
    void DelayedPause();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine ThrowingTutorialAI();
    Engine::Routine ThrowingTutorialPlayer();
    Engine::Routine UpdateMotion();
    Engine::Routine UpdateCornerback();
    Engine::Routine ThrownBallRotation();
    Engine::Routine DelayedAIComplete();
    Engine::Routine DelayedModalClose();
    Engine::Routine DelayedPlayerComplete();
    Engine::Routine DelayedIncomplete();
    Engine::Routine Glide(glm::vec3 point, bool advanceScreenOnFirstFrame);

    void OnSnapArrived(Engine::SceneObject* ballObject);
    void OnBallLanded(Engine::SceneObject* ballObject);
    void BuildRoutes(bool resetFirst);
    void HeadForRoutes();
    void StartCoverage();
    void StopPlayRoutines();
    void StopEveryone();
    void ResetStageTwo();
    void Throw(const glm::vec3& landing, bool playerThrow);
    void ChooseNearestReceiver(const glm::vec3& groundPoint);
    void SetArrow(bool animate);
    void PlaceCameraOn(const Engine::Transform& target);
    glm::vec3 QuarterbackPosition() const;
    glm::vec3 MarkerGroundPoint() const;
    float FieldDistance(const glm::vec3& a, const glm::vec3& b) const;
    // A new press this frame: the first touch beginning, else the mouse's left button going down.
    bool PointerDown(glm::vec2& at) const;
    bool PointerReleased() const;
    Ball* BallComponent() const;

    Engine::Ref<ThrowingTutorialOverlayView> _overlay;
    ThrowingMatchupData* _intendedReceiverMatchup = nullptr;
    std::shared_ptr<ObjectTrajectory> _snapTrajectory;
    std::shared_ptr<ObjectTrajectory> _ballTrajectory;
    std::unique_ptr<Tandrel::RoutineHandler> _updateCornerback;
    std::unique_ptr<Tandrel::RoutineHandler> _updateReceivers;
    std::unique_ptr<Tandrel::RoutineHandler> _ballRotation;
    std::unique_ptr<Tandrel::RoutineHandler> _stageRoutine;
    Engine::Ref<Engine::SceneObject> _throwTargetIndicator;
    glm::vec3 _defaultBallPosition{0.0f};
    Stage _stage = Stage::Stage1;
    bool _ballSnapped = false;
    bool _hasBallBeenThrown = false;
    bool _throwStarted = false;
    bool _delayedTargetSwitch = false;
    // A release that came while the snap was in flight throws when it arrives.
    bool _releasePending = false;
    bool _passCaught = false;
};

} // namespace Zorvex::Project
