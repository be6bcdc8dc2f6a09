#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/games/tutorials/BaseTutorialLogic.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class EndzoneIndicator;
class Kicker;
class ObjectTrajectory;
class Player;
class KickingTutorialOverlayView;

// The kicking tutorial "LEARN TO KICK", on "Games/Kicking/KickingTutorialFormation": a field goal
// with the kicking game's aim meter and kick flight. Stage one ("WATCH AND LEARN"): the kicker
// kicks by himself as soon as the swinging arrow is inside the success zone, so the demonstration is
// always good. Stage two ("NOW YOU TRY"): a tap kicks (a tap on one of the HUD's buttons does not);
// a good kick ends the lesson (OnTutorialCompleted(false)), a miss shows "TRY AGAIN!", raises
// OnInteractionFailed and lets the player try again.
class KickingTutorialLogic : public BaseTutorialLogic {
public:
    static constexpr std::string_view TemplatePath = "Games/Kicking/KickingTutorialFormation";
    static constexpr std::string_view EndZoneIndicatorTemplate = "Games/Kicking/EndZoneIndicator";
    static constexpr float ENDZONE_Y_OFFSET = 0.025f;
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.2f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 30.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 20.0f;
    static constexpr float KICKED_BALL_APEX_HEIGHT = 20.0f;
    static constexpr float KICKED_BALL_TIME_PER_DISTANCE_UNIT = 750.0f;
    static constexpr float KICKED_BALL_ANGULAR_ROTATION_SPEED = -720.0f;
    // The meter of the lesson: an easy zone, always the same.
    static constexpr float METER_DISTANCE = 5.0f;
    static constexpr float METER_WIND = 7.0f;
    static constexpr float METER_ARROW_SPEED = 1.0f;
    static constexpr float SNAP_APEX_HEIGHT = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;
    static constexpr float KICK_POINT_DISTANCE = 1.0f;

    // Set in the template.
    Engine::Ref<Kicker> kicker;
    Engine::Ref<Engine::SceneObject> ball;
    Engine::Ref<Engine::SceneObject> ballKickPoint;
    Engine::Ref<Engine::SceneObject> kickerKickPoint;
    std::vector<Engine::Ref<Player>> players;
    // Made from "Games/Kicking/EndZoneIndicator" when the template has none.
    Engine::Ref<EndzoneIndicator> endzoneIndicator;

    KickingTutorialLogic();
    ~KickingTutorialLogic() override;

    void Init(Field* field, const std::string& abbrev, const std::string& oppTeam) override;

    KickingTutorialOverlayView* Overlay() const;
    EndzoneIndicator* Meter() const { return endzoneIndicator.Get(); }
    bool IsReadyToKick() const { return _readyToKick; }
    bool PlayerControls() const { return _playerControls; }
    bool StageTwoTriggered() const { return _stageTwoTriggered; }
    bool Kicked() const { return _kicked; }
    bool IsBallInFlight() const;

    void InitiateKick();
    void OnBallKicked();
    void OnBallTrajectoryApexReached();
    void ResetGamePlay();

    void OnUpdate() override;

private:
    Engine::Routine KickingTutorial();
    Engine::Routine DelayedForceKickComplete();
    Engine::Routine DelayedComplete(bool complete);
    Engine::Routine DelayedModalDestroy();
    Engine::Routine KickedBallRotation();

    void PlaceMeter();
    void AfterStageOneTransition();
    void AfterRetryTransition();
    bool NewPress(glm::vec2& at) const;
    bool PointIsOverUIButton(glm::vec2 at);

    Engine::Ref<KickingTutorialOverlayView> _overlay;
    glm::vec3 _defaultBallPosition{0.0f};
    std::shared_ptr<ObjectTrajectory> _snapTrajectory;
    std::shared_ptr<ObjectTrajectory> _ballTrajectory;
    std::unique_ptr<Tandrel::RoutineHandler> _ballSpin;
    std::unique_ptr<Tandrel::RoutineHandler> _lesson;
    std::unique_ptr<Tandrel::RoutineHandler> _forcedKick;
    std::unique_ptr<Tandrel::RoutineHandler> _result;
    std::unique_ptr<Tandrel::RoutineHandler> _modal;
    bool _readyToKick = false;
    bool _playerControls = false;
    bool _stageTwoTriggered = false;
    bool _kicked = false;
};

} // namespace Zorvex::Project
