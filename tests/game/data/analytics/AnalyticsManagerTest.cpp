/*
 * Drives AnalyticsManager through a test scene whose analytics clients record calls instead of
 * sending them. Events with text parameters go straight to the event client; events with typed
 * values are turned into text and wait in a queue. That queue is drained over several frames when
 * it is long enough and a connection exists, and is stored in the preferences under
 * "LocalAnalytics" on pause, focus loss or quit. The tests steer this through two shared fields,
 * the connection flag and the clock, and then compare the recorded calls, the queue and the stored
 * text. Preferences and services must be in place before a manager is created.
 */
#include "game/data/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/analytics/RecordingInstallAttributionClient.h"
#include "game/data/analytics/RecordingPageStateAnalyticsClient.h"
#include "game/data/analytics/ScoringAnalyticsRange.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using Kind = RecordingEventAnalyticsClient::Kind;
using PageKind = RecordingPageStateAnalyticsClient::Kind;
using nlohmann::ordered_json;

// Builds a stored queue as text in the form the manager itself writes. StoredQueueOf(2) gives an
// array holding Old_0 and Old_1, each with Data {"n": "1"}. nlohmann reads a braced list of pairs
// with a leading string as an object, which is why the inner braces become objects and not arrays.
std::string StoredQueueOf(int count) {
    ordered_json queue = ordered_json::array();
    for (int i = 0; i < count; ++i) queue.push_back({{"Action", "Old_" + std::to_string(i)}, {"Data", {{"n", "1"}}}});
    return queue.dump();
}

// Shared set-up for the manager tests. It creates no manager itself, so that a test can first
// change the stored text, the connection or the favourite team query and then call Make.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The raw pointers are taken before the clients are moved into AnalyticsServices, since the
    // unique_ptrs are empty afterwards. The services own the clients from then on, so _events and
    // _pages may be used only while the scene still holds those services.
    AnalyticsManagerTest() {
        _prefs = Tandrel::AppController::Instance()->RegisterManager<Tandrel::PrefsManager>();
        auto events = std::make_unique<RecordingEventAnalyticsClient>();
        auto pages = std::make_unique<RecordingPageStateAnalyticsClient>();
        _events = events.get();
        _pages = pages.get();
        _services = &_scene->SetService<AnalyticsServices>(std::make_unique<AnalyticsServices>(
            std::move(events), std::move(pages), std::make_unique<RecordingInstallAttributionClient>()));
        // Both queries capture the fixture and read the field at the time of the call. A test can
        // therefore go online or move the clock after the manager exists.
        _services->SetConnectionQuery([this] { return _connected; });
        _services->SetClock([this] { return _now; });
    }
    // Puts a new manager on an object of its own with each call. Several managers can stand in one
    // scene, which the tests for the first instance and for a full stored queue rely on.
    AnalyticsManager& Make() { return *_scene->CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(); }

    // Passes AnalyticsObjectParameters, the overload that queues, not the text overload that sends
    // at once. Numbering starts at 0 in each call, so a test that queues twice needs different
    // prefixes to tell the batches apart.
    void Queue(AnalyticsManager& manager, int count, const std::string& prefix = "Event_") {
        for (int i = 0; i < count; ++i)
            manager.TrackAction(prefix + std::to_string(i), AnalyticsObjectParameters{{"n", AnalyticsValue(i)}});
    }

    // Gives an empty list both for a manager without a queue and for one whose queue is empty.
    // Tests that care about the difference look at EventQueue() itself.
    std::vector<std::string> QueuedActions(const AnalyticsManager& manager) const {
        std::vector<std::string> actions;
        if (const auto* queue = manager.EventQueue())
            for (const QueuedEvent& event : *queue) actions.push_back(event.Action);
        return actions;
    }

    // The last argument turns parse exceptions off. Text that is not JSON comes back as a
    // discarded value, for which is_array() is false, so a test fails on an assertion instead of
    // an exception.
    ordered_json Stored() { return ordered_json::parse(_scene.Prefs().GetString("LocalAnalytics", ""), nullptr, false); }

    TestSupport::TestScene _scene;
    Tandrel::PrefsManager* _prefs = nullptr;
    RecordingEventAnalyticsClient* _events = nullptr;
    RecordingPageStateAnalyticsClient* _pages = nullptr;
    AnalyticsServices* _services = nullptr;
    // Off by default, so queued events stay where they are unless a test connects.
    bool _connected = false;
    // A fixed start, 1000 hours after the clock's epoch. Time moves only when a test adds to it,
    // which makes elapsed seconds exact.
    std::chrono::system_clock::time_point _now{std::chrono::hours(1000)};
};

