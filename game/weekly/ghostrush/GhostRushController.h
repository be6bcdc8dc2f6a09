#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class GhostRushData;
class GhostRushLogic;
class StealthPower;

// Ghost rush: the weekly running game with the ghost power on the power button. The frame's game
// with the ghost's analytics: each play's yards, touchdown, broken tackles and ghosts used, each
// tackle (by the boosted defender or not), each ghost mode's yards, the plays of the game.
class GhostRushController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view FormationTemplate = AssetPaths::Game::GhostRush::StartingFormation;
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::GhostRush,
        .formationTemplate = FormationTemplate,
        .factory = &WeeklyGameValues::RunningFrom<DEFAULT_FIELD_STARTING_LOCATION>,
        .tutorialType = WeeklyGameValues::TutorialType::GhostRush,
        .tutorialPictures = AssetConstants::Tutorial::GhostRushImages,
        .logsShowTutorial = true,
        .power = PowerupType::Stealth,
        .playedBeforeKey = Keys::GhostRush_PlayedBefore,
        .gameOverEvent = Keys::GhostRush_GameOver,
    };

    explicit GhostRushController(std::shared_ptr<ChallengeGoalData> goalData);
    ~GhostRushController() override;

    GhostRushLogic* Logic() const;
    GhostRushData* Data() const { return _runningData.get(); }
    // The runner's ghost power; none without one.
    StealthPower* Power() const;
    int Plays() const { return _plays; }

    void OnBallSnap() override;
    void OnPlayResultUpdated(Play& play) override;

    void AnalyticsCheckTackle();
    void AnalyticsCheckStartGhostMode(Player* player);
    void AnalyticsCheckEndGhostMode(Player* player);

protected:
    void LoadGameAssets() override;
    void ResetPower() override;
    void AddGameOverParameters(AnalyticsParameters& parameters) override;
    void OnYardsScored(const Play& play, int yards, bool touchdown) override;
    void OnTouchdownScored() override;

private:
    Engine::Ref<GhostRushLogic> _logic;
    std::unique_ptr<GhostRushData> _runningData;
    Engine::Ref<StealthPower> _power;
    int _plays = 0;
    int _startYards = 0;
};

} // namespace Zorvex::Project
