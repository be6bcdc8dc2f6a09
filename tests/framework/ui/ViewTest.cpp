/*
 * Checks how a single view opens and closes: which hooks and events run, in what order, after how
 * many frames, and what happens when calls overlap. Make builds a probe whose hooks write to the
 * journal and adds a line for each of the four events, so one list shows hooks and events
 * interleaved. Tests then call Open or Close and either compare the journal at once or step frames
 * until a line arrives. Views without an animation, with a tween and with an animator are held to
 * the same order of steps.
 */
#include "framework/ui/View.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/ui/SingleOverlayStack.h"
#include "tests/framework/ui/ViewProbe.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace ViewTesting;
using Zorvex::Tandrel::View;

namespace {

class ViewTest : public ::testing::Test {
protected:
    // Instantiates a probe and listens to its four events.
    ProbeView& Make(ProbeSettings settings = {}) {
        // Lines then read "opening" instead of carrying a view's name, so one expected journal
        // serves every probe a test makes.
        settings.prefixed = false;
        // The counter gives each template a name of its own, as a test may register several in one
        // scene.
        Engine::SceneObject* object = scene->Instantiate(RegisterProbe(scene, "Probe" + std::to_string(made++), journal, settings));
        auto* view = object->GetComponent<ProbeView>();
        // Attached after Instantiate has returned, so these handlers hear nothing from creation
        // itself; they use the fixture, which owns both the journal and the scene.
        view->Opening += [this](View&) { journal.push_back("event Opening"); };
        view->Opened += [this](View&) { journal.push_back("event Opened"); };
        view->Closing += [this](View&) { journal.push_back("event Closing"); };
        view->Closed += [this](View&) { journal.push_back("event Closed"); };
        return *view;
    }

    // Frames stepped until the journal gets `line`; -1 when it does not come within `cap` frames.
    int FramesUntil(const std::string& line, int cap = 120) {
        // Only lines added from here on count, so one already in the journal is not found again. A
        // size is kept rather than an iterator, since a growing vector may move its elements.
        const size_t before = journal.size();
        for (int frame = 1; frame <= cap; ++frame) {
            scene.Step();
            // The frame in which the line arrives is included: a line written during the first
            // step gives 1.
            if (std::find(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end(), line) != journal.end())
                return frame;
        }
        return -1;
    }

