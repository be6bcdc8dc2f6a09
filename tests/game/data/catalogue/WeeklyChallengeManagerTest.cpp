/*
 * Runs WeeklyChallengeManager inside a test scene and checks which challenge it picks, what it
 * stores and which notifications it leaves pending. Make adds the component with services bound to
 * the fixture: two clocks, a preferences manager and a recorder that stands in for the platform's
 * notifications. The set-up runs while the component is added, so clocks, stored values and
 * resource files have to be in place before Make, and results can be read right after it. Later
 * calls such as LogScore and SetChallengeForWeek work on the same preferences and pending list
 * that the test reads.
 */
#include "game/data/catalogue/WeeklyChallengeManager.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "framework/PrefsManager.h"
#include "game/data/constants/UserDefines.h"
#include "plugins/notifications/ILocalNotificationService.h"
#include "tests/support/TestScene.h"

#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using namespace std::chrono;
using LocalDateTime = WeeklyChallengeManager::LocalDateTime;
using Plugins::LocalNotifications::ILocalNotificationService;
using Plugins::LocalNotifications::NotificationData;

LocalDateTime At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    return LocalDateTime{local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute}};
}

// Remembers every call and which notifications are pending, as a platform would keep them.
class RecordingNotificationService : public ILocalNotificationService {
public:
    struct Notification {
        int id;
        std::string title;
        std::string message;
        LocalDateTime date;
    };

    ReceivedEvent& NotificationReceived() override { return _received; }
    void ScheduleNotification(int id, const std::string& title, const std::string& message, LocalDateTime date,
                              const std::optional<NotificationData>& data) override {
        calls.push_back("schedule " + std::to_string(id));
        if (data) calls.push_back("with data");
        // Storing by id overwrites, so pending holds one notification per id, while scheduled
        // keeps every one in the order it came, replaced or not.
        pending[id] = Notification{id, title, message, date};
        scheduled.push_back(pending[id]);
    }
    void CheckForNotifications() override {}
    void CancelNotification(int id) override {
        calls.push_back("cancel " + std::to_string(id));
        // Erasing an id that is not pending does nothing, so a cancel may come before the first
        // schedule of that id.
        pending.erase(id);
    }
    // This empties pending but leaves calls and scheduled, which keep the history of the whole
    // test.
    void CancelAllNotifications() override { pending.clear(); }
    void Dispose() override {}

    std::vector<std::string> calls;
    std::vector<Notification> scheduled;
    std::map<int, Notification> pending;

private:
    ReceivedEvent _received;
};

using TestSupport::ScopedTimeZone;

class WeeklyChallengeManagerTest : public testing::Test {
protected:
    WeeklyChallengeManager& Make(LocalDateTime clock) {
        now = clock;
        WeeklyChallengeManager::Services services;
        // The lambdas read the fixture's members at each call, so a test can move the time after
        // Make without building a new manager.
        services.clock = [this] { return now; };
        // The device clock follows the game clock until a test sets deviceNow, which pulls the two
        // apart.
        services.notificationClock = [this] { return deviceNow.value_or(now); };
        services.notificationService = [this]() -> ILocalNotificationService* { return &notifications; };
        services.prefsManager = [this] { return &prefs; };
        auto& object = scene->CreateObject("GameController");
        return *object.AddComponent<WeeklyChallengeManager>(std::move(services));
    }