// Shows which overloads bypass the queue. The call with three strings is expected as a PlainEvent,
// the text map as an Event with its parameters, and the empty value map must leave no trace in
// either the client or the queue.
TEST_F(AnalyticsManagerTest, PlainAndTextEventsGoOutAtOnceAndEmptyValueMapsSendNothing) {
    AnalyticsManager& manager = Make();
    manager.TrackAction("Event_Settings_SFX", "", "ignored");
    manager.TrackAction("v300_Menu_Selection", AnalyticsParameters{{"navigation", "Arcade"}});
    manager.TrackAction("Nothing", AnalyticsObjectParameters{});

    // The count is asserted before the calls are indexed; with fewer than two entries the lines
    // below would read past the end.
    ASSERT_EQ(_events->Calls().size(), 2u);
    EXPECT_EQ(_events->Calls()[0].kind, Kind::PlainEvent);
    EXPECT_EQ(_events->Calls()[0].name, "Event_Settings_SFX");
    EXPECT_EQ(_events->Calls()[1].kind, Kind::Event);
    EXPECT_EQ(_events->Calls()[1].parameters, (AnalyticsParameters{{"navigation", "Arcade"}}));
    EXPECT_EQ(manager.EventQueue(), nullptr) << "no queue is made for events that are not queued";
}

// Typed values become text when they are queued, not when they are sent. Booleans turn into "True"
// and "False" with a capital, 12 into "12", 1.5 into "1.5", and the score 75 is already the label
// "51-100" when it is passed in.
TEST_F(AnalyticsManagerTest, ValuesAreQueuedAsTheirTexts) {
    AnalyticsManager& manager = Make();
    manager.TrackAction("v200_Running_Game", AnalyticsObjectParameters{
                                                 {"score", ScoringAnalyticsRange::GetRunningScoreRange(75)},
                                                 {"touchdown", true},
                                                 {"missed", false},
                                                 {"plays", 12},
                                                 {"seconds", 1.5},
                                             });
    // Also guards the next line: without a queue QueuedActions gives an empty list, so the test
    // stops here before it follows a null EventQueue().
    ASSERT_EQ(QueuedActions(manager), std::vector<std::string>{"v200_Running_Game"});
    EXPECT_EQ(manager.EventQueue()->front().Data, (AnalyticsParameters{{"score", "51-100"},
                                                                       {"touchdown", "True"},
                                                                       {"missed", "False"},
                                                                       {"plays", "12"},
                                                                       {"seconds", "1.5"}}));
    EXPECT_TRUE(_events->Calls().empty());
}

