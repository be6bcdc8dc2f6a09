/*
 * Runs the drive-challenge modal, from the record it is given or fetches to the mode change behind
 * its buttons. Init with a record goes straight to UpdateChallengeDetails; without one,
 * SetupNewChallenge starts a routine that fetches a record and passes it to the same method. Input
 * is off while the details panel slides, and the click handlers check it first. The record last
 * played is kept apart from the one on show, so a replay and the next fetch still know what was
 * played.
 */
#include "game/ui/arcade/PlayNowScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/UIRoot.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/ICoinShower.h"
#include "game/shell/MenuMode.h"
#include "game/ui/UiSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace Zorvex::Project::UI {

namespace {

// The comparison is by exact type, so a class derived from MenuMode would not count as the menu.
// The null test comes first because typeid on a dereferenced null pointer throws std::bad_typeid.
bool InMenuMode() {
    const GameController* root = GameController::Instance();
    const Tandrel::Mode* mode = root && root->ModeManager() ? root->ModeManager()->CurrentMode() : nullptr;
    return mode && typeid(*mode) == typeid(MenuMode);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* live = text.Get()) live->SetText(value);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

} // namespace

void PlayNowScreen::SetParts(const Parts& parts) {
    _fieldGoalSprite = parts.fieldGoalSprite;
    _touchdownSprite = parts.touchdownSprite;
    _interceptionSprite = parts.interceptionSprite;
    _driveIcon = parts.driveIcon;
    _closeButton = parts.closeButton;
    _replayButton = parts.replayButton;
    _detailsRect = parts.detailsRect;
    _gameTypeText = parts.gameTypeText;
    _subStatusText = parts.subStatusText;
    _challengeText = parts.challengeText;
    _challengeSubText = parts.challengeSubText;
    _gameTypeIcon = parts.gameTypeIcon;
    _succeededIcon = parts.succeededIcon;
    _failedIcon = parts.failedIcon;
    _particles = parts.particles;
    _gameOverText = parts.gameOverText;
    _introContainer = parts.introContainer;
}

void PlayNowScreen::OnViewCreate() {
    const Tandrel::UIRoot* uiRoot = Tandrel::UIRoot::Instance();
    const auto* rect = uiRoot ? dynamic_cast<const Engine::RectTransform*>(&uiRoot->GetTransform()) : nullptr;
    // The slide distance is three quarters of the root's width: 2000 gives 1500. Without a root,
    // or with a transform that is not a RectTransform, it is 3500.
    _viewWidth = rect ? 0.75f * rect->SizeDelta().x : 3500.0f;
    if (Engine::Button* button = _closeButton.Get()) button->OnClick().AddListener({this, &PlayNowScreen::OnCloseClicked});
    if (Engine::Button* button = _replayButton.Get()) button->OnClick().AddListener({this, &PlayNowScreen::OnReplayClicked});
}

void PlayNowScreen::Init(std::shared_ptr<ChallengeGoalData> data, int32_t score) {
    if (data) {
        // Copied before the move below empties data; the replay and the type of the next challenge
        // are taken from this copy.
        _previousPlayedChallengeData = data;
        UpdateChallengeDetails(std::move(data), score);
    } else {
        SetupNewChallenge();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(ScreenEvent));
}

// Gives an empty string when there is no record or it has no drive data, which the callers treat
// as none of the three known endings.
std::string PlayNowScreen::EndTransition() const {
    const ChallengeGoalData* goal = _challengeGoalData.get();
    return goal && goal->korvoDriveData ? goal->korvoDriveData->EndTransition : std::string();
}

std::string PlayNowScreen::ChallengeModeName() const {
    const std::string ending = EndTransition();
    if (ending == "FIELD_GOAL") return "FIELD GOAL";
    if (ending == "TOUCHDOWN") return "TOUCHDOWN";
    if (ending == "INTERCEPTION") return "INTERCEPTION";
    return "MARCH DOWN THE FIELD";
}

std::string PlayNowScreen::ChallengeModeText() const {
    const std::string ending = EndTransition();
    if (ending != "FIELD_GOAL" && ending != "TOUCHDOWN" && ending != "INTERCEPTION") return {};
    // The record is not null here, since EndTransition gives a known ending only when there is
    // one. A start of 60 and 5 attempts reads "60 yards in 5 plays".
    return fmt::format("{0} yards in {1} plays", _challengeGoalData->startingYardage, _challengeGoalData->attemptAmount);
}

void PlayNowScreen::SetupSubStatusText() {
    if (!_challengeGoalData) return;
    const Difficulty difficulty = _challengeGoalData->difficulty;
    const char* format = nullptr;
    switch (difficulty) {
    case Difficulty::Easy: format = "{0} - YOU GOT THIS!"; break;
    case Difficulty::Medium: format = "{0} - EVERY YARD COUNTS!"; break;
    case Difficulty::Hard: format = "{0} - GIVE IT ALL YOU GOT!"; break;
    default: return;
    }
    std::string name(Tandrel::EnumUtils::GetName(difficulty).value_or(""));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(_subStatusText, fmt::format(fmt::runtime(format), name));
}

