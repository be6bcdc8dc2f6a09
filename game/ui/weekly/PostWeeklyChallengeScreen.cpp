/*
 * Shows the result of a weekly game in two timed steps and settles the coins it earned. Creation
 * takes over the score from the manager; start reads the old best and tier, logs the score and
 * fixes what each place pays. EndGameStep1 reveals the scores and starts EndGameStep2, which
 * lights the rows reached and pays them through LightUpRow and PayPlace. Payment and teardown
 * share _credited, so OnViewDestroy pays just what Earned() still exceeds it by. An analytics
 * visit runs alongside, closed by the first tap that leaves or by teardown.
 */
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>

#include <any>
#include <memory>

namespace Zorvex::Project::UI {

namespace {

constexpr std::string_view LogTag = "[PostWeeklyChallengeScreen]";
// The same name opens the timed event in OnViewCreate and closes it in EndVisit.
constexpr std::string_view PostGameEvent = UserDefines::AnalyticsWeeklyChallengesKeys::Screen_WeeklyChallengeMenu_PostGame;
// Indexed like the rows, 0 for first place, so the highest row reached picks its animation
// directly.
constexpr std::array<std::string_view, WeeklyRewards::PLACE_COUNT> PlaceAnimations{"1st", "2nd", "3rd", "4th", "5th"};

// Null is let through because the template may leave any graphic out.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void SetScale(Engine::SceneObject* object, const glm::vec3& scale) {
    if (object) object->GetTransform().SetLocalScale(scale);
}

void SetLocalY(Engine::SceneObject* object, float y) {
    if (!object) return;
    glm::vec3 position = object->GetTransform().LocalPosition();
    position.y = y;
    object->GetTransform().SetLocalPosition(position);
}

Engine::SceneObject* ObjectOf(const Engine::Ref<Engine::Button>& button) {
    Engine::Button* b = button.Get();
    return b ? &b->GetSceneObject() : nullptr;
}

// Null without a controller. Callers then leave _credited alone, so the amount stays owed instead
// of counting as paid.
DataManager* Data() {
    GameController* controller = GameController::Instance();
    return controller ? controller->DataManager() : nullptr;
}

} // namespace

void PostWeeklyChallengeScreen::OnViewCreate() {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        analytics->TrackTimedEvent(std::string(PostGameEvent));
        // Stays false without an analytics manager, and EndVisit then has nothing to close.
        _visitStarted = true;
    }
    // The avatar's animation player comes with the avatar model, when the template holds one.
    if (!_avatarAnimation) _avatarAnimation = GetSceneObject().GetComponentInChildren<AvatarAnimationPlayer>(true);
    GameController* controller = GameController::Instance();
    _weeklyChallengeManager = controller ? controller->WeeklyChallengeManager() : nullptr;
    if (WeeklyChallengeManager* manager = _weeklyChallengeManager.Get()) {
        _score = manager->TemporaryScore;
        // The score is taken once: clearing it here keeps a later screen from picking up the same
        // result.
        manager->TemporaryScore = 0;
    } else {
        Engine::Log::Warning(fmt::format("{0}OnViewCreate- no weekly-challenge manager; nothing is recorded or paid", LogTag));
    }
    if (Engine::Button* button = _backButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &PostWeeklyChallengeScreen::OnBackClicked));
    if (Engine::Button* button = _replayButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &PostWeeklyChallengeScreen::OnPlayAgainClicked));
}

