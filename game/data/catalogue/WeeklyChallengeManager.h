#pragma once

#include "engine/core/Component.h"
#include "engine/image/Sprite.h"
#include "engine/platform/LocalDateTime.h"
#include "game/data/catalogue/WeeklyChallenge.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/records/ChallengeGoalData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Plugins::LocalNotifications {
class ILocalNotificationService;
}
namespace Zorvex::Tandrel {
class PrefsManager;
}

namespace Zorvex::Project {

// This week's weekly challenge, worked out from the game clock: its pictures and goal record, the
// player's best score and reward tier of the week, whether the weekly screen was visited, and the
// twelve local notifications of the coming rollovers. A scene component on the game controller's
// object; it pays no coins itself, the weekly screens pay from its reward table.
class WeeklyChallengeManager : public Engine::Component {
public:
    using LocalDateTime = Engine::LocalDateTime;
    using LocalClock = Engine::LocalClock;

    // What the manager takes from the game controller.
    struct Services {
        // The game clock.
        LocalClock clock;
        // The clock the notification service counts its delays from (the device's); the game clock
        // when empty. A game clock set to another date must not make old dates fire at once.
        LocalClock notificationClock;
        std::function<Plugins::LocalNotifications::ILocalNotificationService*()> notificationService;
        std::function<Tandrel::PrefsManager*()> prefsManager;
    };

    static constexpr int32_t FIRST_PLACE_REWARD = 100;
    static constexpr int32_t SECOND_PLACE_REWARD = 40;
    static constexpr int32_t THIRD_PLACE_REWARD = 30;
    static constexpr int32_t FOURTH_PLACE_REWARD = 20;
    static constexpr int32_t FIFTH_PLACE_REWARD = 10;
    static constexpr int32_t FIRST_PLACE_WIN_AGAIN_REWARD = 50;
    static constexpr std::string_view WEEKLY_CHALLENGE_FOLDER = "WeeklyChallenges";
    static constexpr std::string_view WEEKLY_CHALLENGE_IMAGE_FOLDER = "WeeklyChallenges/Images";
    static constexpr std::string_view WEEKLY_CHALLENGE_CHALLENGE_FOLDER = "WeeklyChallenges/Challenges";
    static constexpr std::string_view PLAYER_PREF_VISITED_CHALLENGE = "WeeklyChallenge_Week{0}_{1}_Visited";
    static constexpr std::string_view PLAYER_PREF_SCORE_KEY = "WeeklyChallenge_Week{0}_{1}_Score";
    static constexpr std::string_view NOTIFICATION_TITLE = "New Challenge!";
    static constexpr std::string_view NOTIFICATION_MSG_REG =
        "Super Powers? Velmorra? All-new SUPER challenge available now!";
    static constexpr std::string_view NOTIFICATION_MSG_PLAYED = "There\u2019s a new challenge available! Do your best!";
    static constexpr std::string_view NOTIFICATION_MSG_FIRST =
        "You\u2019ve got the heart of a Champion! There\u2019s a new challenge available now!";
    // Month/day/year: Tuesday 25 December 2018, 00:00, the first day of week 1.
    static constexpr std::string_view START_DATE = "12/25/2018";
    // Hours after the start of the rollover day.
    static constexpr int NOTIFICATION_TIME_OF_DAY = 8;
    static constexpr int NOTIFICATION_COUNT = 12;
    // Notification ids run from the base through base + 51.
    static constexpr int NOTIFICATION_ID_WEEKS = 52;
    static constexpr int NO_TIER = WeeklyChallenge::NO_TIER;

    explicit WeeklyChallengeManager(Services services);

    // Loads every weekly challenge and sets up the week of the game clock.
    void OnCreate() override;

