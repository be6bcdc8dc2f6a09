#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class InvisibleDefenseData;
class InvisibleDefenseLogic;
class InvisibleDefensePower;

// Invisible defense: the weekly running game against a defence that disappears, with the radar
// on the power button. The frame's game that shows the defence again before each play after the
// intro, keeps the power button clickable from the snap to the play's result, readies the radar
// after every play and tells of each tackle whether the defence was hidden and the radar cooling.
class InvisibleDefenseController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view FormationTemplate = AssetPaths::Game::InvisibleDefense::StartingFormation;
    // The defence stays shown this long after each play's set-up.
    static constexpr float SHOWN_BEFORE_A_PLAY = 2.0f;
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::InvisibleDefense,
        .formationTemplate = FormationTemplate,
        .factory = &WeeklyGameValues::RunningFrom<DEFAULT_FIELD_STARTING_LOCATION>,
        .tutorialType = WeeklyGameValues::TutorialType::InvisibleDefense,
        .tutorialPictures = AssetConstants::Tutorial::InvisibleDefense,
        .logsShowTutorial = true,
        .power = PowerupType::InvisibleDefense,
        .playedBeforeKey = Keys::InvisibleDefense_PlayedBefore,
        .gameOverEvent = Keys::InvisibleDefense_GameOver,
    };

    explicit InvisibleDefenseController(std::shared_ptr<ChallengeGoalData> goalData);
    ~InvisibleDefenseController() override;

    InvisibleDefenseLogic* Logic() const;
    InvisibleDefenseData* Data() const { return _runningData.get(); }
    InvisibleDefensePower* Power() const;

    void IntroFinished() override;
    void OnPlayResultUpdated(Play& play) override;
    void AnalyticsCheckTackle();

protected:
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void ResetPower() override;

private:
    Engine::Ref<InvisibleDefenseLogic> _logic;
    std::unique_ptr<InvisibleDefenseData> _runningData;
    Engine::Ref<InvisibleDefensePower> _power;
};

} // namespace Zorvex::Project
