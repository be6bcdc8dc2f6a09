#pragma once

#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"
#include "game/weekly/uprights/UprightLogic.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project {

class UprightData;
class UprightOverlay;

// Uprights: balls are kicked at the goal line and the player slides the posts under them with the
// HUD's two buttons. Each ball between the posts scores 12 times the multiplier and raises it; each
// miss costs one of three attempts (whatever the goal record says) and resets it. The game has no
// plays to score: the logic's two kick events are its scoring, and the third miss ends the game in
// the same call.
class UprightController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr int STARTING_ATTEMPTS = 3;
    static constexpr int SCORE_PER_KICK = 12;
    static constexpr std::string_view FormationTemplate = AssetPaths::Game::Upright::StartingFormation;
    static constexpr std::string_view OverlayTemplate = AssetPaths::Game::Upright::UprightOverlay;
    static constexpr std::string_view FieldTemplate = AssetPaths::Game::General::FieldUprights;
    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::Upright,
        .formationTemplate = FormationTemplate,
        .overlayTemplate = OverlayTemplate,
        .fieldTemplate = FieldTemplate,
        .factory = &WeeklyGameValues::Kicking,
        .tutorialType = WeeklyGameValues::TutorialType::Upright,
        .tutorialPictures = AssetConstants::Tutorial::UprightImages,
        .playedBeforeKey = Keys::Upright_PlayedBefore,
        .gameOverEvent = Keys::Upright_GameOver,
        .startYardStep = false,
        .joystick = false,
        .powerButton = WeeklyGameValues::PowerButtonStep::Off,
    };

    explicit UprightController(std::shared_ptr<ChallengeGoalData> goalData);
    ~UprightController() override;

    UprightLogic* Logic() const { return _logic.Get(); }
    UprightData* Data() const { return _data.get(); }
    UprightOverlay* Overlay() const;

    void KickSuccess();
    void KickFailure(UprightLogic::Kick kick);

protected:
    void LoadGameAssets() override;
    void PopulatePlay() override;
    void StartPlay() override;
    void PlayComplete() override;

private:
    Engine::Ref<UprightLogic> _logic;
    std::unique_ptr<UprightData> _data;
};

} // namespace Zorvex::Project
