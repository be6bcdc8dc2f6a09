/*
 * Checks the daily check-in from its date rule and swipe measurement up to the overlay and the
 * button that leads to it. The state that links them lives in the prefs: the date of the last
 * check-in, which closes the button for that day, and the pending reward, which keeps an unclaimed
 * offer the same between openings. A swipe that reaches the end of the bar claims the offer,
 * writes both values and pays out through a coin shower, or straight to the balance when there is
 * none. The overlay tests push it directly, so they do not pass through the button's date check.
 */
#include "framework/PrefsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/ui/home/CheckinSwipeInput.h"
#include "game/ui/home/VIPCheckinButton.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/home/templates/VIPCheckinButtonPiece.h"
#include "tests/game/ui/home/HomeTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace HomeTesting;
using Zorvex::Project::UI::CheckinSwipeInput;
using Zorvex::Project::UI::VIPCheckinButton;
using Zorvex::Project::UI::VIPCheckinOverlay;
using Keys = Zorvex::Project::UserDefines::Keys;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date and time such as
// "2026-03-14 10:00". Stored values under test are passed as raw strings instead, since some are
// meant not to parse.
Engine::LocalDateTime Day(const char* text) { return *DateText::ParseDateTime(text); }

// Check-in is closed when the stored date parses and is the current day or a later one, and open
// otherwise. Whole dates are compared, not elapsed hours, and the year has to weigh before month
// and day: 2025-12-31 is earlier than 2026-01-01 although its month and day are higher.
TEST(VIPCheckinDayRule, OpensOncePerCalendarDayOfTheGameClock) {
    struct Case {
        const char* stored;
        const char* now;
        bool open;
    };
    const Case cases[] = {
        {"", "2026-03-14 10:00", true},              // never checked in
        {"2026-03-13", "2026-03-14 00:00", true},    // yesterday: open from midnight
        {"2026-03-14", "2026-03-14 23:59", false},   // today
        {"2025-12-31", "2026-01-01 00:30", true},    // the year turned
        {"2027-01-02", "2026-06-30 12:00", false},   // a later year: the clock was set back
        {"2026-05-01", "2026-03-14 12:00", false},   // a later day of this year
        {"12/25/2018", "2026-03-14 12:00", true},    // another format (a changed device language) counts as never
        {"garbage", "2026-03-14 12:00", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VIPCheckinButton::CanCheckinOn(c.stored, Day(c.now)), c.open) << c.stored << " at " << c.now;
}

// Progress is (now - start) / (end - start) along x: for 100 to 500 at 400 that is 300 / 400 =
// 0.75.
TEST(CheckinSwipeInputProgress, MeasuresAlongTheBarWhereverItLies) {
    struct Case {
        float start, end, now, progress;
    };
    const Case cases[] = {
        {-300, 0, -150, 0.5f},  // a bar ending at world x 0 still measures
        {-300, 0, 0, 1.0f},
        {100, 500, 400, 0.75f},
        {200, 200, 200, 0.0f},  // no length: 0, not a division by zero
    };
    for (const Case& c : cases) {
        TestSupport::TestScene test;
        Engine::SceneObject& bar = test->CreateObject<Engine::RectTransform>("Bar");
        Engine::SceneObject& edge = test->CreateObject<Engine::RectTransform>("Edge", &bar.GetTransform());
        edge.GetTransform().SetPosition({c.end, 0, 0});
        Engine::SceneObject& handle = test->CreateObject<Engine::RectTransform>("Handle", &bar.GetTransform());
        handle.GetTransform().SetPosition({c.start, 0, 0});
        auto* input = handle.AddComponent<CheckinSwipeInput>();
        input->SetDragRightEdge(&edge.GetTransform());
        // No call hands the input its starting point; it has to have taken it from the handle's
        // own position by the end of this step. The handle must therefore stand at the start, and
        // the edge be set, before it.
        test.Step();
        handle.GetTransform().SetPosition({c.now, 0, 0});
        const float progress = input->ProgressPercent();
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_NEAR(progress, c.progress, 1e-4f) << c.start << ".." << c.end << " at " << c.now;
        // The whole overlay moving (a stack placing it) moves the bar, not the progress along it.
        bar.GetTransform().SetPosition({512, 40, 0});
        // Edge and handle are children of the bar and move with it. A start remembered in world x
        // would fail here: in the 100 to 500 case it would give (912 - 100) / (1012 - 100), about
        // 0.89, instead of 0.75.
        EXPECT_NEAR(input->ProgressPercent(), c.progress, 1e-4f) << "moved";
    }
}

class VIPCheckinTest : public HomeFixture {
protected:
    VIPCheckinOverlay* Open() {
        auto* overlay = Stack(UIConstants::Modals)->Push<VIPCheckinOverlay>(
            root->GetAsset<Engine::Template>(AssetPaths::UI::VIPCheckinOverlay));
        // A fatal ASSERT cannot be used in a function that returns a value, so callers check the
        // pointer themselves before using it.
        EXPECT_NE(overlay, nullptr);
        return overlay;
    }
    Zorvex::Tandrel::PrefsManager& Prefs() { return *root->PrefsManager(); }

    // Waits for the opened overlay's handle to take a finger, then drags it `fraction` of the way to the bar's end
    // in `frames` steps and lets go.
    void Swipe(VIPCheckinOverlay& overlay, float fraction, int frames) {
        Engine::SceneObject& handle = overlay.SwipeInput()->GetSceneObject();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(testScene->RunUntil([&] { return overlay.InputEnabled() && ui.Tappable(handle); }, 120,
                                        "the handle takes a finger"));
        const glm::vec2 from = TestSupport::UiDriver::Centre(handle);
        const glm::vec2 end = TestSupport::UiDriver::Centre(*ui.Find("DragRightEdge"));
        // The fraction is of the distance from the handle's present place to the end, so 1.2
        // carries the finger a fifth of the way past it.
        ui.Drag(from, from + (end - from) * fraction, frames);
    }
    void Close() {
        ASSERT_TRUE(ui.Tap("CloseButton"));
        ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Modals)->TopView() == nullptr; }, 120, "closed"));
    }
};