// Covers the flush from its threshold to its end. The sixth event starts it, and the events leave
// as the scene runs. An event tracked meanwhile does not line up behind the five still waiting:
// "During" is expected second, right after Event_0.
TEST_F(AnalyticsManagerTest, TheSixthQueuedEventStartsAFlushOnceConnected) {
    AnalyticsManager& manager = Make();
    // The connection is there from the start, so with five events it can only be the count that
    // holds the flush back.
    _connected = true;
    Queue(manager, 5);
    _scene.Step(3);
    EXPECT_TRUE(_events->Calls().empty()) << "five waiting events do not start a flush";

    Queue(manager, 1, "Sixth_");
    EXPECT_TRUE(manager.IsProcessing());
    manager.TrackAction("During", AnalyticsObjectParameters{{"k", "v"}});
    // The flush is still going when TrackAction returns and finishes only as the scene is stepped,
    // hence the wait on IsProcessing().
    ASSERT_TRUE(_scene.RunUntil([&] { return !manager.IsProcessing(); }, 120, "the flush"));

    std::vector<std::string> sent;
    for (const auto& call : _events->Calls()) sent.push_back(call.name);
    EXPECT_EQ(sent, (std::vector<std::string>{"Event_0", "During", "Event_1", "Event_2", "Event_3", "Event_4", "Sixth_0"}));
    EXPECT_TRUE(manager.EventQueue()->empty());
    // The stored queue is emptied along with the one in memory. Sent events left in the
    // preferences would be loaded and sent again by a later run.
    EXPECT_EQ(_scene.Prefs().GetString("LocalAnalytics", ""), "[]");
}

// Eight events are past the threshold of six, so the missing connection is the one thing that
// keeps them in the queue.
TEST_F(AnalyticsManagerTest, WithoutAConnectionTheQueueStays) {
    AnalyticsManager& manager = Make();
    Queue(manager, 8);
    _scene.Step(30);
    EXPECT_TRUE(_events->Calls().empty());
    EXPECT_EQ(QueuedActions(manager).size(), 8u);
}

// One way for the app to stop, given as the broadcast to make. PrintTo lets GoogleTest show the
// name in a failure message where it would otherwise print the raw bytes of the struct.
struct PersistCase {
    const char* name;
    std::function<void(Engine::Scene&)> signal;
    friend void PrintTo(const PersistCase& c, std::ostream* os) { *os << c.name; }
};

class AnalyticsQueuePersistTest : public AnalyticsManagerTest, public ::testing::WithParamInterface<PersistCase> {};

// Runs once for each signal. Three events stay below the flush threshold and there is no
// connection, so whatever is in the store afterwards was put there by the signal.
TEST_P(AnalyticsQueuePersistTest, TheQueueIsStoredAndWrittenOut) {
    AnalyticsManager& manager = Make();
    Queue(manager, 3);
    // Taken after the queueing and before the signal, so that only saves caused by the signal
    // raise the count.
    const int savesBefore = _scene.Prefs().SaveCount();
    GetParam().signal(_scene.GetScene());

    const ordered_json stored = Stored();
    ASSERT_TRUE(stored.is_array());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], (ordered_json{{"Action", "Event_0"}, {"Data", {{"n", "0"}}}}));
    EXPECT_GT(_scene.Prefs().SaveCount(), savesBefore) << "the store is written to storage, not only changed";

    // A later run (a new scene over the stored preferences) finds the events where it left them.
    TestSupport::TestScene later;
    // The later scene has preferences of its own, so the stored text is carried over by hand to
    // stand for what would remain on the device.
    later.Prefs().SetString("LocalAnalytics", _scene.Prefs().GetString("LocalAnalytics"));
    // In the Quit case the root was no longer handed out after the signal. This line relies on the
    // later scene having brought a usable one, and registers the preferences there before the next
    // manager needs them.
    ASSERT_NE(Tandrel::AppController::Instance()->RegisterManager<Tandrel::PrefsManager>(), nullptr);
    later->SetService<AnalyticsServices>(std::make_unique<AnalyticsServices>(
        std::make_unique<RecordingEventAnalyticsClient>(), std::make_unique<RecordingPageStateAnalyticsClient>(),
        std::make_unique<RecordingInstallAttributionClient>()));
    AnalyticsManager& next = *later->CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    // No load is asked for explicitly. By the time Next_0 has been queued the three stored events
    // must already stand ahead of it, which keeps the order across runs.
    Queue(next, 1, "Next_");
    EXPECT_EQ(QueuedActions(next), (std::vector<std::string>{"Event_0", "Event_1", "Event_2", "Next_0"}));
}

