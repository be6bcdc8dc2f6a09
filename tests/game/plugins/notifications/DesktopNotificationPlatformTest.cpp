/*
 * Runs the local notification service against a temporary folder and a hand-moved clock, then
 * looks at what was delivered, what is still pending and what the saved file holds. A test
 * schedules through the service, moves the clock and calls CheckForNotifications, which hands due
 * notifications to the fixture's inbox. A service started later on the same folder picks up what
 * an earlier one left in the file, while the clock, log and inbox are shared through the fixture.
 * Some tests open a DesktopNotificationPlatform beside the service to look at the pending list;
 * others plant a broken, unreadable or redirected file before the service starts.
 */
#include "plugins/notifications/services/DesktopNotificationPlatform.h"

#include "engine/core/Log.h"
#include "plugins/notifications/LocalNotificationReceivedHandler.h"
#include "plugins/notifications/LocalNotificationsFactory.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace Zorvex::Plugins::LocalNotifications {
namespace {

using namespace std::chrono_literals;
using Services::DesktopNotificationPlatform;

// A clock the test moves; services made by the factory read it as "now".
class ManualClock {
public:
    // The returned reader holds a pointer to this clock, not a copy of the time. A later Advance
    // is therefore seen by services already running, and the clock must outlive each of them.
    LocalClock Reader() {
        return [this] { return _now; };
    }
    void Advance(std::chrono::seconds by) { _now += by; }
    LocalDateTime Now() const { return _now; }

private:
    // A fixed midnight start keeps due times independent of the machine's real clock. The calendar
    // day is turned into a duration since the epoch because that is what the time point is built
    // from.
    LocalDateTime _now{std::chrono::local_days{std::chrono::year{2019} / 1 / 8}.time_since_epoch()};
};

// Stores a copy of each delivered notification in arrival order. The handler captures this object
// by pointer, so the inbox must stay in place for as long as a service can call it.
struct Inbox {
    LocalNotificationReceivedHandler Handler() {
        return [this](const LocalNotification& n) { received.push_back(n); };
    }
    std::vector<LocalNotification> received;
};

// The members live in the fixture, so they outlast the services, which are locals of the test
// bodies and still hold the clock's reader and the inbox's handler.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Each call builds a new service on the same folder, which is how a test imitates closing and
    // reopening the game. The handler is attached before the service is returned, so no check can
    // run without a listener.
    std::unique_ptr<ILocalNotificationService> Start() {
        auto service = LocalNotificationsFactory::CreateService(_data.Path(), _clock.Reader());
        service->NotificationReceived() += _inbox.Handler();
        return service;
    }

    Engine::LogCapture _log;
    TestSupport::TempDir _data;
    ManualClock _clock;
    Inbox _inbox;
};

TEST_F(DesktopNotificationsTest, NotificationsDueWhileClosedArriveAtTheNextStart) {
    {
        auto service = Start();
        service->ScheduleNotification(1002, "New Challenge!", "Soon", _clock.Now() + 8h, NotificationData{{"week", "2"}});
        service->ScheduleNotification(1003, "New Challenge!", "Later", _clock.Now() + 7 * 24h, std::nullopt);
        service->CheckForNotifications();
        EXPECT_TRUE(_inbox.received.empty()) << "nothing is due yet";
        service->Dispose();
    }
    ASSERT_TRUE(std::filesystem::exists(_data / DesktopNotificationPlatform::FileName));

    // Nine hours pass the 8 h due time of 1002 but not the 168 h of 1003, so exactly one of the
    // two is due.
    _clock.Advance(9h);
    auto service = Start();
    service->CheckForNotifications();
    ASSERT_EQ(_inbox.received.size(), 1u);
    EXPECT_EQ(_inbox.received[0].Id, 1002);
    EXPECT_EQ(_inbox.received[0].Item("week"), "2");

    service->CheckForNotifications();
    EXPECT_EQ(_inbox.received.size(), 1u) << "a delivered notification is forgotten";

    // A separate platform on the same folder shows what is really stored: 1002 is gone after
    // delivery, and 1003 still waits with 159 hours to go.
    DesktopNotificationPlatform platform(_data.Path(), _clock.Reader());
    const auto pending = platform.PendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].request.requestCode, 1003);
}

