/*
 * Checks the rate-me and survey overlays from opening to removal: what they store in the
 * preferences, which link they open and how many coins the survey pays. The fixture supplies build
 * links, a browser that records instead of opening, and an optional coin counter for the survey's
 * stars to fly to. Tests boot first, then set the links, and only then push the overlay. Coin
 * checks compare with a balance read just before the answer, and extra frames at the end would
 * expose a late second payment.
 */
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "framework/PrefsManager.h"
#include "framework/ui/UIRoot.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/overlays/RateMeOverlay.h"
#include "game/ui/overlays/SurveyOverlay.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <vector>

using namespace OverlayTesting;
using Zorvex::Project::UI::OverlaysTemplates;
using Zorvex::Project::UI::RateMeOverlay;
using Zorvex::Project::UI::SurveyOverlay;

namespace {

constexpr const char* StoreLink = "https://store.example.test/korvo-football";
constexpr const char* SurveyLink = "https://survey.example.test/korvo";

// The build's links and a browser that only records what it is asked to open.
class InvitationFixture : public OverlayFixture {
protected:
    // Replaces both the build settings and the browser, so each call starts with an empty record
    // of opened links. The scene and the application take ownership; `browser` keeps only a plain
    // pointer, which a later call redirects to the new opener.
    void Links(const std::string& store, const std::string& survey) {
        auto settings = std::make_unique<Engine::BuildSettings>();
        settings->storeLink = store;
        settings->surveyLink = survey;
        Scene().SetService<Engine::BuildSettings>(std::move(settings));
        auto opener = std::make_unique<Engine::RecordingUrlOpener>();
        browser = opener.get();
        testScene->App().SetUrlOpener(std::move(opener));
    }

    // A coin counter in the top right corner of the canvas, as the menus show it.
    void AddCoinCounter() {
        auto* canvas = Scene().FindObjectOfType<Zorvex::Tandrel::UIRoot>();
        ASSERT_NE(canvas, nullptr);
        Engine::SceneObject& counter = Scene().CreateObject<Engine::RectTransform>("CoinCounter", &canvas->GetTransform());
        auto& rect = static_cast<Engine::RectTransform&>(counter.GetTransform());
        // Anchors and pivot all sit at the top right corner, so the offset of -40 leaves a 40 unit
        // margin at the right and top. With a width of 360, the counter spans from 400 to 40 units
        // left of the canvas edge.
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
        rect.SetSizeDelta({360, 120});
        rect.SetAnchoredPosition({-40, -40});
        counter.AddComponent<Zorvex::Project::UI::CurrencyControl>();
    }

    int Coins() const { return root->DataManager()->GetCurrencyAmount(); }

    // Not owned, and null until Links has been called, so tests must call it before reading the
    // record.
    Engine::RecordingUrlOpener* browser = nullptr;
};

class RateMeOverlayTest : public InvitationFixture {};

// One answer with the preference values and opened links it must leave behind.
struct RateCase {
    const char* button;
    const char* storeLink;
    int showRateMe;
    int practicesDone;
    std::vector<std::string> opened;
};

TEST_F(RateMeOverlayTest, EachAnswerIsStoredOnceAndTakesTheOverlayAway) {
    const RateCase cases[] = {
        {"Rate", StoreLink, 0, 5, {StoreLink}},
        // A build without a store page opens nothing.
        {"Rate", "", 0, 5, {}},
        {"Later", StoreLink, 1, 0, {}},
        {"Cancel", StoreLink, 0, 5, {}},
    };
    Prefs().SetInt("PracticesDone", 5);
    Boot();
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.storeLink);
        // All cases share one boot, so both values are put back each time. Without this, the 0
        // left by "Rate" or "Later" would carry over and could satisfy the next case's check.
        Prefs().SetInt("ShowRateMe", 1);
        Prefs().SetInt("PracticesDone", 5);
        Links(c.storeLink, SurveyLink);
        ASSERT_NE(Open<RateMeOverlay>("Overlays", AssetPaths::UI::RateMeOverlay), nullptr);

        const std::string button = std::string("RateMeOverlay/Panel/") + c.button;
        ASSERT_TRUE(Tap(button));
        // Whatever is tapped while it leaves is not a second answer.
        ForceTap(button);
        // "Later" writes different values from the other answers: after "Rate", a second answer
        // taken here would turn the expected 0 and 5 into 1 and 0.
        ForceTap("RateMeOverlay/Panel/Later");
        ASSERT_TRUE(RunUntilEmpty("Overlays", "the rate-me overlay to go"));
        EXPECT_EQ(Prefs().GetInt("ShowRateMe", -1), c.showRateMe);
        EXPECT_EQ(Prefs().GetInt("PracticesDone", -1), c.practicesDone);
        EXPECT_EQ(browser->Opened(), c.opened);
        EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
    }
    // Checked once after the loop; the case with the empty store link is the one expected to log
    // this.
    EXPECT_TRUE(testScene->Log().Contains("No store link"));
}

class SurveyOverlayTest : public InvitationFixture {};

