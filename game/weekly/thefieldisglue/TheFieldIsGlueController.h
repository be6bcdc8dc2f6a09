#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueData.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueLogic.h"

#include <memory>

namespace Zorvex::Project {

class TheFieldIsGlueOverlay;

// The field is glue weekly game on the weekly frame: its own HUD with the free button, which the
// runner's glue switches on and off and whose presses loosen him; every play tells how often he
// stuck and whether he was tackled stuck ("Event_Glue_Run", "Event_Glue_Touchdown").
class TheFieldIsGlueController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view InGlueParameter = "in_glue";
    static constexpr std::string_view YardsGainedParameter = "yards_gained";
    static constexpr std::string_view TimesStuckParameter = "times_stuck";

    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::TheFieldIsGlue,
        .formationTemplate = AssetPaths::Game::TheFieldIsGlue::StartingFormation,
        .overlayTemplate = AssetPaths::Game::TheFieldIsGlue::FieldIsGlueOverlay,
        .factory = &WeeklyGameValues::RunningFrom<75>,
        .tutorialType = WeeklyGameValues::TutorialType::TheFieldIsGlue,
        .tutorialPictures = AssetConstants::Tutorial::TheFieldIsGlue,
        .playedBeforeKey = Keys::TheFieldIsGlue_PlayedBefore,
        .gameOverEvent = Keys::TheFieldIsGlue_GameOver,
    };

    explicit TheFieldIsGlueController(std::shared_ptr<ChallengeGoalData> goal);
    ~TheFieldIsGlueController() override;

    TheFieldIsGlueLogic* Logic() const { return _logic.Get(); }
    TheFieldIsGlueData* Data() const { return _data.get(); }
    TheFieldIsGlueOverlay* Overlay() const;

    // The runner's free-button state.
    void ToggleButton(bool enabled);

protected:
    void LoadGameAssets() override;
    void PlayComplete() override;
    void OnYardsScored(const Play& play, int yards, bool touchdown) override;

private:
    void BreakFree();

    Engine::Ref<TheFieldIsGlueLogic> _logic;
    std::unique_ptr<TheFieldIsGlueData> _data;
};

} // namespace Zorvex::Project