// Menu mode or the Skipped state presents the record as an offer; the Default state elsewhere
// presents it as a result. The result branch pays the reward and reports the game over, so running
// it twice for one game would do both twice.
void PlayNowScreen::UpdateChallengeDetails(std::shared_ptr<ChallengeGoalData> goalData, int32_t) {
    // Stored even when null, so when no record was found OnPlayClicked and the text helpers see no
    // challenge, while the widgets keep their earlier contents.
    _challengeGoalData = std::move(goalData);
    if (!_challengeGoalData) {
        Engine::Log::Warning("[PlayNowScreen] UpdateChallengeDetails: no challenge to show");
        return;
    }
    Engine::Image* icon = _gameTypeIcon.Get();
    const auto showDriveIcon = [&] {
        if (!icon) return;
        icon->SetSprite(_driveIcon);
        icon->SetNativeSize();
    };
    const auto showChallenge = [&] {
        SetText(_gameTypeText, ChallengeModeName());
        SetupSubStatusText();
        if (Engine::Button* replay = _replayButton.Get()) replay->GetSceneObject().SetActive(false);
    };
    showDriveIcon();
    if (InMenuMode() || state == InnerState::Skipped) {
        showChallenge();
    } else if (state == InnerState::Default) {
        const ChallengeGoalData& goal = *_challengeGoalData;
        const bool completed = goal.completedChallenge;
        SetActive(_succeededIcon, completed);
        SetActive(_failedIcon, !completed);
        if (completed) Rain(goal.rewardAmount);
        SetText(_subStatusText, completed ? "GREAT JOB!" : "TRY AGAIN!");
        SetText(_gameOverText, std::string(completed ? GREAT_JOB_TEXT : TRY_AGAIN_TEXT));
        if (completed) UiSound::Play(GreatJobSound);

        const std::string ending = EndTransition();
        if (icon) {
            if (ending == "FIELD_GOAL") icon->SetSprite(_fieldGoalSprite);
            else if (ending == "TOUCHDOWN") icon->SetSprite(_touchdownSprite);
            else if (ending == "INTERCEPTION") icon->SetSprite(_interceptionSprite);
        }
        // Both flags are only stored here: SpawnConfetti reads the first, and the next OnOpening
        // uses up the second to play the intro.
        _spawnConfetti = completed;
        _isFirstOpen = true;

        const std::string name = ChallengeModeName();
        SetText(_gameTypeText, fmt::format("{0} {1}", name, "CHALLENGE"));
        SetText(_challengeSubText, fmt::format("{0}{1}", name, ":"));
        SetText(_challengeText, ChallengeModeText());
        if (Engine::Button* replay = _replayButton.Get()) replay->GetSceneObject().SetActive(true);

        if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
            analytics->TrackAction("Event_LiveChallenge_GameOver",
                                   AnalyticsParameters{{"win", completed ? "true" : "false"},
                                                       {"type", ending},
                                                       {"coins_earned", std::to_string(goal.rewardAmount)}});
        }
    }
    TransitionOutCover();
}

// Aims the coins at the middle of the screen, (960, 540) on one of 1920 by 1080. The balance is
// changed here only when there is no shower.
void PlayNowScreen::Rain(int32_t amount) {
    GameController* root = GameController::Instance();
    ICoinShower* shower = root ? root->CoinShower() : nullptr;
    if (shower) {
        const Engine::Screen& screen = GetScene().Service<Engine::Screen>();
        shower->MakeItRain(amount, {screen.Width() * 0.5f, screen.Height() * 0.5f, 0.0f});
        return;
    }
    // No shower to show them: the coins are still the player's.
    Engine::Log::Warning(fmt::format("[PlayNowScreen] No coin shower for {0} coins; credited at once", amount));
    if (DataManager* data = root ? root->DataManager() : nullptr) data->AdjustCurrencyAmount(amount);
}

// Stops a running routine before starting another, otherwise two of them would fill and move the
// panel at overlapping times.
void PlayNowScreen::SetupNewChallenge() {
    if (!_animateChallenge.IsEmpty()) Engine::StopRoutine(_animateChallenge);
    _animateChallenge = Engine::StartRoutine(*this, AnimateChallenge(), "AnimateChallenge");
}

