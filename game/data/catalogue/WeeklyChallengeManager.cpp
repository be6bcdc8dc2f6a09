/*
 * Keeps the current weekly game with its pictures, goal, best score and reward tier, and schedules
 * local notifications for the coming rollovers. OnCreate loads the records, then
 * SetChallengeForWeek computes the week, picks the record, loads its assets and reads the stored
 * score. LogScore raises the best score and tier and rewrites the nearest notification to match.
 * Scores and visits are stored under keys made of week number and game id, so a new week starts
 * without either.
 */
#include "game/data/catalogue/WeeklyChallengeManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/PrefsManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/catalogue/WeeklyCalendar.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalCopy.h"
#include "plugins/notifications/ILocalNotificationService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

namespace Zorvex::Project {

namespace {

using Keys = UserDefines::Keys;
using WeeklyKeys = UserDefines::AnalyticsWeeklyChallengesKeys;

constexpr std::string_view CLASS = "[WeeklyChallengeManager] ";
// Ids 0 to Max - 1 double as rotation positions, so an id placed after Max would never come up.
constexpr int ROTATION_LENGTH = static_cast<int>(WeeklyChallengeID::Max);

void Warn(std::string_view operation, std::string_view message) {
    Engine::Log::Warning(fmt::format("{0}{1} - {2}", CLASS, operation, message));
}

// A value without a name is written as its number. The result is part of the stored keys, so a
// changed name leaves earlier scores unread.
std::string IdName(WeeklyChallengeID id) {
    if (const auto name = Tandrel::EnumUtils::GetName(id)) return std::string(*name);
    return std::to_string(static_cast<int32_t>(id));
}

// Wraps at the end: in a rotation of 4, position 3 is followed by 0.
WeeklyChallengeID FollowingId(int challengeNumber) {
    return static_cast<WeeklyChallengeID>((challengeNumber + 1) % ROTATION_LENGTH);
}

} // namespace

// A start date that does not parse leaves a default date here; SetChallengeForWeek parses it again
// and logs the failure.
WeeklyChallengeManager::WeeklyChallengeManager(Services services)
    : _services(std::move(services)), _startDate(WeeklyCalendar::ParseMonthDayYear(START_DATE).value_or(LocalDateTime{})) {}

void WeeklyChallengeManager::OnCreate() {
    LoadWeeklyChallenges();
    SetChallengeForWeek(CurrentTime(), 0);
}

std::shared_ptr<ChallengeGoalData> WeeklyChallengeManager::CopyChallengeGoalData() const {
    if (!_challengeGoalData) return nullptr;
    return ChallengeGoalCopy::Detached(*_challengeGoalData);
}

void WeeklyChallengeManager::LoadWeeklyChallenges() {
    _weeklyChallenges.clear();
    for (const auto& [name, json] : Engine::Resources::LoadAll<nlohmann::ordered_json>(WEEKLY_CHALLENGE_FOLDER)) {
        // A file that does not read is logged and left out; the week then falls back to another.
        if (auto challenge = WeeklyChallenge::FromJson(*json, fmt::format("{0}/{1}.json", WEEKLY_CHALLENGE_FOLDER, name)))
            _weeklyChallenges.push_back(std::move(challenge));
    }
}

void WeeklyChallengeManager::SetChallengeForWeek(LocalDateTime date, int weekChange) {
    constexpr std::string_view operation = "SetChallengeForWeek";
    // The modifier accumulates: two calls with 1 move two weeks on, and a call with 0 keeps the
    // offset already reached.
    _weekModifier += weekChange;
    const auto start = WeeklyCalendar::ParseMonthDayYear(START_DATE);
    if (!start) {
        Engine::Log::Error(fmt::format("{0}{1} - the start date '{2}' does not read", CLASS, operation, START_DATE));
        return;
    }
    _startDate = *start;
    const auto week = WeeklyCalendar::Compute(_startDate, date, CurrentTime(), _weekModifier, ROTATION_LENGTH);
    _nextRolloverDate = week.nextRollover;
    _daysUntilRollover = week.daysUntilRollover;
    _weekNumber = week.weekNumber;
    _challengeNumber = week.challengeNumber;

    // The week number and rollover are already updated at this point; the active game, score and
    // notifications stay as they were.
    if (_weeklyChallenges.empty()) {
        Warn(operation, "Could not find any weekly challenges");
        return;
    }
    const auto thisWeek = static_cast<WeeklyChallengeID>(_challengeNumber);
    _activeChallenge = FindShared(thisWeek);
    if (!_activeChallenge) {
        Warn(operation, fmt::format("Defaulting to first challenge (no weekly challenge {0})", IdName(thisWeek)));
        _activeChallenge = _weeklyChallenges.front();
    }
    LoadActiveChallengeAssets(operation);
    const WeeklyChallengeID nextId = FollowingId(_challengeNumber);
    _nextThumbImage = LoadThumbnail(FindChallenge(nextId), operation);
    _nextNextThumbImage = LoadThumbnail(FindChallenge(FollowingId(static_cast<int>(nextId))), operation);

    const Tandrel::PrefsManager* prefs = Prefs(operation);
    // The active record must be settled first, since its id is part of both keys. Without
    // preferences the week reads as unvisited with a score of 0.
    _screenVisited = prefs && prefs->GetBool(VisitedKey(_weekNumber, _activeChallenge->ID), false);
    _highScore = prefs ? prefs->GetInt(ScoreKey(_weekNumber, _activeChallenge->ID), 0) : 0;
    _highestRewardTier = _activeChallenge->RewardTierFor(_highScore);

    CheckWeeklyFirstPlaceGames();
    ScheduleAllNotifications();
}

const WeeklyChallenge* WeeklyChallengeManager::FindChallenge(WeeklyChallengeID id) const {
    return FindShared(id).get();
}

std::shared_ptr<const WeeklyChallenge> WeeklyChallengeManager::FindShared(WeeklyChallengeID id) const {
    // Searching from the back lets the record loaded last win when two share an id.
    for (auto it = _weeklyChallenges.rbegin(); it != _weeklyChallenges.rend(); ++it)
        if ((*it)->ID == id) return *it;
    return nullptr;
}

void WeeklyChallengeManager::SetScreenVisited() {
    constexpr std::string_view operation = "SetScreenVisited";
    if (!_activeChallenge) {
        Warn(operation, "no active weekly challenge");
        return;
    }
    if (Tandrel::PrefsManager* prefs = Prefs(operation)) prefs->SetBool(VisitedKey(_weekNumber, _activeChallenge->ID), true);
    _screenVisited = true;
}

std::optional<int32_t> WeeklyChallengeManager::HandedScore() const {
    // A temporary score of 0 counts as unset, so the last logged score answers instead.
    if (TemporaryScore != 0) return TemporaryScore;
    return _lastLoggedScore;
}

void WeeklyChallengeManager::LogScore(int32_t newScore) {
    constexpr std::string_view operation = "LogScore";
    _lastLoggedScore = newScore;
    // With a best score of 300, logging 300 or less changes neither the best score nor the tier;
    // the last logged score is replaced either way.
    if (newScore > _highScore) {
        if (_activeChallenge) {
            _highScore = newScore;
            if (Tandrel::PrefsManager* prefs = Prefs(operation))
                prefs->SetInt(ScoreKey(_weekNumber, _activeChallenge->ID), _highScore);
            _highestRewardTier = _activeChallenge->RewardTierFor(_highScore);
        } else {
            Warn(operation, fmt::format("no active weekly challenge; the score {0} is not kept", newScore));
        }
    }
    UpdateNextNotification();
}

void WeeklyChallengeManager::SetActiveChallenge(WeeklyChallengeID id) {
    constexpr std::string_view operation = "SetActiveChallenge";
    auto found = FindShared(id);
    if (!found) {
        Warn(operation, fmt::format("no weekly challenge {0}; the active one stays", IdName(id)));
        return;
    }
    _activeChallenge = std::move(found);
    LoadActiveChallengeAssets(operation);
}

void WeeklyChallengeManager::ClearCurrentWeekHistory() {
    constexpr std::string_view operation = "ClearCurrentWeekHistory";
    if (!_activeChallenge) {
        Warn(operation, "no active weekly challenge");
        return;
    }
    if (const Tandrel::PrefsManager* prefs = Prefs(operation)) {
        prefs->Store().DeleteKey(VisitedKey(_weekNumber, _activeChallenge->ID));
        prefs->Store().DeleteKey(ScoreKey(_weekNumber, _activeChallenge->ID));
    }
}

void WeeklyChallengeManager::CheckWeeklyFirstPlaceGames() {
    constexpr std::string_view operation = "CheckWeeklyFirstPlaceGames";
    if (!_activeChallenge) return;
    Tandrel::PrefsManager* prefs = Prefs(operation);
    if (!prefs) return;
    // The stored name tells which game the first-place count belongs to. While it matches, a
    // restart within the week keeps the count and the tutorial and first-visit keys; a new name
    // zeroes the count and deletes both keys.
    if (prefs->GetString(WeeklyKeys::Weekly_GameName, "") == _activeChallenge->WeeklyChallengeName) return;
    prefs->SetString(WeeklyKeys::Weekly_GameName, _activeChallenge->WeeklyChallengeName);
    prefs->SetInt(WeeklyKeys::Weekly_FirstPlaceGamesWon, 0);
    ResetPrefs();
}

void WeeklyChallengeManager::ResetPrefs() {
    if (const Tandrel::PrefsManager* prefs = Prefs("ResetPrefs")) {
        prefs->Store().DeleteKey(Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL);
        prefs->Store().DeleteKey(Keys::FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU);
    }
}

void WeeklyChallengeManager::ScheduleAllNotifications() {
    // Checked up front so that a missing service logs one error here, not one for each week in the
    // loop.
    if (!NotificationService("ScheduleAllNotifications")) return;
    for (int k = 0; k < NOTIFICATION_COUNT; ++k) {
        // Id and date step together: k = 0 is the coming rollover, k = 2 the one 14 days after it.
        ScheduleNotification(NotificationId(_weekNumber + k), _nextRolloverDate + std::chrono::days{7 * k},
                             NOTIFICATION_TITLE, NOTIFICATION_MSG_REG);
    }
    // Replaces the k = 0 notification under the same id, because a stored score may call for
    // another message.
    UpdateNextNotification();
}

void WeeklyChallengeManager::UpdateNextNotification() {
    std::string_view message = NOTIFICATION_MSG_PLAYED;
    // Tier 1 gets the first-place text and tiers 2 to 5 the played text. NO_TIER is the largest
    // int, so it falls into the branch above 5 and gets the regular text.
    if (_highestRewardTier == 1) message = NOTIFICATION_MSG_FIRST;
    else if (_highestRewardTier > static_cast<int>(WeeklyChallenge::PLACE_COUNT)) message = NOTIFICATION_MSG_REG;
    ScheduleNotification(NotificationId(_weekNumber), _nextRolloverDate, NOTIFICATION_TITLE, message);
}

void WeeklyChallengeManager::ScheduleNotification(int id, LocalDateTime day, std::string_view title,
                                                  std::string_view message) {
    constexpr std::string_view operation = "ScheduleNotification";
    Plugins::LocalNotifications::ILocalNotificationService* service = NotificationService(operation);
    if (!service) return;
    // Cancelling comes before the due check, so an earlier notification under this id is withdrawn
    // even when no new one is scheduled.
    service->CancelNotification(id);
    const LocalDateTime when = day + std::chrono::hours{NOTIFICATION_TIME_OF_DAY};
    // The service counts whole seconds from now; zero or less would show it at once.
    const auto delay = std::chrono::duration_cast<std::chrono::seconds>(when - NotificationNow());
    if (delay.count() <= 0) {
        Engine::Log::Info(fmt::format("{0}{1} - notification {2} is due {3} s ago; not scheduled", CLASS, operation, id,
                                      -delay.count()));
        return;
    }
    service->ScheduleNotification(id, std::string(title), std::string(message), when, std::nullopt);
}

std::string WeeklyChallengeManager::ScoreKey(int weekNumber, WeeklyChallengeID id) {
    // fmt::runtime moves the format check to run time, so a pattern that does not fit these two
    // arguments throws when the key is built.
    return fmt::format(fmt::runtime(PLAYER_PREF_SCORE_KEY), weekNumber, IdName(id));
}

std::string WeeklyChallengeManager::VisitedKey(int weekNumber, WeeklyChallengeID id) {
    return fmt::format(fmt::runtime(PLAYER_PREF_VISITED_CHALLENGE), weekNumber, IdName(id));
}

int WeeklyChallengeManager::NotificationId(int weekNumber) {
    // The remainder keeps ids in a fixed block from the base upwards. NOTIFICATION_ID_WEEKS must
    // not be less than NOTIFICATION_COUNT, or two weeks scheduled together would share an id and
    // the later would cancel the earlier.
    return weekNumber % NOTIFICATION_ID_WEEKS + UserDefines::LocalNotifcationId::WeeklyChallengeBase;
}

// The active record is dereferenced without a check, so callers set it first.
void WeeklyChallengeManager::LoadActiveChallengeAssets(std::string_view operation) {
    _challengeThumbImage = LoadThumbnail(_activeChallenge.get(), operation);
    _challengeImage = LoadPicture(_activeChallenge->ImagePath, "Could not load challenge image", operation);
    // Dropped before loading, so a failure leaves no goal instead of the previous game's.
    _challengeGoalData.reset();
    if (_activeChallenge->ChallengeGoalDataPath.empty()) {
        Warn(operation, fmt::format("Could not load challenge goal data ({0} names none)", _activeChallenge->WeeklyChallengeName));
        return;
    }
    const std::string path =
        fmt::format("{0}/{1}", WEEKLY_CHALLENGE_CHALLENGE_FOLDER, _activeChallenge->ChallengeGoalDataPath);
    _challengeGoalData = ChallengeGoalData::Load(path);
    if (!_challengeGoalData) Warn(operation, fmt::format("Could not load challenge goal data: {0}", path));
}

std::shared_ptr<Engine::Sprite> WeeklyChallengeManager::LoadThumbnail(const WeeklyChallenge* challenge,
                                                                      std::string_view operation) const {
    constexpr std::string_view failure = "Could not load thumbnail image";
    if (!challenge) {
        Warn(operation, fmt::format("{0} (no weekly challenge for that week)", failure));
        return nullptr;
    }
    return LoadPicture(challenge->ThumbnailPath, failure, operation);
}

std::shared_ptr<Engine::Sprite> WeeklyChallengeManager::LoadPicture(std::string_view path, std::string_view failure,
                                                                    std::string_view operation) const {
    if (path.empty()) {
        Warn(operation, fmt::format("{0} (no picture named)", failure));
        return nullptr;
    }
    const std::string fullPath = fmt::format("{0}/{1}", WEEKLY_CHALLENGE_IMAGE_FOLDER, path);
    auto picture = Engine::Resources::Load<Engine::Sprite>(fullPath);
    if (!picture) Warn(operation, fmt::format("{0}: {1}", failure, fullPath));
    return picture;
}

// With no clock and no modifier, the start date as `now` gives week 1 and a rollover 7 days on.
WeeklyChallengeManager::LocalDateTime WeeklyChallengeManager::CurrentTime() const {
    if (_services.clock) return _services.clock();
    Engine::Log::Once(Engine::LogLevel::Error, "WeeklyChallengeManager/no-clock",
                      fmt::format("{0}no game clock; weeks are counted from the start date", CLASS));
    return _startDate;
}

WeeklyChallengeManager::LocalDateTime WeeklyChallengeManager::NotificationNow() const {
    // Delays can run on a clock other than the one that counts the weeks; when none is set, both
    // use the game clock.
    return _services.notificationClock ? _services.notificationClock() : CurrentTime();
}

// Can answer null, which callers must check; the error is logged here, so they just skip the
// storage.
Tandrel::PrefsManager* WeeklyChallengeManager::Prefs(std::string_view operation) const {
    Tandrel::PrefsManager* prefs = _services.prefsManager ? _services.prefsManager() : nullptr;
    if (!prefs) Engine::Log::Error(fmt::format("{0}{1} - no preferences manager", CLASS, operation));
    return prefs;
}

Plugins::LocalNotifications::ILocalNotificationService* WeeklyChallengeManager::NotificationService(
    std::string_view operation) const {
    auto* service = _services.notificationService ? _services.notificationService() : nullptr;
    if (!service) Engine::Log::Error(fmt::format("{0}{1} - no notification service", CLASS, operation));
    return service;
}

} // namespace Zorvex::Project
