/*
 * Drives the special power button through scripted input and stepped frames, and checks what it
 * reports and shows. SetUp builds the button from its template and hangs a counter on each
 * callback, so a test can compare the number of polls with the number of events. The button polls
 * every second frame at 60 frames a second, and the frame counts in the tests rest on that. Tests
 * set PowerType before Initiallize or UpdateIcon where the type matters, and attach a power only
 * where the cooldown display is examined.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/Superpower.h"
#include "game/powers/templates/PowersTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>

using Zorvex::Project::AssetPaths;
using Zorvex::Project::PowersTemplates;
using Zorvex::Project::PowerupType;
using Zorvex::Project::SpecialPowerButton;
using Zorvex::Project::Superpower;

namespace {

// The cooldown outlasts the duration by 2 s, which leaves a stretch where the power is over but
// not yet ready. Enabled from the start, so the first ActivatePower is accepted.
class TimedPower : public Superpower {
public:
    TimedPower() {
        SetDurationMax(2.0f);
        SetCooldownMax(4.0f);
        SetPowerEnabled(true);
    }
};

// The button of the real template, with counters on its four callbacks.
class SpecialPowerButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the load below, which looks the template up by this path.
        test.RegisterTemplate(std::string(PowersTemplates::SpecialPowerButtonPath), &PowersTemplates::BuildSpecialPowerButton);
        Engine::SceneObject* object =
            test->Instantiate(Engine::Resources::Load<Engine::Template>(PowersTemplates::SpecialPowerButtonPath));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // button without checking it.
        ASSERT_NE(object, nullptr);
        button = object->GetComponent<SpecialPowerButton>();
        ASSERT_NE(button, nullptr);
        // The lambdas write to the fixture's counters. Each counter stands for one callback, so a
        // test can tell the first event of a press from those repeated at every poll.
        button->OnSpecialPowerFirstPressedCallback += [this] { ++firstPressed; };
        button->OnSpecialPowerPressedCallback += [this] { ++held; };
        button->OnSpecialPowerFirstReleasedCallback += [this] { ++firstReleased; };
        button->OnSpecialPowerReleasedCallback += [this] { ++released; };
    }
    // Switches the buttons back on even when a test ended early between its own off and on calls.
    void TearDown() override { SpecialPowerButton::EnablePowerupButton(test.GetScene(), true); }

    int64_t NextFrame() { return test.Input().FrameNumber() + 1; }
    // Lets a test leave out the events raised by Initiallize and by the steps that line up the
    // polls.
    void ResetCounts() { firstPressed = held = firstReleased = released = 0; }

    TestSupport::TestScene test;
    SpecialPowerButton* button = nullptr;
    int firstPressed = 0;
    int held = 0;
    int firstReleased = 0;
    int released = 0;
};

TEST_F(SpecialPowerButtonTest, PollsThirtyTimesASecondOfGameTime) {
    button->PowerType = PowerupType::Stealth;
    button->Initiallize();
    EXPECT_EQ(released, 1) << "the first poll runs at once";
    // 60 frames are one second, so 30 polls join the immediate one: 31. The tolerance of 1 allows
    // for where the last poll falls against the frames.
    test.Step(60);
    EXPECT_NEAR(released, 31, 1) << "30 polls a second at 60 frames a second";

    ResetCounts();
    Engine::Time::SetTimeScale(0.0f);
    test.Step(30);
    // The time scale is set through a static call, so it goes back to 1 before the check and does
    // not slow later steps.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(released, 0) << "the poll stands still while game time does";
}

TEST_F(SpecialPowerButtonTest, HoldingRaisesTheFirstPressOnceAndReleaseOnce) {
    button->PowerType = PowerupType::Stealth;
    button->Initiallize();
    // Initiallize polls at once and then every second frame. One step puts the test between two
    // polls, so a hold of 6 frames covers exactly 3 of them.
    test.Step(1);  // between polls
    ResetCounts();
    test.Script().At(NextFrame()).Hold("Fire1", 6);  // three polls see it held
    test.Step(6);
    EXPECT_EQ(firstPressed, 1);
    // The repeated callback also fires on the poll that raises the first press, hence 3 and not 2.
    EXPECT_EQ(held, 3);
    EXPECT_EQ(firstReleased, 0);
    EXPECT_TRUE(button->IsPressed());

    test.Step(8);  // four polls after the release
    EXPECT_EQ(firstPressed, 1);
    EXPECT_EQ(firstReleased, 1);
    // 8 frames hold 4 polls. The first of them raises both release callbacks, the other three just
    // the repeated one.
    EXPECT_EQ(released, 4);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(SpecialPowerButtonTest, SwitchingButtonsOffDropsAHeldPressWithoutARelease) {
    button->PowerType = PowerupType::Stealth;
    button->Initiallize();
    // Pressed with no scripted release, so Fire1 stays down through the switching off and on
    // below.
    test.Script().At(NextFrame()).Button("Fire1", true);
    test.Step(4);
    ASSERT_EQ(firstPressed, 1);

    // A press dropped this way raises no first release, so a listener cannot count on one release
    // for every press.
    SpecialPowerButton::EnablePowerupButton(test.GetScene(), false);
    test.Step(4);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf()) << "hidden while switched off";
    EXPECT_EQ(firstReleased, 0);

    SpecialPowerButton::EnablePowerupButton(test.GetScene(), true);
    test.Step(4);
    EXPECT_TRUE(button->GetSceneObject().IsActiveSelf());
    // The pressed state was forgotten while the buttons were off, so the next poll takes the held
    // input for a fresh press.
    EXPECT_EQ(firstPressed, 2) << "still held: a new press begins";
}

TEST_F(SpecialPowerButtonTest, CountdownDigitFollowsTheRemainingCooldown) {
    struct Case {
        float seconds;
        int digit;  // 0: none
    };
    // The digit is the remaining time rounded up: 2.01 s shows 3, while exactly 3.0 s shows 3 and
    // not 4. Values at or below zero have no digit and give a null sprite.
    const Case cases[] = {{4.2f, 5}, {4.0f, 4}, {3.5f, 4}, {3.0f, 3}, {2.01f, 3}, {1.5f, 2}, {1.0f, 1}, {0.5f, 1}, {0.0f, 0}, {-1.0f, 0}};
    for (const Case& c : cases) {
        const auto sprite = button->GetSpriteFromCountdown(c.seconds);
        if (c.digit == 0) {
            EXPECT_EQ(sprite, nullptr) << c.seconds;
        } else {
            // The array starts with digit 1, so digit 5 sits at index 4.
            const auto expected = Engine::Resources::Load<Engine::Sprite>(
                AssetPaths::PowerFixtures::CountdownDigits[static_cast<size_t>(c.digit - 1)]);
            // Without this, two failed loads would compare as equal nulls and the case would pass.
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(sprite, expected) << c.seconds;
        }
    }
}

// The three types are applied to the same button in turn, and the order counts: the flight case
// checks that the stealth sprites set before it are still there.
TEST_F(SpecialPowerButtonTest, IconSetByPowerType) {
    using Icons = AssetPaths::Game::SuperPowersIcons;
    const auto load = [](std::string_view path) { return Engine::Resources::Load<Engine::Sprite>(path); };
    Engine::Image* face = button->BaseButton()->GetImage();

    button->PowerType = PowerupType::Speed;
    button->UpdateIcon();
    EXPECT_FALSE(button->Interactable()) << "starts disabled";
    // Speed shows its state through the fill image, so the cooldown image and the number are
    // hidden. Stealth does the reverse below.
    EXPECT_EQ(face->GetSprite(), load(Icons::SpeedIconNormal)) << "speed keeps its bright face while disabled";
    EXPECT_EQ(button->BaseButton()->GetSpriteState().pressedSprite, load(Icons::SpeedIconPressed));
    EXPECT_EQ(button->FillImage()->GetSprite(), load(Icons::SpeedFillSprite));
    EXPECT_TRUE(button->FillParent()->IsActiveSelf());
    EXPECT_FALSE(button->CooldownImage()->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(button->CooldownNumberImage()->GetSceneObject().IsActiveSelf());

    button->PowerType = PowerupType::Stealth;
    button->UpdateIcon();
    EXPECT_EQ(face->GetSprite(), load(Icons::StealthIconDisabled));
    // The cooldown image carries the same disabled sprite as the face.
    EXPECT_EQ(button->CooldownImage()->GetSprite(), load(Icons::StealthIconDisabled));
    EXPECT_FALSE(button->FillParent()->IsActiveSelf());
    EXPECT_TRUE(button->CooldownImage()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(button->CooldownNumberImage()->GetSceneObject().IsActiveSelf());

    button->PowerType = PowerupType::Flight;
    button->UpdateIcon();
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf()) << "no icon set: the button hides";
    EXPECT_EQ(face->GetSprite(), load(Icons::StealthIconDisabled)) << "and keeps its sprites";
}

TEST_F(SpecialPowerButtonTest, ShowsTheCooldownAndLocksWhileThePowerRuns) {
    auto* power = test->CreateObject("Player").AddComponent<TimedPower>();
    button->PowerType = PowerupType::Stealth;
    button->Initiallize();
    button->SetPower(power);
    // Two frames take in one poll, which is when the button picks up the state of its power. The
    // same wait follows the activation below.
    test.Step(2);
    EXPECT_TRUE(button->BaseButton()->IsEnabled()) << "ready: clickable";

    ASSERT_TRUE(power->ActivatePower());
    test.Step(2);
    EXPECT_FALSE(button->BaseButton()->IsEnabled()) << "active: not clickable";
    EXPECT_FALSE(button->OnScreen()->Interactable());

    // With the 2 frames above, 152 frames or 2.53 s have passed, leaving 1.47 s of cooldown. The
    // fill is then 0.367 against the expected 0.375, inside the tolerance, and both 1.47 and 1.5
    // round up to digit 2.
    test.Step(150);  // 2.5 s in: active no more, 1.5 s of cooldown left
    EXPECT_NEAR(button->CooldownImage()->FillAmount(), 1.5f / 4.0f, 0.02f);
    EXPECT_TRUE(button->CooldownNumberImage()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(button->CooldownNumberImage()->GetSprite(), button->GetSpriteFromCountdown(1.5f));
    EXPECT_FALSE(button->BaseButton()->IsEnabled()) << "on cooldown: left as it was";

    // 252 frames or 4.2 s after the activation, past the 4 s cooldown.
    test.Step(100);
    EXPECT_FALSE(button->CooldownNumberImage()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(button->BaseButton()->IsEnabled()) << "ready again";

    // The power is ready at this point, so the button stays off because of this flag and not
    // because of the cooldown.
    button->SetClickable(false);
    test.Step(4);
    EXPECT_FALSE(button->BaseButton()->IsEnabled()) << "an unclickable button stays off";
}

TEST_F(SpecialPowerButtonTest, MakingItUninteractableLetsGoOfTheHeldButton) {
    button->Initiallize();
    test.Script().At(NextFrame()).Button("Fire1", true);
    test.Step(2);
    ASSERT_TRUE(test.Input().GetButton("Fire1"));
    // The script holds no release, so the false reading below comes from this call.
    button->SetInteractable(false);
    test.Step(1);
    EXPECT_FALSE(test.Input().GetButton("Fire1"));
    EXPECT_FALSE(button->Interactable());
}

} // namespace
