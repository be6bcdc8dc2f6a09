/*
 * Writes the drive's score, plays left and goal into the HUD's text boxes and switches the two end
 * marks. The widgets come in once through SetDriveElements; each update then looks its widget up
 * through a reference and skips it when there is none. No numbers are kept here, so the goal type
 * has to be passed along with each score to get the right unit.
 */
#include "game/games/drive/DriveOverlayView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ChallengeGoalData.h"

#include <fmt/format.h>

namespace Zorvex::Project {

void DriveOverlayView::SetDriveElements(const DriveElements& e) {
    _scoreText = e.scoreText;
    _attemptsText = e.attemptsText;
    _goalText = e.goalText;
    _completed = e.completed;
    _incomplete = e.incomplete;
}

// Zero takes the plural, so a fresh touchdown drive reads "0 TDs"; a goal type other than
// FieldGoal counts in touchdowns.
std::string DriveOverlayView::PointsText(GoalType type, int amount) {
    const char* unit = type == GoalType::FieldGoal ? (amount == 1 ? "FG" : "FGs") : (amount == 1 ? "TD" : "TDs");
    return fmt::format("{0} {1}", amount, unit);
}

void DriveOverlayView::Init(const ChallengeGoalData& goal) { Init(goal.goalType, goal.goalAmount, goal.attemptAmount, 0); }

void DriveOverlayView::Init(GoalType goalType, int goalAmount, int attempts, int score) {
    UpdateGoalText(goalType, goalAmount);
    UpdateAttemptsRemaining(attempts);
    UpdateScoreText(goalType, score);
}

void DriveOverlayView::UpdateGoalText(GoalType type, int goalAmount) {
    if (Engine::Text* text = _goalText.Get()) text->SetText(PointsText(type, goalAmount));
}

void DriveOverlayView::UpdateAttemptsRemaining(int newAttempts) {
    if (Engine::Text* text = _attemptsText.Get()) text->SetText(std::to_string(newAttempts));
}

void DriveOverlayView::UpdateScoreText(GoalType type, int newScore) {
    if (Engine::Text* text = _scoreText.Get()) text->SetText(PointsText(type, newScore));
}

// Hides the opposite mark too, so a later call with the other result leaves just one showing.
void DriveOverlayView::SetCompleteStatus(bool status) {
    if (Engine::Image* mark = (status ? _completed : _incomplete).Get()) mark->GetSceneObject().SetActive(true);
    if (Engine::Image* other = (status ? _incomplete : _completed).Get()) other->GetSceneObject().SetActive(false);
}

// The marks have to be handed over before this runs, or they keep the state they were built with.
void DriveOverlayView::OnViewCreate() {
    BaseGameOverlayView::OnViewCreate();
    if (Engine::Image* image = _completed.Get()) image->GetSceneObject().SetActive(false);
    if (Engine::Image* image = _incomplete.Get()) image->GetSceneObject().SetActive(false);
}

void DriveOverlayView::OnEnableInput(bool enabled) { SetInputEnabled(enabled); }

void DriveOverlayView::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

} // namespace Zorvex::Project
