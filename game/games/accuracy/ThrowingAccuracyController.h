#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class GameController;
class ThrowingAccuracyData;
class ThrowingAccuracyLogic;

// The arcade's target game ("PRECISION PASSER"): the player throws at bullseye targets downfield.
// A hit scores the target's points times the multiplier and raises it; a miss, or a target that
// goes unhit, costs an attempt and resets it. The game ends when no attempt is left.
class ThrowingAccuracyController : public ChallengeController {
public:
    static constexpr int STARTING_ATTEMPTS = 20;
    static constexpr float LOGIC_COMPLETION_DELAY = 2.0f;
    static constexpr std::string_view FormationTemplate = "Games/ThrowingAccuracy/ThrowingAccuracyFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "ThrowingChallengeHighScore";
    static constexpr std::string_view PassEvent = "Event_PrecisionPassing_Pass";
    static constexpr std::string_view TutorialFlag = "ThrowingAccuracy";

    explicit ThrowingAccuracyController(std::shared_ptr<ChallengeGoalData> goalData);
    ~ThrowingAccuracyController() override;

    ThrowingAccuracyLogic* Logic() const;
    ThrowingAccuracyData* Data() const { return _throwingData.get(); }
    // The end of the game has begun (it ends once).
    bool GameCompleted() const { return _gameCompleted; }

    void ShowTutorialScreen() override;
    void OnBallThrown();
    void OnThrowLanded(int points);
    void OnReceiverExpired();
    // Once a game: the logic's play ends as a success and, 2 s later, PlayComplete.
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
    void UpdateMultiplierTracker(int multiplier) override;

private:
    void DisableControl();

    Engine::Ref<ThrowingAccuracyLogic> _throwingLogic;
    std::unique_ptr<ThrowingAccuracyData> _throwingData;
    GameController* _controller = nullptr;
    bool _gameCompleted = false;
};

} // namespace Zorvex::Project
