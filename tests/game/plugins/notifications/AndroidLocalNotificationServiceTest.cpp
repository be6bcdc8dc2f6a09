/*
 * Checks how notifications travel to the Android side and back, with a recording platform in place
 * of the device and a fixed clock. Scheduling turns a time into a delay in seconds, takes two
 * special entries out of the data and packs the rest as escaped JSON. Delivery reverses that
 * packing and raises the received event, falling back to the request code and no data when the
 * text cannot be read. Disposing the service cuts both directions. The logged warnings and errors
 * are part of what is checked.
 */
#include "plugins/notifications/services/AndroidLocalNotificationService.h"

#include "engine/core/Log.h"
#include "plugins/notifications/LocalNotificationReceivedHandler.h"
#include "plugins/notifications/services/DummyLocalNotificationService.h"
#include "plugins/notifications/services/RecordingNotificationPlatform.h"
#include "plugins/notifications/services/SerializedNotificationData.h"
#include "plugins/notifications/services/UriDataString.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Zorvex::Plugins::LocalNotifications::Services {
namespace {

using namespace std::chrono_literals;

// A fixed time, also handed to the service as its clock, so that delays come out exact instead of
// depending on when the test runs.
const LocalDateTime Now = LocalDateTime{std::chrono::local_days{std::chrono::year{2019} / 1 / 2}.time_since_epoch() + 10h};

class AndroidServiceTest : public ::testing::Test {
protected:
    AndroidServiceTest() {
        auto platform = std::make_unique<RecordingNotificationPlatform>();
        // The raw pointer is taken before the move: the service owns the platform from then on,
        // and the tests still look into it through this pointer, even after Dispose.
        _platform = platform.get();
        _service = std::make_unique<AndroidLocalNotificationService>(std::move(platform), [] { return Now; });
        _service->NotificationReceived() += LocalNotificationReceivedHandler(
            [this](const LocalNotification& notification) { _received.push_back(notification); });
    }

    const NotificationRequest& OnlyRequest() const {
        EXPECT_EQ(_platform->Scheduled().size(), 1u);
        // The failed expectation does not stop the helper, so with nothing scheduled this would
        // read the back of an empty list. The reference is into the platform's own record.
        return _platform->Scheduled().back();
    }

