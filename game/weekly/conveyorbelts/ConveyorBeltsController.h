#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsData.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"
#include "game/weekly/frame/WeeklyController.h"

#include <memory>

namespace Zorvex::Project {

// The conveyor belts weekly game on the weekly frame: every series starts at the 75 (no start-yard
// step), the belts stop when a play is scored and every tackle tells whether the runner stood on a
// belt ("Event_ConveyorBelts_Tackle").
class ConveyorBeltsController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr std::string_view OnBeltParameter = "on_belt";

    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::ConveyorBelts,
        .formationTemplate = AssetPaths::Game::ConveyorBelts::StartingFormation,
        .factory = &WeeklyGameValues::RunningFrom<75>,
        .tutorialType = WeeklyGameValues::TutorialType::ConveyorBelts,
        .tutorialPictures = AssetConstants::Tutorial::ConveyorBelts,
        .playedBeforeKey = Keys::ConveyorBelts_PlayedBefore,
        .gameOverEvent = Keys::ConveyorBelts_GameOver,
        .startYardStep = false,
    };

    explicit ConveyorBeltsController(std::shared_ptr<ChallengeGoalData> goal);
    ~ConveyorBeltsController() override;

    ConveyorBeltsLogic* Logic() const { return _logic.Get(); }
    ConveyorBeltsData* Data() const { return _data.get(); }

    void OnPlayResultUpdated(Play& play) override;
    // The runner's tackle: whether he stood on a belt.
    void AnalyticsCheckTackle();

protected:
    void LoadGameAssets() override;

private:
    Engine::Ref<ConveyorBeltsLogic> _logic;
    std::unique_ptr<ConveyorBeltsData> _data;
};

} // namespace Zorvex::Project
