/*
 * Adds the timed-challenge parts to the base HUD: stat trackers, a countdown, a clock, end-of-game
 * stamps and the game-end analytics event. SetCountdownImage, SetGo and ShowStamp share one
 * blocker image behind their pictures, and the fades that end in ClearCountdown take it away
 * again. SetupGameTime switches the centre of the HUD from a score to the clock, after which
 * UpdateTimer fills it and UpdateCenterTracker is ignored.
 */
#include "game/core/hud/PlayNowOverlayView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/AnalyticsParameters.h"
#include "game/data/analytics/ScoringAnalyticsRange.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/ui/UiSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

namespace {

using Keys = UserDefines::AnalyticsKeys;
constexpr glm::vec3 ZeroSize{0.0f, 0.0f, 0.0f};

void SetTrackerValue(UIStatTracker* tracker, int value) {
    if (tracker) tracker->UpdateStat(fmt::format("{}", value));
}

// An empty title leaves the current one in place, so a game can pass one for a tracker it does not
// want to change.
void SetTrackerTitle(UIStatTracker* tracker, const std::string& title, bool useIcon) {
    if (tracker && !title.empty()) tracker->SetTitle(title, useIcon);
}

using Bucket = std::string (*)(int32_t);

// Picks the function that turns a raw score into the range sent to analytics. Keep its cases in
// step with GameOverEventName: a type missing from either one sends no event.
Bucket BucketOf(ChallengeType type) {
    switch (type) {
        case ChallengeType::Kicking: return &ScoringAnalyticsRange::GetKickingScoreRange;
        case ChallengeType::Throwing: return &ScoringAnalyticsRange::GetThrowingScoreRange;
        case ChallengeType::Running: return &ScoringAnalyticsRange::GetRunningScoreRange;
        case ChallengeType::ThrowingAccuracy: return &ScoringAnalyticsRange::GetThrowingAccuracyScoreRange;
        case ChallengeType::Catching: return &ScoringAnalyticsRange::GetBestHandsScoreRange;
        case ChallengeType::Interception: return &ScoringAnalyticsRange::GetInterceptionScoreRange;
        default: return nullptr;
    }
}

} // namespace

UIStatTracker* PlayNowOverlayView::LeftTracker() const { return _leftTracker.Get(); }
UIStatTracker* PlayNowOverlayView::CenterTracker() const { return _centerTracker.Get(); }
UIStatTracker* PlayNowOverlayView::RightTracker() const { return _rightTracker.Get(); }

void PlayNowOverlayView::SetTimedElements(const Elements& e) {
    _countdownBlocker = e.countdownBlocker;
    _countdownImage = e.countdownImage;
    _countdownPictures = e.countdownPictures;
    _timesUpImage = e.timesUpImage;
    _gameOverImage = e.gameOverImage;
    _scoreBox = e.scoreBox;
    _timerBox = e.timerBox;
    _centreText = e.centreText;
    _onScreenIndicator = e.onScreenIndicator;
    _leftTracker = e.leftTracker;
    _centerTracker = e.centerTracker;
    _rightTracker = e.rightTracker;
    _completed = e.completed;
    _incomplete = e.incomplete;
}

// Negative time counts as zero. 65.2 gives "1:05", and 59.6 rounds to 60 and gives "1:00".
std::string PlayNowOverlayView::FormatClock(float seconds) {
    // Rounded as a whole before it is split, so the seconds never read 60.
    const long total = std::lround(std::max(0.0f, seconds));
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

// Empty for a type without an end event, which SendGameEndEvent takes as the sign to send nothing.
std::string_view PlayNowOverlayView::GameOverEventName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Kicking: return Keys::FieldGoalChallenge_GameOver;
        case ChallengeType::Throwing: return Keys::PerfectPasser_GameOver;
        case ChallengeType::Running: return Keys::RunningBackHero_GameOver;
        case ChallengeType::ThrowingAccuracy: return Keys::PrecisionPassing_GameOver;
        case ChallengeType::Catching: return Keys::BestHands_GameOver;
        case ChallengeType::Interception: return Keys::InsaneInterception_GameOver;
        default: return {};
    }
}

void PlayNowOverlayView::OnEnableInput(bool enabled) {
    SetInputEnabled(enabled);
}

void PlayNowOverlayView::OnFocusChanged(bool hasFocus) {
    SetInputEnabled(hasFocus);
}

void PlayNowOverlayView::UpdateLeftTracker(int value) {
    SetTrackerValue(_leftTracker.Get(), value);
}

void PlayNowOverlayView::UpdateRightTracker(int value) {
    SetTrackerValue(_rightTracker.Get(), value);
}

// Once the timer is in use the centre belongs to the clock, and a score must not be written there.
void PlayNowOverlayView::UpdateCenterTracker(int value) {
    if (!_useTimer) SetTrackerValue(_centerTracker.Get(), value);
}