    // Declared first, so it captures before the service is built and is still there when the
    // service is destroyed.
    Engine::LogCapture _log;
    RecordingNotificationPlatform* _platform = nullptr;
    std::unique_ptr<AndroidLocalNotificationService> _service;
    std::vector<LocalNotification> _received;
};

TEST_F(AndroidServiceTest, WithoutDataThereIsNoTickerAndNoExtraData) {
    _service->ScheduleNotification(1002, "New Challenge!", "Go", Now + 90s + 700ms, std::nullopt);
    const NotificationRequest& request = OnlyRequest();
    // 90.7 seconds are cut to 90, not rounded to 91.
    EXPECT_EQ(request.delaySeconds, 90);
    EXPECT_EQ(request.title, "New Challenge!");
    EXPECT_EQ(request.text, "Go");
    EXPECT_EQ(request.smallIcon, "icon_small");
    EXPECT_EQ(request.largeIcon, "icon_large");
    EXPECT_EQ(request.requestCode, 1002);
    // No data at all means no ticker either, although there is a title; the title steps in only
    // when a map is given.
    EXPECT_FALSE(request.tickerText);
    EXPECT_FALSE(request.cancelId);
    EXPECT_FALSE(request.extraData);
}

TEST_F(AndroidServiceTest, DelayIsWholeSecondsTowardZero) {
    // 5.9 seconds in the past: cutting toward zero gives -5, where rounding down would give -6. A
    // past time is passed on as a negative delay.
    _service->ScheduleNotification(1, "t", "m", Now - 5s - 900ms, std::nullopt);
    EXPECT_EQ(OnlyRequest().delaySeconds, -5);
}

TEST_F(AndroidServiceTest, TickerAndCancellationIdAreTakenOutOfACopyOfTheMap) {
    const NotificationData data{{"tickerText", "Ticker"}, {"cancellationId", "12"}, {"week", "3"}};
    const NotificationData before = data;
    _service->ScheduleNotification(7, "Title", "Message", Now + 1h, data);

    const NotificationRequest& request = OnlyRequest();
    EXPECT_EQ(request.tickerText, "Ticker");
    EXPECT_EQ(request.cancelId, 12);
    ASSERT_TRUE(request.extraData);
    const auto json = UriDataString::Unescape(*request.extraData);
    ASSERT_TRUE(json);
    // Only "week" travels on. The two special keys have become fields of the request and must not
    // show up as data at the receiving end.
    EXPECT_EQ(*json, R"({"id":7,"data":["week=3"]})");
    EXPECT_EQ(data, before) << "the caller's map is left as it was";
}

TEST_F(AndroidServiceTest, ATickerDefaultsToTheTitleAndABadCancellationIdTravelsOn) {
    // "12a" does not read as an integer, so it is neither used nor dropped: it stays in the data
    // like any other entry.
    _service->ScheduleNotification(7, "Title", "Message", Now, NotificationData{{"cancellationId", "12a"}});
    const NotificationRequest& request = OnlyRequest();
    EXPECT_EQ(request.tickerText, "Title");
    EXPECT_FALSE(request.cancelId);
    EXPECT_EQ(UriDataString::Unescape(*request.extraData), R"({"id":7,"data":["cancellationId=12a"]})");
}

TEST_F(AndroidServiceTest, ExtraDataRoundTripsAndAPairSplitsAtItsFirstEquals) {
    // An entry is packed as key=value, so "url=a=b=c" has to be cut at the first equals sign to
    // get its value back. The other two test an empty value and characters that need escaping.
    const NotificationData data{{"url", "a=b=c"}, {"empty", ""}, {"spaced key", "50% off & more"}};
    _service->ScheduleNotification(1003, "Title", "Message", Now + 1h, data);
    // What scheduling produced is fed straight back, so packing and unpacking are tested against
    // each other.
    _platform->Deliver(1003, *OnlyRequest().extraData);

    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].Id, 1003);
    EXPECT_EQ(_received[0].Data(), data);
    EXPECT_EQ(_received[0].Item("url"), "a=b=c");
    EXPECT_FALSE(_received[0].Item("missing"));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(AndroidServiceTest, ExtraDataThatDoesNotParseArrivesAsNoData) {
    const std::vector<std::string> broken{
        "%zz",                                                      // a broken escape
        UriDataString::Escape("not json"),                          //
        UriDataString::Escape(R"(["id", 1])"),                      // not an object
        UriDataString::Escape(R"({"id":"1","data":[]})"),           // id is text
        UriDataString::Escape(R"({"id":1,"data":[3]})"),            // entry is a number
        UriDataString::Escape(R"({"id":1,"data":"a=b"})"),          // data is no array
        UriDataString::Escape(R"({"id":99999999999,"data":[]})"),   // id out of range
        // Above the signed 64-bit range the number would wrap to -1.
        UriDataString::Escape(R"({"id":18446744073709551615,"data":[]})"),
        UriDataString::Escape(R"({"id":-2147483649,"data":[]})"),   //
        UriDataString::Escape(R"({"id":7.0,"data":[]})"),           // not a whole number
        UriDataString::Escape(R"({"id":1e999,"data":[]})"),         // too large for a double
    };
    for (const std::string& extra : broken) {
        // Emptied for each text, so the counts of one below belong to this text alone.
        _received.clear();
        _log.Clear();
        _platform->Deliver(41, extra);
        ASSERT_EQ(_received.size(), 1u) << extra;
        // No text here carries the id 41, so it can only come from the request code. The
        // notification still arrives; just its data is lost.
        EXPECT_EQ(_received[0].Id, 41) << extra;
        EXPECT_TRUE(_received[0].Data().empty()) << extra;
        EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << extra;
    }
}

TEST_F(AndroidServiceTest, UnknownMembersOfTheExtraDataAreIgnoredWithOneWarning) {
    _platform->Deliver(6, UriDataString::Escape(R"({"id":6,"data":["k=v"],"more":true,"sent":1})"));
    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].Id, 6);
    EXPECT_EQ(_received[0].Data(), (NotificationData{{"k", "v"}}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1);
    // Both unknown names share a single warning, and the known members are still read.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "'more', 'sent'"));
}

