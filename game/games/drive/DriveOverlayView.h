#pragma once

#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/constants/GoalType.h"

#include <string>

namespace Zorvex::Project {

struct ChallengeGoalData;

// The drive's HUD ("Games/Drive/DriveGameScreen"): the shared HUD's top bar showing the score and
// the goal as touchdowns or field goals ("1 TD", "2 TDs", "1 FG", "3 FGs") and the plays left, and
// a completed or an incomplete mark at the drive's end.
class DriveOverlayView : public BaseGameOverlayView {
public:
    struct DriveElements {
        Engine::Text* scoreText = nullptr;
        Engine::Text* attemptsText = nullptr;
        Engine::Text* goalText = nullptr;
        Engine::Image* completed = nullptr;
        Engine::Image* incomplete = nullptr;
    };
    void SetDriveElements(const DriveElements& elements);

    // "{amount} TD", "TDs" when the amount is not exactly 1; "FG"/"FGs" for a field-goal goal.
    static std::string PointsText(GoalType type, int amount);

    // The goal's type and amount, its attempts as the plays left, and a score of 0.
    void Init(const ChallengeGoalData& goal);
    void Init(GoalType goalType, int goalAmount, int attempts, int score);
    void UpdateGoalText(GoalType type, int goalAmount);
    void UpdateAttemptsRemaining(int newAttempts);
    void UpdateScoreText(GoalType type, int newScore);
    // The completed mark for a win, the incomplete one for a loss.
    void SetCompleteStatus(bool status);
    Engine::OnScreenJoystick* JoyStick() const { return Joystick(); }

    Engine::Text* ScoreText() const { return _scoreText.Get(); }
    Engine::Text* AttemptsText() const { return _attemptsText.Get(); }
    Engine::Text* GoalText() const { return _goalText.Get(); }
    Engine::Image* CompletedImage() const { return _completed.Get(); }
    Engine::Image* IncompleteImage() const { return _incomplete.Get(); }

    void OnViewCreate() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;

private:
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _attemptsText;
    Engine::Ref<Engine::Text> _goalText;
    Engine::Ref<Engine::Image> _completed;
    Engine::Ref<Engine::Image> _incomplete;
};

} // namespace Zorvex::Project