TEST_F(VIPCheckinTest, AnOfferStaysUntilADragClaimsItOnceADay) {
    Boot();
    // The shower has to be there before the claim; without one the reward goes straight to the
    // balance, as a later test shows.
    RecordingShower& shower = AddShower();

    VIPCheckinOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    const int32_t reward = overlay->CoinReward();
    // Offers are multiples of 5 from 30 to 80, which makes eleven possible values.
    EXPECT_GE(reward, 30);
    EXPECT_LE(reward, 80);
    EXPECT_EQ(reward % 5, 0);
    EXPECT_EQ(overlay->RewardText()->GetText(), std::to_string(reward) + " COINS");
    // Counts reports from this first overlay only; the one opened later is a new object without
    // this listener.
    int closedReports = 0;
    overlay->OnCheckinClosed += [&closedReports] { ++closedReports; };
    testScene->Step(2);
    EXPECT_EQ(EventCount("Screen_DailyReward"), 1);

    // Closed without a swipe: nothing recorded, the same offer next time.
    Close();
    EXPECT_EQ(closedReports, 1);
    EXPECT_TRUE(VIPCheckinButton::CanUserCheckin());
    overlay = Open();
    ASSERT_NE(overlay, nullptr);
    // The offer comes back from the prefs; a fresh draw would match only by chance.
    EXPECT_EQ(overlay->CoinReward(), reward);

    Swipe(*overlay, 1.2f, 30);
    EXPECT_TRUE(overlay->IsSwipeFinished());
    ASSERT_EQ(shower.rains.size(), 1u);
    EXPECT_EQ(shower.rains[0].value, reward);
    EXPECT_EQ(shower.rains[0].start, overlay->RewardText()->GetTransform().Position());
    EXPECT_EQ(Prefs().GetString(Keys::LastVIPCheckin, ""), "2026-03-14");
    // Claiming writes 0, which is no valid offer, so a later opening draws anew. The fallback of
    // -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt(Keys::VIPCheckinReward, -1), 0);
    EXPECT_FLOAT_EQ(overlay->SwipeCover()->FillAmount(), 0.0f);
    EXPECT_FALSE(VIPCheckinButton::CanUserCheckin());

    // The handle is done: dragging back does nothing more.
    Swipe(*overlay, -1.0f, 10);
    EXPECT_EQ(shower.rains.size(), 1u);
    Close();

    // The game clock's next day opens it again.
    root->testTime = "2026-03-15 00:01";
    EXPECT_TRUE(VIPCheckinButton::CanUserCheckin());
}

// The stored number must pass the same rule as a drawn one: 33 lies in the range but is no
// multiple of 5, and 1000 is a multiple but too high. A refused value is replaced and the
// replacement written back, so prefs and overlay agree either way.
TEST_F(VIPCheckinTest, AStoredOfferIsKeptOnlyWhenTheGameCouldHaveDrawnIt) {
    Boot();
    struct Case {
        int32_t stored;
        bool kept;
    };
    const Case cases[] = {{45, true}, {80, true}, {0, false}, {-5, false}, {33, false}, {1000, false}};
    for (const Case& c : cases) {
        // Must come before Open, because the overlay settles its offer when it opens.
        Prefs().SetInt(Keys::VIPCheckinReward, c.stored);
        VIPCheckinOverlay* overlay = Open();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(VIPCheckinOverlay::IsOffer(overlay->CoinReward())) << c.stored;
        if (c.kept) {
            EXPECT_EQ(overlay->CoinReward(), c.stored);
        }
        EXPECT_EQ(Prefs().GetInt(Keys::VIPCheckinReward, 0), overlay->CoinReward()) << c.stored;
        Stack(UIConstants::Modals)->Clear();
    }
}