    // Resource files of a test's own, in a folder that replaces the game's resources.
    void UseOwnResources() { Engine::Resources::SetRoot(resources.Path()); }
    void WriteResource(const std::string& path, const std::string& text) {
        const auto file = resources / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Make reads it.
        std::ofstream(file) << text;
    }
    // A failed ASSERT here only leaves this helper; the calling test runs on and then misses the
    // picture.
    void WritePicture(const std::string& path) {
        const std::array<Engine::Color32, 1> pixel{Engine::Color32(255, 0, 0, 255)};
        std::string error;
        const auto bytes = Engine::ImageCodec::EncodePng(1, 1, pixel, error);
        ASSERT_FALSE(bytes.empty()) << error;
        const auto file = resources / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // The goal path is the same for every id, so a single GhostRush.json serves all challenges
    // made here. The thresholds fall from first to fifth place.
    static std::string WeeklyJson(const std::string& id, const std::string& name) {
        return nlohmann::json{{"ID", id},
                              {"WeeklyChallengeName", name},
                              {"ImagePath", id + "_Image"},
                              {"ThumbnailPath", id + "_Thumb"},
                              {"ChallengeGoalDataPath", "GhostRush"},
                              {"Scores", {500, 400, 300, 200, 100}}}
            .dump();
    }

    // The map is sorted by key, so the ids come out ascending whatever the order of scheduling,
    // and the expected lists are written that way.
    std::vector<int> PendingIds() const {
        std::vector<int> ids;
        for (const auto& [id, notification] : notifications.pending) ids.push_back(id);
        return ids;
    }

    // scene has to be declared before prefs, because members are built in this order and prefs
    // takes its scene from it.
    TestSupport::TestScene scene;
    Tandrel::PrefsManager prefs{scene.GetScene()};
    RecordingNotificationService notifications;
    LocalDateTime now{};
    std::optional<LocalDateTime> deviceNow;
    TestSupport::TempDir resources;
};

TEST_F(WeeklyChallengeManagerTest, LoadsTheTwelveWeeklyChallengesInIdOrder) {
    // UseOwnResources is not called, so this reads the challenge files that come with the game.
    auto& manager = Make(At(2019, 1, 2, 10));
    ASSERT_EQ(manager.WeeklyChallenges().size(), 12u);
    // The enum values have to run from 0 to 11 without a gap, since the rotation index of a week
    // is matched with an ID.
    for (size_t i = 0; i < manager.WeeklyChallenges().size(); ++i)
        EXPECT_EQ(static_cast<size_t>(manager.WeeklyChallenges()[i]->ID), i);
}

struct WeekCase {
    const char* name;
    LocalDateTime clock;
    int weekNumber;
    WeeklyChallengeID challenge;
    int daysUntilRollover;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in testing::Test a second
// time beside the fixture's own base.
class WeeklyChallengeManagerWeekTest : public WeeklyChallengeManagerTest,
                                       public testing::WithParamInterface<WeekCase> {};

TEST_P(WeeklyChallengeManagerWeekTest, PicksTheChallengeOfTheWeek) {
    const WeekCase& c = GetParam();
    auto& manager = Make(c.clock);
    EXPECT_EQ(manager.WeekNumber(), c.weekNumber);
    ASSERT_NE(manager.ActiveWeeklyChallenge(), nullptr);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, c.challenge);
    EXPECT_EQ(manager.DaysUntilRollover(), c.daysUntilRollover);
}

// 12 March 12:00 is 77 and a half days after the start: 11 full weeks, so week 12 and the last ID.
// The 6 and a half days left to 19 March count as 6 + 1 = 7.
INSTANTIATE_TEST_SUITE_P(
    Weeks, WeeklyChallengeManagerWeekTest,
    testing::Values(WeekCase{"WorkedExample", At(2019, 1, 2, 10), 2, WeeklyChallengeID::SnowballFight, 6},
                    WeekCase{"BeforeTheStart", At(2018, 11, 30, 9), 1, WeeklyChallengeID::FrozenTeammateFireball, 25},
                    WeekCase{"RolloverDay", At(2019, 1, 1), 2, WeeklyChallengeID::SnowballFight, 8},
                    WeekCase{"TwelfthWeek", At(2019, 3, 12, 12), 12, WeeklyChallengeID::RunningBackBodyguard, 7},
                    WeekCase{"RotationStartsAgain", At(2019, 3, 19, 12), 13, WeeklyChallengeID::FrozenTeammateFireball, 7}),
    [](const testing::TestParamInfo<WeekCase>& info) { return info.param.name; });

TEST_F(WeeklyChallengeManagerTest, WorkedExampleLoadsTheWeeksGoalRecord) {
    auto& manager = Make(At(2019, 1, 2, 10));
    EXPECT_EQ(manager.NextRolloverDate(), At(2019, 1, 8));
    ASSERT_NE(manager.GetChallengeGoalData(), nullptr);
    EXPECT_EQ(manager.GetChallengeGoalData()->assignedChallengeType, ChallengeType::Snowballfight);
    EXPECT_EQ(manager.WeeklyChallengeHighScore(), 0);
    // A score of 0 reaches no threshold, so a week without a game has no tier instead of the
    // lowest one.
    EXPECT_EQ(manager.HighestRewardTier(), WeeklyChallengeManager::NO_TIER);
    EXPECT_FALSE(manager.HaveVisitedScreen());
}

TEST_F(WeeklyChallengeManagerTest, SchedulesTwelveWeeklyNotificationsAtEightOnRolloverDays) {
    Make(At(2019, 1, 2, 10));
    std::vector<int> expectedIds;
    // Ids are 1000 plus the week number: week 2 starts at 1002, and twelve weeks end at 1013.
    for (int id = 1002; id <= 1013; ++id) expectedIds.push_back(id);
    ASSERT_EQ(PendingIds(), expectedIds);
    for (int k = 0; k < 12; ++k) {
        const auto& notification = notifications.pending.at(1002 + k);
        EXPECT_EQ(notification.title, "New Challenge!");
        // The rollover is at midnight and the notification eight hours later. For k = 11 this adds
        // 77 days to 8 January, which is 26 March.
        EXPECT_EQ(notification.date, At(2019, 1, 8, 8) + days{7 * k}) << notification.id;
        EXPECT_EQ(notification.message, WeeklyChallengeManager::NOTIFICATION_MSG_REG);
    }
    EXPECT_EQ(notifications.pending.at(1013).date, At(2019, 3, 26, 8));
    // Every scheduling replaces: the same id is cancelled just before; nothing carries extra data.
    for (size_t i = 0; i < notifications.calls.size(); ++i) {
        const std::string& call = notifications.calls[i];
        ASSERT_NE(call, "with data");
        if (call.starts_with("schedule ")) {
            // Stops before calls[i - 1] would reach in front of the list.
            ASSERT_GT(i, 0u);
            // "schedule " has nine characters, so substr(9) leaves just the id.
            EXPECT_EQ(notifications.calls[i - 1], "cancel " + call.substr(9));
        }
    }
}

TEST_F(WeeklyChallengeManagerTest, NotificationIdsWrapAfterFiftyTwoWeeks) {
    // 345 days after the start are 49 full weeks and 2 days, hence week 50.
    auto& manager = Make(At(2019, 12, 5, 10));  // week 50
    ASSERT_EQ(manager.WeekNumber(), 50);
    // The week part of the id is taken modulo 52: 50 and 51 stay, 52 becomes 0 and gives 1000. The
    // wrapped ids sort first here although their dates come last.
    EXPECT_EQ(PendingIds(), (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1050, 1051}));
    EXPECT_EQ(notifications.pending.at(1050).date, At(2019, 12, 10, 8));
    EXPECT_EQ(notifications.pending.at(1051).date, At(2019, 12, 17, 8));
    EXPECT_EQ(notifications.pending.at(1000).date, At(2019, 12, 24, 8));
}