    int CountOf(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

    // Declared before the scene and so destroyed after it: a probe that still writes while the
    // scene goes down finds the journal in place.
    Journal journal;
    TestSupport::TestScene scene;
    int made = 0;
};

// The hook comes before its event here, and input is already on when "opened" is written, so code
// in that hook or event finds a view that takes input.
const Journal OPENED_AT_ONCE{"opening", "event Opening", "input on", "opened", "event Opened"};
// Closed is the exception: its event comes before the hook. Input goes off first, before anything
// is told that the view is closing.
const Journal CLOSED_AT_ONCE{"input off", "closing", "event Closing", "event Closed", "closed"};

struct AtOnceCase {
    const char* name;
    Animation animation;
    bool skipAnimation;
};

void PrintTo(const AtOnceCase& c, std::ostream* os) { *os << c.name; }

class ViewAtOnceTest : public ViewTest, public ::testing::WithParamInterface<AtOnceCase> {};

} // namespace

// Skipping the animation finishes within the call for every kind of view, and a view with neither
// animator nor tween behaves the same without skipping.
TEST_P(ViewAtOnceTest, OpensAndClosesWithinTheCall) {
    ProbeView& view = Make({GetParam().animation});
    // Drops what creation wrote, such as "create", so that the comparison starts with the call to
    // Open.
    journal.clear();

    view.Open(GetParam().skipAnimation);
    EXPECT_EQ(journal, OPENED_AT_ONCE);
    EXPECT_TRUE(view.InputEnabled());

    journal.clear();
    view.Close(GetParam().skipAnimation);
    EXPECT_EQ(journal, CLOSED_AT_ONCE);
    EXPECT_FALSE(view.InputEnabled());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ViewAtOnceTest,
                         ::testing::Values(AtOnceCase{"Plain", Animation::None, false},
                                           AtOnceCase{"PlainSkipped", Animation::None, true},
                                           AtOnceCase{"TweenSkipped", Animation::Tween, true},
                                           AtOnceCase{"AnimatorSkipped", Animation::Animator, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, TweenOpensAndClosesInThirtyFiveHundredthsOfASecondWithInputOffMeanwhile) {
    ProbeView& view = Make({Animation::Tween});
    EXPECT_FLOAT_EQ(view.TweenTime(), 0.35f);
    journal.clear();

    view.Open(false);
    // The call itself gets no further than the start; input and "opened" wait for the end of the
    // tween.
    EXPECT_EQ(journal, (Journal{"opening", "event Opening"}));
    float largest = 0.0f;
    int frames = 0;
    // Written out instead of using FramesUntil because input and scale have to be looked at in
    // each frame. The limit of 120 ends the loop if "opened" never comes.
    while (CountOf("opened") == 0 && frames < 120) {
        EXPECT_FALSE(view.InputEnabled());
        scene.Step();
        ++frames;
        // The peak lies in the middle of the animation and is gone by its end, so it must be
        // collected frame by frame.
        largest = std::max(largest, view.GetTransform().LocalScale().x);
    }
    EXPECT_EQ(frames, 21);  // 0.35 s at 60 frames a second
    EXPECT_TRUE(view.InputEnabled());
    EXPECT_GT(largest, 1.0f);  // the back-out easing overshoots
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1.0f);

    journal.clear();
    view.Close(false);
    EXPECT_EQ(journal, (Journal{"input off", "closing", "event Closing"}));
    EXPECT_EQ(FramesUntil("closed"), 21);
    EXPECT_EQ(journal.back(), "closed");
    // The closing tween shrinks the view to nothing, so a view opened again has to grow back from
    // 0.
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 0.0f);
}

TEST_F(ViewTest, AnimatorOpensAndClosesWhenItsAnimationsCallTheMarks) {
    ProbeView& view = Make({Animation::Animator});
    journal.clear();

    view.Open(false);
    EXPECT_EQ(journal, (Journal{"opening", "event Opening"}));
    // One frame of leeway is given for the animator, whereas the tween is held to exactly 21.
    EXPECT_NEAR(FramesUntil("opened"), 21, 1);
    EXPECT_TRUE(view.InputEnabled());
    scene.Step(10);

    journal.clear();
    view.Close(false);
    EXPECT_EQ(journal, (Journal{"input off", "closing", "event Closing"}));
    EXPECT_NEAR(FramesUntil("closed"), 21, 1);
    EXPECT_EQ(journal.back(), "closed");
    EXPECT_EQ(view.GetComponent<Engine::Animator>()->CurrentStateName(0), "Out");
}

// A view closed while it is still opening must not have its input turned back on by the end of
// the opening animation, and closes exactly once.
TEST_F(ViewTest, ClosingWhileOpeningNeverTurnsInputBackOn) {
    for (const Animation animation : {Animation::Tween, Animation::Animator}) {
        // Each round needs an empty journal, or the "closed" of the tween round would be counted
        // again in the animator round.
        journal.clear();
        ProbeView& view = Make({animation});
        view.Open(false);
        scene.Step(5);
        view.Close(false);
        // The opening had 16 of its 21 frames left and the close takes 21, so 90 frames are enough
        // for a late mark from either animation to show up.
        scene.Step(90);
        EXPECT_EQ(CountOf("input on"), 0) << static_cast<int>(animation);
        EXPECT_EQ(CountOf("opened"), 0) << static_cast<int>(animation);
        EXPECT_EQ(CountOf("closed"), 1) << static_cast<int>(animation);
        EXPECT_FALSE(view.InputEnabled());
    }
}

TEST_F(ViewTest, ALateOpeningMarkOnAClosingViewIsIgnored) {
    ProbeView& view = Make({Animation::Tween});
    view.Open(true);
    view.Close(false);
    journal.clear();
    // Calls the mark by hand, as an opening animation would if it reached its end after the close
    // had begun.
    view.MarkAsOpened();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(view.InputEnabled());
    // No frame has passed since Close, so the full 21 remain; the ignored mark neither shortened
    // nor restarted the tween.
    EXPECT_EQ(FramesUntil("closed"), 21);
}

TEST_F(ViewTest, WritingAFlagItsOwnValueCallsNoHook) {
    ProbeView& view = Make();
    journal.clear();
    // A new view starts with both flags off, so these two writes change nothing.
    view.SetInputEnabled(false);
    view.SetHasFocus(false);
    EXPECT_TRUE(journal.empty());

    view.SetInputEnabled(true);
    view.SetInputEnabled(true);
    view.SetHasFocus(true);
    view.SetHasFocus(true);
    view.SetHasFocus(false);
    // Five writes but three changes, hence three lines: the second "on" for each flag is silent.
    EXPECT_EQ(journal, (Journal{"input on", "focus on", "focus off"}));
}

TEST_F(ViewTest, OpeningAndClosingLeaveTheFocusFlagAlone) {
    ProbeView& view = Make();
    // Focus belongs to whoever sets it. Opening and closing switch input but not this flag, so it
    // outlives a full open and close.
    view.SetHasFocus(true);
    view.Open(true);
    view.Close(true);
    EXPECT_TRUE(view.HasFocus());
    EXPECT_EQ(CountOf("focus off"), 0);
}

TEST_F(ViewTest, ClosingAViewWhoseInputIsOffDoesNotReportInput) {
    ProbeView& view = Make();
    journal.clear();
    view.Close(true);
    // The view was never opened, so its input is already off and "input off" is missing; the other
    // steps of a close still run.
    EXPECT_EQ(journal, (Journal{"closing", "event Closing", "event Closed", "closed"}));
}

TEST_F(ViewTest, OpeningAnOpenViewRunsTheStepsAgain) {
    ProbeView& view = Make();
    view.Open(true);
    journal.clear();
    view.Open(true);
    // There is no "input on" this time because the flag is already set, while the four opening
    // steps are reported once more.
    EXPECT_EQ(journal, (Journal{"opening", "event Opening", "opened", "event Opened"}));
}

TEST_F(ViewTest, OpeningAClosingViewFinishesTheCloseThenOpensAgain) {
    for (const Animation animation : {Animation::Tween, Animation::Animator}) {
        journal.clear();
        ProbeView& view = Make({animation});
        view.Open(true);
        view.Close(false);
        scene.Step(5);
        journal.clear();
        view.Open(true);
        // The interrupted close is completed before the opening starts, so a listener gets its
        // Closed for the earlier Closing and never sees a close left hanging.
        EXPECT_EQ(journal, (Journal{"event Closed", "closed", "opening", "event Opening", "input on", "opened", "event Opened"}))
            << static_cast<int>(animation);
        // Gives the abandoned closing animation time to reach its end. If it still counted, a
        // second "event Closed" would appear and input would go off again.
        scene.Step(90);
        EXPECT_EQ(CountOf("event Closed"), 1) << static_cast<int>(animation);
        EXPECT_TRUE(view.InputEnabled());
        EXPECT_FALSE(view.IsClosing());
    }
}

TEST_F(ViewTest, ATemplateSavedWithInputOnTurnsItOffOnceWhenCreated) {
    struct Case {
        bool inputOn;
        Journal expected;
    };
    // Both cases end with input off. Only the template saved with it on has something to switch,
    // so only that one reports it, and after "create".
    for (const Case& c : {Case{true, {"create", "input off"}}, Case{false, {"create"}}}) {
        journal.clear();
        ProbeView& view = Make({Animation::None, c.inputOn});
        EXPECT_EQ(journal, c.expected) << c.inputOn;
        EXPECT_FALSE(view.InputEnabled());
        EXPECT_FALSE(view.HasFocus());
    }
}

TEST_F(ViewTest, InitializeOpensAndMovesUnderTheTransformAtTheEndOfTheFrame) {
    auto& stackObject = scene->CreateObject<Engine::RectTransform>("Layer");
    // The layer sits at x = 100 so that the two ways of moving a view differ: keeping the local
    // position leaves x at 10, while keeping the world position would make it -90.
    stackObject.GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    auto* stack = stackObject.AddComponent<Zorvex::Tandrel::SingleOverlayStack>();
    ProbeView& view = Make();
    view.GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});

    view.Initialize(stack, &stackObject.GetTransform());
    EXPECT_TRUE(view.InputEnabled());
    EXPECT_EQ(view.ParentStack(), stack);
    // The view has already opened, but it changes parent only at the end of the frame, so code
    // running right after Initialize still sees the old parent.
    EXPECT_EQ(view.GetTransform().Parent(), nullptr);
    scene.Step();
    EXPECT_EQ(view.GetTransform().Parent(), &stackObject.GetTransform());
    EXPECT_EQ(view.GetTransform().LocalPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
}

