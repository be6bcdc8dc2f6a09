#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/plays/BaseScoringData.h"
#include "tests/game/core/hud/HudFixture.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Clock, ClockText,
                         ::testing::Values(ClockCase{0.0f, "0:00"}, ClockCase{9.0f, "0:09"}, ClockCase{44.98f, "0:45"},
                                           ClockCase{59.4f, "0:59"}, ClockCase{59.6f, "1:00"}, ClockCase{75.2f, "1:15"},
                                           ClockCase{119.5f, "2:00"}, ClockCase{600.0f, "10:00"},
                                           ClockCase{-3.0f, "0:00"}));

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
    hud->UpdateLeftTracker(99);
    record.Initialize(4);
    EXPECT_EQ(Value(hud->LeftTracker()), "0");
    EXPECT_EQ(Value(hud->CenterTracker()), "4");
    EXPECT_EQ(Value(hud->RightTracker()), "1");
    record.SetScore(75);
    record.SetMultiplier(9);
    record.SetRemainingAttempts(-1);
    EXPECT_EQ(Value(hud->LeftTracker()), "75");
    EXPECT_EQ(Value(hud->RightTracker()), std::to_string(BaseScoringData::MULTIPLIER_MAX));
    EXPECT_EQ(Value(hud->CenterTracker()), "0");
}

TEST_F(PlayNowOverlayViewTest, ACountdownNumberShowsItsPictureAndAnIndexOutsideIsIgnored) {
    OpenHud();
    for (const int outside : {-1, 4, 9}) {
        hud->SetCountdownImage(outside, 1.0f);
        EXPECT_FALSE(Blocker().GetSceneObject().IsActiveSelf()) << outside;
        EXPECT_EQ(Countdown().GetSprite(), nullptr) << outside;
    }
    hud->SetCountdownImage(3, 1.0f);
    EXPECT_TRUE(Blocker().GetSceneObject().IsActiveSelf());
    ASSERT_NE(Countdown().GetSprite(), nullptr);
    EXPECT_EQ(Countdown().GetSprite(), Scene().Service<Engine::ResourceStore>().Load<Engine::Sprite>(AssetPaths::Hud::Countdown3));
    testScene->Step(20);
    EXPECT_NEAR(Countdown().GetTransform().LocalScale().x, 1.0f, 1e-3f);
    testScene->Step(40);
    EXPECT_NEAR(Countdown().GetTransform().LocalScale().x, 0.0f, 1e-3f);
}

// After GO the blocker lets touches through at once and is gone, with the picture, 1.35 s later.
TEST_F(PlayNowOverlayViewTest, GoClearsTheCountdownAfterItsFade) {
    OpenHud();
    hud->SetCountdownImage(1, 1.0f);
    testScene->Step(60);
    hud->SetGo();
    testScene->Step(20);
    EXPECT_FALSE(Blocker().RaycastTarget());
    EXPECT_TRUE(Blocker().GetSceneObject().IsActiveSelf());
    ASSERT_TRUE(RunFor(1.5f, [&] { return !Blocker().GetSceneObject().IsActiveSelf(); }, "the countdown cleared"));
    EXPECT_EQ(Countdown().GetSprite(), nullptr);
    EXPECT_EQ(Countdown().GetTransform().LocalScale(), glm::vec3(0.0f));
}

TEST_F(PlayNowOverlayViewTest, TheGameOverStampFadesAwayWithTheBlocker) {
    OpenHud();
    hud->SetGameOver();
    Engine::Image& stamp = *hud->GameOverImage();
    EXPECT_TRUE(stamp.GetSceneObject().IsActiveSelf());
    EXPECT_NEAR(Blocker().GetAlpha(), PlayNowOverlayView::StampBlockerAlpha, 1e-4f);
    testScene->Step(60);
    EXPECT_EQ(stamp.GetAlpha(), 1.0f);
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
    tracker.SetTitle("COMBO", false);
    EXPECT_FALSE(tracker.Icon()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(value.AnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(value.SizeDelta(), glm::vec2(UIStatTracker::CentredValueWidth, 0.0f));
    EXPECT_EQ(tracker.Title()->GetText(), "COMBO");
}

} // namespace
