#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Random;
class SceneObject;
class Transform;
}

namespace Zorvex::Project {

class Ball;
class Field;
class LandingTarget;
class ObjectTrajectory;
class Quarterback;

// A ball machine of the catching drill: a quarterback on a stand, a launcher that turns toward the
// shot and the point the ball leaves from. Each shot marks a landing point near the running back
// with a landing target (of a random size, sliding to the point half the time), counts down while
// tinting it green, yellow and red, fires the ball to land exactly when the countdown ends and
// reports where it came down, the target's hit radius and its points. One ball and one target are
// made with the machine and reused shot after shot.
class Jug : public Engine::Component {
public:
    static constexpr float TARGET_LIFETIME = 4.25f;
    // The countdown shortens by a second for every 15 of difficulty.
    static constexpr float DIFFICULTY_PER_SECOND = 15.0f;
    static constexpr float PLAYER_RANGE = 25.0f;
    static constexpr float TARGET_HEIGHT = 0.1f;
    // The landing box starts this far past the starting line and keeps this far inside its edges.
    static constexpr float BOX_START = 10.0f;
    static constexpr float BOX_MARGIN = 2.0f;
    // A moving target slides for this many times the launch delay.
    static constexpr float TARGET_MOVEMENT_SCALE = 20.0f;
    static constexpr float RELOAD_SECONDS = 1.0f;
    static constexpr float CYCLE_SECONDS = 1.5f;
    // Landing points drawn near the running back before the nearest point in range is taken.
    static constexpr int MaxPositionDraws = 32;
    // The machines' own random stream (sizes and which targets move), so a seeded game replays.
    static constexpr std::string_view RandomStream = "Jug";
    static constexpr std::string_view GreenText = "00FF0C8D";
    static constexpr std::string_view YellowText = "E0DD60FF";
    static constexpr std::string_view RedText = "FF00008D";
    static constexpr std::string_view AllStarJerseyUlmar = "PRO_Ulmar";
    static constexpr std::string_view AllStarJerseyPerrik = "PRO_Perrik";

    // "RRGGBB" or "RRGGBBAA", with or without "#" or "0x"; alpha 255 when not given.
    static Engine::Color HexToRGB(std::string_view text);
    // The countdown of a shot at a difficulty.
    static float CountdownFor(float difficulty) { return TARGET_LIFETIME - difficulty / DIFFICULTY_PER_SECOND; }

    Jug();
    ~Jug() override;

    // ---- template settings ----
    void SetLandingTargetTemplate(Engine::TemplatePtr target) { _landingTargetTemplate = std::move(target); }
    void SetLaunchPosition(Engine::Transform* launchPosition);
    void SetLauncher(Engine::Transform* launcher);
    void SetQuarterback(Quarterback* quarterback);
    Engine::Transform* LaunchPosition() const;
    Engine::Transform* Launcher() const;
    Quarterback* GetQuarterback() const;

    // Keeps what the machine aims at and dresses its quarterback in the league team `team`
    // (helmet) and his conference's all-star jersey; makes the machine's ball and target.
    void Initialize(Field* field, Engine::TemplatePtr ball, float startingLine, Engine::Transform* player,
                    std::string team);
    // Loads and aims a shot; nothing while the last ball is still out.
    void LaunchBall();
    // Stops the ball and takes the machine off the field.
    void Cleanup();
    // A machine that shoots by itself every 1.5 s when loaded (the drill's logic shoots instead).
    void StartMachine();
    void StopMachine();

    bool initialized() const { return _initialized; }
    bool canShoot() const { return _canShoot; }
    // Whether a shot is loaded or in the air.
    bool IsBallOut() const { return _ballOut; }
    float difficulty() const { return _difficulty; }
    void SetDifficulty(float difficulty) { _difficulty = difficulty; }
    float hitTimer() const { return _hitTimer; }
    float timeToHit() const { return _timeToHit; }
    float launchDelay() const { return _launchDelay; }
    // The shot's landing point (valid while a ball is out).
    const glm::vec3& LandingPoint() const { return _landingPoint; }
    Ball* CurrentBall() const;
    LandingTarget* CurrentTarget() const;
    // The targets shown and not yet taken away (the one of the shot in progress).
    const std::vector<Engine::Ref<LandingTarget>>& Targets() const { return _targets; }

    // (landing point, hit radius, points) of each ball that lands on a target.
    Engine::Event<void(glm::vec3, float, int)> OnBallReachedDestination;

    void OnStart() override;
    void OnUpdate() override;

private:
    // A landing point in the box, near the running back when `nearPlayer`.
    glm::vec3 FindRandomPosition(const glm::vec3& bottomLeft, const glm::vec3& topRight, float y, bool nearPlayer);
    // Draws the shot's landing point and turns the launcher up its arc.
    void AimAtRandomPoint();
    // Places the shot's target and answers the flight time to it.
    float SetRandomTrajectory();
    void SetTargetColor();
    void OnDestinationReached(Engine::SceneObject* ball);
    void DressQuarterback();
    void MakePooledPieces();
    Engine::Random& OwnRandom() const;
    Engine::Routine DelayedLaunch(float seconds);
    Engine::Routine ReloadLauncher(float seconds);
    Engine::Routine StartCycle();

    bool _initialized = false;
    Engine::TemplatePtr _landingTargetTemplate;
    Engine::Ref<Engine::Transform> _launchPosition;
    Engine::Ref<Engine::Transform> _jugLauncher;
    Engine::Ref<Quarterback> _qb;
    Engine::Ref<Field> _field;
    Engine::TemplatePtr _ballTemplate;
    float _startingLine = 0.0f;
    Engine::Ref<Engine::Transform> _player;
    std::string _team;
    Engine::Ref<Ball> _ball;
    Engine::Ref<LandingTarget> _target;
    std::shared_ptr<ObjectTrajectory> _path;
    std::vector<Engine::Ref<LandingTarget>> _targets;
    float _playerRange = PLAYER_RANGE;
    float _launchDelay = 2.0f;
    Engine::Color _lColor1;
    Engine::Color _lColor2;
    Engine::Color _lColor3;
    // The tint shown last (0 none, 1 green, 2 yellow, 3 red): it is set only when it changes.
    int _shownColor = 0;
    bool _canShoot = true;
    bool _ballOut = false;
    float _timeToHit = 0.0f;
    float _hitTimer = 0.0f;
    float _difficulty = 0.0f;
    glm::vec3 _landingPoint{0.0f};
    glm::vec3 _boxBottomLeft{0.0f};
    glm::vec3 _boxTopRight{0.0f};
    Engine::RoutineHandle _launch;
    Engine::RoutineHandle _reload;
    Engine::RoutineHandle _cycle;
};

} // namespace Zorvex::Project