void PostWeeklyChallengeScreen::OnViewStart() {
    SetAvatarCustom();
    WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    if (manager) {
        const WeeklyChallenge* challenge = manager->ActiveWeeklyChallenge();
        // With no active challenge the thresholds stay empty, and EndGameStep2 lights no row.
        if (challenge) _thresholds = challenge->Scores;
        // Best and tier must be read before LogScore below, since they stand for the state before
        // this game. With an old best of 300 and a score of 320, reading afterwards could give 320
        // and hide the new best.
        _highScore = manager->WeeklyChallengeHighScore();
        _highestRewardTier = manager->HighestRewardTier();
        if (Engine::Text* text = _highScoreText.Get()) text->SetText(std::to_string(_highScore));
        if (Engine::Text* text = _newScoreText.Get()) text->SetText(std::to_string(_score));
        if (Engine::Text* text = _currentScoreText.Get()) text->SetText(std::to_string(_score));
        manager->LogScore(_score);

        // Index 4 is place 5 and index 0 is place 1; a threshold missing from the list shows as 0.
        for (int index = WeeklyRewards::PLACE_COUNT - 1; index >= 0; --index) {
            if (WeeklyChallengeScoreEntry* row = Row(index)) {
                const int place = index + 1;
                row->SetEntry(Threshold(index), WeeklyRewards::RewardOf(place), WeeklyRewards::AgainRewardOf(place),
                              WeeklyRewards::IsClaimed(place, _highestRewardTier));
            }
        }
        // Fixed once from the tier held before this game; LightUpRow, PayPlace and Earned() all
        // work from this result.
        _payments = WeeklyRewards::PaymentsFor(challenge, _score, _highestRewardTier);
    }
    SetInputEnabled(true);
    Engine::StartRoutine(*this, EndGameStep1(), "EndGameStep1");
    // CheckAnalytics uses the manager without testing it, so it must not run without one; the
    // visit then ends with no game details.
    if (manager) CheckAnalytics();
}

void PostWeeklyChallengeScreen::OnViewDestroy() {
    // Taken away without a tap (the stack cleared): the visit still ends.
    EndVisit({});
    // A rain handed to a row's shower is paid in full by that shower, which goes with the screen
    // and pays then what its coins still in flight carried; what was never handed over (a row not
    // reached yet, a rain still waiting) is paid here. Other changes of the balance made meanwhile
    // stand.
    const int32_t shortfall = Earned() - _credited;
    // If the game earned 50 and 100 and only the 50 was handed over, Earned() is 150, _credited is
    // 50 and 100 is paid here.
    if (shortfall != 0) {
        if (DataManager* data = Data()) {
            data->AdjustCurrencyAmount(shortfall);
            _credited += shortfall;
        } else {
            Engine::Log::Error(fmt::format("{0}OnViewDestroy- no data manager; {1} coins earned are not paid", LogTag, shortfall));
        }
    }
    if (Engine::Button* button = _backButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>(this, &PostWeeklyChallengeScreen::OnBackClicked));
    if (Engine::Button* button = _replayButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>(this, &PostWeeklyChallengeScreen::OnPlayAgainClicked));
}

void PostWeeklyChallengeScreen::OnBackClicked() {
    if (!InputEnabled()) return;
    // Input goes off before the mode change, so a second tap on either button is dropped by the
    // check at its top.
    SetInputEnabled(false);
    TrackNavigation("back");
    if (GameController* controller = GameController::Instance())
        controller->ModeManager()->ChangeMode<MenuMode>({std::any(MenuState::Default)});
}

void PostWeeklyChallengeScreen::OnPlayAgainClicked() {
    if (!InputEnabled()) return;
    const WeeklyChallengeManager* manager = _weeklyChallengeManager.Get();
    std::shared_ptr<ChallengeGoalData> goal = manager ? manager->CopyChallengeGoalData() : nullptr;
    // Tested before input is switched off, so without a goal record the player can still go back.
    if (!goal) {
        Engine::Log::Warning(fmt::format("{0}OnPlayAgainClicked- this week has no goal record; no game starts", LogTag));
        return;
    }
    SetInputEnabled(false);
    TrackNavigation("play_again");
    // Read before the move: braced arguments are evaluated left to right, so by the second one
    // goal would already be null.
    const ChallengeType type = goal->assignedChallengeType;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({std::any(std::move(goal)), std::any(type)});
}

void PostWeeklyChallengeScreen::TrackNavigation(const std::string& target) { EndVisit(target); }

void PostWeeklyChallengeScreen::EndVisit(const std::string& target) {
    // A tap and OnViewDestroy both end up here; the first one wins, and its target is the one
    // reported.
    if (!_visitStarted || _visitEnded) return;
    _visitEnded = true;
    // A copy, so the navigation entry goes only into what is sent; an empty target leaves it out.
    AnalyticsParameters parameters = _visit;
    if (!target.empty()) parameters["navigation"] = target;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(PostGameEvent), parameters);
}

void PostWeeklyChallengeScreen::SetAvatarCustom() {
    // The avatar spawner comes with the avatar room; until then there is no avatar to show.
    Engine::Log::Info(AvatarMissing);
}

