#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/weekly/frame/WeeklyController.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardData.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardLogic.h"

#include <memory>

namespace Zorvex::Project {

class RunningbackBodyguardOverlay;

// The running-back bodyguard weekly game on the weekly frame: series from the 80, no joystick,
// each knock-down scored at once (10 x multiplier, "Event_RBB_Block"), a touchdown 200 x
// multiplier; a tackle costs the attempt ("Event_RBB_Hit"). In the game that showed the weekly
// pictures, the first defender in reach stops time under the swipe prompt until the next swipe.
class RunningbackBodyguardController final : public WeeklyController {
public:
    using Keys = UserDefines::AnalyticsWeeklyChallengesKeys;
    static constexpr int PLAY_START_LOCATION = 80;
    static constexpr std::string_view MultiplierParameter = "multiplier";
    static constexpr std::string_view DifficultyParameter = "difficulty";
    static constexpr std::string_view AttemptsLeftParameter = "attempts_left";
    static constexpr std::string_view CooldownParameter = "cooldown";

    static constexpr WeeklyGameValues Values{
        .type = ChallengeType::RunningbackBodyguard,
        .formationTemplate = AssetPaths::Game::RunningbackBodyguard::StartingFormation,
        .factory = &WeeklyGameValues::RunningFrom<PLAY_START_LOCATION>,
        .tutorialType = WeeklyGameValues::TutorialType::RunningbackBodyguard,
        .tutorialPictures = AssetConstants::Tutorial::RunningbackBodyguard,
        .playedBeforeKey = Keys::RunningbackBodyguard_PlayedBefore,
        .gameOverEvent = Keys::RunningbackBodyguard_GameOver,
        .startYardStep = false,
        .joystick = false,
    };

    explicit RunningbackBodyguardController(std::shared_ptr<ChallengeGoalData> goal);
    ~RunningbackBodyguardController() override;

    RunningbackBodyguardLogic* Logic() const { return _logic.Get(); }
    RunningbackBodyguardData* Data() const { return _data.get(); }
    // Whether this game showed the weekly pictures (and so prompts the first swipe).
    bool ShowedTutorial() const { return _tutorial; }
    bool IsPromptUp() const { return _tutActive; }
    RunningbackBodyguardOverlay* Prompt() const;

    // A knock-down.
    void RegisterHit();
    void FirstPlayerInBounds();
    void Swipe();

protected:
    void LoadGameAssets() override;
    void CheckForTutorial() override;
    void OnYardsScored(const Play& play, int yards, bool touchdown) override;
    void OnTouchdownScored() override;

private:
    Engine::Ref<RunningbackBodyguardLogic> _logic;
    std::unique_ptr<RunningbackBodyguardData> _data;
    Engine::TemplatePtr _rbbtutTemplate;
    Engine::Ref<RunningbackBodyguardOverlay> _rbbtutOverlay;
    bool _tutorial = false;
    bool _tutActive = false;
};

} // namespace Zorvex::Project