TEST_F(SurveyOverlayTest, TakingTheSurveyOpensTheFormAndPaysOnceWhenTheFirstStarLands) {
    Boot();
    Links(StoreLink, SurveyLink);
    AddCoinCounter();
    auto* survey = Open<SurveyOverlay>("Overlays", OverlaysTemplates::SurveyOverlayPath);
    ASSERT_NE(survey, nullptr);
    const int before = Coins();

    ASSERT_TRUE(Tap("SurveyOverlay/Panel/Survey"));
    // Read before the forced tap, so the frames that tap uses are part of the measured time.
    const auto tapped = Scene().GetTime().frameCount();
    // A second tap is not a second survey.
    ForceTap("SurveyOverlay/Panel/Survey");
    EXPECT_EQ(root->PrefsManager()->GetString("SurveyPressed", ""), "True");
    EXPECT_EQ(browser->Opened(), std::vector<std::string>{SurveyLink});

    // Stops at the first change in the balance. The check below then requires all 300 coins at
    // once, not a share for each of the 10 stars.
    ASSERT_TRUE(testScene->RunUntil([&] { return Coins() != before; }, 200, "the first star to land"));
    const double seconds = static_cast<double>(Scene().GetTime().frameCount() - tapped) / 60.0;
    EXPECT_EQ(Coins(), before + 300);
    // At 60 frames a second the payment must come between 1.25 and 1.95 seconds after the tap,
    // which is frames 75 to 117, well within the 200 frames allowed above.
    EXPECT_GE(seconds, 0.5 + 0.75);
    EXPECT_LE(seconds, 0.5 + 1.25 + 0.2);
    EXPECT_EQ(survey->StarCount(), 10);
    // The first star has landed just left of the counter's middle, a third of its width in from its right edge.
    const auto& counter = static_cast<const Engine::RectTransform&>(Scene().Find("CoinCounter")->GetTransform());
    // With the counter 360 wide this is 120 units left of its position, at the same height.
    const glm::vec3 landing = counter.Position() - glm::vec3(counter.RectSize().x / 3.0f, 0.0f, 0.0f);
    // Starts far above the limit, so finding no star at all fails the check as well.
    float nearest = 1e9f;
    for (const Engine::Transform* star : Element("SurveyOverlay/Stars")->GetTransform().Children())
        if (star->GetSceneObject().Name() == "Star") nearest = std::min(nearest, glm::length(star->Position() - landing));
    EXPECT_LT(nearest, 1.0f);

    ASSERT_TRUE(RunUntilEmpty("Overlays", "the burst to end and the overlay to go"));
    // Runs on after the overlay has gone, so that a payment made by a later star or by the removal
    // itself would be noticed.
    testScene->Step(30);
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(Scene().Find("SurveyOverlay"), nullptr);
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
}

struct SurveyCase {
    const char* name;
    bool counter;       // a coin counter for the stars to fly to
    bool onModals;      // the survey on "Modals" while another overlay holds "Overlays"
    bool take;          // the survey button is tapped
    bool closeAtOnce;   // the close button is tapped right after
    const char* surveyLink;
    // Coins gained in total. Taking the survey pays 300 even with no counter, no link or an early
    // close; declining pays 0.
    int paid;
};

class SurveyCaseTest : public InvitationFixture, public ::testing::WithParamInterface<SurveyCase> {};

TEST_P(SurveyCaseTest, PaysWhatWasEarnedOnceAndRemovesOnlyItself) {
    const SurveyCase& c = GetParam();
    Boot();
    Links(StoreLink, c.surveyLink);
    if (c.counter) {
        AddCoinCounter();
    }
    if (c.onModals) {
        // Puts another overlay on the stack the survey does not use, so the check near the end can
        // tell whether the survey removed itself or whatever was on top of "Overlays".
        ASSERT_NE(Open<Zorvex::Tandrel::View>("Overlays", AssetPaths::UI::SettingsOverlay), nullptr);
    }
    const char* stack = c.onModals ? "Modals" : "Overlays";
    ASSERT_NE(Open<SurveyOverlay>(stack, OverlaysTemplates::SurveyOverlayPath), nullptr);
    const int before = Coins();

    if (c.take) {
        ASSERT_TRUE(Tap("SurveyOverlay/Panel/Survey"));
    }
    // A declined survey has no other way out, so it is closed here too. With `take` and
    // `closeAtOnce` both set, the close comes before a star lands and the full sum is still due.
    if (c.closeAtOnce || !c.take) {
        ASSERT_TRUE(Tap("SurveyOverlay/Panel/Close"));
    }
    // Looks for the object by name instead of waiting for an empty stack, which works the same way
    // for either stack.
    ASSERT_TRUE(testScene->RunUntil([&] { return Scene().Find("SurveyOverlay") == nullptr; }, 300, "the survey to go"));
    testScene->Step(120);

    EXPECT_EQ(Coins(), before + c.paid);
    // Declining stores the flag as well, so it marks the survey as answered and not as taken.
    EXPECT_EQ(root->PrefsManager()->GetString("SurveyPressed", ""), "True");
    if (c.onModals) {
        EXPECT_EQ(TopPath("Overlays"), std::string(AssetPaths::UI::SettingsOverlay));
    }
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
    // Tests the first character, so an empty link counts as none: "NoSurveyLink" pays but opens
    // nothing.
    const bool opened = c.take && *c.surveyLink;
    EXPECT_EQ(browser->Opened().size(), opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, SurveyCaseTest,
    ::testing::Values(SurveyCase{"Declined", true, false, false, false, SurveyLink, 0},
                      SurveyCase{"ClosedBeforeAStarLands", true, false, true, true, SurveyLink, 300},
                      SurveyCase{"NoCoinCounter", false, false, true, false, SurveyLink, 300},
                      SurveyCase{"OnTheModalsStack", true, true, true, false, SurveyLink, 300},
                      SurveyCase{"DeclinedOnTheModalsStack", true, true, false, false, SurveyLink, 0},
                      SurveyCase{"NoSurveyLink", true, false, true, false, "", 300}),
    [](const ::testing::TestParamInfo<SurveyCase>& info) { return std::string(info.param.name); });

} // namespace
