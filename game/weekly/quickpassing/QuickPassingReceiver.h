#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/core/players/Player.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class DiegeticScoreText;

// A receiver of quick passing: runs in from a sideline to his pause point, turns to the camera and
// waits (a team-mate may dance) for the ball the player throws him, then runs off the far side.
// A receiver who has not reached his point after ARRIVAL_TIMEOUT seconds of running is put there,
// so a wave always settles. His tap target is a trigger on the "Receiver" layer.
class QuickPassingReceiver : public Player {
public:
    // Where a receiver is on his way.
    enum class Path { None, RunningIn, Waiting, RunningOff, Off };

    static constexpr std::string_view LayerName = "Receiver";
    // The collision layer of the receivers' tap targets.
    static constexpr int Layer = Engine::PhysicsLayers::ReceiverLayer;
    // Seconds of game time a run in or off may take before he is put on its point.
    static constexpr float ARRIVAL_TIMEOUT = 12.0f;
    static constexpr float LOOK_AT_CAMERA_SPEED = 5.0f;
    static constexpr float LOOK_HEIGHT = 2.0f;
    static constexpr float DANCE_SECONDS = 3.0f;

    // ---- template settings ----
    void SetBallAttachPoint(Engine::SceneObject* attachPoint);
    void SetScoreText(DiegeticScoreText* text);
    void SetPassIndicator(Engine::SceneObject* indicator);
    Engine::SceneObject* BallAttachPoint() const;
    DiegeticScoreText* ScoreText() const;
    Engine::SceneObject* PassIndicator() const;

    bool IsPlayerTeam = false;
    // A ball is coming to him or he has had one: no tap selects him again.
    bool Selected = false;
    bool Dancing = false;

    Path PathState() const { return _path; }
    const glm::vec3& StartPoint() const { return _start; }
    const glm::vec3& PausePoint() const { return _pause; }
    const glm::vec3& EndPoint() const { return _end; }

    // Keeps the three points of his run.
    void SetupPathing(const glm::vec3& start, const glm::vec3& pause, const glm::vec3& end);
    // From the start to the pause point.
    void StartPath();
    // Off to the end point.
    void EndPath();
    // The ball at his attach point, raising OnReceivedBall.
    void GiveBall(Engine::Component* ball) override;
    // GiveBall, then EndPath.
    void CaughtBall(Engine::Component* ball);
    // Celebrates for a while (the dance of a waiting team-mate).
    void Dance();
    void StopDance();
    void EnableIndicator(bool on);
    void TriggerDiageticScoreText(int score);

    void StartInit() override;
    void OnUpdate() override;

private:
    void OnArrived();
    void RunTo(const glm::vec3& point, Path path);
    // Puts him on the point he runs to and raises the arrival as the navigation would.
    void ArriveNow();
    Engine::Routine LookAtCameraRoutine();
    Engine::Routine DanceFor(float seconds);

    Engine::Ref<Engine::SceneObject> _ballAttachPoint;
    Engine::Ref<DiegeticScoreText> _scoreText;
    Engine::Ref<Engine::SceneObject> _passIndicator;
    glm::vec3 _start{0.0f};
    glm::vec3 _pause{0.0f};
    glm::vec3 _end{0.0f};
    glm::vec3 _runningTo{0.0f};
    Path _path = Path::None;
    float _runTime = 0.0f;
    bool _listening = false;
    Engine::RoutineHandle _turning;
    Engine::RoutineHandle _dance;
};

} // namespace Zorvex::Project