// The last lambda turns the case name into the test name's suffix. GoogleTest accepts only
// letters, digits and underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Signals, AnalyticsQueuePersistTest,
                         ::testing::Values(PersistCase{"Pause", [](Engine::Scene& s) { s.BroadcastApplicationPause(true); }},
                                           PersistCase{"FocusLoss", [](Engine::Scene& s) { s.BroadcastApplicationFocus(false); }},
                                           PersistCase{"Quit", [](Engine::Scene& s) { s.BroadcastApplicationQuit(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// As the app root goes after the quit, its modes still report (the game left by quitting): once
// the quit has begun the root no longer hands itself out, and no later moment stores the queue.
TEST_F(AnalyticsManagerTest, AnEventQueuedAfterTheQuitIsStoredAtOnce) {
    AnalyticsManager& manager = Make();
    _scene.Step();
    _scene->BroadcastApplicationQuit();
    // Makes sure of the precondition: from here on the manager cannot reach the preferences by
    // asking the app root.
    ASSERT_EQ(Tandrel::AppController::Instance(), nullptr);
    const int savesBefore = _scene.Prefs().SaveCount();

    // No signal follows this call, so the event has to be stored inside TrackAction itself.
    Queue(manager, 1, "Exited_");
    const ordered_json stored = Stored();
    ASSERT_TRUE(stored.is_array());
    // The explicit array() settles the outer level. With a single element, plain braces could be
    // read by nlohmann as something other than an array of one object.
    EXPECT_EQ(stored, (ordered_json::array({{{"Action", "Exited_0"}, {"Data", {{"n", "0"}}}}})));
    EXPECT_GT(_scene.Prefs().SaveCount(), savesBefore);
    // The store must be reached without a lookup that fails; this message would mean that the
    // manager had asked for the preferences and got none.
    EXPECT_FALSE(_scene.Log().Contains("No preferences manager is registered"));
}

// A pause stores a queue that has events, as the persist tests show. Here nothing was queued, so
// not even an empty "[]" may appear under the key. Regaining focus is the opposite of the signal
// that stores.
TEST_F(AnalyticsManagerTest, RegainingFocusOrAnEmptyQueueWritesNothing) {
    Make();
    _scene->BroadcastApplicationFocus(true);
    _scene->BroadcastApplicationPause(true);
    EXPECT_FALSE(_scene.Prefs().HasKey("LocalAnalytics"));
}

TEST_F(AnalyticsManagerTest, TheQueueKeepsTheNewestThreeHundred) {
    AnalyticsManager& manager = Make();
    // Queues 302 events, numbered 0 to 301. Dropping the oldest two leaves Event_2 to Event_301,
    // exactly 300. The connection is off, so no flush shortens the queue first.
    Queue(manager, AnalyticsManager::MAX_LOCAL_EVENTS + 2);
    const auto actions = QueuedActions(manager);
    ASSERT_EQ(actions.size(), 300u);
    EXPECT_EQ(actions.front(), "Event_2");
    EXPECT_EQ(actions.back(), "Event_301");
    // Two events are dropped but one warning is logged, so a long time offline does not fill the
    // log with a line per lost event.
    EXPECT_EQ(_scene.Log().Count(Engine::LogLevel::Warning), 1);

    // The same limit holds on loading: a stored queue of 301 is refused as a whole. A queue that
    // was not trimmed before storing would therefore be lost at the next start.
    _scene->BroadcastApplicationPause(true);
    EXPECT_EQ(Stored().size(), 300u) << "what is stored can be read back";
}

// A stored text that must be refused. It is a std::string because some cases are built at run
// time, one of them several megabytes long.
struct BadStoreCase {
    const char* name;
    std::string stored;
    friend void PrintTo(const BadStoreCase& c, std::ostream* os) { *os << c.name; }
};

class AnalyticsBadStoredQueueTest : public AnalyticsManagerTest, public ::testing::WithParamInterface<BadStoreCase> {};

// The game starts with an empty queue and the stored text stays as it is: stopping without new
// events keeps it; only a queue with new events is stored in its place.
TEST_P(AnalyticsBadStoredQueueTest, IsNotLoadedAndStaysUntilNewEventsAreStored) {
    const std::string stored = GetParam().stored;
    _scene.Prefs().SetString("LocalAnalytics", stored);
    AnalyticsManager& manager = Make();
    // Loads without queueing anything, so the state right after the refusal can be seen: a queue
    // exists, and it is empty.
    manager.LoadLocalEventQueue();
    ASSERT_NE(manager.EventQueue(), nullptr);
    EXPECT_TRUE(manager.EventQueue()->empty());
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Warning, "The stored queue is not loaded"));
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Warning, "it stays stored as it is"));
    // Both signals store a queue that has events. With an empty one they must leave the refused
    // text untouched, or the events in it would be gone for good.
    _scene->BroadcastApplicationPause(true);
    _scene->BroadcastApplicationFocus(false);
    // One more way of stopping without new events; the stored text has to outlast it too.
    manager.Destroy();
    EXPECT_EQ(_scene.Prefs().GetString("LocalAnalytics", ""), stored);
    // The test's own SetString does not count as a save, so zero means that the manager wrote
    // nothing.
    EXPECT_EQ(_scene.Prefs().SaveCount(), 0);

    // The new event stands alone in the queue. The refused text is neither merged with it nor
    // replaced yet; the replacement comes with the next signal.
    Queue(manager, 1, "New_");
    EXPECT_EQ(QueuedActions(manager), std::vector<std::string>{"New_0"});
    EXPECT_EQ(_scene.Prefs().GetString("LocalAnalytics", ""), stored) << "nothing is stored before the queue is";
    _scene->BroadcastApplicationQuit();
    EXPECT_EQ(Stored(), ordered_json::array({{{"Action", "New_0"}, {"Data", {{"n", "0"}}}}}));
}

