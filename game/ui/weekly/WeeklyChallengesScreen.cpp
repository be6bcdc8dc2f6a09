/*
 * Runs the weekly lobby from creation to teardown. Creation starts the timed analytics event,
 * connects the buttons and stores the weekly-challenge manager; start fills the score rows from
 * that manager, launches the entry animation and records what the visit was. Both buttons and
 * teardown go through EndVisit, which shares _visitStarted, _visitEnded and _visit with the
 * earlier steps, so the event closes at most once. Creation has to come before start, since the
 * rows and the visit data depend on the stored manager.
 */
#include "game/ui/weekly/WeeklyChallengesScreen.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>

#include <any>
#include <memory>
#include <vector>

namespace Zorvex::Project::UI {

namespace {

constexpr std::string_view LogTag = "[WeeklyChallengesScreen]";
constexpr std::string_view ScreenEvent = UserDefines::AnalyticsWeeklyChallengesKeys::Screen_WeeklyChallengeMenu;

AnalyticsManager* Analytics(std::string_view operation) {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics) Engine::Log::Warning(fmt::format("{0}{1}- no analytics manager; the event is not sent", LogTag, operation));
    return analytics;
}

} // namespace

void WeeklyChallengesScreen::OnViewCreate() {
    if (AnalyticsManager* analytics = Analytics("OnViewCreate")) {
        analytics->TrackTimedEvent(std::string(ScreenEvent));
        // Set only after a start was passed on, so EndVisit sends no end for an event that was not
        // begun.
        _visitStarted = true;
    }
    if (Engine::Button* button = _backButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &WeeklyChallengesScreen::OnBackClicked));
    if (Engine::Button* button = _playButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &WeeklyChallengesScreen::OnPlayClicked));
    GameController* controller = GameController::Instance();
    _weeklyChallengeManager = controller ? controller->WeeklyChallengeManager() : nullptr;
    const WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    // The listeners are already attached here, so without a manager back still responds, while
    // play finds no goal record and only logs.
    if (!manager) {
        Engine::Log::Warning(fmt::format("{0}OnViewCreate- no weekly-challenge manager; the screen stays empty", LogTag));
        return;
    }
    if (Engine::Image* image = _challengeImage.Get()) image->SetSprite(manager->WeeklyChallengeImage());
}

void WeeklyChallengesScreen::OnViewStart() {
    WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    if (manager) {
        manager->SetScreenVisited();
        const WeeklyChallenge* challenge = manager->ActiveWeeklyChallenge();
        const int tier = manager->HighestRewardTier();
        for (int index = WeeklyRewards::PLACE_COUNT - 1; index >= 0; --index) {
            WeeklyChallengeScoreEntry* row = _scoreEntries[static_cast<size_t>(index)].Get();
            if (!row) continue;
            const int place = index + 1;
            // A missing challenge, or a list too short for this place, gives 0: with three scores,
            // indices 3 and 4 get a threshold of 0.
            const int32_t threshold =
                challenge && static_cast<size_t>(index) < challenge->Scores.size() ? challenge->Scores[static_cast<size_t>(index)] : 0;
            // IsClaimed compares with the best place held: with tier 3, places 3, 4 and 5 are
            // claimed while 1 and 2 are still open.
            row->SetEntry(threshold, WeeklyRewards::RewardOf(place), WeeklyRewards::AgainRewardOf(place),
                          WeeklyRewards::IsClaimed(place, tier));
        }
    }
    Engine::StartRoutine(*this, AnimateIn(), "AnimateIn");
    SetInputEnabled(true);
    // Must run before the preference below is written: TrackVisit reads the same key, and the
    // other way round a first visit would be reported as "False".
    TrackVisit();
    if (Tandrel::PrefsManager* prefs = GameController::Instance() ? GameController::Instance()->PrefsManager() : nullptr)
        prefs->SetBool(FirstVisitKey, false);
}

void WeeklyChallengesScreen::OnViewDestroy() {
    // Taken away without a tap (the stack cleared): the visit still ends.
    EndVisit({});
    if (Engine::Button* button = _backButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>(this, &WeeklyChallengesScreen::OnBackClicked));
    if (Engine::Button* button = _playButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>(this, &WeeklyChallengesScreen::OnPlayClicked));
}

