#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Project::UI {
class TutorialOverlay;
}

namespace Zorvex::Project {

class GameController;
class Play;
class RunningData;
class RunningLogic;

// The arcade's running game: runs from the line of scrimmage against a run defence, scored as yards
// times the multiplier plus 60 times it for a touchdown; a touchdown raises the multiplier and
// keeps the attempt, any other run costs one. Over when the attempts are used up or (unless the
// goal counts attempts) the score reaches the goal.
class RunningController : public ChallengeController {
public:
    static constexpr float RESULTS_MODAL_DELAY = 2.0f;
    static constexpr std::string_view FormationTemplate = "Games/Running/RunningFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "RunningPracticeHighScore";
    static constexpr std::string_view GameOverEvent = "v200_Running_Game";
    static constexpr std::string_view RunEvent = "Event_RunningBackHero_Run";
    static constexpr std::string_view TutorialFlag = "Running";

    RunningController(std::shared_ptr<ChallengeGoalData> goalData, bool tutorial = false);
    ~RunningController() override;

    RunningLogic* Logic() const;
    RunningData* Data() const { return _runningData.get(); }

    void ShowTutorialScreen() override;
    void OnPlayResultUpdated(Play& play);
    // The result delay, once the touchdown call-out has played.
    void StartTouchdownDelay();

protected:
    void OnTutorialDismissed() override;
    void TrackGameResults() override;
    void LocalDispose() override;
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void StartPlay() override;
    void PlayComplete() override;
    void ResetGame() override;
    void OnQuitPressed() override;
    void CheckBonusReward() override;
    void CheckForTutorial() override;
    void IntroFinished() override;
    void OutroFinished() override;
    void OnBallSnap() override;

private:
    Engine::Ref<RunningLogic> _runningLogic;
    std::unique_ptr<RunningData> _runningData;
    GameController* _controller = nullptr;
    // The runner's broken tackles when this play was snapped.
    int _brokenTacklesAtSnap = 0;
};

} // namespace Zorvex::Project