TEST_F(WeeklyChallengeManagerTest, ClockBeforeTheStartNotifiesFromTheStartDate) {
    auto& manager = Make(At(2018, 12, 1, 10));
    EXPECT_EQ(manager.NextRolloverDate(), At(2018, 12, 25));
    // Before the start the week is held at 1, so the first id is 1001, and its date is the start
    // day itself, not a week after it.
    EXPECT_EQ(notifications.pending.at(1001).date, At(2018, 12, 25, 8));
    EXPECT_EQ(notifications.pending.size(), 12u);
}

// A game clock set back to an old date must not make the device show past notifications at once.
TEST_F(WeeklyChallengeManagerTest, NotificationsThatAreNotAheadOfTheDeviceClockAreSkipped) {
    // The ids 1002, 1003 and 1004 fall on 8, 15 and 22 January. The third is due at this very
    // moment, and a notification has to be strictly later than the device clock to be scheduled.
    deviceNow = At(2019, 1, 22, 8);  // exactly when the third one would show
    Make(At(2019, 1, 2, 10));
    EXPECT_EQ(PendingIds(), (std::vector<int>{1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013}));
    for (const auto& notification : notifications.scheduled) EXPECT_GT(notification.date, *deviceNow);
    // Old ones with those ids are still taken away.
    for (const char* call : {"cancel 1002", "cancel 1003", "cancel 1004"})
        EXPECT_NE(std::find(notifications.calls.begin(), notifications.calls.end(), call), notifications.calls.end());
    // The difference between due time and device clock is zero for 1004, which shows that the
    // equal case is the one skipped.
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Info, "notification 1004 is due 0 s ago"));
}

