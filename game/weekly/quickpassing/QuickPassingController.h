#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class FactoryBridge;
class QuickPassingData;
class QuickPassingLogic;
class QuickPassingReceiver;

// Quick passing, the weekly passing game: a 45 s clock of waves of receivers, a tap throws to one;
// a team-mate's catch scores 3 times the multiplier and raises it, an opponent's costs a point and
// resets it. Time's up ends the game's one play; the score goes to the post-weekly screen. On the
// weekly frame for its hand-back, restart and quit and its game-over event with "replay"; its own
// flow is the timed one: no joystick, the countdown after the intro, the end after the clock.
class QuickPassingController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view FormationTemplate = "Games/QuickPassing/QuickPassingFormation";
    static std::unique_ptr<FactoryBridge> MakeFactory();
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::QuickPassing,
        .formationTemplate = FormationTemplate,
        .factory = &QuickPassingController::MakeFactory,
        .tutorialType = WeeklyGameValues::TutorialType::QuickPassing,
        .tutorialPictures = AssetConstants::Tutorial::QuickPassingImages,
        .logsShowTutorial = true,
        .playedBeforeKey = Keys::QuickPassing_PlayedBefore,
        .gameOverEvent = Keys::QuickPassing_GameOver,
        .startYardStep = false,
        .joystick = false,
        .attemptsTracking = AttemptsTracking::Untracked,
    };

    explicit QuickPassingController(std::shared_ptr<ChallengeGoalData> goalData);
    ~QuickPassingController() override;

    QuickPassingLogic* Logic() const;
    QuickPassingData* Data() const { return _data.get(); }

    void IntroFinished() override;
    void TeamBallCaught(QuickPassingReceiver* receiver);
    void EnemyBallCaught(QuickPassingReceiver* receiver);
    // Slides the HUD's pause button in (and makes it clickable) or out.
    void TogglePauseButtonInteractability(bool on);

protected:
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void PlayComplete() override;

private:
    void TrackPass(std::string_view team, int multiplier) const;

    Engine::Ref<QuickPassingLogic> _logic;
    std::unique_ptr<QuickPassingData> _data;
};

} // namespace Zorvex::Project
