#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballData.h"
#include "game/weekly/timed/TimedWeeklyController.h"

#include <memory>

namespace Zorvex::Project {

class FrozenTeammateFireballLogic;
class FrozenTeammateFireballPower;

// Frozen teammate fireball, on the winter field: 60 s of charging the fireball power from pickups
// and melting teammates out of their ice (20 points times the multiplier each, which every freed
// teammate raises and the end of a charge takes back to 1). At time up the score goes to the
// post-weekly screen. It reports each charge's end, each cleared wave and the game's end.
class FrozenTeammateFireballController final : public TimedWeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    // Counts in the analytics are cut off above this ("24+").
    static constexpr int ANALYTICS_COUNT_RANGE = 24;
    static constexpr std::string_view PowerupsPickedUpParameter = "powerups_pickedup";
    static constexpr std::string_view TeammatesParameter = "teammates";
    static constexpr std::string_view PowerupAvailableParameter = "powerup_available";
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::FrozenTeammateFireball,
        .formationTemplate = AssetPaths::Game::FrozenTeammateFireball::StartingFormation,
        .factory = &WeeklyGameValues::RunningFrom<75>,
        .tutorialType = WeeklyGameValues::TutorialType::FrozenTeammateFireball,
        .tutorialPictures = AssetConstants::Tutorial::FrozenTeammateFireballImages,
        .logsShowTutorial = true,
        .power = PowerupType::FrozenTeammateFireball,
        .playedBeforeKey = Keys::FrozenTeammateFireball_PlayedBefore,
        .gameOverEvent = Keys::FrozenTeammateFireball_GameOver,
        .startYardStep = false,
        .attemptsTracking = ChallengeController::AttemptsTracking::Untracked,
    };

    explicit FrozenTeammateFireballController(std::shared_ptr<ChallengeGoalData> goal);
    ~FrozenTeammateFireballController() override;

    FrozenTeammateFireballLogic* Logic() const;
    FrozenTeammateFireballData* Data() const { return _data.get(); }
    int TeammatesFreedInGame() const { return _analytics_GameOver_Teammates_Freed; }

    void IntroFinished() override;
    void TrackGameResults() override;
    void TeammateFreed();
    void WaveCleared();
    void PowerActivated();
    void PowerDeactivated();
    void PowerPickedUp();

protected:
    void LoadGameAssets() override;
    // Shown for a play, but greyed out until a pickup charges it.
    void ShowPowerButton() override;
    void AddGameOverParameters(AnalyticsParameters& parameters) override;

private:
    void Analytics_PowerEnded();
    void Analytics_ClearWave();

    Engine::Ref<FrozenTeammateFireballLogic> _logic;
    std::unique_ptr<FrozenTeammateFireballData> _data;
    Engine::Ref<FrozenTeammateFireballPower> _power;
    bool _firstTimePowerActivated = false;
    bool _trackPickedupPowerups = false;
    bool _trackFreedTeammates = false;
    int _analytics_PowerEnd_Freed_Teammates = 0;
    // The pickup that charged the power counts as the first.
    int _analytics_PowerEnd_PowerUp_Pickedup = 1;
    bool _analytics_PowerEnd_PowerUp_Available = false;
    int _analytics_ClearWave_PowerUp_PickedUp = 0;
    int _analytics_GameOver_Teammates_Freed = 0;
};

} // namespace Zorvex::Project
