/*
 * Checks an application's focus and pause events, its way of quitting, and which links it hands on
 * to be opened. Quitting has two routes: RequestQuit asks the WantsToQuit subscribers first and
 * stops if one says no, while Quit goes ahead without asking. Both lead to Quitting, which is
 * raised once. For links, a recording opener stands where the real one would be, so tests can see
 * exactly what gets through and what is refused with a log line.
 */
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The recording opener notes links in memory, so no browser starts during a test.
std::unique_ptr<Application> MakeApp() { return std::make_unique<Application>(std::make_unique<RecordingUrlOpener>()); }

TEST(Application, StartsFocusedRunningAndNotQuitting) {
    const auto app = MakeApp();
    EXPECT_TRUE(app->HasFocus());
    EXPECT_FALSE(app->IsPaused());
    EXPECT_FALSE(app->IsQuitting());
#ifdef KORVO_DEVELOPMENT_BUILD
    EXPECT_TRUE(app->IsDevelopmentBuild());
#else
    EXPECT_FALSE(app->IsDevelopmentBuild());
#endif
}

// Focus starts true, so of true, false, false, true only the second and the last are changes.
// Pause starts false, so of false, true, true, false, true the second, fourth and fifth are.
TEST(Application, FocusAndPauseAreRaisedOnlyOnChange) {
    const auto app = MakeApp();
    std::vector<bool> focus, pause;
    app->FocusChanged += [&](bool f) { focus.push_back(f); };
    app->PauseChanged += [&](bool p) { pause.push_back(p); };
    for (bool f : {true, false, false, true}) app->NotifyFocus(f);
    for (bool p : {false, true, true, false, true}) app->NotifyPause(p);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(app->HasFocus());
    EXPECT_TRUE(app->IsPaused());
}

struct VetoCase {
    const char* name;
    std::vector<bool> answers;
    bool quits;
};

class QuitVetoTest : public ::testing::TestWithParam<VetoCase> {};

TEST_P(QuitVetoTest, AnyFalseVetoes) {
    const VetoCase& c = GetParam();
    const auto app = MakeApp();
    int asked = 0, quitting = 0;
    for (bool answer : c.answers) {
        // answer is captured by value because the loop variable is gone by the time the request is
        // made. The counter is shared by reference.
        app->WantsToQuit += [&asked, answer] {
            ++asked;
            return answer;
        };
    }
    app->Quitting += [&] { ++quitting; };

    EXPECT_EQ(app->RequestQuit(), c.quits);
    // Asking goes on after a veto, so in OneFalseAmongTrue the third subscriber is still called
    // although the second has refused.
    EXPECT_EQ(asked, static_cast<int>(c.answers.size())) << "every subscriber hears the request";
    EXPECT_EQ(app->IsQuitting(), c.quits);
    EXPECT_EQ(quitting, c.quits ? 1 : 0);
}