TEST_F(WeeklyChallengeManagerTest, NotificationsStayAtEightAcrossADaylightSavingChange) {
    ScopedTimeZone zone("America/New_York");  // clocks went forward on Sunday 10 March 2019
    Make(At(2019, 3, 4, 12));
    ASSERT_EQ(notifications.pending.size(), 12u);
    // 4 March is in week 10, so the ids run from 1010 to 1021 without wrapping. Only then does the
    // map's id order match the date order that this loop steps through, seven days at a time.
    LocalDateTime expected = At(2019, 3, 5, 8);
    for (const auto& [id, notification] : notifications.pending) {
        (void)id;
        EXPECT_EQ(notification.date, expected);
        expected += days{7};
    }
}

TEST_F(WeeklyChallengeManagerTest, StoredBestScoreGivesTheTierAndWordsTheNextNotification) {
    // The key joins week number and challenge ID, and has to be stored before Make, which reads
    // it. 500 lies between 450 and 800, so it earns tier 3.
    prefs.SetInt("WeeklyChallenge_Week2_SnowballFight_Score", 500);  // thresholds 1200 800 450 220 80
    prefs.SetBool("WeeklyChallenge_Week2_SnowballFight_Visited", true);
    auto& manager = Make(At(2019, 1, 2, 10));
    EXPECT_EQ(manager.WeeklyChallengeHighScore(), 500);
    EXPECT_EQ(manager.HighestRewardTier(), 3);
    EXPECT_TRUE(manager.HaveVisitedScreen());
    EXPECT_EQ(notifications.pending.at(1002).message, WeeklyChallengeManager::NOTIFICATION_MSG_PLAYED);
    // Only the notification for the coming rollover reflects the player's result; the later ones
    // keep the regular text.
    EXPECT_EQ(notifications.pending.at(1003).message, WeeklyChallengeManager::NOTIFICATION_MSG_REG);
}

TEST_F(WeeklyChallengeManagerTest, LogScoreKeepsTheBestAndRewordsTheNextNotification) {
    auto& manager = Make(At(2019, 1, 2, 10));
    const std::string key = "WeeklyChallenge_Week2_SnowballFight_Score";

    // 50 is under the lowest threshold of 80: it is still stored as the best, but with no tier the
    // message stays the regular one.
    manager.LogScore(50);  // below fifth place
    EXPECT_EQ(prefs.GetInt(key, -1), 50);
    EXPECT_EQ(manager.HighestRewardTier(), WeeklyChallengeManager::NO_TIER);
    EXPECT_EQ(notifications.pending.at(1002).message, WeeklyChallengeManager::NOTIFICATION_MSG_REG);

    // 1201 passes the top threshold of 1200, which gives tier 1 and the first-place text.
    manager.LogScore(1201);
    EXPECT_EQ(prefs.GetInt(key, -1), 1201);
    EXPECT_EQ(manager.HighestRewardTier(), 1);
    EXPECT_EQ(notifications.pending.at(1002).message, WeeklyChallengeManager::NOTIFICATION_MSG_FIRST);

    // Counts from here to show that a score below the best still schedules once more, and only the
    // coming notification, not all twelve.
    const size_t before = notifications.scheduled.size();
    manager.LogScore(900);
    EXPECT_EQ(prefs.GetInt(key, -1), 1201);
    EXPECT_EQ(manager.WeeklyChallengeHighScore(), 1201);
    EXPECT_EQ(manager.HighestRewardTier(), 1);
    ASSERT_EQ(notifications.scheduled.size(), before + 1);
    EXPECT_EQ(notifications.scheduled.back().id, 1002);
    EXPECT_EQ(notifications.scheduled.back().date, At(2019, 1, 8, 8));
    // The repeated id replaced its earlier entry, so the total has not grown.
    EXPECT_EQ(notifications.pending.size(), 12u);
}

