/*
 * Checks the play overlay as a whole: its clock text, stat trackers, countdown, game over stamp
 * and callouts, and then the shared HUD built with different sets of buttons. The clock is a
 * static function tested from a table. The view tests open the real HUD with OpenHud, call the
 * view as a game would and read the resulting texts, images and active flags, stepping frames
 * where a fade or tween has to run. The layout tests register a template of their own, built from
 * a PlayNowHud::Layout, push it in place of the real one and compare the screen rectangles of its
 * pieces.
 */
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/core/plays/BaseScoringData.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/core/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

using namespace HudTesting;

namespace {

struct ClockCase {
    float seconds;
    const char* shown;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

// The seconds are rounded before minutes and seconds are split, so the clock never reads "0:60".
TEST_P(ClockText, ReadsMinutesAndRoundedSeconds) {
    EXPECT_EQ(PlayNowOverlayView::FormatClock(GetParam().seconds), GetParam().shown);
}

// 59.4 rounds to 59 and stays "0:59", while 59.6 rounds to 60 and carries into "1:00". A half
// rounds up, so 119.5 becomes 120 and reads "2:00". Seconds are padded to two digits but minutes
// are not, and a negative time reads as zero.
INSTANTIATE_TEST_SUITE_P(Clock, ClockText,
                         ::testing::Values(ClockCase{0.0f, "0:00"}, ClockCase{9.0f, "0:09"}, ClockCase{44.98f, "0:45"},
                                           ClockCase{59.4f, "0:59"}, ClockCase{59.6f, "1:00"}, ClockCase{75.2f, "1:15"},
                                           ClockCase{119.5f, "2:00"}, ClockCase{600.0f, "10:00"},
                                           ClockCase{-3.0f, "0:00"}));

// The helpers read through `hud`, so they may be called only after OpenHud has set it.
class PlayNowOverlayViewTest : public HudFixture {
protected:
    std::string Value(UIStatTracker* tracker) const { return tracker->Value()->GetText(); }
    Engine::Image& Blocker() const { return *hud->CountdownBlocker(); }
    Engine::Image& Countdown() const { return *hud->CountdownImage(); }
};

TEST_F(PlayNowOverlayViewTest, TrackersShowTheirValuesAndTheTimerTakesTheCentre) {
    OpenHud();
    hud->UpdateLeftTracker(135);
    hud->UpdateCenterTracker(3);
    hud->UpdateRightTracker(-2);
    EXPECT_EQ(Value(hud->LeftTracker()), "135");
    EXPECT_EQ(Value(hud->CenterTracker()), "3");
    EXPECT_EQ(Value(hud->RightTracker()), "-2");
    hud->UpdateLeftTitle("", true);
    EXPECT_EQ(hud->LeftTracker()->Title()->GetText(), "SCORE");

    // From here the centre belongs to the timer: the 7 sent to the centre tracker is dropped, its
    // value stays at 3, and the tracker's object is switched off in favour of the centre text.
    hud->SetupGameTime();
    hud->UpdateCenterTracker(7);
    hud->UpdateTimer(59.6f);
    EXPECT_EQ(Value(hud->CenterTracker()), "3");
    EXPECT_EQ(hud->CentreText()->GetText(), "1:00");
    EXPECT_FALSE(hud->CenterTracker()->GetSceneObject().IsActiveSelf());
}

// The boxes follow a game's scoring record through its change events, as a controller wires them.
TEST_F(PlayNowOverlayViewTest, TheTrackersFollowTheScoringRecord) {
    OpenHud();
    BaseScoringData record;
    record.OnScoreChange += [this](int score, int /*pointsAdded*/) { hud->UpdateLeftTracker(score); };
    record.OnAttemptsChange += [this](int attempts) { hud->UpdateCenterTracker(attempts); };
    record.OnMultiplierChange += [this](int combo) { hud->UpdateRightTracker(combo); };
    // The 99 is there to be overwritten: the box can only read 0 below if Initialize raises the
    // score event itself.
    hud->UpdateLeftTracker(99);
    // Initialize reports all three values, so the boxes need no separate first fill: score 0, the
    // 4 attempts given, and a multiplier of 1.
    record.Initialize(4);
    EXPECT_EQ(Value(hud->LeftTracker()), "0");
    EXPECT_EQ(Value(hud->CenterTracker()), "4");
    EXPECT_EQ(Value(hud->RightTracker()), "1");
    record.SetScore(75);
    // Both values lie outside their range on purpose. The record clamps before it raises the
    // event, so the HUD receives MULTIPLIER_MAX instead of 9 and 0 attempts instead of -1.
    record.SetMultiplier(9);
    record.SetRemainingAttempts(-1);
    EXPECT_EQ(Value(hud->LeftTracker()), "75");
    EXPECT_EQ(Value(hud->RightTracker()), std::to_string(BaseScoringData::MULTIPLIER_MAX));
    EXPECT_EQ(Value(hud->CenterTracker()), "0");
}

TEST_F(PlayNowOverlayViewTest, ACountdownNumberShowsItsPictureAndAnIndexOutsideIsIgnored) {
    OpenHud();
    // -1 and 4 lie just past the two ends of the range, and 9 well beyond it. The blocker must
    // stay off as well, since a blocker without a picture would cover the game for nothing.
    for (const int outside : {-1, 4, 9}) {
        hud->SetCountdownImage(outside, 1.0f);
        EXPECT_FALSE(Blocker().GetSceneObject().IsActiveSelf()) << outside;
        EXPECT_EQ(Countdown().GetSprite(), nullptr) << outside;
    }
    hud->SetCountdownImage(3, 1.0f);
    EXPECT_TRUE(Blocker().GetSceneObject().IsActiveSelf());
    ASSERT_NE(Countdown().GetSprite(), nullptr);
    // Comparing pointers is enough here, as the store hands out the same sprite for the same path.
    EXPECT_EQ(Countdown().GetSprite(), Scene().Service<Engine::ResourceStore>().Load<Engine::Sprite>(AssetPaths::Hud::Countdown3));
    // The number lasts the one second passed in: after 20 frames, a third of a second, it has
    // reached full size, and after 60 frames it has shrunk to nothing.
    testScene->Step(20);
    EXPECT_NEAR(Countdown().GetTransform().LocalScale().x, 1.0f, 1e-3f);
    testScene->Step(40);
    EXPECT_NEAR(Countdown().GetTransform().LocalScale().x, 0.0f, 1e-3f);
}

// After GO the blocker lets touches through at once and is gone, with the picture, 1.35 s later.
TEST_F(PlayNowOverlayViewTest, GoClearsTheCountdownAfterItsFade) {
    OpenHud();
    hud->SetCountdownImage(1, 1.0f);
    // Lets the one-second number finish before GO takes over the same image.
    testScene->Step(60);
    hud->SetGo();
    testScene->Step(20);
    EXPECT_FALSE(Blocker().RaycastTarget());
    EXPECT_TRUE(Blocker().GetSceneObject().IsActiveSelf());
    // The 20 frames already stepped count towards the fade, so the 1.5 seconds allowed here leave
    // some slack.
    ASSERT_TRUE(RunFor(1.5f, [&] { return !Blocker().GetSceneObject().IsActiveSelf(); }, "the countdown cleared"));
    EXPECT_EQ(Countdown().GetSprite(), nullptr);
    EXPECT_EQ(Countdown().GetTransform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(PlayNowOverlayViewTest, TheGameOverStampFadesAwayWithTheBlocker) {
    OpenHud();
    hud->SetGameOver();
    Engine::Image& stamp = *hud->GameOverImage();
    EXPECT_TRUE(stamp.GetSceneObject().IsActiveSelf());
    // Read before any frame has run: the blocker takes its alpha in the call itself, without
    // fading in.
    EXPECT_NEAR(Blocker().GetAlpha(), PlayNowOverlayView::StampBlockerAlpha, 1e-4f);
    testScene->Step(60);
    EXPECT_EQ(stamp.GetAlpha(), 1.0f);
    // The blocker going inactive marks the end of the sequence, so the stamp's alpha is read only
    // then; a second after the start it was still fully opaque.
    ASSERT_TRUE(RunFor(2.5f, [&] { return !Blocker().GetSceneObject().IsActiveSelf(); }, "the stamp gone"));
    EXPECT_EQ(stamp.GetAlpha(), 0.0f);
}

// A callout switches the joystick off and it stays off after the callout.
TEST_F(PlayNowOverlayViewTest, ACalloutSwitchesTheJoystickOff) {
    OpenHud();
    hud->ShowJoystick();
    testScene->Step(30);
    bool done = false;
    hud->TriggerCalloutMessage("TACKLED!", CalloutStates::Bad, [&] { done = true; });
    // Checked before any step, so the joystick has to go off within the call and not at a later
    // frame of the callout.
    EXPECT_FALSE(hud->Joystick()->GetSceneObject().IsActiveSelf());
    ASSERT_TRUE(RunFor(3.0f, [&] { return done; }, "the callout's end"));
    EXPECT_FALSE(hud->Joystick()->GetSceneObject().IsActiveSelf());
}

TEST_F(PlayNowOverlayViewTest, AStatTitleWithoutItsIconCentresTheValue) {
    OpenHud();
    UIStatTracker& tracker = *hud->RightTracker();
    auto& value = *tracker.Value()->GetSceneObject().GetComponent<Engine::RectTransform>();
    tracker.SetTitle("COMBO", true);
    EXPECT_TRUE(tracker.Icon()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(value.AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(value.SizeDelta(), glm::vec2(0.0f, 0.0f));
    // Taking the icon away also moves the value: its left anchor goes from the box's edge to the
    // middle, and a fixed width replaces the stretched one. Without a width of its own the text
    // would have no room at a centred anchor.
    tracker.SetTitle("COMBO", false);
    EXPECT_FALSE(tracker.Icon()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(value.AnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(value.SizeDelta(), glm::vec2(UIStatTracker::CentredValueWidth, 0.0f));
    EXPECT_EQ(tracker.Title()->GetText(), "COMBO");
}

} // namespace

namespace {

// ---- the shared HUD with other buttons ----

struct LayoutCase {
    // `extraButtons` names the optional buttons that `layout` should create. The two must agree,
    // because the test also checks that the buttons not listed here are absent.
    const char* name;
    PlayNowHud::Layout layout;
    std::vector<std::string_view> extraButtons;
};

// HudFixture is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PlayNowHudLayoutTest : public HudFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    static constexpr std::string_view LayoutPath = "Tests/Hud/Layout";

    // Stands in for OpenHud. It does not connect the HUD's events to `heard`, so a test using it
    // cannot look for them there.
    void OpenLayout(const PlayNowHud::Layout& layout) {
        BootToHome();
        // The layout is captured by copy, so the registered builder does not depend on the
        // caller's argument. Inside the builder `root` is the new view's root object and hides the
        // fixture's `root`, which the Push below uses.
        testScene->RegisterTemplate(std::string(LayoutPath), [layout](Engine::Scene& scene) -> Engine::SceneObject& {
            Engine::SceneObject& root = Zorvex::Project::UI::Build::ViewRoot(scene, "LayoutOverlay");
            const PlayNowHud::Parts parts = PlayNowHud::Build(scene, root, layout);
            PlayNowHud::Wire(*root.AddComponent<PlayNowOverlayView>(), parts);
            return root;
        });
        hud = Stack("Overlays")->Push<PlayNowOverlayView>(root->GetAsset<Engine::Template>(LayoutPath));
        ASSERT_NE(hud, nullptr);
        testScene->Step(30);
    }

    // The element's rectangle on the screen: (min x, min y, max x, max y).
    static glm::vec4 ScreenRect(const Engine::SceneObject& element) {
        std::array<glm::vec3, 4> corners;
        // Corners 0 and 2 are diagonal opposites, lower left and upper right, so they are enough
        // to describe the rectangle. The cast holds only for UI elements, whose transform is a
        // RectTransform.
        static_cast<const Engine::RectTransform&>(element.GetTransform()).GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

// Every corner piece of the layout stands on the screen, clear of the others, and each extra button
// takes a tap.
TEST_P(PlayNowHudLayoutTest, EveryButtonStandsOnTheScreenClearOfTheOthersAndTakesTaps) {
    const LayoutCase& c = GetParam();
    OpenLayout(c.layout);
    EXPECT_EQ(hud->Joystick() != nullptr, c.layout.joystick);
    EXPECT_EQ(hud->GetSpecialPowerButton() != nullptr, c.layout.specialPowerButton);
    // These are called whatever the layout holds, so showing a joystick or power button that was
    // not built must do nothing.
    hud->ShowJoystick();
    hud->ShowSpecialPowerButton();
    hud->ShowSnapButton();
    testScene->Step(30);

    // The pause and snap buttons belong to all layouts; the joystick and the power button join
    // only if they exist. With everything switched on there are eight pieces, which makes 28 pairs
    // to compare below.
    std::vector<const Engine::SceneObject*> pieces{&hud->PauseButton()->GetSceneObject(), &hud->SnapButton()->GetSceneObject()};
    if (hud->Joystick()) pieces.push_back(&hud->Joystick()->GetSceneObject());
    if (hud->GetSpecialPowerButton()) pieces.push_back(&hud->GetSpecialPowerButton()->GetSceneObject());
    for (const std::string_view name : c.extraButtons) {
        Engine::SceneObject* button = Element(std::string(name));
        ASSERT_NE(button, nullptr) << name;
        pieces.push_back(button);
    }
    const glm::vec2 screen = testScene->GetScene().Service<Engine::UISystem>().ScreenSize();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const glm::vec4 a = ScreenRect(*pieces[i]);
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.z <= screen.x && a.w <= screen.y) << pieces[i]->Name() << " is off the screen";
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const glm::vec4 b = ScreenRect(*pieces[j]);
            // Two rectangles are apart if they are separated along at least one axis. Shared edges
            // are allowed: one ending at x 200 and another starting at x 200 do not overlap.
            const bool apart = a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y;
            EXPECT_TRUE(apart) << pieces[i]->Name() << " overlaps " << pieces[j]->Name();
        }
    }
    for (const std::string_view name : c.extraButtons) {
        int clicks = 0;
        Element(std::string(name))->GetComponent<Engine::Button>()->OnClick().AddListener([&clicks] { ++clicks; });
        // A real tap at the button's place, not a direct call of its handler, so a piece lying
        // over the button and catching the touch would show up here as a missing click.
        ASSERT_TRUE(TapInHud(std::string(name)));
        EXPECT_EQ(clicks, 1) << name;
    }
    // The reverse check: an optional button the layout did not ask for must not exist at all, not
    // merely be hidden.
    for (const std::string_view name :
         {PlayNowHud::LeftButtonName, PlayNowHud::RightButtonName, PlayNowHud::KickButtonName, PlayNowHud::FreePowerButtonName}) {
        const bool wanted = std::find(c.extraButtons.begin(), c.extraButtons.end(), name) != c.extraButtons.end();
        EXPECT_EQ(Element(std::string(name)) != nullptr, wanted) << name;
    }
}

// The flags of a Layout are positional: joystick, special power button, kick button, free power
// button, direction buttons. A new flag placed between them would silently shift the meaning of
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PlayNowHudLayoutTest,
    ::testing::Values(
        LayoutCase{"Shared", {}, {}},
        // The uprights: the goal posts slide by two buttons, no joystick.
        LayoutCase{"DirectionButtons", {false, true, false, false, true},
                   {PlayNowHud::LeftButtonName, PlayNowHud::RightButtonName}},
        LayoutCase{"DirectionButtonsOverTheCorners", {true, true, false, false, true},
                   {PlayNowHud::LeftButtonName, PlayNowHud::RightButtonName}},
        // Giant knockdown: a kick button where the power button would be.
        LayoutCase{"KickButton", {true, false, true, false, false}, {PlayNowHud::KickButtonName}},
        // The field is glue: a free button beside the power button.
        LayoutCase{"FreePowerButton", {true, true, false, true, false}, {PlayNowHud::FreePowerButtonName}},
        LayoutCase{"EverythingAtOnce", {true, true, true, true, true},
                   {PlayNowHud::LeftButtonName, PlayNowHud::RightButtonName, PlayNowHud::KickButtonName,
                    PlayNowHud::FreePowerButtonName}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
