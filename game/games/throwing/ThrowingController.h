#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project::UI {
class TutorialOverlay;
}

namespace Zorvex::Project {

class GameController;
class Play;
class ThrowingData;
class ThrowingLogic;

// The arcade's passing game: snap, aim by pulling back, throw to one of three receivers and run
// after the catch. Completed passes score yards times the multiplier and raise it; touchdowns add
// 60 times the multiplier; an incompletion or a sack costs an attempt.
class ThrowingController : public ChallengeController {
public:
    static constexpr int STARTING_ATTEMPTS = 5;
    static constexpr float LOGIC_COMPLETION_DELAY = 2.0f;
    static constexpr std::string_view FormationTemplate = "Games/Throwing/ThrowingFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "ThrowingPracticeHighScore";
    static constexpr std::string_view GameOverEvent = "v200_Throwing_Game";
    static constexpr std::string_view ThrowEvent = "Event_PerfectPasser_Throw";
    static constexpr std::string_view TutorialFlag = "Throwing";

    explicit ThrowingController(std::shared_ptr<ChallengeGoalData> goalData);
    ~ThrowingController() override;

    ThrowingLogic* Logic() const;
    ThrowingData* Data() const { return _throwingData.get(); }

    // The analytics bucket of a distance: "0" up to 0, "1-4", "5-9", then five yards a bucket up
    // to "90-94", and "95+".
    static std::string GetDistanceRangeOneToHundred(int value);

    void ShowTutorialScreen() override;
    void OnPlayResultUpdated(Play& play);
    void SetDelayedLogicComplete();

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
    Engine::Ref<ThrowingLogic> _throwingLogic;
    std::unique_ptr<ThrowingData> _throwingData;
    GameController* _controller = nullptr;
};

} // namespace Zorvex::Project