TEST_F(WeeklyChallengeManagerTest, ANewWeekStartsWithNoBestAndNoVisit) {
    prefs.SetInt("WeeklyChallenge_Week2_SnowballFight_Score", 1300);
    prefs.SetBool("WeeklyChallenge_Week2_SnowballFight_Visited", true);
    auto& manager = Make(At(2019, 1, 2, 10));
    ASSERT_EQ(manager.HighestRewardTier(), 1);
    now = At(2019, 1, 8, 9);
    // 8 January is 14 days after the start, so week 3 and ID 2. Both the week and the challenge in
    // the key have changed, so the 1300 of week 2 is not read.
    manager.SetChallengeForWeek(now, 0);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, WeeklyChallengeID::GhostRush);
    EXPECT_EQ(manager.WeeklyChallengeHighScore(), 0);
    EXPECT_EQ(manager.HighestRewardTier(), WeeklyChallengeManager::NO_TIER);
    EXPECT_FALSE(manager.HaveVisitedScreen());
}

TEST_F(WeeklyChallengeManagerTest, SetScreenVisitedAndClearCurrentWeekHistory) {
    auto& manager = Make(At(2019, 1, 2, 10));
    manager.SetScreenVisited();
    EXPECT_TRUE(manager.HaveVisitedScreen());
    EXPECT_TRUE(prefs.GetBool("WeeklyChallenge_Week2_SnowballFight_Visited", false));
    manager.LogScore(300);
    manager.ClearCurrentWeekHistory();
    // Clearing deletes both keys instead of writing zero or false, so the store looks as if the
    // week had never been played.
    EXPECT_FALSE(scene.Prefs().HasKey("WeeklyChallenge_Week2_SnowballFight_Visited"));
    EXPECT_FALSE(scene.Prefs().HasKey("WeeklyChallenge_Week2_SnowballFight_Score"));
}

TEST_F(WeeklyChallengeManagerTest, DeveloperWeekButtonsAccumulateAnOffset) {
    auto& manager = Make(At(2019, 1, 2, 10));
    // Each second argument is added to the kept offset: 1 + 1 - 1 = 1, so week 2 becomes week 3.
    // Passing 0 picks the week anew and leaves the offset as it is.
    manager.SetChallengeForWeek(now, 1);
    manager.SetChallengeForWeek(now, 1);
    manager.SetChallengeForWeek(now, -1);
    EXPECT_EQ(manager.WeekModifier(), 1);
    EXPECT_EQ(manager.WeekNumber(), 3);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, WeeklyChallengeID::GhostRush);
    // The offset moves the ids, not the rollover.
    EXPECT_EQ(notifications.pending.at(1003).date, At(2019, 1, 8, 8));
}

TEST_F(WeeklyChallengeManagerTest, AChangedChallengeBringsTheWeeklyFlagsBack) {
    auto& store = scene.Prefs();
    const auto setFlags = [&] {
        store.SetInt("PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL", 1);
        store.SetInt("FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU", 1);
        store.SetInt("Weekly_FirstPlaceGamesWon", 3);
    };
    // The flags are set before Make and no game name is stored yet, so the first pick counts as a
    // change.
    setFlags();
    auto& manager = Make(At(2019, 1, 2, 10));
    EXPECT_FALSE(store.HasKey("PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL"));
    EXPECT_FALSE(store.HasKey("FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU"));
    // The win counter is written back to 0, not deleted; the default of -1 would show a missing
    // key.
    EXPECT_EQ(store.GetInt("Weekly_FirstPlaceGamesWon", -1), 0);
    EXPECT_EQ(store.GetString("Weekly_GameName"), "Snowball Fight");

    setFlags();
    // The name stored in Weekly_GameName matches the challenge picked again, so the flags survive.
    // Without that comparison each new set-up would wipe the player's progress.
    manager.SetChallengeForWeek(now, 0);  // same challenge: left alone
    EXPECT_TRUE(store.HasKey("PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL"));
    EXPECT_TRUE(store.HasKey("FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU"));
    EXPECT_EQ(store.GetInt("Weekly_FirstPlaceGamesWon", -1), 3);
}

