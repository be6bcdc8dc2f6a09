#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/giantknockdown/GiantKnockdownData.h"
#include "game/weekly/timed/TimedWeeklyController.h"

#include <memory>

namespace Zorvex::Project {

class GiantKnockdownLogic;
class GiantKnockdownPlayerController;

// Giant knockdown: giants walk down three lanes toward the kicker; the kick button sends the ball
// at the nearest giant of the arrow's lane, and every giant felled scores 10 times the multiplier,
// which every one raises and every miss takes back to 1. The first giant to reach the kicker ends
// the game; its score goes to the post-weekly screen and, when higher, is kept as the field-goal
// game's best ("KickingHighScore").
class GiantKnockdownController final : public TimedWeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view HighScoreKey = UserDefines::Keys::KickingPracticeHighScore;
    static constexpr std::string_view ScoreParameter = "score";
    static constexpr std::string_view LaneParameter = "lane";
    static constexpr float RESULTS_MODAL_DELAY = 1.0f;
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::GiantKnockdown,
        .formationTemplate = AssetPaths::Game::GiantKnockdown::StartingFormation,
        .overlayTemplate = AssetPaths::Game::GiantKnockdown::GiantKnockdownOverlay,
        .factory = &WeeklyGameValues::Kicking,
        .tutorialType = WeeklyGameValues::TutorialType::GiantKnockdown,
        .tutorialPictures = AssetConstants::Tutorial::GiantKnockdown,
        .playedBeforeKey = Keys::GiantKnockdown_PlayedBefore,
        .gameOverEvent = Keys::GiantKnockdown_GameOver,
        .resultsDelay = RESULTS_MODAL_DELAY,
        .startYardStep = false,
        .joystick = false,
        .powerButton = WeeklyGameValues::PowerButtonStep::Off,
        .logicActivation = ChallengeController::LogicActivation::LeaveInactive,
    };

    explicit GiantKnockdownController(std::shared_ptr<ChallengeGoalData> goal);
    ~GiantKnockdownController() override;

    GiantKnockdownLogic* Logic() const;
    GiantKnockdownData* Data() const { return _data.get(); }

    void IntroFinished() override;
    void ShowTutorialScreen() override;
    void MissedKick();
    void GiantKnockeddown(GiantKnockdownPlayerController* giant);

protected:
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void PlayComplete() override;
    void LocalDispose() override;

private:
    Engine::Ref<GiantKnockdownLogic> _logic;
    std::unique_ptr<GiantKnockdownData> _data;
};

} // namespace Zorvex::Project