TEST_F(ViewTest, InitializeWithoutATransformOpensInPlace) {
    auto& parent = scene->CreateObject("Parent");
    ProbeView& view = Make();
    view.GetTransform().SetParent(&parent.GetTransform(), false);

    view.Initialize(nullptr, nullptr);
    // Steps past the end of the frame, where a move would happen, so the parent check below means
    // that none took place.
    scene.Step(2);
    EXPECT_EQ(CountOf("opened"), 1);
    EXPECT_EQ(view.GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(ViewTest, DepthIsTheIndexAmongSiblings) {
    auto& parent = scene->CreateObject("Parent");
    ProbeView& first = Make();
    ProbeView& second = Make();
    first.GetTransform().SetParent(&parent.GetTransform(), false);
    second.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_EQ(first.Depth(), 0);
    EXPECT_EQ(second.Depth(), 1);
    // Moving the second view to the front shifts the first from 0 to 1, so a depth is read from
    // the current order and not stored.
    second.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(first.Depth(), 1);
}

TEST_F(ViewTest, ADestroyedViewIsHeardByNoListener) {
    ProbeView& view = Make();
    view.markClosedOnDestroy = true;
    view.Open(true);
    journal.clear();
    scene->Destroy(&view.GetSceneObject());
    scene.Step();
    // A listener therefore cannot count on Closed to learn that a view was destroyed directly.
    EXPECT_EQ(journal, (Journal{"destroy", "closed"}));  // the hook ran; "event Closed" never came
}

// A view closes once. Closing it again while it closes, or after it has closed, raises nothing
// and does not restart the animation; asked to skip the animation, a close under way ends at once.
TEST_F(ViewTest, ClosingAgainChangesNothingUnlessItSkipsTheAnimationOfACloseUnderWay) {
    struct Case {
        const char* name;
        Animation animation;
        // Ten frames fall inside the 21 of a close, so the second call meets one still under way.
        int framesBeforeSecondClose;  // -1: after the first close has finished
        bool secondSkips;
        int framesToClosed;           // frames after the first close until "closed"
    };
    const Case cases[] = {
        {"tween, again while closing", Animation::Tween, 10, false, 21},
        {"animator, again while closing", Animation::Animator, 10, false, 21},
        {"tween, again after closing", Animation::Tween, -1, false, 21},
        {"tween, skipping while closing", Animation::Tween, 10, true, 10},
        {"animator, skipping while closing", Animation::Animator, 10, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeView& view = Make({c.animation});
        view.Open(true);
        journal.clear();
        view.Close(false);
        int frames = 0;
        if (c.framesBeforeSecondClose >= 0) {
            scene.Step(c.framesBeforeSecondClose);
            frames = c.framesBeforeSecondClose;
        } else {
            frames = FramesUntil("closed");
        }
        view.Close(c.secondSkips);
        // A skipping second close has finished within the call, so frames stays at 10. Otherwise
        // the rest is added: 10 + 11 = 21, whereas a restarted animation would give 10 + 21 = 31.
        if (CountOf("closed") == 0) {
            const int more = FramesUntil("closed");
            ASSERT_GE(more, 0);
            frames += more;
        }
        EXPECT_NEAR(frames, c.framesToClosed, 1);
        // Longer than a whole close, so a repeated ending would have arrived before the lines are
        // counted.
        scene.Step(60);
        EXPECT_EQ(CountOf("closing"), 1);
        EXPECT_EQ(CountOf("event Closing"), 1);
        EXPECT_EQ(CountOf("event Closed"), 1);
        EXPECT_EQ(CountOf("closed"), 1);
        EXPECT_FALSE(view.IsClosing());
        EXPECT_TRUE(view.IsClosed());
        EXPECT_FALSE(view.InputEnabled());
    }
}

TEST_F(ViewTest, AViewOpenedAgainAfterClosingClosesAgain) {
    ProbeView& view = Make();
    view.Open(true);
    view.Close(true);
    // Opening has to lift the closed mark. If it stayed set, the next Close would be taken for a
    // repeat and raise nothing.
    view.Open(true);
    EXPECT_FALSE(view.IsClosed());
    journal.clear();
    view.Close(true);
    EXPECT_EQ(journal, CLOSED_AT_ONCE);
}