void PostWeeklyChallengeScreen::CheckAnalytics() {
    // Asked of the manager again after LogScore, so it can differ from _highestRewardTier, which
    // predates this game.
    const int tier = _weeklyChallengeManager->HighestRewardTier();
    const std::string rank = tier >= 1 && tier <= WeeklyRewards::PLACE_COUNT ? std::to_string(tier) : "N/A";
    // Strictly greater: equalling the old best is no new best.
    const bool newBest = _score > _highScore;
    Tandrel::PrefsManager* prefs = GameController::Instance()->PrefsManager();
    const std::string_view key = UserDefines::AnalyticsWeeklyChallengesKeys::Weekly_FirstPlaceGamesWon;
    // Grows by one per new best and is stored before it is grouped, so a stored 20 becomes 21 and
    // is sent as "21-25".
    int count = prefs ? prefs->GetInt(key, 0) : 0;
    if (newBest) {
        ++count;
        if (prefs) prefs->SetInt(key, count);
    }
    // Sent when the visit ends.
    _visit = AnalyticsParameters{{"rank", rank}, {"new_best", newBest ? "True" : "False"}, {"win_count", GetRangeFromValue(count)}};
}

std::string PostWeeklyChallengeScreen::GetRangeFromValue(int value) { return WeeklyBuckets::GetRangeFromValue(value); }

WeeklyChallengeScoreEntry* PostWeeklyChallengeScreen::Row(int index) const {
    // A bad index and an empty slot both answer null, so callers need a single test.
    if (index < 0 || index >= WeeklyRewards::PLACE_COUNT) return nullptr;
    return _scoreEntries[static_cast<size_t>(index)].Get();
}

int32_t PostWeeklyChallengeScreen::Threshold(int index) const {
    // A missing threshold reads as 0, so code that compares scores must check the list's size
    // first, as EndGameStep2 does.
    return index >= 0 && static_cast<size_t>(index) < _thresholds.size() ? _thresholds[static_cast<size_t>(index)] : 0;
}

// Hides the parts, then brings them back group by group. The waits add up to 4 s, or 5.5 s with a
// new best, before the second step starts.
Engine::Routine PostWeeklyChallengeScreen::EndGameStep1() {
    const glm::vec3 finalScale{1.0f};
    const glm::vec3 largestScale{1.2f};

    // Comes back further down, and only for a new best.
    if (Engine::Text* text = _currentScoreText.Get()) text->GetSceneObject().SetActive(false);
    SetAlpha(_highScoreImage.Get(), ZERO_ALPHA.a);
    SetAlpha(_yourScoreImage.Get(), ZERO_ALPHA.a);
    SetAlpha(_avatarRender.Get(), ZERO_ALPHA.a);
    SetAlpha(_highScoreHeader.Get(), ZERO_ALPHA.a);
    SetAlpha(_regularScoreHeader.Get(), ZERO_ALPHA.a);
    SetAlpha(_highScoreText.Get(), ZERO_ALPHA.a);
    // These are hidden by scale and not by alpha, because BounceIn later grows them from nothing.
    SetScale(_currency.Get(), ZERO_SCALE);
    SetScale(ObjectOf(_backButton), ZERO_SCALE);
    SetScale(ObjectOf(_replayButton), ZERO_SCALE);
    SetScale(_newScoreContainer.Get(), ZERO_SCALE);
    co_await Engine::WaitSeconds(0.5);

    AlphaIn(_highScoreImage.Get(), 0.3f);
    AlphaIn(_yourScoreImage.Get(), 0.3f);
    co_await Engine::WaitSeconds(0.5);

    AlphaIn(_avatarRender.Get(), 0.3f);
    for (Engine::SceneObject* object : {_currency.Get(), ObjectOf(_backButton), ObjectOf(_replayButton)})
        if (object) BounceIn(*object, largestScale, finalScale, 0.0f);
    co_await Engine::WaitSeconds(0.5);

    AlphaIn(_highScoreHeader.Get(), 0.3f);
    AlphaIn(_regularScoreHeader.Get(), 0.3f);
    AlphaIn(_highScoreText.Get(), 0.3f);
    co_await Engine::WaitSeconds(0.5);

    if (Engine::SceneObject* container = _newScoreContainer.Get()) BounceIn(*container, largestScale, finalScale, 0.0f);
    // Parked away from its resting height, so that EndGameStep2 can slide it back to 0.
    SetLocalY(_secondStepPanel.Get(), 1200.0f);
    co_await Engine::WaitSeconds(2.0);

    if (_score > _highScore) {
        if (Engine::SceneObject* container = _newScoreContainer.Get()) {
            Engine::Tween::LocalMoveY(*container, 175.0f, 0.5f);
            // The pop takes 0.3 s up and 0.2 s back, together the 0.5 s of the move.
            BounceIn(*container, glm::vec3(1.3f), finalScale, 0.0f, 0.3f, 0.2f);
        }
        if (Engine::Text* text = _currentScoreText.Get()) text->GetSceneObject().SetActive(true);
        co_await Engine::WaitSeconds(1.5);
    }
    Engine::StartRoutine(*this, EndGameStep2(), "EndGameStep2");
}