TEST_F(AndroidServiceTest, NoExtraDataIsTheRequestCodeWithoutData) {
    _platform->Deliver(1004, "");
    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].Id, 1004);
    EXPECT_TRUE(_received[0].Data().empty());
    // Having no extra data is a normal case, unlike text that fails to parse, so it raises no
    // warning.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(AndroidServiceTest, AnEntryWithoutEqualsIsLeftOut) {
    // One bad entry costs only itself: "k=v" beside it is kept, and the warning is given once.
    _platform->Deliver(5, UriDataString::Escape(R"({"id":5,"data":["plain","k=v"]})"));
    ASSERT_EQ(_received.size(), 1u);
    EXPECT_EQ(_received[0].Data(), (NotificationData{{"k", "v"}}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(AndroidServiceTest, ChecksAndCancelsGoToThePlatform) {
    // The queued delivery stays with the platform until the service checks, so the one
    // notification received shows that the check was passed on.
    _platform->QueueDelivery(3, "");
    _service->CheckForNotifications();
    _service->CancelNotification(100);
    _service->CancelAllNotifications();
    EXPECT_EQ(_platform->CheckCount(), 1);
    EXPECT_EQ(_received.size(), 1u);
    EXPECT_EQ(_platform->Cancelled(), std::vector<int>{100});
    EXPECT_EQ(_platform->CancelAllCount(), 1);
}

TEST_F(AndroidServiceTest, AfterDisposeEveryOperationIsRefusedWithItsMessage) {
    _service->Dispose();
    // A second Dispose is allowed and changes nothing.
    _service->Dispose();
    _service->ScheduleNotification(1, "t", "m", Now, std::nullopt);
    _service->CheckForNotifications();
    _service->CancelNotification(1);
    _service->CancelAllNotifications();
    // Each of the four operations must log its own name in the error, and none may reach the
    // platform, as the empty records below show.
    for (const char* operation : {"ScheduleNotification", "CheckForNotifications", "CancelNotification",
                                  "CancelAllNotifications"}) {
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, std::string("[AndroidLocalNotificationService] - Cannot call ") +
                                                               operation +
                                                               " on a service that has already been disposed."))
            << operation;
    }
    EXPECT_TRUE(_platform->Scheduled().empty());
    EXPECT_EQ(_platform->CheckCount(), 0);
    EXPECT_TRUE(_platform->Cancelled().empty());

    // Subscribers were dropped, and the platform no longer reaches the service.
    EXPECT_TRUE(_service->NotificationReceived().Empty());
    // A new handler is added after the old ones were dropped. Without it an empty list would prove
    // nothing, as nobody would be listening.
    _service->NotificationReceived() += LocalNotificationReceivedHandler([this](const LocalNotification& n) { _received.push_back(n); });
    _platform->Deliver(1, "");
    EXPECT_TRUE(_received.empty());
}

TEST_F(AndroidServiceTest, NothingIsDecodedWithoutSubscribers) {
    _service->NotificationReceived().Clear();
    // This broken escape gives a warning when it is decoded, so a count of zero shows that
    // decoding was skipped.
    _platform->Deliver(1, "%zz");
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0);
}

TEST(LocalNotificationTest, ToStringListsEntriesInOrder) {
    // The value keeps its own equals sign as it is; this text is for reading and is not parsed
    // back.
    EXPECT_EQ(LocalNotification(7, {{"a", "1"}, {"b", "x=y"}}).ToString(), "[LocalNotification Id = 7, [Data = a = 1, b = x=y]]");
    EXPECT_EQ(LocalNotification(3, {}).ToString(), "[LocalNotification Id = 3, [Data = ]]");
}

TEST(LocalNotificationTest, IntegersReadAsTheyWouldBeTyped) {
    // Spaces around the number and one leading sign are accepted. Trailing letters, a doubled
    // sign, a fraction or a value beyond the int range give no result rather than a partial or
    // clipped number.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"12", 12}, {" -3 ", -3}, {"+4", 4}, {"12a", std::nullopt}, {"", std::nullopt}, {"+-1", std::nullopt},
        {"99999999999", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(AndroidLocalNotificationService::ParseInteger(text), value) << text;
}

TEST(DummyLocalNotificationServiceTest, DoesNothing) {
    Engine::LogCapture log;
    DummyLocalNotificationService service;
    int received = 0;
    service.NotificationReceived() += LocalNotificationReceivedHandler([&](const LocalNotification&) { ++received; });
    service.ScheduleNotification(1, "t", "m", Now, NotificationData{{"a", "b"}});
    service.CheckForNotifications();
    service.CancelNotification(1);
    service.CancelAllNotifications();
    service.Dispose();
    // Unlike the Android service, this one logs no error when it is used after Dispose.
    service.CheckForNotifications();
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Zorvex::Plugins::LocalNotifications::Services