// 301 events is one past the limit, and the byte case is 5,242,880 characters long. 1e999 is valid
// JSON syntax but does not fit a double, which nlohmann reports as an error; it sits in a member
// the queue does not use, and still the whole text is refused. The last case is valid JSON too,
// but one event object instead of an array.
INSTANTIATE_TEST_SUITE_P(Stores, AnalyticsBadStoredQueueTest,
                         ::testing::Values(BadStoreCase{"OverTheLimit", StoredQueueOf(301)},
                                           BadStoreCase{"TooManyBytes", std::string(5 * 1024 * 1024, ' ')},
                                           BadStoreCase{"NotJson", "{oops"},
                                           BadStoreCase{"NumberTooLarge", R"([{"Action": "x", "Data": {}, "n": 1e999}])"},
                                           BadStoreCase{"NotAnArray", R"({"Action":"x"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Extra members cost neither the event nor its data. Both are reported in a single warning that
// gives the index and name of each, so the log stays short however the two events are spread.
TEST_F(AnalyticsManagerTest, StoredEventsWithMembersThisBuildDoesNotKnowStillLoad) {
    _scene.Prefs().SetString("LocalAnalytics",
                             R"([{"Action": "A", "Data": {"k": "v"}, "At": 5}, {"Action": "B", "Data": {}, "At": 6}])");
    AnalyticsManager& manager = Make();
    manager.LoadLocalEventQueue();
    EXPECT_EQ(QueuedActions(manager), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager.EventQueue()->front().Data, (AnalyticsParameters{{"k", "v"}}));
    EXPECT_EQ(_scene.Log().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(_scene.Log().Contains("The stored queue: 2 unknown members ignored: '[0].At', '[1].At'"));
}

TEST_F(AnalyticsManagerTest, AStoredQueueAtTheLimitIsKeptAndMalformedEntriesAreLeftOut) {
    ordered_json stored = ordered_json::parse(StoredQueueOf(2));
    // Puts an entry whose Action is a number between two good ones. Its neighbours on both sides
    // must survive in their order, so a bad entry is skipped and does not end the loading.
    stored.insert(stored.begin() + 1, ordered_json{{"Action", 5}, {"Data", {}}});
    _scene.Prefs().SetString("LocalAnalytics", stored.dump());
    AnalyticsManager& manager = Make();
    Queue(manager, 1, "New_");
    EXPECT_EQ(QueuedActions(manager), (std::vector<std::string>{"Old_0", "Old_1", "New_0"}));
    EXPECT_TRUE(_scene.Log().Contains(Engine::LogLevel::Warning, "1 malformed"));

    // The first manager has already loaded its queue, so a second one is needed to read the new
    // text. Exactly 300 events are accepted; together with the refused 301 this pins the limit
    // from both sides.
    _scene.Prefs().SetString("LocalAnalytics", StoredQueueOf(300));
    AnalyticsManager& full = Make();
    full.LoadLocalEventQueue();
    EXPECT_EQ(full.EventQueue()->size(), 300u);
}

// Starts of the same name are counted. The two starts are calls 0 and 1, the first two ends close
// them as calls 2 and 3, and the third end finds no start left and goes out as a plain event. The
// end for Screen_Settings had no start either, but carries parameters and so becomes an ordinary
// Event.
TEST_F(AnalyticsManagerTest, TimedEventsNeedOneEndPerStart) {
    AnalyticsManager& manager = Make();
    manager.TrackTimedEvent("Screen_Arcade");
    manager.TrackTimedEvent("Screen_Arcade");
    manager.TrackEndTimedEvent("Screen_Arcade", AnalyticsParameters{{"navigation", "Home"}});
    manager.TrackEndTimedEvent("Screen_Arcade");
    manager.TrackEndTimedEvent("Screen_Arcade");
    manager.TrackEndTimedEvent("Screen_Settings", AnalyticsParameters{{"navigation", "Back"}});

    const auto& calls = _events->Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, Kind::StartTimedEvent);
    EXPECT_EQ(calls[2].kind, Kind::EndTimedEvent);
    EXPECT_EQ(calls[2].parameters, (AnalyticsParameters{{"navigation", "Home"}}));
    EXPECT_EQ(calls[3].kind, Kind::EndTimedEvent);
    EXPECT_EQ(calls[4].kind, Kind::PlainEvent) << "an end without a start is an ordinary event";
    EXPECT_EQ(calls[5].kind, Kind::Event);
    EXPECT_EQ(calls[5].parameters, (AnalyticsParameters{{"navigation", "Back"}}));
    // A name is taken out once its last start has been closed; it does not stay behind with a
    // count of zero.
    EXPECT_TRUE(manager.TimedEvents().empty());
}

// Timed actions differ from timed events: the manager measures the time itself with the services'
// clock and queues the result as a value event, where a timed event is passed on to the client.
TEST_F(AnalyticsManagerTest, EndTimedActionSendsTheSecondsPartOfTheElapsedTime) {
    AnalyticsManager& manager = Make();
    manager.EndTimedAction("v200_Time_In_FTUX");
    EXPECT_EQ(manager.EventQueue(), nullptr) << "no start, nothing sent";

    manager.StartTimedAction("v200_Time_In_FTUX");
    // 75 seconds are 1 minute and 15 seconds, and the value expected below is "15", the part
    // within the minute and not the total.
    _now += std::chrono::seconds(75);
    manager.EndTimedAction("v200_Time_In_FTUX");
    ASSERT_EQ(QueuedActions(manager), std::vector<std::string>{"v200_Time_In_FTUX"});
    EXPECT_EQ(manager.EventQueue()->front().Data, (AnalyticsParameters{{"seconds", "15"}}));

    // The queue still holds the one event from before, so a second end without a new start adds
    // nothing.
    manager.EndTimedAction("v200_Time_In_FTUX");
    EXPECT_EQ(manager.EventQueue()->size(), 1u) << "the start is forgotten once ended";
}

TEST_F(AnalyticsManagerTest, PageStatesCarryTheirContextInOrder) {
    _services->SetFavoriteTeamQuery([] { return std::string("KES"); });
    AnalyticsManager& manager = Make();
    // Creating the manager has already recorded page calls for the application context and the
    // lifecycle. They are cleared so that index 0 is the first tagging call.
    _pages->Clear();
    manager.SendTaggingAction("games", "kicking", "landing");
    manager.SendV2TaggingAction("games", "kicking", "detail");

    ASSERT_EQ(_pages->Calls().size(), 2u);
    const auto& first = _pages->Calls()[0];
    EXPECT_EQ(first.kind, PageKind::TrackState);
    EXPECT_EQ(first.state, "games");
    EXPECT_EQ(first.contextData, (AnalyticsParameters{{"favoriteTeam", "KES"},
                                                      {"siteSection", "games"},
                                                      {"siteSubSection", "kicking"},
                                                      {"pageDetail", "landing"},
                                                      {"siteName", "vimblelive"},
                                                      {"globalDomain", "vimblelive"},
                                                      {"siteLanguage", "English"},
                                                      {"contentType", "landing"},
                                                      {"optimizedFor", "iPhone"}}));
    // The V2 call sends a different set: the domain comes from the settings, optimizedFor is
    // "phone" instead of "iPhone", and pageName joins site name, section, subsection and detail
    // with colons. In both calls contentType repeats the page detail.
    EXPECT_EQ(_pages->Calls()[1].contextData, (AnalyticsParameters{{"siteName", "vimblelive"},
                                                                   {"siteSection", "games"},
                                                                   {"siteSubSection", "kicking"},
                                                                   {"pageDetail", "detail"},
                                                                   {"siteLanguage", "English"},
                                                                   {"optimizedFor", "phone"},
                                                                   {"contentType", "detail"},
                                                                   {"globalDomain", _services->Settings().webDomain},
                                                                   {"favoriteTeam", "KES"},
                                                                   {"pageName", "vimblelive:games:kicking:detail"}}));
}

TEST_F(AnalyticsManagerTest, TheFirstInstanceIsTheOneAndFollowsTheAppsLifecycle) {
    // The instance is held statically, so this also relies on managers from earlier tests no
    // longer being registered.
    EXPECT_EQ(AnalyticsManager::getInstance(), nullptr);
    AnalyticsManager& first = Make();
    AnalyticsManager& second = Make();
    EXPECT_EQ(AnalyticsManager::getInstance(), &first);
    EXPECT_NE(AnalyticsManager::getInstance(), &second);
    EXPECT_EQ(_pages->Count(PageKind::SetApplicationContext), 2) << "every instance hands over the context";
    EXPECT_EQ(_pages->Count(PageKind::CollectLifecycleData), 2);

    // Counting starts again here. Disabling the second manager gives the first pause call, and the
    // broadcast adds one from the first manager, which makes 2. The resume is heard by the first
    // manager alone, which makes 1 collect call.
    _pages->Clear();
    second.SetEnabled(false);
    EXPECT_EQ(_pages->Count(PageKind::PauseCollectingLifecycleData), 1);
    _scene->BroadcastApplicationPause(true);
    _scene->BroadcastApplicationPause(false);
    EXPECT_EQ(_pages->Count(PageKind::PauseCollectingLifecycleData), 2) << "a disabled instance hears no pause";
    EXPECT_EQ(_pages->Count(PageKind::CollectLifecycleData), 1);

    _pages->Clear();
    // Three frames fall short of the 0.1 s delay and eight in all pass it. One call is expected
    // although two managers exist, the second being disabled.
    _scene.Step(3);
    EXPECT_EQ(_pages->Count(PageKind::SetDebugLogging), 0);
    _scene.Step(5);
    ASSERT_EQ(_pages->Count(PageKind::SetDebugLogging), 1) << "debug logging goes off 0.1 s after the start";
    EXPECT_FALSE(_pages->Calls().back().enabled);
}

} // namespace
} // namespace Zorvex::Project
