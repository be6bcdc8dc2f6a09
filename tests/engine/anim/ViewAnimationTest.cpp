/*
 * Drives one screen object through opening and closing and checks when each animation reports
 * back. A trigger set on the animator starts a state, events in the clip come back to the probe
 * component, and the probe appends them to a journal next to the requests that caused them. The
 * tests step the scene frame by frame and compare the whole journal, so both missing and extra
 * events show up. State endings are collected separately through the animator's finished signal.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorEvents.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A screen whose opening and closing are finished by its animations.
struct ViewProbe : Component, IAnimationEventReceiver {
    static constexpr int Animator_In = Animator::StringToHash("AnimateIn");
    static constexpr int Animator_Out = Animator::StringToHash("AnimateOut");

    // Requests and animation events share one list, so a single comparison checks their order as
    // well as their number.
    std::vector<std::string> journal;
    Animator* animator = nullptr;

    // The Animator has to be on the object already, which is why the fixture adds this component
    // last.
    void OnCreate() override { animator = GetComponent<Animator>(); }
    // Only records the request. The line "opened" can come from nowhere but the animation event,
    // so its presence proves the clip reached that point.
    void Open() {
        journal.push_back("opening");
        animator->SetTrigger(Animator_In);
    }
    void Close() {
        journal.push_back("closing");
        animator->SetTrigger(Animator_Out);
    }
    // Returns true only for the two names it handles, and an unknown name leaves the journal
    // untouched.
    bool OnAnimationEvent(std::string_view name, const AnimationEvent&) override {
        if (name == "MarkAsOpened") journal.push_back("opened");
        else if (name == "MarkAsClosed") journal.push_back("closed");
        else return false;
        return true;
    }
};

class ViewAnimationTest : public ::testing::Test {
protected:
    // The controller loader is registered before the load that needs it. The ASSERT lines leave
    // SetUp at the first failure, so no components are built on a missing controller.
    void SetUp() override {
        auto& store = scene.Service<ResourceStore>();
        ASSERT_TRUE(AnimatorControllerLoader::Register(store));
        auto controller = store.Load<AnimatorController>("Animators/ViewController");
        ASSERT_TRUE(controller);
        auto& o = scene.CreateObject("Screen");
        o.AddComponent<Animator>(controller);
        events = o.AddComponent<AnimatorEvents>();
        events->AnimationFinished += [this](const std::string& state) { finished.push_back(state); };
        view = o.AddComponent<ViewProbe>();
    }
    // Frames until the journal gets a new `line`; -1 when none came within `cap` frames.
    int FramesUntil(const char* line, int cap = 120) {
        // Lines already in the journal are skipped, so a repeated word counts only when it is
        // written again after this call.
        const size_t before = view->journal.size();
        for (int frame = 1; frame <= cap; ++frame) {
            scene.Step();
            // Looks at every line added since the call, because one step may append several.
            for (size_t i = before; i < view->journal.size(); ++i)
                if (view->journal[i] == line) return frame;
        }
        return -1;
    }

    LogCapture capture;
    Scene scene;
    ViewProbe* view = nullptr;
    AnimatorEvents* events = nullptr;
    // State names in the order in which AnimationFinished reported them.
    std::vector<std::string> finished;
};

} // namespace

TEST_F(ViewAnimationTest, OpenAndCloseFinishWhenTheirAnimationsEnd) {
    scene.RunFrames(3);
    EXPECT_EQ(view->animator->CurrentStateName(0), "Idle");
    view->Open();
    const int openFrames = FramesUntil("opened");
    EXPECT_NEAR(openFrames, 21, 1);  // a 0.35 s clip at 60 frames a second
    scene.RunFrames(5);
    EXPECT_EQ(view->animator->CurrentStateName(0), "Shown");
    view->Close();
    EXPECT_NEAR(FramesUntil("closed"), 21, 1);
    // Runs well past the end of the closing clip, so a stray late event or a move away from Out
    // would be seen.
    scene.RunFrames(30);
    EXPECT_EQ(view->animator->CurrentStateName(0), "Out");
    EXPECT_EQ(view->journal, (std::vector<std::string>{"opening", "opened", "closing", "closed"}));
    // Idle and Shown are passed through too, yet only the two animated states report an ending.
    EXPECT_EQ(finished, (std::vector<std::string>{"In", "Out"}));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
}

TEST_F(ViewAnimationTest, ClosingWhileOpeningNeverMarksItOpened) {
    view->Open();
    // Five frames is well short of the roughly 21 the opening takes, so its end event is still
    // ahead when Close interrupts it.
    scene.RunFrames(5);
    view->Close();
    EXPECT_GT(FramesUntil("closed"), 0);
    // Waits longer than the opening would have needed, giving a wrong "opened" time to appear.
    scene.RunFrames(30);
    EXPECT_EQ(view->journal, (std::vector<std::string>{"opening", "closing", "closed"}));
}

TEST_F(ViewAnimationTest, OpeningAgainWhileOpeningOpensOnceMore) {
    view->Open();
    scene.RunFrames(5);
    view->Open();  // In does not restart itself; the trigger waits for Shown
    EXPECT_GT(FramesUntil("opened"), 0);
    // Starts counting after the first "opened", so it passes only if the waiting trigger plays the
    // opening a second time.
    EXPECT_GT(FramesUntil("opened"), 0);
    EXPECT_EQ(view->journal, (std::vector<std::string>{"opening", "opening", "opened", "opened"}));
}