Engine::Routine PostWeeklyChallengeScreen::EndGameStep2() {
    if (Engine::SceneObject* panel = _secondStepPanel.Get()) {
        panel->SetActive(true);
        Engine::Tween::LocalMoveY(*panel, 0.0f, 1.0f);
    }
    if (Engine::SceneObject* panel = _firstStepPanel.Get()) Engine::Tween::LocalMoveY(*panel, -1200.0f, 1.0f);
    if (Engine::SceneObject* container = _newScoreContainer.Get()) Engine::Tween::LocalMoveY(*container, -500.0f, 0.7f);
    // Outlasts the 1 s slides by 0.2 s, so the panels have settled before a row's height is read
    // below.
    co_await Engine::WaitSeconds(1.2);

    if (AvatarAnimationPlayer* avatar = _avatarAnimation.Get()) avatar->PlayAnimation(UserDefines::AvatarAnimation::Idle);
    constexpr int last = WeeklyRewards::PLACE_COUNT - 1;
    // A short list would yield thresholds of 0, so it ends the step just as a score short of fifth
    // place does: no row lights up.
    if (_thresholds.size() < WeeklyRewards::PLACE_COUNT || !WeeklyChallenge::ReachesThreshold(_score, Threshold(last)))
        co_return;

    if (Engine::SceneObject* container = _newScoreContainer.Get()) {
        const WeeklyChallengeScoreEntry* row = Row(last);
        // A world height, to go with MoveY, as the container and the row need not share a parent.
        // Without a row the container keeps its height and is just hidden.
        const float height = row ? row->GetTransform().Position().y : container->GetTransform().Position().y;
        Engine::Ref<Engine::SceneObject> target(container);
        Engine::Tween::MoveY(*container, height, 0.15f).OnComplete(Engine::Delegate<void()>::Owned(container, [target] {
            if (Engine::SceneObject* o = target.Get()) o->SetActive(false);
        }));
    }
    LightUpRow(last);
    int highest = last;
    // Climbs until the first threshold missed. With thresholds 500, 400, 300, 200, 100 and a score
    // of 320, rows 4, 3 and 2 light up, 400 stops the loop and highest is 2.
    for (int index = last - 1; index >= 0 && WeeklyChallenge::ReachesThreshold(_score, Threshold(index)); --index) {
        co_await Engine::WaitSeconds(0.6);
        LightUpRow(index);
        // The lower row's pop lasts 0.2 s and is over after the 0.6 s wait, so this shrink does
        // not fight it. The highest row stays at full size.
        if (WeeklyChallengeScoreEntry* below = Row(index + 1)) Engine::Tween::Scale(below->Root(), 0.9f, 0.15f);
        highest = index;
    }
    // Covers the last row's pop: 0.08 s delay, 0.08 s up, 0.04 s back.
    co_await Engine::WaitSeconds(0.2);

    if (WeeklyChallengeScoreEntry* row = Row(highest)) {
        row->RollUpScore(_score, 0.7f);
        if (_score > _highScore) {
            if (AvatarAnimationPlayer* avatar = _avatarAnimation.Get())
                avatar->PlayEventAnimation(PlaceAnimations[static_cast<size_t>(highest)]);
            Engine::Ref<WeeklyChallengeScoreEntry> target(row);
            // Timed to the 0.7 s roll-up, so the badge appears as the count ends.
            GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "SetNew", [target] {
                if (WeeklyChallengeScoreEntry* r = target.Get()) r->SetNew();
            }, 0.7);
        }
    }
    // First place gets the particles even when the old best still stands.
    if (_score > _highScore || highest == 0) ActivateParticles();
}