TEST_F(WeeklyChallengeManagerTest, SetActiveChallengeKeepsTheWeek) {
    auto& manager = Make(At(2019, 1, 2, 10));
    // Swaps the challenge and its goal record together, while the week number still comes from the
    // clock.
    manager.SetActiveChallenge(WeeklyChallengeID::GiantKnockdown);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, WeeklyChallengeID::GiantKnockdown);
    ASSERT_NE(manager.GetChallengeGoalData(), nullptr);
    EXPECT_EQ(manager.GetChallengeGoalData()->assignedChallengeType, ChallengeType::GiantKnockdown);
    EXPECT_EQ(manager.WeekNumber(), 2);
}

TEST_F(WeeklyChallengeManagerTest, AGamesCopyLeavesTheWeeksRecordAlone) {
    auto& manager = Make(At(2019, 1, 2, 10));
    auto copy = manager.CopyChallengeGoalData();
    ASSERT_NE(copy, nullptr);
    const ChallengeGoalData* record = manager.GetChallengeGoalData();
    ASSERT_NE(copy.get(), record);
    copy->playerTeamAbbrev = "AMB";
    copy->oppUlmarTeamAbbrev = "BKW";
    copy->completedChallenge = true;
    // driveData is reached through a pointer, so this checks that the copy has its own drive data;
    // a shared one would carry 99 plays into the week's record.
    copy->driveData->totalPlays = 99;
    EXPECT_EQ(record->playerTeamAbbrev, "");
    EXPECT_EQ(record->OpposingTeam(), "");
    EXPECT_FALSE(record->completedChallenge);
    EXPECT_EQ(record->driveData->totalPlays, 0);
    EXPECT_EQ(copy->goalAmount, record->goalAmount);
}

TEST_F(WeeklyChallengeManagerTest, LoadsThisAndTheNextTwoWeeksPictures) {
    UseOwnResources();
    // Weeks 2, 3 and 4 need the IDs 1, 2 and 3, which are these three in order.
    const std::array<std::string, 3> ids{"SnowballFight", "GhostRush", "FlamingFootballMayhem"};
    for (size_t i = 0; i < ids.size(); ++i) {
        WriteResource("WeeklyChallenges/0" + std::to_string(i + 1) + "_" + ids[i] + ".json", WeeklyJson(ids[i], ids[i]));
        WritePicture("WeeklyChallenges/Images/" + ids[i] + "_Thumb.png");
    }
    WritePicture("WeeklyChallenges/Images/SnowballFight_Image.png");
    WriteResource("WeeklyChallenges/Challenges/GhostRush.json", R"({"assignedChallengeType": "GhostRush"})");
    auto& manager = Make(At(2019, 1, 2, 10));
    ASSERT_NE(manager.WeeklyChallengeThumb(), nullptr);
    ASSERT_NE(manager.NextWeekThumb(), nullptr);
    ASSERT_NE(manager.NextNextWeekThumb(), nullptr);
    ASSERT_NE(manager.WeeklyChallengeImage(), nullptr);
    // SnowballFight is first in this short list though its ID is 1, so the week's challenge has to
    // be found by ID and not by position.
    EXPECT_EQ(manager.WeeklyChallengeThumb()->Name(), "SnowballFight_Thumb");
    EXPECT_EQ(manager.NextWeekThumb()->Name(), "GhostRush_Thumb");
    EXPECT_EQ(manager.NextNextWeekThumb()->Name(), "FlamingFootballMayhem_Thumb");
    EXPECT_EQ(manager.WeeklyChallengeImage()->Name(), "SnowballFight_Image");
    ASSERT_NE(manager.GetChallengeGoalData(), nullptr);
    // The goal file is chosen by the challenge's ChallengeGoalDataPath, which WeeklyJson sets to
    // GhostRush even for SnowballFight.
    EXPECT_EQ(manager.GetChallengeGoalData()->assignedChallengeType, ChallengeType::GhostRush);
}

