/*
 * Drives an Animator through small state machines and checks its states, normalised times, events
 * and log lines. The tests call Update with chosen steps, so time is under their control, while
 * the last few go through the scene's frame loop to cover enabling, activity and time scale.
 * Recording components on the same object collect the events raised and the states that finished.
 * Tables run the same check over many speeds, conditions and step sizes, since results must not
 * depend on how time is cut into steps. Tests that need another machine replace the fixture's with
 * SetController.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorEvents.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records the events it is given; handles every name except those in `ignored`.
struct EventLog : Component, IAnimationEventReceiver {
    std::vector<std::string> names;
    std::vector<AnimationEvent> events;
    std::vector<std::string> ignored;
    // Optional hook that lets a test act on the animator from inside an event, in the middle of an
    // Update.
    std::function<void(std::string_view)> onEvent;

    bool OnAnimationEvent(std::string_view name, const AnimationEvent& e) override {
        // Returning false tells the caller that this receiver did not handle the name. Nothing is
        // recorded in that case, so names lists handled events only.
        for (const auto& i : ignored)
            if (i == name) return false;
        names.emplace_back(name);
        events.push_back(e);
        // Runs after the event is recorded, so the event that triggers a reaction still appears in
        // names.
        if (onEvent) onEvent(name);
        return true;
    }
};

// Collects the names of finished states, not of their clips: Kick, not KickClip.
struct FinishLog : AnimatorEvents {
    std::vector<std::string> finished;
    void OnCreate() override {
        AnimationFinished += [this](const std::string& state) { finished.push_back(state); };
    }
};

// Times are fractions of the clip, from 0 to 1, not seconds. The assert needs a function returning
// void, and it leaves only this helper: the calling test carries on after a failure.
void AddEvents(AnimationClip& clip, std::initializer_list<std::pair<float, const char*>> events) {
    for (const auto& [time, name] : events) ASSERT_TRUE(clip.AddEvent({time, name, 0, 0, {}}));
}

// The defaults suit bools and triggers, whose conditions have no use for a threshold.
AnimatorCondition When(const char* parameter, AnimatorConditionMode mode = AnimatorConditionMode::If, float threshold = 0) {
    return AnimatorCondition{mode, parameter, threshold, -1};
}

// Without an exit time the conditions alone decide, and with a duration of 0 the switch is
// immediate. The other fields keep their own defaults.
AnimatorStateTransition Transition(std::vector<AnimatorCondition> conditions, std::optional<float> exitTime = std::nullopt,
                                   float duration = 0) {
    AnimatorStateTransition t;
    t.conditions = std::move(conditions);
    t.exitTime = exitTime;
    t.duration = duration;
    return t;
}

// Idle (1 s loop, default) -Go-> Jump (0.5 s once; exit 1 -> Idle)
// Idle -Running-> Run (1 s loop) -!Running-> Idle
// Kick (1 s once; events A .25, B .5, C .75), entered only by Play.
std::shared_ptr<AnimatorController> MovesController() {
    auto c = std::make_shared<AnimatorController>("Moves");
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Running", AnimatorControllerParameterType::Bool);
    c->AddClip("IdleClip", 1.0f, true);
    auto jump = c->AddClip("JumpClip", 0.5f, false);
    // The clip lasts 0.5 s, so ANIM_Lift at 0.25 comes 0.125 s in, and ANIM_Land falls exactly on
    // the end.
    AddEvents(*jump, {{0.0f, "ANIM_Start"}, {0.25f, "ANIM_Lift"}, {1.0f, "ANIM_Land"}});
    auto run = c->AddClip("RunClip", 1.0f, true);
    AddEvents(*run, {{0.5f, "ANIM_Step"}});
    auto kick = c->AddClip("KickClip", 1.0f, false);
    AddEvents(*kick, {{0.25f, "ANIM_A"}, {0.5f, "ANIM_B"}, {0.75f, "ANIM_C"}});
    const int layer = c->AddLayer("Base Layer");
    // Added first and therefore the default state, as no call names one.
    c->AddState(layer, "Idle", "IdleClip");
    c->AddState(layer, "Jump", "JumpClip");
    c->AddState(layer, "Run", "RunClip");
    c->AddState(layer, "Kick", "KickClip");
    c->AddTransition(layer, "Idle", "Jump", Transition({When("Go")}));
    // No conditions, only an exit time of 1: Jump goes back to Idle by itself when its clip has
    // played once.
    c->AddTransition(layer, "Jump", "Idle", Transition({}, 1.0f));
    c->AddTransition(layer, "Idle", "Run", Transition({When("Running")}));
    c->AddTransition(layer, "Run", "Idle", Transition({When("Running", AnimatorConditionMode::IfNot)}));
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // All three components sit on one object, which is what connects the animator to its
    // listeners. The scene owns them; the fixture keeps plain pointers.
    void SetUp() override {
        auto& o = scene.CreateObject("Figure");
        log = o.AddComponent<EventLog>();
        finish = o.AddComponent<FinishLog>();
        animator = o.AddComponent<Animator>(MovesController());
    }
    std::string State() const { return animator->CurrentStateName(0); }
    // Measured in clip lengths, not seconds: 0.1 s into the 0.5 s Jump reads 0.2, and looping
    // states count on past 1.
    float Time() const { return animator->GetCurrentStateInfo(0).normalizedTime; }
    // Calls Update directly, so neither the scene's clock nor its time scale plays a part.
    void Steps(std::initializer_list<float> steps) {
        for (float s : steps) animator->Update(s);
    }

    LogCapture capture;
    Scene scene;
    EventLog* log = nullptr;
    FinishLog* finish = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimatorTest, DefaultStatePlaysAndTimeGrowsPastOneWhenLooping) {
    animator->Update(0.25f);
    AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // The state answers to its short name and to the name qualified by its layer.
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    animator->Update(1.5f);
    // 0.25 + 1.5 on a 1 s clip. The time is not wrapped at the loop, so the whole part counts the
    // finished loops.
    EXPECT_FLOAT_EQ(Time(), 1.75f);
}

// The expected time is the sum of the steps times both speeds, divided by the clip length. For
// BothSpeeds that is 2 s * 0.5 * 2 / 4 s = 0.5.
struct SpeedCase {
    const char* name;
    float clipLength;
    float stateSpeed;
    float animatorSpeed;
    std::vector<float> steps;
    float expectedTime;
};

class AnimatorSpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeedTable, NormalisedTimeFollowsClipLengthAndSpeeds) {
    const SpeedCase& c = GetParam();
    LogCapture capture;
    Scene scene;
    auto controller = std::make_shared<AnimatorController>("Speeds");
    controller->AddClip("Clip", c.clipLength, false);
    const int layer = controller->AddLayer("Base Layer");
    // States are numbered from 0 in the order they are added.
    ASSERT_EQ(controller->AddState(layer, "S", "Clip", c.stateSpeed), 0);
    auto* animator = scene.CreateObject("a").AddComponent<Animator>(controller);
    animator->SetSpeed(c.animatorSpeed);
    for (float s : c.steps) animator->Update(s);
    // The clip does not loop, yet its time keeps growing: 2 s of a 0.5 s clip must read 4, not
    // stop at 1.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, c.expectedTime, 1e-5f);
    // The reported speed is the product of both factors, not the state's own.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).speed, c.stateSpeed * c.animatorSpeed, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorSpeedTable,
    ::testing::Values(SpeedCase{"Plain", 2.0f, 1.0f, 1.0f, {0.5f, 0.5f}, 0.5f},
                      SpeedCase{"StateSpeed", 2.0f, 2.0f, 1.0f, {0.5f}, 0.5f},
                      SpeedCase{"AnimatorSpeed", 1.0f, 1.0f, 3.0f, {0.1f}, 0.3f},
                      SpeedCase{"BothSpeeds", 4.0f, 0.5f, 2.0f, {1.0f, 1.0f}, 0.5f},
                      SpeedCase{"Paused", 1.0f, 1.0f, 0.0f, {1.0f}, 0.0f},
                      SpeedCase{"KeepsGrowingAfterTheEnd", 0.5f, 1.0f, 1.0f, {2.0f}, 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, NegativeSpeedIsRefused) {
    animator->SetSpeed(-1.0f);
    // The refused value is not clamped to 0; the speed in force before the call stays.
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "speed -1"));
}

TEST_F(AnimatorTest, TriggerSetTwiceFiresOnceAndTheStepCarriesItsRemainder) {
    animator->SetTrigger("Go");
    // A trigger is a flag and not a counter, so this second call must add nothing.
    animator->SetTrigger("Go");
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    // Idle takes the trigger at the start of the step, so Jump gets the whole 0.1 s, which is 0.2
    // of its 0.5 s clip.
    EXPECT_NEAR(Time(), 0.2f, 1e-5f);
    // Jump ends 0.4 s into this step; Idle gets the last 0.1 s.
    animator->Update(0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Time(), 0.1f, 1e-5f);
    // Another 1.5 s in Idle: if the second SetTrigger had been queued, Jump would start again here
    // and its events would show up twice below.
    Steps({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(log->names, (std::vector<std::string>{"ANIM_Start", "ANIM_Lift", "ANIM_Land"}));
}

TEST_F(AnimatorTest, TriggerByIdIsTheSameParameter) {
    // Being constexpr, the id is computed at compile time, so the hash function must stay usable
    // in constant expressions.
    static constexpr int GO = Animator::StringToHash("Go");
    animator->SetTrigger(GO);
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    // Cleared by name after being set by id: both reach the same parameter, so Idle has nothing to
    // react to.
    animator->ResetTrigger("Go");
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionCanTakeIt) {
    animator->SetTrigger("Go");
    animator->Update(0.1f);
    animator->SetTrigger("Go");  // Jump has no transition on Go
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Jump");
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    // Jump is at 0.2 s here and ends 0.3 s into the step, leaving 0.1 s. The state is checked only
    // after the next small step, so the test does not depend on which of the two takes the
    // trigger.
    animator->Update(0.4f);  // back in Idle, which takes it at once
    animator->Update(0.01f);
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
}

TEST_F(AnimatorTest, BoolTransitionsGoAndComeBack) {
    animator->SetBool("Running", true);
    EXPECT_TRUE(animator->GetBool("Running"));
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Run");
    // A bool is not used up by the transition it allows, so Run must hold as long as it stays
    // true.
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Run");
    animator->SetBool("Running", false);
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
}

// The value is a float for every type, and the test converts it: to a whole number for Int, and to
// true for Bool when it is not 0.
struct ConditionCase {
    const char* name;
    AnimatorControllerParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;  // set as the parameter's type
    bool moves;
};

class AnimatorConditionTable : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditionTable, TransitionFollowsTheCondition) {
    const ConditionCase& c = GetParam();
    LogCapture capture;
    Scene scene;
    auto controller = std::make_shared<AnimatorController>("Conditions");
    // The bool default is true, so the BoolFalse case can pass only if SetBool really stores
    // false.
    AnimatorControllerParameter p{"P", c.type, 0.0f, 0, true, 0};
    ASSERT_TRUE(controller->AddParameter(p));
    controller->AddClip("Clip", 1.0f, true);
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "From", "Clip");
    controller->AddState(layer, "To", "Clip");
    ASSERT_TRUE(controller->AddTransition(layer, "From", "To", Transition({When("P", c.mode, c.threshold)})));
    auto* animator = scene.CreateObject("a").AddComponent<Animator>(controller);
    switch (c.type) {
    case AnimatorControllerParameterType::Int: animator->SetInteger("P", static_cast<int>(c.value)); break;
    case AnimatorControllerParameterType::Float: animator->SetFloat("P", c.value); break;
    case AnimatorControllerParameterType::Bool: animator->SetBool("P", c.value != 0); break;
    case AnimatorControllerParameterType::Trigger: break;
    }
    animator->Update(0.1f);
    EXPECT_EQ(animator->CurrentStateName(0), c.moves ? "To" : "From");
    // Every mode in the table fits its parameter type, so a warning here would mean a valid pair
    // was rejected.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

using T = AnimatorControllerParameterType;
using M = AnimatorConditionMode;
// Greater and Less are strict, which the cases with value equal to threshold pin down. The values
// compared with Equals on floats, 1.5 and 1.25, are exact in binary, so rounding cannot blur the
// result.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorConditionTable,
    ::testing::Values(ConditionCase{"IntGreater", T::Int, M::Greater, 2, 3, true},
                      ConditionCase{"IntNotGreater", T::Int, M::Greater, 2, 2, false},
                      ConditionCase{"IntLess", T::Int, M::Less, 2, 1, true},
                      ConditionCase{"IntNotLess", T::Int, M::Less, 2, 2, false},
                      ConditionCase{"IntEquals", T::Int, M::Equals, 5, 5, true},
                      ConditionCase{"IntNotEquals", T::Int, M::Equals, 5, 4, false},
                      ConditionCase{"IntNotEqual", T::Int, M::NotEqual, 5, 4, true},
                      ConditionCase{"FloatGreater", T::Float, M::Greater, 0.5f, 0.6f, true},
                      ConditionCase{"FloatNotGreater", T::Float, M::Greater, 0.5f, 0.5f, false},
                      ConditionCase{"FloatLess", T::Float, M::Less, 0.5f, 0.4f, true},
                      ConditionCase{"FloatEquals", T::Float, M::Equals, 1.5f, 1.5f, true},
                      ConditionCase{"FloatNotEquals", T::Float, M::Equals, 1.5f, 1.25f, false},
                      ConditionCase{"BoolTrue", T::Bool, M::If, 0, 1, true},
                      ConditionCase{"BoolFalse", T::Bool, M::IfNot, 0, 0, true},
                      ConditionCase{"BoolStillTrue", T::Bool, M::IfNot, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ExitTimeLeavesMidStepWithoutLaterEvents) {
    auto c = std::make_shared<AnimatorController>("Exit");
    auto kick = c->AddClip("KickClip", 1.0f, false);
    AddEvents(*kick, {{0.25f, "ANIM_A"}, {0.5f, "ANIM_B"}, {0.75f, "ANIM_C"}});
    c->AddClip("IdleClip", 2.0f, true);
    const int layer = c->AddLayer("Base Layer");
    c->AddState(layer, "Kick", "KickClip");
    c->AddState(layer, "Idle", "IdleClip");
    ASSERT_TRUE(c->AddTransition(layer, "Kick", "Idle", Transition({}, 0.5f)));
    animator->SetController(c);
    // One step across the exit: Kick is left at 0.5 s and the remaining 0.25 s goes to Idle.
    animator->Update(0.75f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Time(), 0.125f, 1e-5f);  // 0.25 s of a 2 s clip
    // ANIM_B lies exactly on the exit time and still fires; ANIM_C lies beyond it and must not,
    // although the step was long enough to reach it.
    EXPECT_EQ(log->names, (std::vector<std::string>{"ANIM_A", "ANIM_B"}));
    // Leaving halfway through is not finishing.
    EXPECT_TRUE(finish->finished.empty());
}

TEST_F(AnimatorTest, LoopingExitTimeWaitsForTheNextLoop) {
    auto c = std::make_shared<AnimatorController>("LoopExit");
    c->AddParameter("Ready", AnimatorControllerParameterType::Bool);
    c->AddClip("RunClip", 1.0f, true);
    c->AddClip("KickClip", 1.0f, false);
    const int layer = c->AddLayer("Base Layer");
    c->AddState(layer, "Run", "RunClip");
    c->AddState(layer, "Kick", "KickClip");
    // Needs both the condition and the exit time, and in a looping state that time comes round
    // once per loop: 0.5, 1.5, 2.5 and so on.
    ASSERT_TRUE(c->AddTransition(layer, "Run", "Kick", Transition({When("Ready")}, 0.5f)));
    animator->SetController(c);
    animator->Update(0.6f);
    // Set at 0.6, just after the exit time of the first loop. An animator that merely asked
    // whether the time is past 0.5 would leave on the next update.
    animator->SetBool("Ready", true);
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Run");  // past this loop's exit time
    animator->Update(0.85f);    // to 1.55: leaves at 1.5
    EXPECT_EQ(State(), "Kick");
    EXPECT_NEAR(Time(), 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, TransitionDurationPlaysBothStatesThenSwitches) {
    auto c = std::make_shared<AnimatorController>("Blend");
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    c->AddClip("IdleClip", 1.0f, true);
    auto jump = c->AddClip("JumpClip", 0.5f, false);
    AddEvents(*jump, {{0.1f, "ANIM_Early"}});
    const int layer = c->AddLayer("Base Layer");
    c->AddState(layer, "Idle", "IdleClip");
    c->AddState(layer, "Jump", "JumpClip");
    ASSERT_TRUE(c->AddTransition(layer, "Idle", "Jump", Transition({When("Go")}, std::nullopt, 0.2f)));
    animator->SetController(c);
    animator->SetTrigger("Go");
    animator->Update(0.1f);
    // With a duration the current state stays Idle until the transition ends, and Jump is reported
    // as the next state meanwhile.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(Time(), 0.1f, 1e-5f);
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Jump"));
    // Both states advance by the same 0.1 s, but Jump's clip is half as long, so its normalised
    // time is twice Idle's.
    EXPECT_NEAR(animator->GetNextStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    EXPECT_EQ(log->names, std::vector<std::string>{"ANIM_Early"});  // the destination plays during the transition
    animator->Update(0.15f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Outside a transition there is no next state, and the info says so through valid.
    EXPECT_FALSE(animator->GetNextStateInfo(0).valid);
    EXPECT_EQ(State(), "Jump");
    // Jump keeps the time it gathered during the transition: 0.1 s plus the 0.15 s of this step,
    // not just the part after the switch.
    EXPECT_NEAR(Time(), 0.5f, 1e-5f);  // 0.25 s into a 0.5 s clip
}

// The steps to feed in, the events expected in order, and how often the state must report its end.
struct EventStepCase {
    const char* name;
    std::vector<float> steps;
    std::vector<std::string> fired;
    int finished;
};

class AnimatorEventTable : public ::testing::TestWithParam<EventStepCase> {};

TEST_P(AnimatorEventTable, EventsFireOnceInOrderHoweverTheTimeIsStepped) {
    const EventStepCase& c = GetParam();
    LogCapture capture;
    Scene scene;
    auto& o = scene.CreateObject("Figure");
    auto* log = o.AddComponent<EventLog>();
    auto* finish = o.AddComponent<FinishLog>();
    auto* animator = o.AddComponent<Animator>(MovesController());
    // No transition leads into or out of Kick, so it stays current through every case.
    animator->Play("Kick");
    for (float s : c.steps) animator->Update(s);
    EXPECT_EQ(log->names, c.fired);
    EXPECT_EQ(static_cast<int>(finish->finished.size()), c.finished);
    // The size check above does not stop the test, but front is read only where at least one
    // finish is expected.
    if (c.finished > 0) {
        EXPECT_EQ(finish->finished.front(), "Kick");
    }
}

// Stands ahead of the table because globals in one source file are initialised in order and the
// cases copy it.
const std::vector<std::string> ALL_KICK_EVENTS{"ANIM_A", "ANIM_B", "ANIM_C"};

// Steps that end exactly on an event must raise it once, not at the end of one step and again at
// the start of the next. Past the end, a clip that does not loop raises nothing more and finishes
// once, however long it is held. Kick has no event at 0, so steps of zero length raise none.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorEventTable,
    ::testing::Values(EventStepCase{"OneStepPastSeveral", {0.8f}, ALL_KICK_EVENTS, 0},
                      EventStepCase{"SmallSteps", std::vector<float>(12, 0.1f), ALL_KICK_EVENTS, 1},
                      EventStepCase{"StepsEndingOnEvents", {0.25f, 0.25f, 0.25f, 0.25f}, ALL_KICK_EVENTS, 1},
                      EventStepCase{"OneStepPastTheEnd", {5.0f}, ALL_KICK_EVENTS, 1},
                      EventStepCase{"HeldAfterTheEnd", {1.0f, 1.0f, 1.0f}, ALL_KICK_EVENTS, 1},
                      EventStepCase{"NotYetReached", {0.3f}, {"ANIM_A"}, 0},
                      EventStepCase{"ZeroSteps", {0.0f, 0.0f}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    std::vector<float> steps;
    // Number of ANIM_Step events expected over all the steps; the clip has one of them, halfway
    // through.
    int steps_fired;
};

class AnimatorLoopEventTable : public ::testing::TestWithParam<LoopCase> {};

TEST_P(AnimatorLoopEventTable, LoopingClipFiresOncePerLoop) {
    LogCapture capture;
    Scene scene;
    auto& o = scene.CreateObject("Figure");
    auto* log = o.AddComponent<EventLog>();
    auto* finish = o.AddComponent<FinishLog>();
    auto* animator = o.AddComponent<Animator>(MovesController());
    // Needed before Play: with Running false, Run's transition back to Idle would be taken on the
    // first step.
    animator->SetBool("Running", true);
    animator->Play("Run");
    for (float s : GetParam().steps) animator->Update(s);
    EXPECT_EQ(static_cast<int>(log->names.size()), GetParam().steps_fired);
    EXPECT_TRUE(finish->finished.empty());  // looping states never finish
}

// 2.6 s of a 1 s loop passes 0.5, 1.5 and 2.5, hence three events whether taken in one step or in
// 26. In the last case the huge step gives the capped 64 and ends on a whole loop; the small steps
// then reach 0.25, 0.75, 1.25 and 1.75 past it, crossing the event twice. That works only if the
// place within the loop is kept apart from the loop count.
INSTANTIATE_TEST_SUITE_P(Anim, AnimatorLoopEventTable,
                         ::testing::Values(LoopCase{"OneLongStep", {2.6f}, 3}, LoopCase{"SmallSteps", std::vector<float>(26, 0.1f), 3},
                                           LoopCase{"StepsEndingOnTheEvent", {0.5f, 0.5f, 0.5f, 0.5f}, 2},
                                           LoopCase{"BeforeTheFirst", {0.49f}, 0},
                                           // A long step raises only its last 64 loops.
                                           LoopCase{"HugeStep", {1e6f}, 64},
                                           // Past 2^53 loops a time plus one no longer moves; the place in the loop still does.
                                           LoopCase{"StepsAfterMoreLoopsThanADoubleCounts", {1e17f, 0.25f, 0.5f, 0.5f, 0.5f}, 64 + 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ShortestLoopingClipFiresOncePerLoopFrameAfterFrame) {
    auto c = std::make_shared<AnimatorController>("Flicker");
    auto clip = c->AddClip("FlickerClip", AnimationClip::MIN_LENGTH, true);
    ASSERT_TRUE(clip);
    AddEvents(*clip, {{0.25f, "ANIM_Up"}, {0.75f, "ANIM_Down"}});
    c->AddState(c->AddLayer("Base Layer"), "Flicker", "FlickerClip");
    animator->SetController(c);
    // Each frame covers about 17 loops, well under the 64 that a single step may raise, so no
    // event is lost to that limit.
    for (int frame = 0; frame < 60; ++frame) animator->Update(1.0f / 60);
    // One second of 1 ms loops, about 17 of them a frame: each loop raises both, in order.
    std::vector<std::string> expected;
    for (int loop = 0; loop < 1000; ++loop) expected.insert(expected.end(), {"ANIM_Up", "ANIM_Down"});
    // The last event expected is at 999.75 loops and the next would be at 1000.25, so the small
    // rounding of sixty float steps cannot change the count.
    EXPECT_EQ(log->names, expected);
    EXPECT_NEAR(Time(), 1000.0f, 1e-2f);
    EXPECT_FALSE(AnimationClip::Create("Shorter", AnimationClip::MIN_LENGTH / 2, true));
}

TEST_F(AnimatorTest, EventAtZeroFiresOnEntryAndPlayAtATimeSkipsEarlierEvents) {
    animator->SetTrigger("Go");
    animator->Update(0.01f);
    // Jump is entered at time 0 and its event at 0 counts as reached, so it fires in the step that
    // enters the state.
    EXPECT_EQ(log->names, std::vector<std::string>{"ANIM_Start"});
    log->names.clear();
    // Starts Jump again at its middle. Play takes effect at once, so the time can be read without
    // an update.
    animator->Play("Jump", -1, 0.5f);
    EXPECT_NEAR(Time(), 0.5f, 1e-6f);
    animator->Update(0.3f);
    // ANIM_Start and ANIM_Lift lie before 0.5 and are not made up for. The 0.3 s step covers the
    // remaining 0.25 s, so ANIM_Land on the end is the only one raised.
    EXPECT_EQ(log->names, std::vector<std::string>{"ANIM_Land"});
}

TEST_F(AnimatorTest, PlayWithoutTimeKeepsACurrentStateAndRestartsAnother) {
    // Keeps Run from returning to Idle during the update below.
    animator->SetBool("Running", true);
    animator->Play("Run", -1, 0.5f);
    animator->Update(0.25f);
    // Run is already current, so a call without a time leaves it at 0.75; the explicit 0 in the
    // next call is what restarts it.
    animator->Play("Run");
    EXPECT_NEAR(Time(), 0.75f, 1e-6f);
    animator->Play("Run", 0, 0.0f);
    EXPECT_NEAR(Time(), 0.0f, 1e-6f);
    animator->Play("Kick");
    EXPECT_EQ(State(), "Kick");
    EXPECT_NEAR(Time(), 0.0f, 1e-6f);
    animator->Play("Nowhere");
    // An unknown state name logs a warning and leaves the current state alone.
    EXPECT_EQ(State(), "Kick");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Nowhere'"));
}

TEST_F(AnimatorTest, PlayOnEveryLayerOrOnOne) {
    auto c = std::make_shared<AnimatorController>("Layers");
    c->AddClip("Clip", 1.0f, true);
    const int body = c->AddLayer("Body");
    const int face = c->AddLayer("Face");
    for (int layer : {body, face}) {
        c->AddState(layer, "Rest", "Clip");
        c->AddState(layer, "Wave", "Clip");
    }
    animator->SetController(c);
    // A layer of -1 means every layer that has the state, while an index, as in the next Play,
    // touches just that one.
    animator->Play("Wave", -1, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(body), "Wave");
    EXPECT_EQ(animator->CurrentStateName(face), "Wave");
    animator->Play("Rest", face);
    EXPECT_EQ(animator->CurrentStateName(body), "Wave");
    EXPECT_EQ(animator->CurrentStateName(face), "Rest");
    EXPECT_TRUE(animator->GetCurrentStateInfo(face).IsName("Face.Rest"));
    EXPECT_EQ(animator->GetLayerIndex("Face"), face);
    // A layer index out of range gives an info marked invalid rather than a failure.
    EXPECT_FALSE(animator->GetCurrentStateInfo(7).valid);
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateStopsTheRestOfTheStep) {
    log->onEvent = [this](std::string_view name) {
        if (name == "ANIM_B") animator->Play("Idle");
    };
    animator->Play("Kick");
    // ANIM_B comes 0.5 s into this 2 s step, and the handler's Play discards the other 1.5 s. Kick
    // raises neither ANIM_C nor its finish, and Idle starts at 0 without receiving the remainder.
    animator->Update(2.0f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"ANIM_A", "ANIM_B"}));
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Time(), 0.0f, 1e-6f);
    EXPECT_TRUE(finish->finished.empty());
}

TEST_F(AnimatorTest, EveryReceiverHearsAndUnknownNamesAreLoggedOnce) {
    auto* second = animator->GetSceneObject().AddComponent<EventLog>();
    second->ignored = {"ANIM_B"};
    // Now no receiver handles ANIM_B, which is what makes it an unknown name worth logging.
    log->ignored = {"ANIM_B"};
    animator->Play("Kick");
    animator->Update(1.0f);
    // The explicit 0 is required: Kick is still current, held at its end, and Play without a time
    // would leave it there with no events to raise.
    animator->Play("Kick", -1, 0.0f);
    animator->Update(1.0f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"ANIM_A", "ANIM_C", "ANIM_A", "ANIM_C"}));
    EXPECT_EQ(second->names, log->names);
    // Raised in both runs, but logged for the first one only.
    EXPECT_EQ(capture.Count("ANIM_B"), 1);
}

TEST_F(AnimatorTest, EventArgumentsReachTheHandler) {
    auto c = std::make_shared<AnimatorController>("Args");
    auto clip = c->AddClip("Clip", 1.0f, false);
    // The fields are time, function name, int, float and string, in that order.
    ASSERT_TRUE(clip->AddEvent({0.5f, "ANIM_Say", 7, 2.5f, "hut"}));
    // Times outside 0 to 1 are refused when the event is added, not dropped later during playback.
    EXPECT_FALSE(clip->AddEvent({1.5f, "ANIM_Late", 0, 0, {}}));
    EXPECT_TRUE(clip->HasEvent("ANIM_Say"));
    c->AddState(c->AddLayer("Base Layer"), "S", "Clip");
    animator->SetController(c);
    animator->Update(0.6f);
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].intParameter, 7);
    EXPECT_FLOAT_EQ(log->events[0].floatParameter, 2.5f);
    EXPECT_EQ(log->events[0].stringParameter, "hut");
}

TEST_F(AnimatorTest, FinishedIsRaisedEachTimeANonLoopingStateEnds) {
    animator->SetTrigger("Go");
    // Jump ends at 0.5 s, where its exit transition also lies. The finish is still reported, since
    // the whole clip has played, and Idle takes the last 0.1 s.
    animator->Update(0.6f);
    EXPECT_EQ(finish->finished, std::vector<std::string>{"Jump"});
    animator->SetTrigger("Go");
    // The second run ends in the middle of a later step and must be reported again: finishing is
    // counted per run, not per state.
    Steps({0.1f, 0.6f});
    EXPECT_EQ(finish->finished, (std::vector<std::string>{"Jump", "Jump"}));
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreLoggedOnceAndChangeNothing) {
    animator->SetBool("Nope", true);
    animator->SetBool("Nope", true);
    // Reading an unknown bool gives false and adds no further log line for that name.
    EXPECT_FALSE(animator->GetBool("Nope"));
    animator->SetInteger("Running", 3);
    animator->SetInteger("Running", 3);
    animator->Update(0.1f);
    // Had the integer 3 been stored as true, this update would have moved to Run.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(capture.Count("'Nope'"), 1);
    EXPECT_EQ(capture.Count("'Running' is a Bool parameter"), 1);
}

TEST_F(AnimatorTest, AnimatorWithoutControllerDoesNothingAndSaysSo) {
    auto* bare = scene.CreateObject("Bare").AddComponent<Animator>();
    bare->SetTrigger("Go");
    bare->Update(1.0f);
    EXPECT_FALSE(bare->GetCurrentStateInfo(0).valid);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no controller"));
}

TEST_F(AnimatorTest, ControllerInUseRefusesNewStructureButClipsTakeEvents) {
    const auto& c = animator->Controller();
    // Handing the controller to an animator freezes its structure; here that happened in SetUp.
    EXPECT_TRUE(c->IsFrozen());
    EXPECT_EQ(c->AddLayer("Late"), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "in use"));
    // Clip 0 is IdleClip, the state now playing. Its event list may still grow while the
    // controller is frozen.
    ASSERT_TRUE(c->Clips()[0]->AddEvent({1.0f, "ANIM_LoopEnd", 0, 0, {}}));
    animator->Update(2.0f);
    // An event at 1 belongs to the end of each loop. The 2 s step ends exactly on the second one,
    // which still counts.
    EXPECT_EQ(log->names, (std::vector<std::string>{"ANIM_LoopEnd", "ANIM_LoopEnd"}));
}

// ---- through the scene's frame loop --------------------------------------------------------

TEST_F(AnimatorTest, SceneStepsAdvanceOnlyActiveEnabledAnimators) {
    // Six frames come to 0.1 s here, a tenth of Idle's 1 s clip.
    scene.RunFrames(6);
    EXPECT_NEAR(Time(), 0.1f, 1e-4f);
    animator->SetEnabled(false);
    scene.RunFrames(6);
    // A disabled animator ignores direct updates too, not only those from the scene.
    animator->Update(1.0f);
    EXPECT_NEAR(Time(), 0.1f, 1e-4f);
    animator->SetEnabled(true);
    animator->GetSceneObject().SetActive(false);
    scene.RunFrames(6);
    EXPECT_NEAR(Time(), 0.1f, 1e-4f);
    animator->GetSceneObject().SetActive(true);
    scene.RunFrames(6);
    // Resumes from 0.1; the frames spent disabled or inactive are not caught up.
    EXPECT_NEAR(Time(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
    // On an object of its own, so the fixture's animator serves as the one that follows scaled
    // time.
    auto* ui = scene.CreateObject("Ui").AddComponent<Animator>(MovesController());
    ui->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    scene.GetTime().setTimeScale(0.0f);
    scene.RunFrames(6);
    EXPECT_NEAR(Time(), 0.0f, 1e-6f);
    // With the time scale at 0 the animator on scaled time stands still, while this one gets the
    // full six frames.
    EXPECT_NEAR(ui->GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, AnimatorDisabledByItsOwnEventStopsAtOnce) {
    log->onEvent = [this](std::string_view name) {
        if (name == "ANIM_A") animator->SetEnabled(false);
    };
    animator->Play("Kick");
    scene.RunFrames(60);
    EXPECT_EQ(log->names, std::vector<std::string>{"ANIM_A"});
    // The tolerance allows for one frame, 1/60 s, because the time may stop at the event or at the
    // end of the step that reached it.
    EXPECT_NEAR(Time(), 0.25f, 0.02f);
}
