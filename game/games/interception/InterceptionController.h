#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/plays/BallState.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class GameController;
class InterceptionData;
class InterceptionLogic;

// The arcade's defensive game ("INSANE INTERCEPTS"): each play the player taps the snap button,
// the opposing quarterback throws long and the player's one press decides: on a yellow trail the
// pass is swatted (+25 x multiplier), on a green one intercepted (+100 x multiplier, the
// multiplier up), otherwise caught (an attempt lost, the multiplier back to 1).
class InterceptionController : public ChallengeController {
public:
    static constexpr float RESULTS_MODAL_DELAY = 2.0f;
    static constexpr int ARCADE_STARTING_ATTEMPTS = 6;
    static constexpr std::string_view FormationTemplate = "Games/Interception/InterceptionFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "InterceptionHighScore";
    static constexpr std::string_view AttemptEvent = "Event_InsaneInterception_Attempt";
    static constexpr std::string_view TutorialFlag = "Interception";

    explicit InterceptionController(std::shared_ptr<ChallengeGoalData> goalData);
    ~InterceptionController() override;

    InterceptionLogic* Logic() const;
    InterceptionData* Data() const { return _interceptionData.get(); }
    // A play ended in an interception and the goal asks for one: the game ends at the next
    // completion.
    bool InterceptionComplete() const { return _interceptionComplete; }

    void ShowTutorialScreen() override;
    // The HUD's snap button.
    void OnSnapPressed();
    void OnPlayResultUpdated(BallState state, Play& play);
    // PlayComplete after the 2 s result delay (a new one replaces a waiting one).
    void SetDelayedLogicComplete();

protected:
    void OnTutorialDismissed() override;
    void TrackGameResults() override;
    void LocalDispose() override;
    void LoadGameAssets() override;
    void PopulatePlay() override;
    // Also what follows the wipe between plays: the snap button back, the logic waiting for it.
    void StartPlay() override;
    void PlayComplete() override;
    void ResetGame() override;
    void OnQuitPressed() override;
    void CheckBonusReward() override;
    void CheckForTutorial() override;
    void IntroFinished() override;
    void OutroFinished() override;

private:
    Engine::Ref<InterceptionLogic> _interceptionLogic;
    std::unique_ptr<InterceptionData> _interceptionData;
    GameController* _controller = nullptr;
    bool _interceptionComplete = false;
};

} // namespace Zorvex::Project