TEST_F(DesktopNotificationsTest, SchedulingAnIdAgainReplacesItAndCancelsRemove) {
    auto service = Start();
    service->ScheduleNotification(1, "a", "first", _clock.Now() + 1h, std::nullopt);
    service->ScheduleNotification(1, "a", "second", _clock.Now() + 2h, std::nullopt);
    service->ScheduleNotification(2, "b", "m", _clock.Now() + 1h, std::nullopt);
    service->ScheduleNotification(3, "c", "m", _clock.Now() + 1h, std::nullopt);

    // The platform is opened once and asked again after each cancellation. Its answers go 3, 2, 0,
    // so PendingNotifications has to reflect the service's later changes and not a list fixed at
    // construction.
    DesktopNotificationPlatform platform(_data.Path(), _clock.Reader());
    auto pending = platform.PendingNotifications();
    ASSERT_EQ(pending.size(), 3u);
    // The list is not ordered by due time: code 1, now due in two hours, still stands ahead of
    // code 2, due in one.
    EXPECT_EQ(pending[0].request.requestCode, 1);
    EXPECT_EQ(pending[0].request.text, "second");
    EXPECT_EQ(pending[1].request.requestCode, 2);

    service->CancelNotification(2);
    EXPECT_EQ(platform.PendingNotifications().size(), 2u);
    service->CancelAllNotifications();
    EXPECT_TRUE(platform.PendingNotifications().empty());
}

// After three hours both are overdue in the same check. Code 13 was due an hour earlier, though
// scheduled second, and its cancellationId must take effect before 12 is delivered; otherwise the
// inbox would hold two.
TEST_F(DesktopNotificationsTest, ANotificationThatFiresCancelsItsCancellationId) {
    auto service = Start();
    service->ScheduleNotification(12, "old", "m", _clock.Now() + 2h, std::nullopt);
    service->ScheduleNotification(13, "new", "m", _clock.Now() + 1h, NotificationData{{"cancellationId", "12"}});
    _clock.Advance(3h);
    service->CheckForNotifications();
    ASSERT_EQ(_inbox.received.size(), 1u);
    EXPECT_EQ(_inbox.received[0].Id, 13);
}

TEST_F(DesktopNotificationsTest, APastDateIsDueAtTheNextCheck) {
    auto service = Start();
    service->ScheduleNotification(5, "t", "m", _clock.Now() - 1h, std::nullopt);
    service->CheckForNotifications();
    ASSERT_EQ(_inbox.received.size(), 1u);
    EXPECT_EQ(_inbox.received[0].Id, 5);
}

TEST_F(DesktopNotificationsTest, AnUnreadableFileCountsAsNoNotifications) {
    // The three contents fail at different depths: no JSON at all, a "pending" that is a number
    // where a list belongs, and an entry whose requestCode is text. Log and inbox are emptied in
    // each round because the fixture lasts for the whole loop.
    for (const char* content : {"not json", R"({"pending": 3})", R"({"pending": [{"requestCode": "x"}]})"}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the service opens the file.
        std::ofstream(_data / DesktopNotificationPlatform::FileName, std::ios::trunc) << content;
        _log.Clear();
        auto service = Start();
        service->CheckForNotifications();
        EXPECT_TRUE(_inbox.received.empty()) << content;
        EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << content;

        // Due exactly now, with the clock standing still: a due time equal to the current time
        // already counts as due.
        service->ScheduleNotification(1, "t", "m", _clock.Now(), std::nullopt);
        service->CheckForNotifications();
        EXPECT_EQ(_inbox.received.size(), 1u) << "a fresh file replaces the broken one: " << content;
        _inbox.received.clear();
    }
}