void PostWeeklyChallengeScreen::LightUpRow(int index) {
    if (WeeklyChallengeScoreEntry* row = Row(index))
        BounceIn(row->Root(), glm::vec3(1.05f), glm::vec3(1.0f), 0.08f, 0.08f, 0.04f);
    const int place = index + 1;
    // Unlike Row, this index is not range-checked, so callers must pass 0 to 4.
    if (_payments[static_cast<size_t>(index)] <= 0) return;
    // A lower place number is better. With a tier of 3, place 2 is new: its badge turns to claimed
    // and the first-time reward rains after 0.4 s. With a tier of 1, place 1 is not below it and
    // pays the again-reward.
    if (place < _highestRewardTier) {
        GetScene().Service<Engine::DelayedCalls>().Invoke(*this, fmt::format("Rain{0}", index), [this, index] {
            if (WeeklyChallengeScoreEntry* row = Row(index)) row->SetClaimed();
            PayPlace(index, false);
        }, 0.4);
    } else {
        PayPlace(index, true);
    }
}

void PostWeeklyChallengeScreen::PayPlace(int index, bool claimed) {
    bool& paid = _paid[static_cast<size_t>(index)];
    const int32_t amount = _payments[static_cast<size_t>(index)];
    if (paid || amount <= 0) return;
    // Set before the payment is tried. If there is no data manager below, _credited stays short
    // and OnViewDestroy tries the amount again.
    paid = true;
    WeeklyChallengeScoreEntry* row = Row(index);
    // The row rains its own figure, so it is used only when that equals what this game owes;
    // otherwise the exact amount is credited directly.
    if (row && row->Shower() && row->RainAmount(claimed) == amount) {
        const Engine::SceneObject* currency = _currency.Get();
        // Counts the coins once the shower has them, even while they fly, so teardown does not pay
        // them a second time.
        _credited += row->MakeItRain(currency ? currency->GetTransform().Position() : GetTransform().Position(), claimed);
        return;
    }
    // No row or no shower to rain from: the coins go straight to the balance.
    if (DataManager* data = Data()) {
        data->AdjustCurrencyAmount(amount);
        _credited += amount;
    }
}

void PostWeeklyChallengeScreen::ActivateParticles() {
    for (const auto& particles : _particles) {
        if (Engine::ParticleSystem* system = particles.Get()) {
            // Stopped and rewound first, so a system already running starts over from its
            // beginning.
            system->Stop();
            system->SetTime(0.0f);
            system->Play();
        }
    }
}

void PostWeeklyChallengeScreen::BounceIn(Engine::SceneObject& pObject, const glm::vec3& pLargestScale,
                                         const glm::vec3& pFinalScale, float pDelay) {
    BounceIn(pObject, pLargestScale, pFinalScale, pDelay, 0.3f, 0.05f);
}

void PostWeeklyChallengeScreen::BounceIn(Engine::SceneObject& pObject, const glm::vec3& pFirstScale,
                                         const glm::vec3& pFinalScale, float pDelay, float pFirstTime, float pSecondTime) {
    // The second tween starts from the first one's completion, so the two never pull on the scale
    // together. It runs after this call has returned, hence the copied scale and time and the
    // fresh test of the object.
    Engine::Ref<Engine::SceneObject> target(&pObject);
    Engine::Tween::Scale(pObject, pFirstScale, pFirstTime)
        .SetDelay(pDelay)
        .OnComplete(Engine::Delegate<void()>::Owned(&pObject, [target, pFinalScale, pSecondTime] {
            if (Engine::SceneObject* o = target.Get()) Engine::Tween::Scale(*o, pFinalScale, pSecondTime);
        }));
}

void PostWeeklyChallengeScreen::AlphaIn(Engine::Graphic* graphic, float time) {
    // Fades from the current alpha, so a graphic has to be set to 0 beforehand for the fade to
    // show.
    if (graphic) Engine::Tween::Alpha(*graphic, 1.0f, time);
}

} // namespace Zorvex::Project::UI
