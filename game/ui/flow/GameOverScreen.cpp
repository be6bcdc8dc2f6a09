/*
 * Shows the result of a finished challenge and leads on to a replay, the leaderboard or the menu.
 * ShowGameOverButtons pushes the modal and Initialize fills it; the leaderboard rank comes
 * separately, through an event. The first opening plays an intro, later ones hide the banner and
 * confetti. The button handlers pass through TakeTap, which turns input off, and the return from
 * the leaderboard turns it on again.
 */
#include "game/ui/flow/GameOverScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/services/LeaderboardService.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"
#include "game/ui/UiSound.h"
#include "game/ui/flow/LeaderboardScreen.h"

#include <string>
#include <typeinfo>

namespace Zorvex::Project::UI {

namespace {

// Template elements are optional: this helper and the next skip a null one, so callers need no
// checks of their own.
void SetText(Engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

Tandrel::IViewStack* ModalsStack() {
    GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[UIConstants::Modals] : nullptr;
}

} // namespace

// Returns null in two ways: silently for a super power activity, which gets no game-over modal,
// and with a logged error when the modal cannot be opened.
GameOverScreen* GameOverScreen::ShowGameOverButtons(const ChallengeGoalData& data, int32_t score,
                                                     int32_t previousHighScore) {
    if (data.isSuperPowerActivity) return nullptr;
    GameController* root = GameController::Instance();
    Tandrel::IViewStack* modals = ModalsStack();
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(AssetPaths::UI::GameOverScreen) : nullptr;
    if (!modals || !source) {
        Engine::Log::Error("[GameOverScreen]ShowGameOverButtons- No \"Modals\" stack or no game-over template");
        return nullptr;
    }
    auto* screen = modals->Push<GameOverScreen>(source);
    if (!screen) {
        Engine::Log::Error("[GameOverScreen]ShowGameOverButtons- The game-over template carries no game-over modal");
        return nullptr;
    }
    screen->Initialize(data, score, previousHighScore);
    return screen;
}

// Has to run before Initialize, which writes straight into these references and passes over the
// empty ones.
void GameOverScreen::SetElements(const Elements& e) {
    _gameModeIcon = e.gameModeIcon;
    _gameModeText = e.gameModeText;
    _background = e.background;
    _divider = e.divider;
    _highScoreObject = e.highScoreObject;
    _highScoreText = e.highScoreText;
    _highScoreRankText = e.highScoreRankText;
    _regularScoreObject = e.regularScoreObject;
    _oldScoreText = e.oldScoreText;
    _scoreText = e.scoreText;
    _leaderBoardPositionText = e.leaderBoardPositionText;
    _playAgainButton = e.playAgainButton;
    _leaderboardButton = e.leaderboardButton;
    _exitButton = e.exitButton;
    _introMomentObject = e.introMomentObject;
    _introMomentText = e.introMomentText;
    _particles = e.particles;
    _title = e.title;
}

void GameOverScreen::Initialize(const ChallengeGoalData& data, int32_t score, int32_t previousHighScore) {
    // Our own copy: the game that handed the record goes away with its mode.
    _data = std::make_shared<ChallengeGoalData>(data);
    auto& boards = LeaderboardService::OnLeaderboardsPulled();
    // Removing first keeps the handler registered once if Initialize runs again; otherwise one
    // pull would call it twice.
    boards -= {this, &GameOverScreen::GetLeaderboardRank};
    boards += {this, &GameOverScreen::GetLeaderboardRank};
    _subscribedToBoards = true;
    // Requested only after subscribing, so that an answer raised at once is not missed.
    LeaderboardService::GetTopLeaderboards(data.assignedChallengeType);

    _highScore = previousHighScore;
    SetupChallengeMode();
    _currentScore = score;
    // Nothing scored is no record, even in a first game (whose previous best is -1, none).
    _isHighScoreGame = previousHighScore < score && score > 0;
    SetActive(_introMomentObject.Get(), true);
    // A tie is no record: 55 after a best of 40 comes in here, 55 after 55 goes to the other
    // branch, and 3 after -1 is a first record.
    if (_isHighScoreGame) {
        _highScore = score;
        SetActive(_highScoreObject.Get(), true);
        SetActive(_regularScoreObject.Get(), false);
        SetText(_highScoreText.Get(), std::to_string(_highScore));
        SetText(_introMomentText.Get(), std::string(HIGH_SCORE_TEXT));
        UiSound::Play(GreatJobSound);
    } else {
        SetText(_introMomentText.Get(), std::string(GREAT_JOB_TEXT));
        SetActive(_highScoreObject.Get(), false);
        SetActive(_regularScoreObject.Get(), true);
        SetText(_scoreText.Get(), std::to_string(score));
        SetText(_oldScoreText.Get(), previousHighScore < 0 ? std::string(NoBestText) : std::to_string(previousHighScore));
    }
    // Starts the timed event that EndTimedEvent ends on exit or replay. Opening the leaderboard
    // leaves it running.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(TimedEvent));
}

// The element kept as _title is the plate that Apply sizes to fit the title; the title's text goes
// to _gameModeText.
void GameOverScreen::SetupChallengeMode() {
    if (!_data) return;
    ChallengeLook::Apply(_data->assignedChallengeType, _icons, _gameModeText.Get(), _gameModeIcon.Get(), _background.Get(),
                         _divider.Get(), _title.Get());
}

// Both rank labels are written, so the handler need not know which of the two score layouts
// Initialize switched on.
void GameOverScreen::GetLeaderboardRank(const Vimble::LeaderboardDataWrapper& wrapper) {
    SetText(_highScoreRankText.Get(), std::to_string(wrapper.rank));
    SetText(_leaderBoardPositionText.Get(), std::to_string(wrapper.rank));
}

void GameOverScreen::OnOpening() {
    if (_isFirstOpen) {
        _isFirstOpen = false;
        Engine::StartRoutine(*this, OverrideAnimation(), "OverrideAnimation");
        return;
    }
    // Shown again after the leaderboard: the banner and the confetti have had their moment.
    SetActive(_introMomentObject.Get(), false);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->GetSceneObject().SetActive(false);
}

Engine::Routine GameOverScreen::OverrideAnimation() {
    // The wait puts this Play after the frame's other work, so it replaces an animation started
    // during the opening. It runs for ordinary scores as well as for records.
    co_await Engine::EndOfFrame();
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play("HighScore");
}

void GameOverScreen::OnClosing() {
    LeaderboardService::OnLeaderboardsPulled() -= {this, &GameOverScreen::GetLeaderboardRank};
    _subscribedToBoards = false;
}

// Covers a view destroyed while still subscribed, which would leave the service with a handler on
// a dead screen. After OnClosing the flag is down and nothing is left to remove.
void GameOverScreen::OnViewDestroy() {
    if (_subscribedToBoards) LeaderboardService::OnLeaderboardsPulled() -= {this, &GameOverScreen::GetLeaderboardRank};
}

void GameOverScreen::OnEnableInput(bool enabled) {
    for (Engine::Button* button : {_playAgainButton.Get(), _leaderboardButton.Get(), _exitButton.Get()})
        if (button) button->SetInteractable(enabled);
}

// Uses up the tap: input goes off before the handler acts, so a second tap on any of the three
// buttons is refused until input is turned on again.
bool GameOverScreen::TakeTap() {
    if (!InputEnabled()) return false;
    SetInputEnabled(false);
    return true;
}

void GameOverScreen::EndTimedEvent(std::string_view navigation) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(TimedEvent), AnalyticsParameters{{"navigation", std::string(navigation)}});
}