    const std::shared_ptr<Engine::Sprite>& WeeklyChallengeImage() const { return _challengeImage; }
    const std::shared_ptr<Engine::Sprite>& WeeklyChallengeThumb() const { return _challengeThumbImage; }
    const std::shared_ptr<Engine::Sprite>& NextWeekThumb() const { return _nextThumbImage; }
    const std::shared_ptr<Engine::Sprite>& NextNextWeekThumb() const { return _nextNextThumbImage; }
    // This week's goal record, to read; none when it did not load. A game gets CopyChallengeGoalData.
    const ChallengeGoalData* GetChallengeGoalData() const { return _challengeGoalData.get(); }
    // A copy of this week's goal record for a game to own and write into; none when it did not load.
    std::shared_ptr<ChallengeGoalData> CopyChallengeGoalData() const;
    const std::vector<std::shared_ptr<const WeeklyChallenge>>& WeeklyChallenges() const { return _weeklyChallenges; }
    // None only while no weekly challenge has loaded.
    const WeeklyChallenge* ActiveWeeklyChallenge() const { return _activeChallenge.get(); }
    int DaysUntilRollover() const { return _daysUntilRollover; }
    int WeeklyChallengeHighScore() const { return _highScore; }
    bool HaveVisitedScreen() const { return _screenVisited; }
    // 1 (first place) to 5, or NO_TIER.
    int HighestRewardTier() const { return _highestRewardTier; }
    int WeekNumber() const { return _weekNumber; }
    int ChallengeNumber() const { return _challengeNumber; }
    LocalDateTime NextRolloverDate() const { return _nextRolloverDate; }
    int WeekModifier() const { return _weekModifier; }

    // Adds `weekChange` to the week offset and sets up the week of `date`.
    void SetChallengeForWeek(LocalDateTime date, int weekChange);
    // The challenge with that id, searching from the last loaded to the first; none when absent.
    const WeeklyChallenge* FindChallenge(WeeklyChallengeID id) const;
    void SetScreenVisited();
    // Records a finished weekly game's score and re-words the next notification.
    void LogScore(int32_t newScore);
    // Developer tool: makes that challenge active with its pictures and goal record; the week,
    // best score, tier and visited flag stay.
    void SetActiveChallenge(WeeklyChallengeID id);
    // Developer tool: forgets this week's visit and best score in the store.
    void ClearCurrentWeekHistory();
    // A changed challenge brings the weekly tutorial and first-visit flags back.
    void CheckWeeklyFirstPlaceGames();
    void ResetPrefs();
    void ScheduleAllNotifications();
    void UpdateNextNotification();
    // Replaces notification `id` with one at `day` + NOTIFICATION_TIME_OF_DAY hours; a time that is
    // not at least a second ahead is not scheduled, so nothing past fires all at once.
    void ScheduleNotification(int id, LocalDateTime day, std::string_view title, std::string_view message);

    // The score key and the visited key of a week and challenge.
    static std::string ScoreKey(int weekNumber, WeeklyChallengeID id);
    static std::string VisitedKey(int weekNumber, WeeklyChallengeID id);
    static int NotificationId(int weekNumber);

    // The final score of the weekly game just finished, for the post-weekly screen; 0 when none.
    int32_t TemporaryScore = 0;
    // The score the last weekly game handed over: TemporaryScore while the post-weekly screen has
    // not taken it, else the last score that screen recorded (LogScore); none before either.
    std::optional<int32_t> HandedScore() const;

private:
    void LoadWeeklyChallenges();
    std::shared_ptr<const WeeklyChallenge> FindShared(WeeklyChallengeID id) const;
    // Thumbnail, large picture and goal record of the active challenge.
    void LoadActiveChallengeAssets(std::string_view operation);
    std::shared_ptr<Engine::Sprite> LoadThumbnail(const WeeklyChallenge* challenge, std::string_view operation) const;
    std::shared_ptr<Engine::Sprite> LoadPicture(std::string_view path, std::string_view failure,
                                                std::string_view operation) const;
    LocalDateTime CurrentTime() const;
    LocalDateTime NotificationNow() const;
    Tandrel::PrefsManager* Prefs(std::string_view operation) const;
    Plugins::LocalNotifications::ILocalNotificationService* NotificationService(std::string_view operation) const;

    Services _services;
    std::vector<std::shared_ptr<const WeeklyChallenge>> _weeklyChallenges;
    std::shared_ptr<const WeeklyChallenge> _activeChallenge;
    int _challengeNumber = 0;
    int _weekNumber = 1;
    int _daysUntilRollover = 0;
    int32_t _highScore = 0;
    int _highestRewardTier = NO_TIER;
    bool _screenVisited = false;
    std::shared_ptr<Engine::Sprite> _challengeThumbImage;
    std::shared_ptr<Engine::Sprite> _nextThumbImage;
    std::shared_ptr<Engine::Sprite> _nextNextThumbImage;
    std::shared_ptr<Engine::Sprite> _challengeImage;
    LocalDateTime _startDate{};
    LocalDateTime _nextRolloverDate{};
    std::shared_ptr<const ChallengeGoalData> _challengeGoalData;
    int _weekModifier = 0;
    std::optional<int32_t> _lastLoggedScore;
};

} // namespace Zorvex::Project
