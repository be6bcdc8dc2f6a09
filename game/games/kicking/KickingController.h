#pragma once

#include "engine/core/Ref.h"
#include "game/core/controller/ChallengeController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class GameController;
class KickingData;
class KickingLogic;
class Play;

// The arcade's field-goal game: a kick a play from the kick distance across a cross-wind, aimed by
// tapping while the meter's arrow swings. A made kick scores its distance times the multiplier and
// raises it; a miss costs an attempt. With an Attempts goal the first kick is from 10 yards and
// each make moves the next one 10 yards back, each miss 10 yards nearer; any other goal kicks from
// its starting yardage and ends once the score reaches it. Over when the attempts run out.
class KickingController : public ChallengeController {
public:
    static constexpr int STARTING_ATTEMPTS = 3;
    static constexpr float RESULTS_MODAL_DELAY = 1.0f;
    static constexpr int ATTEMPTS_DISTANCE_START = 10;
    static constexpr int ATTEMPTS_DISTANCE_STEP = 10;
    // From this many kicks on, the kick count is sent as "20+".
    static constexpr int KICK_COUNT_CAP = 20;
    static constexpr std::string_view FormationTemplate = "Games/Kicking/KickingFormation";
    static constexpr std::string_view OverlayTemplate = "Games/PlayNow/PlayNowOverlay";
    static constexpr std::string_view HighScoreKey = "KickingHighScore";
    static constexpr std::string_view KickEvent = "Event_FieldGoalChallenge_Kick";
    static constexpr std::string_view TutorialFlag = "Kicking";

    enum class LastKickState { Nil = 0, Success = 1, Fail = 2 };

    // The drive flag is not used: the drive builds its kick plays on the logic itself.
    KickingController(std::shared_ptr<ChallengeGoalData> goalData, bool drive = false);
    ~KickingController() override;

    KickingLogic* Logic() const;
    KickingData* Data() const { return _kickingData.get(); }
    LastKickState lastKickState() const { return _lastKickState; }
    int kickCount() const { return _kickCount; }
    // The text sent as "kick_count": the count, or "20+" from the 20th kick on.
    static std::string KickCountText(int kicks);

    void ShowTutorialScreen() override;
    void OnPlayResultUpdated(Play& play);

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
    // The play's end at once, then after the delay the result's callout, whose end is PlayComplete.
    void ShowResultsModal(bool kickResult);

    Engine::Ref<KickingLogic> _kickingLogic;
    std::unique_ptr<KickingData> _kickingData;
    std::shared_ptr<Play> _currentPlay;
    std::unique_ptr<Tandrel::RoutineHandler> _resultsDelay;
    GameController* _controller = nullptr;
    int _kickCount = 0;
    LastKickState _lastKickState = LastKickState::Nil;
};

} // namespace Zorvex::Project