void PlayNowOverlayView::UpdateLeftTitle(const std::string& title, bool useIcon) {
    SetTrackerTitle(_leftTracker.Get(), title, useIcon);
}

void PlayNowOverlayView::UpdateCenterTitle(const std::string& title, bool useIcon) {
    SetTrackerTitle(_centerTracker.Get(), title, useIcon);
}

void PlayNowOverlayView::UpdateRightTitle(const std::string& title, bool useIcon) {
    SetTrackerTitle(_rightTracker.Get(), title, useIcon);
}

void PlayNowOverlayView::HideHUD() {
    BaseGameOverlayView::HideHUD();
    HideJoystick();
    HideSnapButton();
}

// The joystick is switched off now and again when the callout completes. That second call is
// registered before the base adds the caller's completion.
void PlayNowOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                               Engine::Delegate<void()> completion) {
    SwitchJoystickOff();
    if (PlayResultsCalloutHandler* callout = ResultCallout())
        callout->CalloutComplete.Add({this, &PlayNowOverlayView::SwitchJoystickOff});
    BaseGameOverlayView::TriggerCalloutMessage(message, state, std::move(completion));
}

// The event goes out first because the base call may raise OnQuitClicked straight away.
void PlayNowOverlayView::ShowGameOverButtons(const ChallengeGoalData& data, int score) {
    SendGameEndEvent(data, score);
    BaseGameOverlayView::ShowGameOverButtons(data, score);
}

void PlayNowOverlayView::SendGameEndEvent(const ChallengeGoalData& data, int score) const {
    const std::string_view name = GameOverEventName(data.assignedChallengeType);
    const Bucket bucket = BucketOf(data.assignedChallengeType);
    if (name.empty() || !bucket) {
        // Games without an end event of their own send none rather than a placeholder name.
        Engine::Log::Info("[PlayNowOverlayView]ShowGameOverButtons- This game sends no game-end event");
        return;
    }
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics) return;
    AnalyticsParameters parameters;
    parameters["score"] = bucket(score);
    parameters["previous score"] = bucket(PreviousHighScore);
    // A tie is not a record. With no earlier score PreviousHighScore is -1, so even a first score
    // of 0 counts as one.
    parameters["new record"] = score > PreviousHighScore ? "True" : "False";
    analytics->TrackAction(std::string(name), parameters);
}

void PlayNowOverlayView::SetCountdownImage(int pictureIndex, float scale) {
    // The index comes from the caller and is used on the vector below; a bad one leaves the
    // picture on screen unchanged.
    if (pictureIndex < 0 || pictureIndex >= static_cast<int>(_countdownPictures.size())) {
        Engine::Log::Warning(fmt::format("[PlayNowOverlayView]SetCountdownImage- No countdown picture {}", pictureIndex));
        return;
    }
    if (Engine::Image* blocker = _countdownBlocker.Get()) blocker->GetSceneObject().SetActive(true);
    Engine::Image* image = _countdownImage.Get();
    if (!image) return;
    image->SetSprite(_countdownPictures[static_cast<size_t>(pictureIndex)]);
    image->SetAlpha(1.0f);
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    Engine::SceneObject& object = image->GetSceneObject();
    // Clears the tweens of the previous picture, whose delayed shrink could otherwise hit this
    // one.
    tweens.Cancel(object);
    tweens.Scale(object, glm::vec3(scale), CountdownScaleSeconds).SetEase(Engine::Ease::InOutElastic);
    // Both tweens are queued together: the first grows the picture now, this one waits for the
    // hold time and shrinks it to nothing.
    tweens.Scale(object, ZeroSize, CountdownScaleSeconds).SetDelay(CountdownHoldSeconds);
}

// Shows the first countdown picture, so index 0 of the list has to be the one for the start. It
// grows, whistles once full size is reached, then fades, while the blocker fades on its own
// schedule.
void PlayNowOverlayView::SetGo() {
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    if (Engine::Image* image = _countdownImage.Get()) {
        if (!_countdownPictures.empty()) image->SetSprite(_countdownPictures.front());
        image->SetAlpha(1.0f);
        tweens.Cancel(image->GetSceneObject());
        tweens.Scale(image->GetSceneObject(), glm::vec3(GoScale), CountdownScaleSeconds)
            .SetEase(Engine::Ease::InOutElastic)
            .OnComplete([] { UI::UiSound::Play(AssetPaths::Audio::Games::General::WhistleEndOfPlay); });
        // The last argument makes this fade end in ClearCountdown, which also switches the blocker
        // off.
        Engine::StartRoutine(*this, FadeLater(_countdownImage, GoFadeDelay, GoFadeSeconds, true), "CountdownFade");
    }
    if (Engine::Image* blocker = _countdownBlocker.Get()) {
        Engine::Ref<Engine::Image> ref = blocker;
        // The blocker stops catching taps as its fade begins, so the player can act while it is
        // still partly visible.
        Engine::Invoke(*this, "BlockerRelease", [ref] {
            if (Engine::Image* b = ref.Get()) b->SetRaycastTarget(false);
        }, BlockerFadeDelay);
        Engine::StartRoutine(*this, FadeLater(_countdownBlocker, BlockerFadeDelay, BlockerFadeSeconds, false),
                             "BlockerFade");
    }
}