TEST_F(VIPCheckinTest, AReleasedHandleCoastsOnAndNeverSpringsBack) {
    Boot();
    RecordingShower& shower = AddShower();
    struct Case {
        float fraction;
        int frames;
        bool reachesEnd;
    };
    // A quick flick most of the way coasts to the end; a slow drag stops where it was let go.
    const Case cases[] = {{0.75f, 8, true}, {0.3f, 60, false}};
    for (const Case& c : cases) {
        VIPCheckinOverlay* overlay = Open();
        ASSERT_NE(overlay, nullptr);
        Swipe(*overlay, c.fraction, c.frames);
        const float released = overlay->SwipeInput()->ProgressPercent();
        EXPECT_LT(released, 1.0f);
        testScene->Step(75);  // more than the second of coasting
        EXPECT_EQ(overlay->IsSwipeFinished(), c.reachesEnd) << c.fraction;
        const float rest = overlay->SwipeInput()->ProgressPercent();
        EXPECT_GT(rest, released) << "it coasts on in the direction of the drag";
        if (!c.reachesEnd) {
            EXPECT_LT(rest, 1.0f);
            // The cover shrinks as the handle advances: at progress 0.3 its fill is 0.7.
            EXPECT_NEAR(overlay->SwipeCover()->FillAmount(), 1.0f - rest, 1e-3f);
            testScene->Step(30);
            EXPECT_FLOAT_EQ(overlay->SwipeInput()->ProgressPercent(), rest) << "and stops within a second";
        }
        Close();
    }
    // Only the flick pays; the slow drag stops short and claims nothing.
    EXPECT_EQ(shower.rains.size(), 1u);
}

TEST_F(VIPCheckinTest, WithoutACoinShowerTheRewardIsCreditedAtOnce) {
    Boot();
    const int32_t before = root->DataManager()->GetCurrencyAmount();
    VIPCheckinOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    Swipe(*overlay, 1.2f, 30);
    ASSERT_TRUE(overlay->IsSwipeFinished());
    // No step runs after the swipe, so the balance must already hold the coins. CoinReward still
    // gives the claimed amount although the stored offer is now 0.
    EXPECT_EQ(root->DataManager()->GetCurrencyAmount(), before + overlay->CoinReward());
}

TEST_F(VIPCheckinTest, TheButtonOpensTheCheckinOrShowsTheTooltipOnceUsed) {
    Boot();
    // On the screen shown, as the menus place it.
    Engine::Transform& screen = Stack(UIConstants::Screens)->TopView()->GetTransform();
    VIPCheckinButton& button =
        Zorvex::Project::UI::BuildVIPCheckinButton(Scene(), &screen, UI::Build::Placement::Centred({0, 0}, {300, 200}));
    int opened = 0;
    button.OnVIPCheckin += [&opened] { ++opened; };
    // The cast gives null if the target graphic is not an Image, and the next line dereferences
    // it.
    auto* face = dynamic_cast<Engine::Image*>(button.GetButton()->TargetGraphic());
    const auto templateSprite = face->GetSprite();

    ASSERT_TRUE(ui.Tap("CheckinButton"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(LastParameter("Event_DailyReward_Tap", "available"), "yes");

    // Records today's check-in without opening the overlay; the refresh that follows makes the
    // button's picture match the new date.
    VIPCheckinButton::UpdateLastCheckinDate();
    button.RefreshButtonState();
    EXPECT_NE(face->GetSprite(), templateSprite) << "the come-back-tomorrow picture";
    // The used button must stay interactable, or the next tap could not bring up the tooltip.
    EXPECT_TRUE(button.Interactable());

    ASSERT_TRUE(ui.Tap("CheckinButton"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(LastParameter("Event_DailyReward_Tap", "available"), "no");
    EXPECT_EQ(EventCount("Event_DailyReward_Tap"), 2);
    Engine::Transform& tooltip = button.Tooltip()->GetTransform();
    testScene->Step(30);
    // Half a second after the tap the tooltip stands at full size; the 180 further steps take it
    // past its three seconds, when its scale is back to 0.
    EXPECT_FLOAT_EQ(tooltip.LocalScale().x, 1.0f);
    testScene->Step(180);
    EXPECT_FLOAT_EQ(tooltip.LocalScale().x, 0.0f) << "hidden again after three seconds";
}

} // namespace