TEST_F(WeeklyChallengeManagerTest, AMissingWeekFallsBackToTheFirstChallenge) {
    UseOwnResources();
    WriteResource("WeeklyChallenges/02_GhostRush.json", WeeklyJson("GhostRush", "Ghost Rush"));
    WriteResource("WeeklyChallenges/05_QuickPassing.json", WeeklyJson("QuickPassing", "Quick Passing"));
    // Week 2 asks for ID 1. Position 1 in the list holds QuickPassing, so getting GhostRush shows
    // a fallback to the first entry, not a lookup by position.
    auto& manager = Make(At(2019, 1, 2, 10));  // the snowball week, which has no file here
    ASSERT_NE(manager.ActiveWeeklyChallenge(), nullptr);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, WeeklyChallengeID::GhostRush);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "Defaulting to first challenge"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "Could not load thumbnail image"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "Could not load challenge image"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "Could not load challenge goal data"));
    // Missing pictures and goal data are only warnings, so callers have to expect null here even
    // when a challenge is active.
    EXPECT_EQ(manager.GetChallengeGoalData(), nullptr);
    // The set-up went on: the week's keys and the notifications.
    EXPECT_EQ(notifications.pending.size(), 12u);
    manager.LogScore(450);  // thresholds 500 400 300 200 100
    // The key takes the week from the clock and the ID from the fallback challenge. 450 lies
    // between 400 and 500, hence tier 2.
    EXPECT_EQ(prefs.GetInt("WeeklyChallenge_Week2_GhostRush_Score", -1), 450);
    EXPECT_EQ(manager.HighestRewardTier(), 2);

    // No file defines this ID, so GhostRush is active after the call as well.
    manager.SetActiveChallenge(WeeklyChallengeID::GiantKnockdown);
    EXPECT_EQ(manager.ActiveWeeklyChallenge()->ID, WeeklyChallengeID::GhostRush);
}

TEST_F(WeeklyChallengeManagerTest, NoChallengesStopsAfterTheWeek) {
    UseOwnResources();
    // The folder exists but is empty, so the list of challenges has no entries.
    std::filesystem::create_directories(resources / "WeeklyChallenges");
    auto& manager = Make(At(2019, 1, 2, 10));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "Could not find any weekly challenges"));
    EXPECT_EQ(manager.ActiveWeeklyChallenge(), nullptr);
    // Week and rollover are worked out before the list is needed, so they hold valid values even
    // with no challenge to show.
    EXPECT_EQ(manager.WeekNumber(), 2);
    EXPECT_EQ(manager.DaysUntilRollover(), 6);
    EXPECT_TRUE(notifications.pending.empty());
    // With no active challenge these calls have to return without touching a null pointer, and the
    // score of 10 is not kept.
    manager.SetScreenVisited();
    manager.LogScore(10);
    EXPECT_EQ(manager.WeeklyChallengeHighScore(), 0);
}

TEST_F(WeeklyChallengeManagerTest, AFileWithBadThresholdsIsLeftOut) {
    UseOwnResources();
    // The second and third scores are both 400. Thresholds have to fall strictly, or two tiers
    // would share one score.
    WriteResource("WeeklyChallenges/00_FrozenTeammateFireball.json",
                  R"({"ID": "FrozenTeammateFireball", "Scores": [500, 400, 400, 200, 100]})");
    WriteResource("WeeklyChallenges/01_SnowballFight.json", WeeklyJson("SnowballFight", "Snowball Fight"));
    auto& manager = Make(At(2019, 1, 2, 10));
    ASSERT_EQ(manager.WeeklyChallenges().size(), 1u);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "WeeklyChallenges/00_FrozenTeammateFireball.json"));
    // The index counts from 0 and names the entry that fails to be lower than the one before it.
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "Scores[2]"));
}

TEST_F(WeeklyChallengeManagerTest, WithoutServicesNothingCrashes) {
    auto& object = scene->CreateObject("GameController");
    // All the service functions are empty here, and calling an empty std::function throws, so the
    // manager has to test each one before using it.
    auto& manager = *object.AddComponent<WeeklyChallengeManager>(WeeklyChallengeManager::Services{});
    // Without a clock no week can be worked out, and the number stays at 1.
    EXPECT_EQ(manager.WeekNumber(), 1);
    manager.LogScore(100);
    manager.SetScreenVisited();
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "no game clock"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "no notification service"));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "no preferences manager"));
}

} // namespace
} // namespace Zorvex::Project
