/*
 * Fills the panel shown at the end of a drive and passes its two button clicks on as events.
 * SetParts stores the template's pieces, OnViewCreate attaches the listeners and blanks the
 * result, and Initialize then writes the actual outcome. A missing piece is skipped throughout.
 */
#include "game/ui/overlays/DriveResultsOverlay.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(show);
}

void Write(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

} // namespace

// Has to run before OnViewCreate, the one place where listeners are attached; a button set later
// would get none.
void DriveResultsOverlay::SetParts(const Parts& parts) {
    _goalText = parts.goalText;
    _goalResultText = parts.goalResultText;
    _attemptsConsumedText = parts.attemptsConsumedText;
    _rewardAmountText = parts.rewardAmountText;
    _successCheckMark = parts.successCheckMark;
    _failureCheckMark = parts.failureCheckMark;
    _coinRewardIcon = parts.coinRewardIcon;
    _replayButton = parts.replayButton;
    _doneButton = parts.doneButton;
}

void DriveResultsOverlay::OnViewCreate() {
    if (Engine::Button* b = _replayButton.Get()) b->OnClick().AddListener({this, &DriveResultsOverlay::OnReplayButtonClicked});
    if (Engine::Button* b = _doneButton.Get()) b->OnClick().AddListener({this, &DriveResultsOverlay::OnDoneButtonClicked});
    // Neither mark may show before the outcome is known. Initialize has to come after this, or its
    // marks and reward would be wiped again.
    Show(_successCheckMark, false);
    Show(_failureCheckMark, false);
    Show(_coinRewardIcon, false);
    Write(_rewardAmountText, {});
}

void DriveResultsOverlay::OnViewDestroy() {
    // Removal names the same object and method pair that was added, so other listeners on the
    // button stay.
    if (Engine::Button* b = _replayButton.Get())
        b->OnClick().RemoveListener({this, &DriveResultsOverlay::OnReplayButtonClicked});
    if (Engine::Button* b = _doneButton.Get()) b->OnClick().RemoveListener({this, &DriveResultsOverlay::OnDoneButtonClicked});
}

void DriveResultsOverlay::Initialize(GoalType driveGoal, bool wasGoalAchieved, int totalAttempts, int attemptsConsumed,
                                     int rewardAmount) {
    // Other goals keep the template's caption.
    if (driveGoal == GoalType::Touchdown) Write(_goalText, "TOUCHDOWN");
    Write(_goalResultText, wasGoalAchieved ? "COMPLETE" : "FAILED");
    Show(_successCheckMark, wasGoalAchieved);
    Show(_failureCheckMark, !wasGoalAchieved);
    // Used plays come first, the reverse of the parameter order: 3 used of 4 allowed gives "3/4".
    Write(_attemptsConsumedText, fmt::format("{0}/{1}", attemptsConsumed, totalAttempts));
    // A reward of 50 shows "+50" with the coin icon; zero or less shows neither.
    const bool rewarded = rewardAmount > 0;
    Write(_rewardAmountText, rewarded ? fmt::format("+{0}", rewardAmount) : std::string());
    Show(_coinRewardIcon, rewarded);
}

} // namespace Zorvex::Project::UI
