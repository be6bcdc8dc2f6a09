#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/games/tutorials/BaseTutorialLogic.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class OnScreenJoystick;
class RectTransform;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Player;
class RunningTutorialOverlayView;

// The running tutorial, on "Games/Running/RunningTutorialFormation": stage one "LEARN TO RUN"
// (reach the end zone with the joystick), stage two "LEARN TO DODGE" (reach it past two tacklers).
// Each stage first shows a demonstration ("WATCH AND LEARN") in which the runner goes by himself
// while a thumb on the joystick shows the stick's movement, then hands the runner to the player
// ("NOW YOU TRY"). A tackle in the player's run of stage two shows "TRY AGAIN" and starts the run
// over (OnInteractionFailed); his touchdown there ends the tutorial (OnTutorialCompleted(false)).
class RunningTutorialLogic : public BaseTutorialLogic {
public:
    enum class TutorialStage { Stage1 = 0, Stage2 = 1 };

    static constexpr std::string_view TemplatePath = "Games/Running/RunningTutorialFormation";
    // The placement of the running game.
    static constexpr float CAMERA_Z_OFFSET = 0.15f;
    static constexpr float CAMERA_HEIGHT = 18.0f;
    static constexpr float CAMERA_ROTATION = 30.0f;
    static constexpr float INPUT_DESTINATION_SCALE = 10.0f;
    // The two tacklers of stage two among Stage2Defense.
    static constexpr size_t FIRST_TACKLER = 0;
    static constexpr size_t SECOND_TACKLER = 6;
    // Stage two's runner among Stage2Players.
    static constexpr size_t STAGE_TWO_RUNNER = 1;
    // The demonstrations' runs (world positions for the template's place on the field) and how
    // the stick picture moves on each leg.
    static constexpr glm::vec3 STAGE_ONE_DESTINATION{5.0f, 0.0f, 61.0f};
    static constexpr glm::vec3 STAGE_ONE_SECOND_POINT{0.0f, 0.0f, 72.0f};
    static constexpr glm::vec3 STAGE_ONE_END_POINT{0.0f, 0.0f, 85.0f};
    static constexpr glm::vec3 STAGE_TWO_DESTINATION{0.0f, 0.0f, 70.0f};
    static constexpr glm::vec3 STAGE_TWO_END_POINT{20.0f, 0.0f, 85.0f};
    static constexpr float ARRIVAL_DISTANCE = 1.0f;

    // The player has finished stage one under his own control; once.
    Engine::Event<void()> OnStage1Completed;

    // Set in the template: the stage groups (one shown at a time) and their figures.
    Engine::Ref<Engine::SceneObject> stage1Group;
    Engine::Ref<Engine::SceneObject> stage2Group;
    std::vector<Engine::Ref<Player>> Stage1Players;
    std::vector<Engine::Ref<Player>> Stage2Players;
    std::vector<Engine::Ref<Player>> Stage2Offense;
    std::vector<Engine::Ref<Player>> Stage2Defense;

    RunningTutorialLogic();
    ~RunningTutorialLogic() override;

    void Init(Field* field, const std::string& abbrev, const std::string& oppTeam) override;

    TutorialStage stage() const { return _stage; }
    Player* ControlledPlayer() const;
    RunningTutorialOverlayView* Overlay() const;
    bool IsDemoRunning() const { return _demoRunning; }
    bool IsStageComplete() const { return _stageComplete; }
    bool IsStageOnePlayerComplete() const { return _stageOnePlayerComplete; }
    bool IsCelebrating() const { return _celebrating; }
    // Stage two's tacklers; none where the formation has no figure at that place.
    Player* Tackler(size_t index) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    // The runner of stage one, the routine holders and the camera, at creation and again at Init
    // (the template hands the figures over after the component is made).
    void Prepare();
    Engine::Routine RunningTutorial();
    Engine::Routine StageTwoTutorial();
    Engine::Routine DelayedContinue();
    Engine::Routine DelayedModalDestroy();
    Engine::Routine DelayedTutorialTwoComplete();

    void SteerWithJoystick();
    void CheckEndZone();
    bool InEndZone() const;
    void OnRunnerTackled();
    void PreparePlayerTurnStageOne();
    void BeginPlayerTurnStageOne();
    void SetupStageTwo();
    void BeginStageTwo();
    void PreparePlayerTurnStageTwo();
    void ResetStageTwoPlayers();
    void EndTutorial();
    void RaiseCompleted();
    void SendTacklers();
    bool TacklersMoving() const;
    void StopDefense();
    void Celebrate(Player& runner);
    void StopCelebrating();
    void PlaceCamera();
    void StickToRest();
    void MoveStick(glm::vec2 by);
    void ShowControls(bool shown);
    void EnableJoystick(bool enabled);
    void SetTackleHandler(Player* from, Player* to);
    void ToggleConfetti(bool on);
    Engine::OnScreenJoystick* Joystick() const;
    Engine::RectTransform* StickRect() const;

    Engine::Ref<Player> _controlledPlayer;
    Engine::Ref<RunningTutorialOverlayView> _overlay;
    TutorialStage _stage = TutorialStage::Stage1;
    std::unique_ptr<Tandrel::RoutineHandler> _delayedComplete;
    std::unique_ptr<Tandrel::RoutineHandler> _stageRoutine;
    bool _demoRunning = true;
    glm::vec2 _stickRestPosition{0.0f};
    bool _stageComplete = false;
    bool _stageOnePlayerComplete = false;
    bool _celebrating = false;
    bool _subScreenItemsHidden = false;
    bool _restartPending = false;
};

} // namespace Zorvex::Project
