/*
 * Shows one game's leaderboard behind a cover until its rows are ready. Initialize copies the goal
 * record and subscribes to pulled boards; the end of the opening starts the spinner and requests
 * the board; FillLeaderboardContent makes the rows; and OnEntryReady counts finished avatars until
 * LeadboardLoaded lifts the cover. The subscription must be in place before the request, and it
 * ends with the first matching board, on closing or on destruction.
 */
#include "game/ui/flow/LeaderboardScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/services/LeaderboardService.h"
#include "game/ui/flow/LeaderboardEntry.h"

#include <glm/vec3.hpp>

#include <string>

namespace Zorvex::Project::UI {

void LeaderboardScreen::SetElements(const Elements& e) {
    _gameModeIcon = e.gameModeIcon;
    _gameModeText = e.gameModeText;
    _title = e.title;
    _background = e.background;
    _leaderboardEntryTemplate = e.leaderboardEntryTemplate;
    _leaderboardContainer = e.leaderboardContainer;
    _leaderboardHider = e.leaderboardHider;
    _loaderSpinnerImage = e.loaderSpinnerImage;
    _exitButton = e.exitButton;
}

// Drive, and any type without a case of its own, gets the default name.
std::string_view LeaderboardScreen::GameName(ChallengeType type) {
    switch (type) {
    case ChallengeType::Kicking: return "FieldGoal";
    case ChallengeType::Throwing: return "PerfectPasser";
    case ChallengeType::Running: return "RunningHero";
    case ChallengeType::ThrowingAccuracy: return "PrecisionPasser";
    case ChallengeType::Catching: return "BestHands";
    case ChallengeType::Interception: return "InsaneIntercepts";
    default: return "Drive";
    }
}

void LeaderboardScreen::Initialize(const ChallengeGoalData* data, int32_t /*score*/, bool newHighScore) {
    // Started before the check for data, so that OnExitPressed has an event to end even when the
    // modal stays empty.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(TimedEvent));
    _data = data ? std::make_shared<ChallengeGoalData>(*data) : nullptr;
    _isNewHighScore = newHighScore;
    if (!_data) {
        Engine::Log::Error("[LeaderboardScreen]Initialize- No ChallengeGoalData to populate leaderboard.");
        return;
    }
    SetupChallengeMode();
    auto& boards = LeaderboardService::OnLeaderboardsPulled();
    // Removing before adding leaves one subscription however often Initialize runs; two would fill
    // the board or request it twice.
    boards -= {this, &LeaderboardScreen::FillLeaderboardContent};
    boards += {this, &LeaderboardScreen::FillLeaderboardContent};
    Opened -= {this, &LeaderboardScreen::OnceOpened};
    Opened += {this, &LeaderboardScreen::OnceOpened};
}

void LeaderboardScreen::SetupChallengeMode() {
    if (!_data) return;
    ChallengeLook::Apply(_data->assignedChallengeType, _icons, _gameModeText.Get(), _gameModeIcon.Get(), _background.Get(),
                         nullptr, _title.Get());
}

void LeaderboardScreen::OnceOpened(Tandrel::View& /*view*/) {
    // Unsubscribes itself so that the spinner and the request start once per Initialize.
    Opened -= {this, &LeaderboardScreen::OnceOpened};
    if (Engine::SceneObject* spinner = _loaderSpinnerImage.Get())
        _spin = Engine::Tween::RotateBy(*spinner, glm::vec3(0.0f, 0.0f, -1.0f), 360.0f, 2.0f).SetLoops(-1);
    if (_data) LeaderboardService::GetTopLeaderboards(_data->assignedChallengeType);
}

void LeaderboardScreen::FillLeaderboardContent(const Vimble::LeaderboardDataWrapper& wrapper) {
    // A board for another game is logged and dropped, but the subscription stays, so the requested
    // board can still arrive.
    if (!_data || wrapper.challengeType != _data->assignedChallengeType) {
        Engine::Log::Error(
            "[LeaderboardScreen]FillLeaderboardContent- The leaderboard challenge type does not match the challenge requested.");
        return;
    }
    // From here on later pulls are ignored; another fill would add a second set of rows under the
    // container.
    Unsubscribe();
    _leaderboardRank = 0;
    // Counted as the rows are made: a row that could not be made never reports ready.
    int waiting = 0;
    const Engine::TemplatePtr& source = _leaderboardEntryTemplate;
    Engine::SceneObject* container = _leaderboardContainer.Get();
    for (const Vimble::LeaderBoardsData& row : wrapper.leaderboard) {
        // Counted before the row can fail, so places stay true to the board: if the second of
        // three rows cannot be made, the others still show 1 and 3.
        ++_leaderboardRank;
        Engine::SceneObject* copy =
            source && container ? GetScene().Instantiate(source, &container->GetTransform()) : nullptr;
        auto* entry = copy ? copy->GetComponent<LeaderboardEntry>() : nullptr;
        if (!entry) continue;
        // Stays 0 when the board has no row for the player, and that 0 is what the closing
        // analytics event then sends as the rank.
        if (row.name == LeaderboardService::PLAYER_NAME) _playerRank = _leaderboardRank;
        // Subscribed before Initialize, because an avatar may report while the row is being
        // filled.
        entry->OnEntryReady += {this, &LeaderboardScreen::OnEntryReady};
        entry->Initialize(row, _leaderboardRank, _isNewHighScore);
        if (entry->HasAvatar()) ++waiting;
    }
    // Rows without an avatar have nothing to wait for; an avatar that reported during Initialize
    // is already counted.
    _leaderboardSize = waiting;
    // Until now OnEntryReady only counted. Without this flag the first early report would compare
    // 1 with a size of 0 and lift the cover with rows still to be made. With three avatars of
    // which one reported early, the check below sees 1 of 3, and the cover waits for two more
    // reports.
    _filled = true;
    if (_readyEntries >= _leaderboardSize) LeadboardLoaded();
}

void LeaderboardScreen::OnEntryReady() {
    ++_readyEntries;
    if (_filled && _readyEntries >= _leaderboardSize) LeadboardLoaded();
}

// With no cover object the board counts as loaded as soon as it is filled, even if avatars are
// still pending.
bool LeaderboardScreen::IsLoaded() const {
    const Engine::SceneObject* hider = _leaderboardHider.Get();
    return _filled && (!hider || !hider->IsActiveSelf());
}

void LeaderboardScreen::LeadboardLoaded() {
    StopSpinner();
    if (Engine::SceneObject* hider = _leaderboardHider.Get()) hider->SetActive(false);
}

void LeaderboardScreen::OnExitPressed() {
    if (!InputEnabled()) return;
    // Switched off before closing, so a second tap returns above and the timed event ends once.
    SetInputEnabled(false);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        const ChallengeType type = _data ? _data->assignedChallengeType : ChallengeType::Drive;
        analytics->TrackEndTimedEvent(std::string(TimedEvent), AnalyticsParameters{{"game", std::string(GameName(type))},
                                                                                     {"rank", std::to_string(_playerRank)}});
    }
    Close(false);
}

void LeaderboardScreen::OnEnableInput(bool enabled) {
    if (Engine::Button* exit = _exitButton.Get()) exit->SetInteractable(enabled);
}

void LeaderboardScreen::OnClosing() {
    StopSpinner();
    Unsubscribe();
}

// Covers a modal destroyed without closing first, as the service's event would otherwise keep a
// listener to a destroyed view.
void LeaderboardScreen::OnViewDestroy() { Unsubscribe(); }

void LeaderboardScreen::StopSpinner() { _spin.Cancel(); }

// May run when nothing is subscribed: closing after a successful fill removes the listener a
// second time.
void LeaderboardScreen::Unsubscribe() {
    LeaderboardService::OnLeaderboardsPulled() -= {this, &LeaderboardScreen::FillLeaderboardContent};
}

} // namespace Zorvex::Project::UI
