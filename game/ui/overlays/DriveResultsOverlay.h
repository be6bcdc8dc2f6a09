#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/data/constants/GoalType.h"

namespace Zorvex::Project::UI {

// The end of a drive: the goal, whether it was reached, the plays used of the plays allowed and
// the coins earned. Replay and done only tell the opener, who closes the panel.
class DriveResultsOverlay final : public Tandrel::View {
public:
    struct Parts {
        Engine::Text* goalText = nullptr;
        Engine::Text* goalResultText = nullptr;
        Engine::Text* attemptsConsumedText = nullptr;
        Engine::Text* rewardAmountText = nullptr;
        Engine::SceneObject* successCheckMark = nullptr;
        Engine::SceneObject* failureCheckMark = nullptr;
        Engine::SceneObject* coinRewardIcon = nullptr;
        Engine::Button* replayButton = nullptr;
        Engine::Button* doneButton = nullptr;
    };

    Engine::Event<void()> ReplayClicked;
    Engine::Event<void()> DoneClicked;

    // Template wiring.
    void SetParts(const Parts& parts);

    void Initialize(GoalType driveGoal, bool wasGoalAchieved, int totalAttempts, int attemptsConsumed,
                    int rewardAmount);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void OnReplayButtonClicked() { ReplayClicked.Raise(); }
    void OnDoneButtonClicked() { DoneClicked.Raise(); }

    Engine::Ref<Engine::Text> _goalText;
    Engine::Ref<Engine::Text> _goalResultText;
    Engine::Ref<Engine::Text> _attemptsConsumedText;
    Engine::Ref<Engine::Text> _rewardAmountText;
    Engine::Ref<Engine::SceneObject> _successCheckMark;
    Engine::Ref<Engine::SceneObject> _failureCheckMark;
    Engine::Ref<Engine::SceneObject> _coinRewardIcon;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::Button> _doneButton;
};

} // namespace Zorvex::Project::UI