// A file that is there but cannot be read may be the player's: it is said so and never replaced,
// and notifications scheduled meanwhile still arrive during the run.
struct UnreadableCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything; the
    // file's path comes in as the argument.
    void (*make)(const std::filesystem::path& file);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnreadableCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableNotificationsTest : public DesktopNotificationsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableNotificationsTest, IsReportedAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    const fs::path file = _data / DesktopNotificationPlatform::FileName;
    GetParam().make(file);
    // Root reads every file; the service runs as a user that permissions bind.
    if (::geteuid() == 0) {
        // The folder changes owner along with the file. If it stayed with root, a file left alone
        // could be due to the folder's permissions and not to the service's restraint. lchown acts
        // on the entry itself and would not follow a link.
        ASSERT_EQ(::chown(_data.Path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::lchown(file.c_str(), 65534, 65534), 0);
    }
    // Type and size are recorded before the service runs. Size is taken only for regular files,
    // because for a folder it has no portable meaning.
    const auto before = fs::symlink_status(file).type();
    const auto bytes = fs::is_regular_file(file) ? fs::file_size(file) : 0;

    // The body reports through a single int, so each failing stage has its own code. The order
    // must match the numbers spelled out in the message of the final expectation.
    enum Outcome : int { Fine = 0, NotSaid, NotDelivered, SaidTwice };
    const int outcome = TestSupport::RunUnprivileged([&] {
        // The fixture's capture is not used here; this one is read inside the same callable that
        // runs the service.
        Engine::LogCapture log;
        auto service = Start();
        service->CheckForNotifications();
        service->ScheduleNotification(3, "t", "m", _clock.Now(), std::nullopt);
        service->CheckForNotifications();
        // Two checks and one schedule touch the file, yet the complaint must appear exactly once,
        // so both zero and more than one are failures.
        if (log.Count("Cannot read " + file.string()) == 0) return NotSaid;
        if (log.Count("Cannot read " + file.string()) > 1) return SaidTwice;
        if (_inbox.received.size() != 1) return NotDelivered;
        return Fine;
    });
    EXPECT_EQ(outcome, Fine) << "1 not said, 2 not delivered, 3 said twice";
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    // Even a rewrite that keeps the type would show: the NoPermission file is 15 bytes with an
    // empty list, and saving the scheduled entry would make it longer.
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(fs::file_size(file), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableNotificationsTest,
    ::testing::Values(UnreadableCase{"NoPermission",
                                     [](const std::filesystem::path& f) {
                                         // The content has to be written first; once the
                                         // permissions are gone the file could not be opened for
                                         // writing by an ordinary user.
                                         std::ofstream(f) << R"({"pending": []})";
                                         std::filesystem::permissions(f, std::filesystem::perms::none);
                                     }},
                      UnreadableCase{"AFolder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
                      UnreadableCase{"FarTooLarge",
                                     [](const std::filesystem::path& f) {
                                         // One byte over the limit is the smallest size that must
                                         // be refused.
                                         std::ofstream(f) << std::string(DesktopNotificationPlatform::MaxFileBytes + 1, ' ');
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers past the signed 64-bit range are bad entries, not wrapped ones (a due time of 2^64 - 1
// would read as -1 and fire at once).
TEST_F(DesktopNotificationsTest, NumbersOutOfRangeMakeABadEntryThatIsSkipped) {
    {
        auto service = Start();
        // Due in ten days, so the entry as saved would not fire in the checks below.
        service->ScheduleNotification(5, "t", "m", _clock.Now() + std::chrono::hours(24 * 10), std::nullopt);
    }
    const auto file = _data / DesktopNotificationPlatform::FileName;
    std::ifstream in(file);
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    for (const char* member : {"\"due\"", "\"requestCode\""}) {
        // Each round starts again from the saved text, so only one member is out of range at a
        // time. The value runs from just after the colon to the next comma or closing brace:
        // "due": 12, becomes "due":18446744073709551615, and the rest stays valid JSON.
        std::string text = saved;
        const size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << saved;
        const size_t start = text.find(':', at) + 1;
        const size_t end = text.find_first_of(",}", start);
        text.replace(start, end - start, "18446744073709551615");
        std::ofstream(file, std::ios::trunc) << text;

        _log.Clear();
        auto service = Start();
        service->CheckForNotifications();
        EXPECT_TRUE(_inbox.received.empty()) << member;
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "")) << "the skipped entry is logged: " << member;
        _inbox.received.clear();
    }
}

TEST_F(DesktopNotificationsTest, WhenTheGuardRefusesTheFileTheyAreHeldInMemoryAndNothingIsWritten) {
    // The file's name in the data folder is a link leading out of it.
    const TestSupport::TempDir outside;
    const auto elsewhere = outside / "elsewhere.json";
    std::ofstream(elsewhere) << "keep";
    std::filesystem::create_symlink(elsewhere, _data / DesktopNotificationPlatform::FileName);

    auto service = Start();
    service->ScheduleNotification(7, "t", "m", _clock.Now() + 1h, std::nullopt);
    // Scheduling is where the refusal shows: the error is logged when the save is attempted, while
    // the notification itself is kept and arrives once its hour has passed.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "kept in memory only"));
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Info, "due in")) << "a save that did not happen is not reported";

    _clock.Advance(2h);
    service->CheckForNotifications();
    ASSERT_EQ(_inbox.received.size(), 1u);
    EXPECT_EQ(_inbox.received[0].Id, 7);

    // Both ends are checked: the link must still be a link, and the file it points to must keep
    // its content. Writing through the link would break the second, replacing it the first.
    EXPECT_TRUE(std::filesystem::is_symlink(_data / DesktopNotificationPlatform::FileName)) << "not replaced";
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    DesktopNotificationPlatform platform(_data.Path(), _clock.Reader());
    // An empty FilePath is how the platform shows that it has no file it may use.
    EXPECT_TRUE(platform.FilePath().empty());
}

TEST(LocalNotificationsFactoryTest, KeepsItsFileInTheScenesDataFolder) {
    // The scene must exist before the factory is called without arguments, because the data folder
    // is then taken from it.
    TestSupport::TestScene scene;
    auto service = LocalNotificationsFactory::CreateService();
    service->ScheduleNotification(1, "t", "m", LocalDateTime{} + 1h, std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(scene.DataDir() / DesktopNotificationPlatform::FileName));
}

} // namespace
} // namespace Zorvex::Plugins::LocalNotifications
