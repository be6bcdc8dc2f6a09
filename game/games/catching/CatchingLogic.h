#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningPlay.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

namespace Zorvex::Project {

class Jug;
class Runningback;

// The scene logic of the catching drill, on "Games/Catching/CatchingFormation": one continuous
// play in which the running back, steered by the joystick beyond a line across the field, stands
// under the balls the machines fire onto landing targets. The machines start one after another
// and shoot in turn, faster as the catches add up; each landing is a catch (OnCatch with the
// target's points) when he stands within the target's radius, a miss (OnMiss) otherwise.
class CatchingLogic : public ChallengeLogic<RunningPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.15f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float RUNNING_BACK_SPEED = 11.0f;
    static constexpr float INPUT_DESTINATION_SCALE = 10.0f;
    // World z of the logic, of the line across the field and the nearest the back may come to it
    // running backwards.
    static constexpr float LOGIC_Z = 30.0f;
    static constexpr float LINE_Z = 20.0f;
    static constexpr float BACKWARD_LIMIT_Z = 21.0f;
    // The machines aim past this line (world z).
    static constexpr float JUG_STARTING_LINE = 30.0f;
    static constexpr float JUG_START_INTERVAL = 0.5f;
    static constexpr float SHOT_ROUND_DELAY = 2.0f;
    static constexpr int MAX_DIFFICULTY = 20;
    static constexpr std::string_view TargetTag = "Target";

    // Set in the template.
    Engine::Ref<Runningback> _runningback;
    std::vector<Engine::Ref<Engine::Transform>> _jugPositions;
    Engine::TemplatePtr _ballTemplate;
    Engine::TemplatePtr _jugTemplate;

    // A catch, with the target's points (before the multiplier).
    Engine::Event<void(int)> OnCatch;
    Engine::Event<void()> OnMiss;

    // The controller's copies: catches so far (the machines' pace) and the multiplier.
    int difficulty = 0;
    int multiplier = 1;

    CatchingLogic();
    ~CatchingLogic() override;

    Runningback* GetRunningback() const;
    const std::vector<Engine::Ref<Jug>>& Jugs() const { return _jugs; }

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    // Starts the machines: each listened to half a second after the one before, then shooting.
    void StartGame();
    // The running back stops and celebrates.
    void SetSuccessAnimation();
    // Takes the machines, their balls and targets away and stops the shooting.
    void Cleanup();
    // A machine's ball came down at `position`.
    void OnBallReachedDestination(glm::vec3 position, float radius, int targetScore);

    void OnDisable() override;

private:
    Engine::Routine InitJugs();
    Engine::Routine ShootBalls();
    void PlaceCamera();
    void MakeJugs();
    void StopOwnRoutines();

    std::vector<Engine::Ref<Jug>> _jugs;
    Engine::RoutineHandle _initJugs;
    Engine::RoutineHandle _shootBalls;
};

} // namespace Zorvex::Project