// With no subscribers there is nobody to refuse, so the request succeeds.
INSTANTIATE_TEST_SUITE_P(Application, QuitVetoTest,
                         ::testing::Values(VetoCase{"NoSubscribers", {}, true}, VetoCase{"AllAgree", {true, true}, true},
                                           VetoCase{"OneVeto", {false}, false},
                                           VetoCase{"OneFalseAmongTrue", {true, false, true}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Application, QuittingIsRaisedOnce) {
    const auto app = MakeApp();
    int quitting = 0;
    app->Quitting += [&] {
        ++quitting;
        // The quitting state has to be set before the event is raised, or this call would raise it
        // again without end.
        app->Quit();  // a subscriber quitting again must not raise it again
    };
    EXPECT_TRUE(app->RequestQuit());
    // Asking again while already quitting still answers true, with no second event.
    EXPECT_TRUE(app->RequestQuit());
    app->Quit();
    EXPECT_EQ(quitting, 1);
}

TEST(Application, QuitIgnoresTheVetoAndAVetoCanBeLifted) {
    const auto app = MakeApp();
    bool allow = false;
    int quitting = 0;
    // Captured by reference, so setting allow later changes the answer of the same subscriber. A
    // refused request leaves nothing behind that blocks the next one.
    app->WantsToQuit += [&] { return allow; };
    app->Quitting += [&] { ++quitting; };
    EXPECT_FALSE(app->RequestQuit());
    EXPECT_FALSE(app->IsQuitting());
    allow = true;
    EXPECT_TRUE(app->RequestQuit());
    EXPECT_EQ(quitting, 1);

    const auto other = MakeApp();
    other->WantsToQuit += [] { return false; };
    other->Quit();
    EXPECT_TRUE(other->IsQuitting());
}

TEST(Application, ASubscriberRemovedDuringTheRequestIsNotAsked) {
    const auto app = MakeApp();
    int secondAsked = 0;
    // Kept in a named variable because the same callback is needed twice, once to subscribe and
    // once to remove.
    VetoEvent::Callback second = [&] {
        ++secondAsked;
        return false;
    };
    app->WantsToQuit += [&] {
        // Removes the second subscriber while the request is still going round. If it were asked
        // anyway, its false would veto the quit.
        app->WantsToQuit -= second;
        return true;
    };
    app->WantsToQuit += second;
    EXPECT_TRUE(app->RequestQuit());
    EXPECT_EQ(secondAsked, 0);
    EXPECT_EQ(app->WantsToQuit.Count(), 1);
}

// ---- OpenURL ----

class OpenUrlTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the opener is moved into the application, since the
    // unique_ptr is empty afterwards.
    OpenUrlTest() {
        auto opener = std::make_unique<RecordingUrlOpener>();
        _opener = opener.get();
        _app.SetUrlOpener(std::move(opener));
    }

    Application _app{nullptr};
    RecordingUrlOpener* _opener;  // owned by _app
};

struct RefusedUrl {
    const char* name;
    // A std::string rather than a char pointer, so that a URL can contain a zero byte.
    std::string url;
};

class RefusedUrlTest : public OpenUrlTest, public ::testing::WithParamInterface<RefusedUrl> {};

TEST_P(RefusedUrlTest, IsRefusedAndLogged) {
    LogCapture log;
    EXPECT_FALSE(_app.OpenURL(GetParam().url));
    // Refusal happens before the opener is called, so nothing is recorded.
    EXPECT_TRUE(_opener->Opened().empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("refused"));
    // The log line itself must not carry the URL's control characters.
    for (char c : log.Entries().front().message) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << int(c);
}

using namespace std::string_literals;

// The s suffix on NulByte keeps the text after the zero byte. Without it the string would end
// there and be a plain good link. The bytes C2 85 are the UTF-8 form of U+0085, a control
// character that a check of single bytes below 0x20 would not notice. TooLong is 20 + 9000 = 9020
// bytes.
INSTANTIATE_TEST_SUITE_P(Application, RefusedUrlTest,
                         ::testing::Values(RefusedUrl{"File", "file:///etc/passwd"}, RefusedUrl{"Script", "javascript:alert(1)"},
                                           RefusedUrl{"NewlineInside", "https://x\ny"}, RefusedUrl{"Empty", ""},
                                           RefusedUrl{"OtherScheme", "ftp://example.org/file"},
                                           RefusedUrl{"MailTo", "mailto:coach@example.org"},
                                           RefusedUrl{"NoHost", "https://"}, RefusedUrl{"EmptyHost", "https:///etc/passwd"},
                                           RefusedUrl{"Space", "https://example.org/a b"},
                                           RefusedUrl{"Delete", "https://example.org/\x7f"},
                                           RefusedUrl{"NulByte", "https://example.org\0.evil"s},
                                           RefusedUrl{"C1Control", "https://example.org/\xC2\x85"},
                                           RefusedUrl{"OptionLike", "-https://example.org"},
                                           RefusedUrl{"TooLong", "https://example.org/" + std::string(9000, 'a')}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scheme may be in capitals, and both percent escapes and raw UTF-8 are accepted. Comparing
// the whole list shows that nothing is rewritten on the way.
TEST_F(OpenUrlTest, GoodLinksReachTheOpenerUnchanged) {
    const std::vector<std::string> good = {"https://example.org/league?team=7#top", "http://example.org",
                                           "HTTPS://Example.org/Caf%C3%A9", "https://example.org/caf\xC3\xA9"};
    for (const auto& url : good) EXPECT_TRUE(_app.OpenURL(url)) << url;
    EXPECT_EQ(_opener->Opened(), good);
}

TEST_F(OpenUrlTest, AnOpenerThatFailsIsNotReportedAsSuccess) {
    LogCapture log;
    _opener->SetFails(true);
    EXPECT_FALSE(_app.OpenURL("https://example.org"));
    // The recording opener notes the link even when it is set to fail, which shows that the false
    // came from the opener and not from a refusal.
    EXPECT_EQ(_opener->Opened().size(), 1u);

    // This drops the recording opener, so _opener must not be used from here on.
    _app.SetUrlOpener(nullptr);
    EXPECT_FALSE(_app.OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no URL opener"));
}

} // namespace
