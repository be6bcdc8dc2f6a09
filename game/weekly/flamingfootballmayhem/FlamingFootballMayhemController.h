#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemData.h"
#include "game/weekly/timed/TimedWeeklyController.h"

#include <memory>

namespace Zorvex::Project {

class CoinPickup;
class FlamingFootballMayhemLogic;
class FlamingFootballPlayer;

// Flaming football mayhem: 60 s of picking up coins (15 points times the multiplier, which each coin
// raises) under falling flaming footballs, whose fire knocks the runner down and takes his
// multiplier back to 1. At time up the score goes to the post-weekly screen.
class FlamingFootballMayhemController final : public TimedWeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view MultiplierParameter = "multiplier";
    static constexpr std::string_view GameTimeParameter = "game_time";
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::FlamingFootballMayhem,
        .formationTemplate = AssetPaths::Game::FlamingFootballMayhem::StartingFormation,
        .factory = &WeeklyGameValues::RunningFrom<75>,
        .tutorialType = WeeklyGameValues::TutorialType::FlamingFootballMayhem,
        // Its own flag, the challenge type's name: its pictures show the first time it is played.
        .tutorialFlag = "FlamingFootballMayhem",
        .tutorialPictures = AssetConstants::Tutorial::FlamingFootballMayhem,
        .logsShowTutorial = true,
        .playedBeforeKey = Keys::FlamingFootballMayhem_PlayedBefore,
        .gameOverEvent = Keys::FlamingFootballMayhem_GameOver,
        .startYardStep = false,
        .powerButton = WeeklyGameValues::PowerButtonStep::Off,
        .attemptsTracking = ChallengeController::AttemptsTracking::Untracked,
    };

    explicit FlamingFootballMayhemController(std::shared_ptr<ChallengeGoalData> goal);
    ~FlamingFootballMayhemController() override;

    FlamingFootballMayhemLogic* Logic() const;
    FlamingFootballMayhemData* Data() const { return _data.get(); }

    void CoinPickedUp(CoinPickup* coin);
    void PlayerHit(FlamingFootballPlayer* player);
    void IntroFinished() override;

protected:
    void LoadGameAssets() override;

private:
    AnalyticsParameters TimedParameters() const;

    Engine::Ref<FlamingFootballMayhemLogic> _logic;
    std::unique_ptr<FlamingFootballMayhemData> _data;
};

} // namespace Zorvex::Project