void PlayNowOverlayView::SetTimesUp() {
    ShowStamp(_timesUpImage.Get());
}

void PlayNowOverlayView::SetGameOver() {
    ShowStamp(_gameOverImage.Get());
}

// The blocker is shown even if the stamp is missing. With a stamp, it grows to full size, holds
// and fades, and the end of that fade removes the blocker through ClearCountdown.
void PlayNowOverlayView::ShowStamp(Engine::Image* stamp) {
    if (Engine::Image* blocker = _countdownBlocker.Get()) {
        blocker->SetAlpha(StampBlockerAlpha);
        blocker->GetSceneObject().SetActive(true);
    }
    if (!stamp) return;
    stamp->GetSceneObject().SetActive(true);
    stamp->SetAlpha(1.0f);
    Engine::Ref<Engine::Image> ref = stamp;
    GetScene()
        .Service<Engine::Tweens>()
        .Scale(stamp->GetSceneObject(), glm::vec3(1.0f), CountdownScaleSeconds)
        .SetEase(Engine::Ease::InOutElastic)
        .OnComplete([this, ref] {
            Engine::StartRoutine(*this, FadeLater(ref, StampHoldSeconds, StampFadeSeconds, true), "StampFade");
        });
}

// The scale goes back to zero so that the next countdown picture grows from nothing.
void PlayNowOverlayView::ClearCountdown() {
    if (Engine::Image* image = _countdownImage.Get()) {
        image->SetSprite(nullptr);
        image->GetTransform().SetLocalScale(ZeroSize);
    }
    if (Engine::Image* blocker = _countdownBlocker.Get()) blocker->GetSceneObject().SetActive(false);
}

// The Ref is passed by value, so the routine holds its own while it waits; Fade checks that the
// image still exists.
Engine::Routine PlayNowOverlayView::FadeLater(Engine::Ref<Engine::Image> image, float delay, float seconds, bool hides) {
    co_await Engine::WaitSeconds(delay);
    co_await Fade(image, seconds, hides);
}

Engine::Routine PlayNowOverlayView::Fade(Engine::Ref<Engine::Image> image, float seconds, bool hides) {
    Engine::Image* start = image.Get();
    if (!start) co_return;
    const float from = start->GetAlpha();
    float elapsed = 0.0f;
    // Alpha is worked out from the total elapsed time, not step by step: from 1 over 0.5 s, it is
    // 0.6 after 0.2 s. The image is fetched anew after each wait, and if it has gone the routine
    // ends without ClearCountdown.
    while (elapsed < seconds) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        Engine::Image* i = image.Get();
        if (!i) co_return;
        i->SetAlpha(std::clamp(from - elapsed / seconds, 0.0f, 1.0f));
    }
    if (hides) ClearCountdown();
}

// Swaps the score box for the timer box and sets the flag that shuts out UpdateCenterTracker.
void PlayNowOverlayView::SetupGameTime() {
    if (Engine::SceneObject* box = _scoreBox.Get()) box->SetActive(false);
    if (Engine::SceneObject* box = _timerBox.Get()) box->SetActive(true);
    _useTimer = true;
}

void PlayNowOverlayView::UpdateTimer(float seconds) {
    Engine::Text* text = _centreText.Get();
    if (!text) return;
    // Formatted only when the shown second changes: the clock is written every frame.
    const long shown = std::lround(std::max(0.0f, seconds));
    // 12.4 and 11.6 both show as 12, so the second call returns here. The rounding has to match
    // FormatClock, or the text could lag behind the value.
    if (shown == _shownClockSeconds) return;
    _shownClockSeconds = shown;
    text->SetText(FormatClock(seconds));
}

// Hides both result marks and shrinks the countdown picture to zero, the size from which its first
// tween grows.
void PlayNowOverlayView::Initialize() {
    if (Engine::Image* mark = _completed.Get()) mark->GetSceneObject().SetActive(false);
    if (Engine::Image* mark = _incomplete.Get()) mark->GetSceneObject().SetActive(false);
    if (Engine::Image* image = _countdownImage.Get()) image->GetTransform().SetLocalScale(ZeroSize);
}

// Turns one mark on and leaves the other alone; Initialize is what hides both, so call it before
// showing a new result.
void PlayNowOverlayView::SetCompleteStatus(bool status) {
    if (Engine::Image* mark = (status ? _completed : _incomplete).Get()) mark->GetSceneObject().SetActive(true);
}

} // namespace Zorvex::Project
