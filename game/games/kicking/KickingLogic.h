#pragma once

#include "engine/core/Ref.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/KickingPlay.h"

#include <memory>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class EndzoneIndicator;
class Kicker;
class ObjectTrajectory;
class Player;
class ScrimmageData;

// The scene logic of a field-goal kick, on the template "Games/Kicking/KickingFormation": lines
// the formation up at the kick distance with the aim meter over the end zone, snaps on a tap that
// is not meant for the HUD (the arrow stops where it stands), runs the kicker up, and at the kick
// animation's strike flies the ball by KickFlight; at the top of the flight the kick is good when
// the arrow stopped in the zone. The kicking game and the drive's kicks use it.
class KickingLogic : public ChallengeLogic<KickingPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.2f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 30.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 20.0f;
    static constexpr int MIN_KICK_DISTANCE = 10;
    static constexpr int MAX_KICK_DISTANCE = 100;
    // The snap to the holder: its peak height and time.
    static constexpr float SNAP_APEX_HEIGHT = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;
    // The kicker strikes once he is this close to his kick point.
    static constexpr float KICK_POINT_REACHED_DISTANCE = 1.0f;
    static constexpr std::string_view EndZoneIndicatorTemplate = "Games/Kicking/EndZoneIndicator";
    // The scene's random stream of the rush's blocks.
    static constexpr std::string_view RandomStream = "KickingLogic";

    // Set in the template.
    Engine::Ref<Engine::SceneObject> ballKickPoint;
    Engine::Ref<Engine::SceneObject> kickerKickPoint;
    Engine::Ref<ScrimmageData> blockerLines;
    Engine::Ref<Player> holder;
    Engine::Ref<Kicker> kicker;
    // Made from its template when the formation has none.
    Engine::Ref<EndzoneIndicator> endzoneIndicator;

    KickingLogic();
    ~KickingLogic() override;

    std::shared_ptr<KickingPlay> SetupPlay() override;
    void StartPlay() override;
    // At least MIN_KICK_DISTANCE yards (and at most the field).
    void ChangeStartingLocation(int yards) override;
    // The default distance moved and kept within MIN_KICK_DISTANCE..MAX_KICK_DISTANCE.
    void ShiftStartingLocation(int difference) override;
    // The factory's reset; the ball's flights and spin stopped.
    void Reset() override;
    void ToggleDiegeticScoreText(int score) override;

    Kicker* GetKicker() const;
    EndzoneIndicator* Meter() const;
    // The kick in the air, while it flies; none before the kick.
    ObjectTrajectory* BallFlight() const { return _ballTrajectory.get(); }
    bool IsBallSpinning() const;

    void OnBallKicked();
    void OnBallTrajectoryApexReached();

    void OnDisable() override;

protected:
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;

private:
    bool PressedThisFrame(glm::vec2& at) const;
    void StopFlights();
    void PlaceCamera();

    std::shared_ptr<ObjectTrajectory> _snapTrajectory;
    std::shared_ptr<ObjectTrajectory> _ballTrajectory;
    std::unique_ptr<Tandrel::RoutineHandler> _ballSpin;
};

} // namespace Zorvex::Project
