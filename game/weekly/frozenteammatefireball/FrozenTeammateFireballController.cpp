/*
 * Connects the weekly game to its surroundings: it sets the theme, loads the logic, hands the
 * power its button and the logic its arrow, and turns game events into score and analytics.
 * PowerActivated opens the counters of a charge, and Analytics_PowerEnded sends and closes them;
 * the counts for the wave and the whole game run on their own. LoadGameAssets has to come first,
 * since the handlers are subscribed there and IntroFinished needs the logic it loads.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballController.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/players/Runningback.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/data/services/ThemeManager.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/shell/GameController.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballLogic.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"

#include <string>

namespace Zorvex::Project {

namespace {
std::string Count(int value) { return WeeklyBuckets::GetRangeFromValue(value, FrozenTeammateFireballController::ANALYTICS_COUNT_RANGE); }

void Send(std::string_view event, const AnalyticsParameters& parameters) {
    // Without an analytics manager the event is dropped, yet the callers still reset their
    // counters.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackAction(std::string(event), parameters);
}
} // namespace

FrozenTeammateFireballController::FrozenTeammateFireballController(std::shared_ptr<ChallengeGoalData> goal)
    : TimedWeeklyController(std::move(goal), Values) {}

FrozenTeammateFireballController::~FrozenTeammateFireballController() = default;

FrozenTeammateFireballLogic* FrozenTeammateFireballController::Logic() const { return _logic.Get(); }

void FrozenTeammateFireballController::LoadGameAssets() {
    if (GameController* root = gameController())
        if (ThemeManager* themes = root->ThemeManager()) themes->SetActiveTheme(ThemeType::WinterWonderland);
    _logic = LoadWeeklyGame<FrozenTeammateFireballLogic>(_data);
    FrozenTeammateFireballLogic* logic = _logic.Get();
    if (!logic) return;
    logic->OnTeammateFreed.Add({this, &FrozenTeammateFireballController::TeammateFreed});
    if (FrozenTeammateFireballPower* power = logic->Power()) {
        _power = power;
        power->PowerButton = PowerButton();
        power->SubscribePowerControls();
        power->OnFireballPowerActivated.Add({this, &FrozenTeammateFireballController::PowerActivated});
        power->OnFireballPowerDeactivated.Add({this, &FrozenTeammateFireballController::PowerDeactivated});
        power->OnFireballPowerPickedup.Add({this, &FrozenTeammateFireballController::PowerPickedUp});
    }
    if (PlayNowOverlayView* hud = MakeHudTimed()) logic->FrozenTeammateArrow = hud->OnScreenIndicator();
    if (Engine::Image* arrow = logic->FrozenTeammateArrow.Get()) {
        arrow->GetSceneObject().SetActive(true);
        // The arrow's object stays active and is hidden by alpha 0 alone; the logic shows it by
        // setting a colour with full alpha.
        arrow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    logic->OnWaveCleared.Add({this, &FrozenTeammateFireballController::WaveCleared});
    // Comes after the arrow is assigned, because it measures the arrow's rectangle to keep it
    // inside the screen.
    logic->SetupOnScreenIndicator();
}

void FrozenTeammateFireballController::ShowPowerButton() {
    TimedWeeklyController::ShowPowerButton();
    // Set after the base call, so Disabled is the last state the button is given.
    if (SpecialPowerButton* button = PowerButton()) button->SetButtonState(SpecialPowerButton::ButtonState::Disabled, false);
}

void FrozenTeammateFireballController::IntroFinished() {
    TimedWeeklyController::IntroFinished();
    // This starts only the countdown; the logic starts the game clock when the countdown reports
    // go.
    if (FrozenTeammateFireballLogic* logic = _logic.Get()) logic->StartCountdown(TimedHud());
}

void FrozenTeammateFireballController::TeammateFreed() {
    ++_analytics_GameOver_Teammates_Freed;
    // Counts for the charge only between PowerActivated and the charge's report, while the game
    // total above counts every freed teammate.
    if (_trackFreedTeammates) ++_analytics_PowerEnd_Freed_Teammates;
    if (_data) _data->FreedTeammate();
}

void FrozenTeammateFireballController::PowerActivated() {
    _trackFreedTeammates = true;
    // Stays true from the first charge on; a deactivation before that resets the multiplier and
    // the button but sends no report.
    _firstTimePowerActivated = true;
    _trackPickedupPowerups = true;
}

void FrozenTeammateFireballController::PowerPickedUp() {
    // Counted only while a charge is being tracked. From the starting value of 1, two pickups
    // counted here make 3.
    if (_trackPickedupPowerups) ++_analytics_PowerEnd_PowerUp_Pickedup;
    ++_analytics_ClearWave_PowerUp_PickedUp;
}

void FrozenTeammateFireballController::PowerDeactivated() {
    if (_data) _data->ResetMultiplier();
    if (SpecialPowerButton* button = PowerButton()) button->SetButtonState(SpecialPowerButton::ButtonState::Disabled, false);
    if (_firstTimePowerActivated) Analytics_PowerEnded();
}

void FrozenTeammateFireballController::WaveCleared() { Analytics_ClearWave(); }

void FrozenTeammateFireballController::Analytics_ClearWave() {
    const std::string pickedUp = Count(_analytics_ClearWave_PowerUp_PickedUp);
    Engine::Log::Error(std::string(PowerupsPickedUpParameter) + " " + pickedUp);
    Send(Keys::FrozenTeammateFireball_ClearWave, {{std::string(PowerupsPickedUpParameter), pickedUp}});
    // Only the wave count starts over; a charge that spans two waves keeps its own pickup count.
    _analytics_ClearWave_PowerUp_PickedUp = 0;
}

void FrozenTeammateFireballController::Analytics_PowerEnded() {
    const FrozenTeammateFireballLogic* logic = _logic.Get();
    // Tells whether pickups were still lying on the field when the charge ended; without a logic
    // it is false.
    _analytics_PowerEnd_PowerUp_Available = logic && logic->NumberOfPowerUps() > 0;
    Send(Keys::FrozenTeammateFireball_PowerEnd,
         {{std::string(TeammatesParameter), Count(_analytics_PowerEnd_Freed_Teammates)},
          {std::string(PowerupAvailableParameter), _analytics_PowerEnd_PowerUp_Available ? "True" : "False"},
          {std::string(PowerupsPickedUpParameter), Count(_analytics_PowerEnd_PowerUp_Pickedup)}});
    // Closed after the values are sent. Until the next PowerActivated, freed teammates and pickups
    // leave the charge counters alone.
    _trackPickedupPowerups = false;
    _trackFreedTeammates = false;
    _analytics_PowerEnd_PowerUp_Available = false;
    _analytics_PowerEnd_Freed_Teammates = 0;
    _analytics_PowerEnd_PowerUp_Pickedup = 1;
}

void FrozenTeammateFireballController::AddGameOverParameters(AnalyticsParameters& parameters) {
    parameters[std::string(TeammatesParameter)] = Count(_analytics_GameOver_Teammates_Freed);
}

void FrozenTeammateFireballController::TrackGameResults() {
    TimedWeeklyController::TrackGameResults();
    // Cleared after the base call, so AddGameOverParameters still gives the finished game's total
    // while that call runs.
    _analytics_GameOver_Teammates_Freed = 0;
}

} // namespace Zorvex::Project