// Fills _visit while the screen opens, so the event reports tier and days left as they stood then,
// not when the player leaves. Without a manager _visit stays empty and the end event carries at
// most the navigation target.
void WeeklyChallengesScreen::TrackVisit() {
    const WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    if (!manager) return;
    const WeeklyChallenge* challenge = manager->ActiveWeeklyChallenge();
    const GameController* controller = GameController::Instance();
    const Tandrel::PrefsManager* prefs = controller ? controller->PrefsManager() : nullptr;
    const bool firstTime = prefs ? prefs->GetBool(FirstVisitKey, true) : true;
    const int tier = manager->HighestRewardTier();
    // A tier outside 1 to 5 is no place to report: 4 is sent as "4", but 0 or 6 as "N/A".
    _visit = AnalyticsParameters{{"game", challenge ? challenge->WeeklyChallengeName : std::string()},
                                 {"first_time", firstTime ? "True" : "False"},
                                 {"days_left", std::to_string(manager->DaysUntilRollover())},
                                 {"rank", tier >= 1 && tier <= WeeklyRewards::PLACE_COUNT ? std::to_string(tier) : "N/A"}};
}

void WeeklyChallengesScreen::OnBackClicked() {
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    TrackNavigation("back");
    if (GameController* controller = GameController::Instance())
        controller->ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::Default)});
}

void WeeklyChallengesScreen::OnPlayClicked() {
    if (!InputEnabled()) return;
    const WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    std::shared_ptr<ChallengeGoalData> goal = manager ? manager->CopyChallengeGoalData() : nullptr;
    // Checked before input is switched off, so a week without a goal leaves the screen usable and
    // the visit open.
    if (!goal) {
        Engine::Log::Warning(fmt::format("{0}OnPlayClicked- this week has no goal record; no game starts", LogTag));
        return;
    }
    SetInputEnabled(false);
    TrackNavigation("play");
    // Read before the move in the next statement, which leaves `goal` empty.
    const ChallengeType type = goal->assignedChallengeType;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({std::any(std::move(goal)), std::any(type)});
}

void WeeklyChallengesScreen::TrackNavigation(const std::string& target) { EndVisit(target); }

void WeeklyChallengesScreen::EndVisit(const std::string& target) {
    // A tap on back or play ends the visit and OnViewDestroy calls in again later, so that second
    // call has to do nothing.
    if (!_visitStarted || _visitEnded) return;
    _visitEnded = true;
    AnalyticsParameters parameters = _visit;
    if (!target.empty()) parameters["navigation"] = target;
    if (AnalyticsManager* analytics = Analytics("TrackNavigation"))
        analytics->TrackEndTimedEvent(std::string(ScreenEvent), parameters);
}

// Shrinks everything to nothing, waits half a second, then bounces in rows, play button and
// picture. The references are looked up again after the wait because an object may have gone in
// the meantime.
Engine::Routine WeeklyChallengesScreen::AnimateIn() {
    const glm::vec3 initialScale{0.0f};
    const glm::vec3 finalScale{1.0f};
    const glm::vec3 largestScale{1.2f};
    if (Engine::Button* play = _playButton.Get()) play->GetTransform().SetLocalScale(initialScale);
    if (Engine::SceneObject* image = _imageRoot.Get()) image->GetTransform().SetLocalScale(initialScale);
    for (auto& entry : _scoreEntries)
        if (WeeklyChallengeScoreEntry* row = entry.Get()) row->Root().GetTransform().SetLocalScale(initialScale);

    co_await Engine::WaitSeconds(0.5);

    for (int index = WeeklyRewards::PLACE_COUNT - 1; index >= 0; --index) {
        WeeklyChallengeScoreEntry* row = _scoreEntries[static_cast<size_t>(index)].Get();
        if (!row) continue;
        row->Root().GetTransform().SetLocalScale(initialScale);
        // Each place starts 0.02 s after the better one: first place at 0, fifth (index 4) at 0.08
        // s.
        BounceIn(row->Root(), largestScale, finalScale, static_cast<float>(index) * 0.02f);
    }
    if (Engine::Button* play = _playButton.Get()) BounceIn(play->GetSceneObject(), largestScale, finalScale, 0.0f);
    if (Engine::SceneObject* image = _imageRoot.Get()) BounceIn(*image, largestScale, finalScale, 0.0f);
}

// Grows to the largest scale in 0.2 s and settles to the final one in 0.05 s, so a delay of 0.08 s
// ends after about 0.33 s. The completion callback can outlive the caller's local vectors, so it
// holds its own copy of the final scale and a reference it tests before use.
void WeeklyChallengesScreen::BounceIn(Engine::SceneObject& pObject, const glm::vec3& pLargestScale,
                                      const glm::vec3& pFinalScale, float pDelay) {
    Engine::Ref<Engine::SceneObject> target(&pObject);
    Engine::Tween::Scale(pObject, pLargestScale, 0.2f)
        .SetDelay(pDelay)
        .OnComplete(Engine::Delegate<void()>::Owned(&pObject, [target, pFinalScale] {
            if (Engine::SceneObject* o = target.Get()) Engine::Tween::Scale(*o, pFinalScale, 0.05f);
        }));
}

} // namespace Zorvex::Project::UI
