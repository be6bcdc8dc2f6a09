#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/KickingPlay.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Random;
class SceneObject;
}

namespace Zorvex::Project {

class DiegeticScoreText;
class Kicker;
class ObjectTrajectory;

// The uprights game's scene logic, on "Games/Upright/UprightFormation": from the play's start it
// kicks balls one after another toward random points on the line of the goal posts (an arrow shows
// where each will cross, sooner and sooner as the game goes on), slides the posts one of seven steps
// left or right on a press, and when a ball crosses the line tells whether it went between the
// posts (OnKickSuccess) or not (OnKickFailure). It counts nothing: the controller keeps the score
// and stops the play. Its state never leaves Ready; everything runs in routines and flight events.
class UprightLogic : public ChallengeLogic<KickingPlay> {
public:
    struct Kick {
        // The gap 0..5 between two neighbouring post positions the ball crosses in.
        int segment = 0;
        // How far from the last kick's gap (the first counts from FIRST_PREVIOUS_SEGMENT).
        int distance = 0;
        // World x where the ball crosses.
        float offset = 0.0f;
        // Seconds from the arrow's appearance to the crossing.
        float timeToKick = 0.0f;
        // Extra seconds before the next kick is planned.
        float timeBetweenKicks = 0.0f;
    };
    // The side of the posts the linebacker stands on; a right press puts him on the left side.
    enum class UprightSide { Right = 0, Left = 1, NA = 2 };

    static constexpr int NUMBER_OF_POSITION_DIVISIONS = 7;
    static constexpr int SEGMENTS = NUMBER_OF_POSITION_DIVISIONS - 1;
    static constexpr int MIN_SEGMENT_JUMP = 3;
    static constexpr int FIRST_PREVIOUS_SEGMENT = -10;
    static constexpr float UPRIGHT_MOVEMENT_TIME = 0.3f;
    static constexpr float PLAYER_MOVEMENT_TIME = 0.1f;
    static constexpr float KICK_TIME = 1.8f;
    static constexpr float CROSSING_TIME = KICK_TIME / 2.0f;
    static constexpr float KICKED_BALL_APEX_HEIGHT = 15.0f;
    static constexpr float MAX_SPAWN_DIFFICULTY_TIME = 20.0f;
    static constexpr float MIN_TIME_TO_KICK = 0.9f;
    static constexpr float MAX_TIME_TO_KICK = 6.0f;
    static constexpr float CAMERA_FOV = 70.0f;
    static constexpr float DEFAULT_CAMERA_FOV = 50.0f;
    static constexpr float CAMERA_FOV_SECONDS = 1.0f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 20.0f;
    static constexpr float DEFAULT_CAMERA_POSITION_Z = -110.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 35.0f;
    static constexpr float CAMERA_INTRO_Z_OFFSET = 0.1f;
    static constexpr float LINEBACKER_BASE_SPEED = 40.0f;
    static constexpr float LINEBACKER_SPEED = 20.0f;
    static constexpr float LINEBACKER_ACCELERATION = 100.0f;
    static constexpr std::string_view GoodText = "IT'S GOOD!";
    static constexpr std::string_view NoGoodText = "NO GOOD!";
    static constexpr std::string_view RandomStream = "UprightLogic";
    static constexpr std::string_view ArrowTemplatePath = "Games/Upright/UprightArrow";