// Fetches a challenge of the type last played, or a drive when there is none. The first load fills
// the panel at once and then waits half a second; later ones wait 0.15 + 0.2 + 0.15 + 0.5, one
// second in all, with the animator off while the record is swapped.
Engine::Routine PlayNowScreen::AnimateChallenge() {
    const ChallengeType type =
        _previousPlayedChallengeData ? _previousPlayedChallengeData->assignedChallengeType : ChallengeType::Drive;
    GameController* root = GameController::Instance();
    std::shared_ptr<ChallengeGoalData> record = root ? root->ChallengeManager().GetChallenge(false, type, std::nullopt) : nullptr;
    if (_firstLoad) {
        UpdateChallengeDetails(record, 0);
        co_await Engine::WaitSeconds(0.5);
    } else {
        Engine::Animator* animator = GetSceneObject().GetComponent<Engine::Animator>();
        if (animator) animator->SetEnabled(false);
        co_await Engine::WaitSeconds(0.15);
        UpdateChallengeDetails(record, 0);
        co_await Engine::WaitSeconds(0.2);
        co_await Engine::WaitSeconds(0.15);
        if (animator) animator->SetEnabled(true);
        co_await Engine::WaitSeconds(0.5);
    }
    // UpdateChallengeDetails has already slid the panel if it had a record. With none it returned
    // early, and this call is what brings the panel back and frees the input.
    TransitionOutCover();
    // Set after the waits, so a first load stopped midway leaves the next routine on the same
    // path.
    _firstLoad = false;
    co_await Engine::NextFrame();
}

// Slides the panel from where it stands to x = 0, with input off until TweenOutFinished. Without a
// panel no tween would ever end, so input comes back at once.
void PlayNowScreen::TransitionOutCover() {
    SetInputEnabled(false);
    Engine::SceneObject* details = _detailsRect.Get();
    if (!details) {
        SetInputEnabled(true);
        return;
    }
    Engine::Tween::LocalMoveX(*details, 0.0f, CoverSeconds)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete({this, &PlayNowScreen::TweenOutFinished});
}

// Slides the panel away to the left, then asks for a new challenge. With a view width of 1500 it
// goes from 0 to -1500, TweenInFinished puts it at 1500, and TransitionOutCover brings it to 0
// from the right. Input stays off until that last slide ends.
void PlayNowScreen::TransitionInCover() {
    SetInputEnabled(false);
    Engine::SceneObject* details = _detailsRect.Get();
    if (!details) {
        SetupNewChallenge();
        return;
    }
    Engine::Tween::LocalMoveX(*details, -_viewWidth, CoverSeconds)
        .SetEase(Engine::Ease::InBack)
        .OnComplete({this, &PlayNowScreen::TweenInFinished});
}

void PlayNowScreen::TweenInFinished() {
    if (Engine::SceneObject* details = _detailsRect.Get()) {
        glm::vec3 position = details->GetTransform().LocalPosition();
        position.x = _viewWidth;
        details->GetTransform().SetLocalPosition(position);
    }
    SetupNewChallenge();
}

// The flag is cleared at once, so one result plays the intro for one opening; later openings hide
// the container and the particles. The result must be set before the opening for the intro to
// play.
void PlayNowScreen::OnOpening() {
    const bool intro = _isFirstOpen;
    _isFirstOpen = false;
    if (intro) Engine::StartRoutine(*this, PlayIntro(), "PlayIntro");
    SetActive(_introContainer, intro);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->GetSceneObject().SetActive(intro);
}

Engine::Routine PlayNowScreen::PlayIntro() {
    // OnOpening starts this routine before it activates the container; the wait lets that happen
    // before the clip plays.
    co_await Engine::EndOfFrame();
    if (Engine::Animator* animator = GetSceneObject().GetComponent<Engine::Animator>()) animator->Play("Intro");
}

// The flag is not cleared here, so each call after a completed challenge plays the particles
// again.
void PlayNowScreen::SpawnConfetti() {
    if (!_spawnConfetti) return;
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
}

void PlayNowScreen::EndScreenEvent(const std::string& navigation) const {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(ScreenEvent), AnalyticsParameters{{"navigation", navigation}});
}

void PlayNowScreen::OnCloseClicked() {
    if (!InputEnabled()) return;
    UiSound::Play(ClickSound);
    if (InMenuMode()) {
        // Only this modal: another one opened above it stays.
        Tandrel::IViewStack* stack = ParentStack();
        if (stack && stack->TopView() == this) stack->Pop(false);
        // Raised whether or not the view was popped, so it is no proof that the modal left the
        // stack.
        OnClose.Raise();
    }
    EndScreenEvent("quit");
}

void PlayNowScreen::OnPlayClicked() {
    if (!InputEnabled() || !_challengeGoalData) return;
    // Off before the mode changes, so that a second click can't ask for the change again.
    SetInputEnabled(false);
    UiSound::Play(ClickSound);
    if (GameController* root = GameController::Instance())
        root->ModeManager()->ChangeMode<GameMode>({_challengeGoalData, _challengeGoalData->assignedChallengeType});
    EndScreenEvent("quit");
}

// Replays the record given to Init, not the one on show, which a fetch may have replaced since.
// Without such a record the click does nothing.
void PlayNowScreen::OnReplayClicked() {
    if (!InputEnabled() || !_previousPlayedChallengeData) return;
    SetInputEnabled(false);
    if (GameController* root = GameController::Instance())
        root->ModeManager()->ChangeMode<GameMode>(
            {_previousPlayedChallengeData, _previousPlayedChallengeData->assignedChallengeType});
    EndScreenEvent("replay");
}

} // namespace Zorvex::Project::UI
