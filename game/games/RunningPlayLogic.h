#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningPlay.h"

#include <memory>
#include <vector>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Player;
class RunFormationHandler;
class Runningback;

// The scene logic of a run play, the one shape of every game that runs the ball against the run
// defence (the arcade's running game, the drive's run plays and the weekly running games): lines the
// formation up at the play's yard line, snaps to the runner on the first joystick push, steers him
// with the joystick and ends the play on a tackle or at the goal line, registering the result on the
// play. A game adds to it through the hooks below (its players, its power between plays, its snap,
// the moment a play ends) and may place the camera its own way.
class RunningPlayLogic : public ChallengeLogic<RunningPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.15f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float TOUCHDOWN_PLAY_END_DELAY = 0.5f;

    // Where the camera stands behind the runner: a fraction of the inner field behind him, a height
    // above him and a pitch in degrees.
    struct CameraPlacement {
        float zOffset = DEFAULT_CAMERA_POSITION_Z_OFFSET;
        float height = DEFAULT_CAMERA_HEIGHT;
        float pitch = DEFAULT_CAMERA_ROTATION;
    };

    // Set in the template.
    std::unique_ptr<RunFormationHandler> formationHandler;
    Engine::Ref<Runningback> runner;

    // Raised on every tackle of the runner.
    Engine::Event<void()> PlayFinished;

    // The formation's players by side (Home: offence, Visitor: defence), in the template's order;
    // filled when the logic initialises.
    std::vector<Engine::Ref<Player>> OffensivePlayers;
    std::vector<Engine::Ref<Player>> DefensivePlayers;

    RunningPlayLogic();
    ~RunningPlayLogic() override;

    Runningback* GetRunningback() const;
    // The runner's yard: the ceiling of his inner-field position (0 in the end zone); 0 without
    // a runner or a field.
    int GetBallLocation() const;
    const CameraPlacement& cameraPlacement() const { return _camera; }

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    virtual void SnapBall();
    virtual void OnRunningbackTackled();
    bool IsEndOfPlayRunning() const;
    // The defence stopped and gameplay no longer in progress.
    void ResetFormationHandler();

    void OnDisable() override;

protected:
    // Sorts the players into OffensivePlayers and DefensivePlayers by side.
    virtual void DeterminePlayers(const std::vector<Engine::Ref<Player>>& players);
    // After the sides are known, once: a game hands out its powers and roles here.
    virtual void OnPlayersDetermined() {}
    // Between plays, right after the players were reset: a game's power back to ready.
    virtual void ResetPowerForNextPlay() {}
    // The end of the snap, after the defence has started.
    virtual void OnSnapped() {}
    // The first step of a play's end, before its result is registered.
    virtual void BeforeEndOfPlay() {}
    void SetCameraPlacement(const CameraPlacement& placement) { _camera = placement; }
    // Ends the play at once (result registered), then after the delay resets the formation and,
    // after a touchdown, celebrates.
    void EndOfPlay(float delay);

private:
    void PlaceCameraBehindRunner();

    std::unique_ptr<Tandrel::RoutineHandler> _endOfPlay;
    CameraPlacement _camera;
};

} // namespace Zorvex::Project