    // ---- set in the template ----
    Engine::Ref<Engine::SceneObject> uprights;
    Engine::Ref<Engine::SceneObject> uprightsLeftPosition;
    Engine::Ref<Engine::SceneObject> uprightsRightPosition;
    // Children of the posts: the scoring gap's edges wherever the posts stand.
    Engine::Ref<Engine::SceneObject> uprightsLeftBound;
    Engine::Ref<Engine::SceneObject> uprightsRightBound;
    Engine::Ref<Kicker> linebacker;
    Engine::Ref<Engine::SceneObject> linebackerLeftPosition;
    Engine::Ref<Engine::SceneObject> linebackerRightPosition;
    Engine::Ref<Engine::SceneObject> playerRotationRoot;
    Engine::Ref<Kicker> kicker;
    Engine::Ref<Engine::SceneObject> ballKickPoint;
    // The marker made for every kick, and the pose (y, z, rotation) it takes.
    Engine::TemplatePtr arrowTemplate;
    // The logic's ball, made again for every kick.
    Engine::TemplatePtr ballTemplate;
    Engine::Ref<Engine::SceneObject> arrowSpawnPoint;
    Engine::Ref<DiegeticScoreText> scoreText;

    UprightLogic();
    ~UprightLogic() override;

    // ---- the rules, on their own ----
    // 1 at the start, falling to 0 at MAX_SPAWN_DIFFICULTY_TIME of planned time.
    static float SpawnDifficulty(float plannedTime);
    // 1 until about 17.8 s, 0.4 at 60 s, 0 from about 96.8 s.
    static float KickDifficulty(float plannedTime);
    // A gap at least MIN_SEGMENT_JUMP away from `previous`, drawn from `random`.
    static int NextSegment(int previous, Engine::Random& random);
    // The next kick after `previous` at planned time `plannedTime`, crossing within the gap
    // between `positions[segment]` and the next.
    static Kick PlanKick(int previous, float plannedTime, std::span<const glm::vec3> positions, Engine::Random& random);
    // Strictly between the bounds: a ball on a bound misses.
    static bool IsBetween(float x, float leftBound, float rightBound) { return x > leftBound && x < rightBound; }

    // ---- the play ----
    std::shared_ptr<KickingPlay> SetupPlay() override;
    void StartPlay() override;
    void StopPlay();
    void GameIntroFinished() override;
    void RightPressed();
    void LeftPressed();
    void SetLinebackerSide(UprightSide side);

    std::span<const glm::vec3> Positions() const { return _positions; }
    int CurrentPosition() const { return _currentPosition; }
    bool IsMoving() const { return _moving; }
    UprightSide Side() const { return _side; }
    // The balls in the air with their kicks.
    size_t KicksInAir() const { return _kicks.size(); }
    const Kick* KickOf(const ObjectTrajectory& path) const;
    ObjectTrajectory* FlightInAir(size_t index) const { return index < _kicks.size() ? _kicks[index].path.get() : nullptr; }
    // The arrows standing on the field, and the kicks made so far.
    int ArrowsShown() const { return _arrowsShown; }
    int KicksMade() const { return _kicksMade; }

    Engine::Event<void()> OnKickSuccess;
    Engine::Event<void(Kick)> OnKickFailure;

    void CheckBallScore(ObjectTrajectory& path);
    void CleanupBall(ObjectTrajectory& path);

    void OnDestroy() override;

protected:
    void UpdateReadyState() override {}
    void UpdateInProgressState() override {}
    void LocalInitialize() override;

private:
    struct InAir {
        std::shared_ptr<ObjectTrajectory> path;
        Kick kick;
        Engine::Ref<Engine::SceneObject> ball;
    };

    Engine::Routine KickingRoutine();
    Engine::Routine KickBall(Kick kick);
    Engine::Routine MoveTo(glm::vec3 position, UprightSide side);
    void StartMove(int index, UprightSide side);
    void TweenFieldOfView(float from, float to);
    void SetFieldOfView(float degrees);
    void PlaceLinebackerAt(UprightSide side);

    std::vector<glm::vec3> _positions;
    int _currentPosition = 0;
    bool _moving = false;
    UprightSide _side = UprightSide::NA;
    std::vector<InAir> _kicks;
    std::vector<std::shared_ptr<ObjectTrajectory>> _landed;
    int _arrowsShown = 0;
    int _kicksMade = 0;
};

} // namespace Zorvex::Project
