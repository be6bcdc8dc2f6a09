#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningPlay.h"

#include <memory>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class RunFormationHandler;
class Runningback;

// The scene logic of a run play, on the template "Games/Running/RunningFormation": lines the
// formation up at the play's yard line, snaps to the runner on the first joystick push, steers him
// with the joystick and ends the play on a tackle or at the goal line. The running game and the
// drive's run plays use it.
class RunningLogic : public ChallengeLogic<RunningPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.15f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float TOUCHDOWN_PLAY_END_DELAY = 0.5f;
    // The joystick's axes are scaled by this to give the runner's destination offset.
    static constexpr float INPUT_DESTINATION_SCALE = 10.0f;

    // Set in the template.
    std::unique_ptr<RunFormationHandler> formationHandler;
    Engine::Ref<Runningback> runner;

    // Raised on every tackle of the runner (the drive listens).
    Engine::Event<void()> PlayFinished;

    RunningLogic();
    ~RunningLogic() override;

    Runningback* GetRunningback() const;

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    void SnapBall();
    void OnRunningbackTackled();
    bool IsEndOfPlayRunning() const;

    void OnDisable() override;

private:
    // Ends the play at once (result registered), then after the delay resets the formation and,
    // after a touchdown, celebrates.
    void EndOfPlay(float delay);

    std::unique_ptr<Tandrel::RoutineHandler> _endOfPlay;
};

} // namespace Zorvex::Project
