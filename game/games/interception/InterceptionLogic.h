#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/BallState.h"
#include "game/core/props/TrailColor.h"
#include "game/games/interception/InterceptionFormationHandler.h"
#include "game/games/interception/InterceptionPlay.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace Engine {
class SceneObject;
class Transform;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class CameraFollow;
class ObjectTrajectory;
class Receiver;

// The scene logic of the interception game, on "Games/Interception/InterceptionFormation": each
// play it stands the formation on a new line of scrimmage, snaps the ball when the HUD asks,
// throws a long pass to the right receiver, sends the player's cornerback to where it comes down
// and, from the top of the arc, colours the ball's trail in timed windows: the player's one press
// while it is yellow swats the pass, while it is green intercepts it, otherwise the receiver
// catches it. The result goes on the play.
class InterceptionLogic : public ChallengeLogic<InterceptionPlay> {
public:
    static constexpr glm::vec3 CAMERA_STARTING_OFFSET{18.0f, 2.5f, -4.6f};
    // The follow camera moves at this many times the cornerback's speed.
    static constexpr float CAMERA_SPEED_FACTOR = 1.6f;
    static constexpr float MIN_THROW_DEPTH = 4.0f;
    static constexpr float MIN_APEX_Z = 4.0f;
    static constexpr float MAX_APEX_Z = 65.0f;
    static constexpr float MIN_LANDING_X = -36.0f;
    static constexpr float MAX_LANDING_X = 5.0f;
    static constexpr float MAX_LANDING_Z = 65.0f;
    static constexpr float THROW_WINDUP = 1.0f;
    static constexpr float THROW_RELEASE = 0.5f;
    static constexpr float FOLLOW_DELAY = 0.37f;
    static constexpr float BALL_FLIGHT_SCALE = 1.5f;
    static constexpr float TRAIL_WIDTH_SCALE = 3.0f;
    static constexpr float END_OF_PLAY_DELAY = 2.0f;
    static constexpr float TACKLE_REACH = 0.5f;
    // A receiver with no speed to read runs this fast in the flight time.
    static constexpr float FALLBACK_RECEIVER_SPEED = 9.5f;
    // The scene's random stream of the throws.
    static constexpr std::string_view RandomStream = "InterceptionLogic";

    // Set in the template (the base's ball too).
    InterceptionFormationHandler _formationHandler;
    Engine::Ref<Receiver> _receiver;
    Engine::Ref<Quarterback> _quarterBack;
    Engine::Ref<Cornerback> _cornerBack;
    Engine::Ref<Engine::Transform> _camSnapPoint;

    // Declared for a HUD that shows the attempt; nothing raises it.
    Engine::Event<void(TrailColor)> OnInterceptionAttempt;
    // A requested snap started the play.
    Engine::Event<void()> OnSnapPressed;

    InterceptionLogic();
    ~InterceptionLogic() override;

    std::shared_ptr<InterceptionPlay> SetupPlay() override;
    void Reset() override;
    void LocalInitialize() override;
    void GameIntroFinished() override;
    void DisableCameraObjectRelativeMovement() override;

    // The HUD's snap: taken on the next frame in Ready.
    void PlayerSnappedBall() { _ballWasSnapped = true; }
    CameraFollow* followCam() const;
    BallState ballState() const { return _ballState; }
    bool interceptionAttempted() const { return _interceptionAttempted; }
    float totalTime() const { return _totalTime; }
    const glm::vec3& throwLocation() const { return _throwLocation; }
    const std::shared_ptr<ObjectTrajectory>& ballTrajectory() const { return _ballTrajectory; }
    // The end of the play is waiting out its 2 s before the formation is reset.
    bool IsEndingPlay() const;

    // How deep a pass from a line of scrimmage can go (the depth is drawn from 4 to this).
    static float MaxThrowDepth(float lineYard);
    // The height of the arc for a pass that deep.
    static float PeakHeight(float depth);
    // The flight time over `distance` for a receiver running `receiverSpeed` (none: his base
    // speed, else a fixed one, so a flight always ends).
    static float FlightTime(float distance, float receiverSpeed, float baseSpeed);
    // The receiver's base speed for the yards thrown.
    static float ReceiverSpeedFor(float yardsThrown);

    void OnDisable() override;

protected:
    void UpdateReadyState() override;
    void UpdateInProgressState() override;

private:
    void SetupFollowCamera(bool andEnable);
    void SnapBall();
    void OnApexReached();
    void OnDestinationReached(Engine::SceneObject* ballObject);
    void CornerbackArrived();
    void DecideByTrail();
    void FinishPlay();
    void StopOwnRoutines();

    Engine::Routine ThrowBall();
    Engine::Routine FollowBall();
    Engine::Routine TrackInput();
    Engine::Routine BallColorControls();
    Engine::Routine PlayInterceptionAnimation();
    Engine::Routine DelayedEndOfPlay();

    glm::vec3 _throwLocation{0.0f};
    Engine::Ref<Engine::Transform> _lookTarget;
    std::shared_ptr<ObjectTrajectory> _ballTrajectory;
    Engine::Ref<CameraFollow> _followCam;
    BallState _ballState = BallState::Default;
    bool _ballWasSnapped = false;
    bool _interceptionAttempted = false;
    float _totalTime = 0.0f;
    bool _hadPlay = false;

    std::unique_ptr<Tandrel::RoutineHandler> _throwBall;
    std::unique_ptr<Tandrel::RoutineHandler> _followBall;
    std::unique_ptr<Tandrel::RoutineHandler> _trackInput;
    std::unique_ptr<Tandrel::RoutineHandler> _ballColorControls;
    std::unique_ptr<Tandrel::RoutineHandler> _interceptionAnimation;
    std::unique_ptr<Tandrel::RoutineHandler> _delayedEndOfPlay;
};

} // namespace Zorvex::Project