void GameOverScreen::OnExitPressed() {
    if (!TakeTap()) return;
    EndTimedEvent("exit");
    GameController* root = GameController::Instance();
    Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    if (!modes) return;
    Tandrel::Mode* current = modes->CurrentMode();
    // The null test must come first, since typeid on a dereferenced null pointer throws. The match
    // is exact, so a mode derived from MenuMode would not count. With the menu already running
    // there is no mode to change, and closing the modal is enough.
    if (current && typeid(*current) == typeid(MenuMode)) {
        // Popping closes this modal; closing it as well would pop a second time.
        if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(false);
        return;
    }
    // Stored before the mode change. A missing store or a failed save does not keep the player
    // from leaving.
    if (auto* store = GetScene().FindService<Engine::PrefsStore>(); store && _data) {
        store->SetInt(UserDefines::Keys::LastArcadeGamePlayed, static_cast<int32_t>(_data->assignedChallengeType));
        if (!store->Save()) Engine::Log::Error("[GameOverScreen]OnExitPressed- \"LAST_ARCADE\" could not be saved");
    }
    modes->ChangeMode<MenuMode>({MenuState::Arcade});
}

void GameOverScreen::OnPlayAgainPressed() {
    if (!TakeTap()) return;
    EndTimedEvent("retry");
    GameController* root = GameController::Instance();
    if (!root || !_data) return;
    // The currency is adjusted before the mode changes; without a data manager the replay still
    // starts.
    if (DataManager* data = root->DataManager()) data->AdjustCurrencyAmount(PlayAgainReward);
    // The record goes out as a shared pointer, so a receiver that holds on to it does not depend
    // on this screen's lifetime.
    if (Tandrel::ModeManager* modes = root->ModeManager()) modes->ChangeMode<GameMode>({_data, _data->assignedChallengeType});
}

void GameOverScreen::OnLeaderboardPress() {
    if (!TakeTap()) return;
    GameController* root = GameController::Instance();
    Tandrel::IViewStack* modals = ModalsStack();
    const Engine::TemplatePtr source =
        root ? root->GetAsset<Engine::Template>(AssetPaths::UI::LeaderboardScreen) : nullptr;
    auto* board = modals && source ? modals->Push<LeaderboardScreen>(source) : nullptr;
    if (!board) {
        // Nothing opened above: the buttons work on.
        Engine::Log::Error("[GameOverScreen]OnLeaderboardPress- No leaderboard modal could be opened");
        SetInputEnabled(true);
        return;
    }
    // The board is lent a raw pointer; the record still belongs to this screen and is freed with
    // its last shared owner.
    board->Initialize(_data.get(), _currentScore, _isHighScoreGame);
    board->Closed += {this, &GameOverScreen::OnLeaderboardClosed};
}

void GameOverScreen::OnLeaderboardClosed(Tandrel::View& /*view*/) {
    // Undoes the switch-off made by TakeTap when the leaderboard button was pressed; without it
    // the three buttons would stay dead.
    SetInputEnabled(true);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play("AnimateIn", -1, 1.0f);
}

// Does nothing for an ordinary score, so the caller need not know whether the game set a record.
void GameOverScreen::SpawnConfetti() {
    if (!_isHighScoreGame) return;
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
}

} // namespace Zorvex::Project::UI
