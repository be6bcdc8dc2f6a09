/*
 * Checks the behaviour the powers inherit: activation, the two timers, the link to the on-screen
 * button and the fading of sounds. A recording subclass counts the virtual calls it receives, and
 * the fixture counts the events. An activation starts duration and cooldown together, and stepped
 * frames then run each of them down by itself. MakePower leaves the power disabled, so tests that
 * activate it must enable it first.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routines.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/Superpower.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Zorvex::Project::SpecialPowerButton;
using Zorvex::Project::Superpower;

namespace {

// A power that records what the base calls on it.
class RecordingPower : public Superpower {
public:
    // Replaces the base's version without calling it, so the tests see what the base does around
    // this call. The frame number lets the timing test work out when the duration ran out.
    void DeactivatePower() override {
        ++deactivations;
        deactivatedAt = GetScene().GetTime().frameCount();
    }
    void CustomUpdate() override { ++updates; }
    void OnSpecialPowerPressed() override { ++presses; }
    using Superpower::StartSoundFade;

    int deactivations = 0;
    int64_t deactivatedAt = -1;
    int updates = 0;
    int presses = 0;
};

class SuperpowerTest : public ::testing::Test {
protected:
    // Every power made here raises the same two fixture counters. A test with two powers therefore
    // has to check the counts before the second one can add to them.
    RecordingPower& MakePower(float duration, float cooldown) {
        Engine::SceneObject& player = test->CreateObject("Player");
        auto* power = player.AddComponent<RecordingPower>();
        power->SetDurationMax(duration);
        power->SetCooldownMax(cooldown);
        power->OnPowerupActivated += [this] { ++activations; };
        power->OnCooldownComplete += [this] { ++cooldownsDone; };
        return *power;
    }

    TestSupport::TestScene test;
    int activations = 0;
    int cooldownsDone = 0;
};

TEST_F(SuperpowerTest, ActivatesOnlyWhenEnabledAndOffCooldown) {
    RecordingPower& power = MakePower(3.0f, 2.5f);
    EXPECT_FALSE(power.ActivatePower()) << "a power starts disabled";
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(power.PowerActive());

    power.SetPowerEnabled(true);
    ASSERT_TRUE(power.ActivatePower());
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(power.RemainingDuration(), 3.0f);
    EXPECT_FLOAT_EQ(power.RemainingCooldown(), 2.5f);
    EXPECT_TRUE(power.PowerActive());
    EXPECT_TRUE(power.PowerOnCooldown());

    // A sixth of a second, so both timers have moved but neither has run out. A refused activation
    // that restarted the duration would show up as 3.0 again.
    test.Step(10);
    const float duration = power.RemainingDuration();
    EXPECT_FALSE(power.ActivatePower()) << "still on cooldown";
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(power.RemainingDuration(), duration) << "a refused activation changes nothing";
}

// The cooldown counts from the activation, alongside the duration, not from the power's end.
struct TimingCase {
    float duration;
    float cooldown;
};

// Takes the helpers from SuperpowerTest and adds just the parameter interface, since the base
// fixture is already a gtest Test.
class SuperpowerTimingTest : public SuperpowerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SuperpowerTimingTest, DurationAndCooldownRunTogetherFromTheActivation) {
    const TimingCase c = GetParam();
    RecordingPower& power = MakePower(c.duration, c.cooldown);
    power.SetPowerEnabled(true);
    ASSERT_TRUE(power.ActivatePower());
    // The frame of the activation, read before any step, is the zero point for both measured
    // times.
    const int64_t start = test->GetTime().frameCount();

    int64_t cooldownDoneAt = -1;
    // A second handler on the event: the fixture's own counts the completions, this one notes the
    // frame.
    power.OnCooldownComplete += [&] { cooldownDoneAt = test->GetTime().frameCount(); };
    // Runs for the longer of the two times plus 3 spare frames: 3.0 s and 2.5 s give 180 + 3 =
    // 183. The spare frames also give a wrong second ending the chance to show.
    test.Step(static_cast<int>(std::ceil(std::max(c.duration, c.cooldown) * 60.0f)) + 3);

    const auto seconds = [start](int64_t frame) { return static_cast<float>(frame - start) / 60.0f; };
    EXPECT_EQ(power.deactivations, 1);
    // One and a half frames of tolerance, because a timer can be seen to end only on a whole
    // frame.
    EXPECT_NEAR(seconds(power.deactivatedAt), c.duration, 1.5f / 60.0f);
    EXPECT_EQ(cooldownsDone, 1);
    EXPECT_NEAR(seconds(cooldownDoneAt), c.cooldown, 1.5f / 60.0f);
    EXPECT_FALSE(power.PowerActive());
    EXPECT_FALSE(power.PowerOnCooldown());
    EXPECT_FLOAT_EQ(power.RemainingDuration(), 0.0f) << "timers stop at 0";
    EXPECT_FLOAT_EQ(power.RemainingCooldown(), 0.0f);
    EXPECT_TRUE(power.ActivatePower()) << "ready again once both have run out";
}

// The first case has the cooldown end before the duration, the other two the reverse, so either
// timer has to keep running after the other is done.
INSTANTIATE_TEST_SUITE_P(Lengths, SuperpowerTimingTest,
                         ::testing::Values(TimingCase{3.0f, 2.5f},   // flight: off cooldown 0.5 s before landing
                                           TimingCase{2.0f, 4.0f},   // stealth: ready 4 s after the activation
                                           TimingCase{1.25f, 1.5f}));  // speed

TEST_F(SuperpowerTest, ResetEndsAnActivePowerOnceAndClearsTheTimers) {
    RecordingPower& active = MakePower(3.0f, 4.0f);
    active.SetPowerEnabled(true);
    ASSERT_TRUE(active.ActivatePower());
    test.Step(5);
    // Ends the power right away through DeactivatePower instead of waiting for the duration.
    active.Reset();
    EXPECT_EQ(active.deactivations, 1);
    EXPECT_FALSE(active.PowerActive());
    EXPECT_FALSE(active.PowerOnCooldown());
    // 300 frames are 5 s, past both the 3 s duration and the 4 s cooldown, so a timer left running
    // would have fired by now.
    test.Step(300);
    EXPECT_EQ(active.deactivations, 1) << "the duration does not end it a second time";
    EXPECT_EQ(cooldownsDone, 0) << "a cleared cooldown does not complete";

    RecordingPower& idle = MakePower(3.0f, 4.0f);
    // Nothing is running, so Reset must not call DeactivatePower: a subclass would otherwise undo
    // something it never did.
    idle.Reset();
    EXPECT_EQ(idle.deactivations, 0);
}

TEST_F(SuperpowerTest, CooldownFillAmountIsTheShareLeftClamped) {
    RecordingPower& power = MakePower(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(power.CooldownFillAmount(), 0.0f);
    // 0.5 of 2.0 gives 0.25. The 5.0 below would give 2.5 and is cut to 1.
    power.SetRemainingCooldown(0.5f);
    EXPECT_FLOAT_EQ(power.CooldownFillAmount(), 0.25f);
    power.SetRemainingCooldown(5.0f);
    EXPECT_FLOAT_EQ(power.CooldownFillAmount(), 1.0f);
    // The remaining cooldown is still 5.0 here, so the 0 comes from the check on the length and
    // not from an empty timer.
    power.SetCooldownMax(0.0f);
    EXPECT_FLOAT_EQ(power.CooldownFillAmount(), 0.0f) << "no cooldown length divides nothing";
}

TEST_F(SuperpowerTest, PressHandlerIsHookedToTheButtonOnceAndUnhooked) {
    Engine::SceneObject& hud = test->CreateObject("Button");
    auto* button = hud.AddComponent<SpecialPowerButton>();
    RecordingPower& power = MakePower(1.0f, 1.0f);

    power.SubscribePowerControls();  // no button set: nothing
    EXPECT_EQ(button->OnSpecialPowerFirstPressedCallback.Count(), 0);

    power.PowerButton = button;
    // Three calls through two entry points must leave one handler. With a handler for each call, a
    // single press would reach the power three times.
    power.SubscribePowerControls();
    power.SubscribeControls();
    power.SubscribePowerControls();
    EXPECT_EQ(button->OnSpecialPowerFirstPressedCallback.Count(), 1);
    // Raises the event directly, with no input or polling involved.
    button->OnSpecialPowerFirstPressed();
    EXPECT_EQ(power.presses, 1);

    power.UnsubscribeControls();
    button->OnSpecialPowerFirstPressed();
    EXPECT_EQ(power.presses, 1);
    EXPECT_EQ(button->OnSpecialPowerFirstPressedCallback.Count(), 0);
}

TEST_F(SuperpowerTest, FindsTheActiveButtonOnceAndShowsItsPower) {
    RecordingPower& power = MakePower(1.0f, 1.0f);
    test.Step(2);
    EXPECT_EQ(power.Button(), nullptr) << "no button yet: tries again next frame";

    Engine::SceneObject& hidden = test->CreateObject("Hidden Button");
    hidden.AddComponent<SpecialPowerButton>();
    // Switched off before the next step, so the power's search never meets this button while it is
    // active.
    hidden.SetActive(false);
    Engine::SceneObject& shown = test->CreateObject("Button");
    auto* button = shown.AddComponent<SpecialPowerButton>();
    // One frame is enough, as a power without a button repeats the search each frame.
    test.Step();
    EXPECT_EQ(power.Button(), button) << "only an active button is taken";
    EXPECT_EQ(button->Power(), &power);

    RecordingPower& other = MakePower(1.0f, 1.0f);
    // No step comes between this call and the check, so the assignment takes effect at once. The
    // button shows one power at a time, the last one assigned.
    other.AssignToPowerButton();
    EXPECT_EQ(button->Power(), &other);
    power.AssignToPowerButton();
    EXPECT_EQ(button->Power(), &power) << "a known button is reassigned without a search";
}

TEST_F(SuperpowerTest, FadeStartsTheSourceForAPositiveTargetAndStopsItAtZero) {
    RecordingPower& power = MakePower(1.0f, 1.0f);
    Engine::SceneObject& speaker = test->CreateObject("Speaker");
    auto* source = speaker.AddComponent<Engine::AudioSource>();
    // 80000 samples at 8000 a second last 10 s, and the source loops as well, so the clip cannot
    // end by itself and be mistaken for a stop.
    source->SetClip(std::make_shared<Engine::AudioClip>("hum", 1, 8000, std::vector<float>(80000, 0.1f)));
    source->SetLoop(true);
    source->SetVolume(0.0f);

    Engine::StartRoutine(power, power.FadeAudioSource(source, 1.0f, 0.5f));
    EXPECT_TRUE(source->IsPlaying()) << "started before the first step";
    // 15 frames are 0.25 s, half of the fade, so the volume should be near 0.5. The wide bounds
    // leave room for the exact frame of each step.
    test.Step(15);
    EXPECT_GT(source->Volume(), 0.3f);
    EXPECT_LT(source->Volume(), 0.7f);
    test.Step(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->Volume(), 0.9f);

    // A negative target counts as a fade to nothing. 30 frames are twice the 0.25 s it takes.
    Engine::StartRoutine(power, power.FadeAudioSource(source, -2.0f, 0.25f));
    test.Step(30);
    EXPECT_FALSE(source->IsPlaying()) << "a fade to nothing stops the source";
    EXPECT_LT(source->Volume(), 0.1f);

    // With a length of 0 there is nothing to divide the progress by, so the target has to be set
    // directly.
    Engine::StartRoutine(power, power.FadeAudioSource(source, 0.5f, 0.0f));
    test.Step(3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f) << "no fade time sets the target at once";
}

TEST_F(SuperpowerTest, ANewSoundFadeReplacesTheOneRunning) {
    RecordingPower& power = MakePower(1.0f, 1.0f);
    Engine::SceneObject& speaker = test->CreateObject("Speaker");
    auto* source = speaker.AddComponent<Engine::AudioSource>();
    source->SetClip(std::make_shared<Engine::AudioClip>("hum", 1, 8000, std::vector<float>(80000, 0.1f)));
    source->SetLoop(true);
    source->Play();

    power.StartSoundFade(source, 0.0f, 1.0f);  // a landing's fade-out
    // 18 frames are 0.3 s, so the fade-out is under way but has not yet stopped the source.
    test.Step(18);
    power.StartSoundFade(source, 1.0f, 0.2f);  // taking off again
    // 78 frames or 1.3 s after the first fade began. It would have ended at 1 s and stopped the
    // source, so a fade still running beside the new one would show here.
    test.Step(60);
    EXPECT_TRUE(source->IsPlaying()) << "the old fade-out no longer stops it at its end";
    EXPECT_GT(source->Volume(), 0.9f);
}

} // namespace
