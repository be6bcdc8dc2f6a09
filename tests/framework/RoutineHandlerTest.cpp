/*
 * Checks that a routine handler holds one routine at a time, stops the old one when another is
 * set, and reports the right state after a routine ends, is refused or sets its own follow-up.
 * Routines write their steps, and the freeing of their frames, to a journal, so the order can be
 * compared. A routine's first step runs inside SetRoutine and later ones come from scene steps.
 * The handler is not told when a routine ends by itself, so its answer and the engine's can
 * differ.
 */
#include "framework/RoutineHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routines.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

using Journal = std::vector<std::string>;

struct Runner : Engine::Component {};

// Notes when the routine's frame is freed, which is what stopping it does.
struct FrameGuard {
    Journal* journal;
    std::string name;
    ~FrameGuard() { journal->push_back(name + " freed"); }
};

// The name is taken by value because parameters are copied into the coroutine's frame; a reference
// could dangle after the first wait.
Engine::Routine Forever(Journal* journal, std::string name) {
    FrameGuard guard{journal, name};
    // The loop never ends, so "freed" in the journal means that the routine was stopped from
    // outside.
    for (;;) {
        journal->push_back(name + " step");
        co_await Engine::NextFrame();
    }
}

// Ends by itself after `frames` frames, writing none into its handler as its last step.
Engine::Routine Finite(RoutineHandler* handler, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await Engine::NextFrame();
    // With 0 frames this runs while the SetRoutine call that started the routine is still under
    // way, and that call must not store the ended routine afterwards.
    handler->SetRoutine(nullptr);
}

// Ends by itself without telling its handler.
Engine::Routine Silent() { co_await Engine::NextFrame(); }

class RoutineHandlerTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the scene, whose teardown frees the routines still running
    TestSupport::TestScene scene;
    Runner& runner = *scene->CreateObject("Runner").AddComponent<Runner>();
    RoutineHandler handler{runner};
};

} // namespace

TEST_F(RoutineHandlerTest, ANewRoutineStopsTheOldOneBeforeItsFirstStep) {
    handler.SetRoutine(Forever(&journal, "old"));
    // Kept aside, because the handler gives up this handle when the next routine is set.
    const Engine::RoutineHandle old = handler.Handle();
    scene.Step();
    handler.SetRoutine(Forever(&journal, "new"));
    EXPECT_FALSE(Engine::IsRunning(old));
    scene.Step();
    // The first "old step" comes from SetRoutine and the second from the scene step. The old frame
    // is then freed before "new step" appears.
    const Journal expected = {"old step", "old step", "old freed", "new step", "new step"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(handler.IsRunningRoutine());
}

TEST_F(RoutineHandlerTest, WritingNoneOnlyStops) {
    handler.SetRoutine(Forever(&journal, "a"));
    handler.SetRoutine(nullptr);
    EXPECT_FALSE(handler.IsRunningRoutine());
    scene.Step(3);
    const Journal expected = {"a step", "a freed"};
    EXPECT_EQ(journal, expected);
    handler.SetRoutine(nullptr);  // nothing held: harmless
    EXPECT_FALSE(handler.IsRunningRoutine());
}

TEST_F(RoutineHandlerTest, ARoutineThatWritesNoneAsItsLastStepLeavesTheHandlerEmpty) {
    struct Case {
        int frames;
    };
    for (const Case c : {Case{0}, Case{2}}) {  // 0: it ends inside its first step
        handler.SetRoutine(Finite(&handler, c.frames));
        scene.Step(c.frames);
        EXPECT_FALSE(handler.IsRunningRoutine()) << c.frames;
    }
}

TEST_F(RoutineHandlerTest, ARoutineEndingWithoutWritingNoneStillReadsAsHeld) {
    handler.SetRoutine(Silent());
    scene.Step(3);
    EXPECT_FALSE(Engine::IsRunning(handler.Handle()));
    // The handler goes on reporting a routine that the engine knows has ended. Whoever relies on
    // this answer must have the routine write none at its end.
    EXPECT_TRUE(handler.IsRunningRoutine());
}

TEST_F(RoutineHandlerTest, AFollowUpWrittenInTheFirstStepIsTheOneHeld) {
    RoutineHandler* self = &handler;
    Journal* notes = &journal;
    // The lambda captures nothing and takes pointers instead: captures would live in a temporary
    // that is gone after this statement, while parameters stay in the routine's frame.
    handler.SetRoutine([](RoutineHandler* h, Journal* j) -> Engine::Routine {
        h->SetRoutine(Forever(j, "follow-up"));
        co_await Engine::NextFrame();
        j->push_back("first went on");
    }(self, notes));
    scene.Step(2);
    EXPECT_TRUE(handler.IsRunningRoutine());
    EXPECT_TRUE(Engine::IsRunning(handler.Handle()));
    // One step at the start and two from the scene. "first went on" is missing because setting the
    // follow-up stopped the first routine at its wait.
    const Journal expected = {"follow-up step", "follow-up step", "follow-up step"};
    EXPECT_EQ(journal, expected);
}

TEST_F(RoutineHandlerTest, AStartTheRunnerRefusesHoldsNothing) {
    runner.GetSceneObject().SetActive(false);
    handler.SetRoutine(Forever(&journal, "refused"));
    EXPECT_FALSE(handler.IsRunningRoutine());
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "inactive"));

    runner.GetSceneObject().SetActive(true);
    // The handler outlives its runner here, so a later start has to notice that the runner is
    // gone, log it and hold nothing.
    scene->Destroy(&runner.GetSceneObject());
    scene.Step();
    handler.SetRoutine(Forever(&journal, "late"));
    EXPECT_FALSE(handler.IsRunningRoutine());
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "runner is gone"));
}
