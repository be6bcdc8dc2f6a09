/*
 * Joins the game's logic to its score data, sounds and analytics. LoadGameAssets loads the logic
 * and subscribes to its coin event and the runner's hit event, and IntroFinished later starts the
 * logic's countdown on the timed HUD. Both event handlers keep the same order of sound, analytics
 * and data, so an event reports the multiplier as it stood before the change.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemController.h"

#include "framework/AudioManager.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/shell/GameController.h"
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemLogic.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"

#include <string>

namespace Zorvex::Project {

namespace {
void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    // Without a game controller or an audio manager the sound is simply left out.
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}
} // namespace

FlamingFootballMayhemController::FlamingFootballMayhemController(std::shared_ptr<ChallengeGoalData> goal)
    : TimedWeeklyController(std::move(goal), Values) {}

FlamingFootballMayhemController::~FlamingFootballMayhemController() = default;

FlamingFootballMayhemLogic* FlamingFootballMayhemController::Logic() const { return _logic.Get(); }

void FlamingFootballMayhemController::LoadGameAssets() {
    _logic = LoadWeeklyGame<FlamingFootballMayhemLogic>(_data);
    FlamingFootballMayhemLogic* logic = _logic.Get();
    // If the game did not load there is nothing to subscribe to, and the HUD steps below are
    // skipped too.
    if (!logic) return;
    logic->OnCoinPickedUp.Add({this, &FlamingFootballMayhemController::CoinPickedUp});
    if (FlamingFootballPlayer* runner = logic->FlamingPlayer())
        runner->OnPlayerHit.Add({this, &FlamingFootballMayhemController::PlayerHit});
    if (BaseGameOverlayView* hud = gameOverlay()) hud->HideSpecialPowerButton();
    MakeHudTimed();
}

void FlamingFootballMayhemController::IntroFinished() {
    TimedWeeklyController::IntroFinished();
    if (FlamingFootballMayhemLogic* logic = _logic.Get()) logic->StartCountdown(TimedHud());
}

AnalyticsParameters FlamingFootballMayhemController::TimedParameters() const {
    AnalyticsParameters parameters;
    parameters[std::string(MultiplierParameter)] = std::to_string(_data ? _data->multiplier() : 1);
    const FlamingFootballMayhemLogic* logic = _logic.Get();
    // The clock counts down, so this is the time left, with the fraction cut off: 42.9 s goes in
    // as 42.
    parameters[std::string(GameTimeParameter)] = WeeklyBuckets::GetTimeRange(static_cast<int>(logic ? logic->GameTimer() : 0.0f));
    return parameters;
}

void FlamingFootballMayhemController::CoinPickedUp(CoinPickup* /*coin*/) {
    PlaySound(AssetPaths::Audio::WeeklyChallenges::FlamingFootballMayhem::CoinPickedUp);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(Keys::FlamingFootballMayhem_Coin), TimedParameters());
    // Comes after tracking: a coin taken at multiplier 3 is reported with 3 and only then raises
    // it to 4.
    if (_data) _data->CoinPickedUp();
}

void FlamingFootballMayhemController::PlayerHit(FlamingFootballPlayer* /*player*/) {
    PlaySound(AssetPaths::Audio::Games::Ball::PlayerTackled);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(Keys::FlamingFootballMayhem_Hit), TimedParameters());
    // Reset last, so the hit is reported with the multiplier it cost the player.
    if (_data) _data->ResetMultiplier();
}

} // namespace Zorvex::Project
