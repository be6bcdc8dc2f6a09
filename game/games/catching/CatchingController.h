#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class CatchingData;
class CatchingLogic;
class GameController;

// The arcade's catching drill ("BEST HANDS"): the running back stands under the balls the machines
// fire; a catch scores the target's points times the multiplier and raises it, a miss resets it
// and costs an attempt. One continuous play, over when the last attempt is lost.
class CatchingController : public ChallengeController {
public:
    static constexpr std::string_view FormationTemplate = "Games/Catching/CatchingFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "CatchingChallengeHighScore";
    static constexpr std::string_view PassEvent = "Event_BestHands_Pass";
    static constexpr std::string_view TutorialFlag = "Catching";

    explicit CatchingController(std::shared_ptr<ChallengeGoalData> goalData);
    ~CatchingController() override;

    CatchingLogic* Logic() const;
    CatchingData* Data() const { return _catchingData.get(); }
    bool IsGameCompleted() const { return _gameCompleted; }

    void ShowTutorialScreen() override;
    void OnCatch(int score);
    void OnMiss();
    // The per-ball analytics event.
    void TrackPassResult(bool completed, int score);
    void CleanUp();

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

private:
    Engine::Ref<CatchingLogic> _catchingLogic;
    std::unique_ptr<CatchingData> _catchingData;
    GameController* _controller = nullptr;
    // Set by the last miss: balls still landing after it change nothing and end nothing again.
    bool _gameCompleted = false;
};

} // namespace Zorvex::Project
