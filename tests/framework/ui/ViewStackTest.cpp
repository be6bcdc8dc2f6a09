/*
 * Drives the three view stacks through pushes, pops, clears and views that close themselves, and
 * compares what they report with an expected sequence. The scripted cases treat all three alike
 * through IViewStack; the fixtures after them check what belongs to one stack, such as the
 * single-view history or a waiting view. Both lean on a shared journal, written by the probe views
 * and by the listeners that Listen attaches, and on frames stepped by hand, since a call can start
 * a transition that later frames finish. Where the scripts have a setup, it must settle before
 * listening starts and the journal is cleared, or its lines would mix with those under test.
 */
#include "framework/ui/ViewStack.h"

#include "engine/core/Ref.h"
#include "framework/ui/SingleOverlayStack.h"
#include "framework/ui/SingleViewStack.h"
#include "tests/framework/ui/StackFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace ViewTesting;
using namespace Zorvex::Tandrel;

namespace {

enum class Kind { Plain, Single, Overlay };

// The stacks react to a view's Closed event, which comes before the view's own OnClosed hook
// ("X:closed" in the journal): what a stack does when a view has closed is written before it.
//
// Steps: "push X", "pop", "pop now" (skipping the animation), "close top" (the top view closes
// itself), "clear", "step" (one frame), "settle".
struct StackScript {
    // Becomes the last part of the test's name, so googletest needs it unique in the suite and
    // made of letters and digits.
    const char* name;
    Kind kind;
    std::vector<std::string> setup;  // run and settled before the journal is cleared
    std::vector<std::string> steps;  // then settled
    // Order matters: the whole list is compared, so a line that comes too early, twice or not at
    // all fails the script.
    Journal expected;
    // For the single-view stack this counts history entries, which can exceed the live views:
    // SinglePushDuringPush ends with 3 entries and one view.
    int count;
    const char* top;
};

// googletest finds this by argument lookup in the struct's own namespace; without it a failing
// case would be printed as raw bytes.
void PrintTo(const StackScript& script, std::ostream* os) { *os << script.name; }

// googletest builds a new fixture for each script, so every stack can take the name "Layer" and no
// view carries over to the next case.
class StackScriptTest : public StackFixture, public ::testing::WithParamInterface<StackScript> {
protected:
    // Returns the interface, so that Run and the test body hold nothing specific to one kind of
    // stack.
    IViewStack& MakeStack(Kind kind) {
        switch (kind) {
        case Kind::Plain: return *manager->AddViewStack<ViewStack>("Layer", 0, true, true, false);
        case Kind::Single: return *manager->AddViewStack<SingleViewStack>("Layer", 0, true, true, false);
        case Kind::Overlay: return *manager->AddViewStack<SingleOverlayStack>("Layer", 0, true, true, false);
        }
        // Reached only by a value outside the enum, as each enumerator returns above; it also
        // keeps control from running off the end of a function that must return a reference.
        throw std::logic_error("unknown kind");
    }

    // Returns void because the ASSERT macros and FAIL leave the enclosing function with a bare
    // return. A failure therefore ends this step, not the script: the caller's loop goes on to the
    // next one.
    void Run(IViewStack& stack, const std::string& step) {
        if (step.starts_with("push ")) {
            // The prefix "push " is five characters long, so substr(5) turns "push A" into the
            // probe name "A".
            ASSERT_NE(stack.Push<ProbeView>(Probe(step.substr(5))), nullptr) << step;
        } else if (step == "pop") {
            stack.Pop(false);
        } else if (step == "pop now") {
            stack.Pop(true);
        } else if (step == "close top") {
            // Goes round the stack: the view is closed directly, and the stack has to notice this
            // and treat it as a pop.
            ASSERT_NE(stack.TopView(), nullptr);
            stack.TopView()->Close(false);
        } else if (step == "open top") {
            // Meant for a top view that is still closing. Open first finishes the close under way,
            // so the stack hears Closed within this call instead of some frames later.
            ASSERT_NE(stack.TopView(), nullptr);
            stack.TopView()->Open(false);
        } else if (step == "clear") {
            stack.Clear();
        } else if (step == "step") {
            scene.Step();
        } else if (step == "settle") {
            Settle();
        } else {
            FAIL() << "unknown step " << step;
        }
    }
};

} // namespace

TEST_P(StackScriptTest, RunsTheScript) {
    const StackScript& script = GetParam();
    IViewStack& stack = MakeStack(script.kind);
    // Setup steps run back to back: {"push A", "push B"} pushes both in one frame, and a "step" is
    // needed where the first push should get under way.
    for (const std::string& step : script.setup) Run(stack, step);
    Settle();
    // Listening starts after the setup has settled, so the stack's own "pushed" and "popped" for
    // the setup are never written; the clear below removes what the probes wrote.
    Listen(stack);
    journal.clear();

    // Nothing settles between steps, which is what lets a script interrupt a transition: {"pop",
    // "step", "push C"} pushes C one frame into the close of B.
    for (const std::string& step : script.steps) Run(stack, step);
    Settle();

    EXPECT_EQ(Transitions(), script.expected);
    EXPECT_EQ(stack.Count(), script.count);
    EXPECT_EQ(NameOf(stack.TopView()), script.top);
    if (script.kind == Kind::Single) {
        // One live view at most: nothing hidden is left behind.
        EXPECT_EQ(LiveProbeCount(scene.GetScene()), stack.TopView() ? 1 : 0);
    } else {
        // The plain and overlay stacks keep an object for each entry, so a covered, inactive
        // overlay counts as live too.
        EXPECT_EQ(LiveProbeCount(scene.GetScene()), stack.Count());
    }
}

// Compare the stacks by their pops. The single-view stack builds a new copy of the view below and
// so ends with "pushed"; the overlay stack opens the kept view again and does not. A second pop
// during a pop leaves one entry of three on both, but "popped" comes once from the single-view
// stack and twice from the overlay stack. SinglePushDuringPush shows a skipped view: A closes
// once, B never opens, yet B stays in the history, and the next case pops C and lands on B.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StackScriptTest,
    ::testing::Values(
        // Single-view stack.
        StackScript{"SinglePushOnEmpty", Kind::Single, {}, {"push A"}, {"A:opening", "A:opened", "pushed"}, 1, "A"},
        StackScript{"SinglePushReplacesAfterClosing", Kind::Single, {"push A"}, {"push B"},
                    {"A:closing", "B:opening", "A:closed", "B:opened", "pushed"}, 2, "B"},
        StackScript{"SinglePopShowsAFreshCopyBelow", Kind::Single, {"push A", "push B"}, {"pop"},
                    {"B:closing", "popped", "A:opening", "B:closed", "A:opened", "pushed"}, 1, "A"},
        StackScript{"SingleTopClosingItselfIsAPop", Kind::Single, {"push A", "push B"}, {"close top"},
                    {"B:closing", "popped", "A:opening", "B:closed", "A:opened", "pushed"}, 1, "A"},
        StackScript{"SinglePopLast", Kind::Single, {"push A"}, {"pop"}, {"A:closing", "popped", "A:closed"}, 0, ""},
        StackScript{"SinglePopEmpty", Kind::Single, {}, {"pop"}, {}, 0, ""},
        StackScript{"SingleClear", Kind::Single, {"push A", "push B"}, {"clear"}, {}, 0, ""},
        StackScript{"SingleClearWhileAPushWaits", Kind::Single, {"push A"}, {"push B", "step", "clear", "push C"},
                    {"A:closing", "C:opening", "C:opened", "pushed"}, 1, "C"},
        StackScript{"SinglePushDuringPush", Kind::Single, {"push A"}, {"push B", "step", "push C"},
                    {"A:closing", "C:opening", "A:closed", "C:opened", "pushed"}, 3, "C"},
        StackScript{"SinglePopAfterPushDuringPushGoesToTheSkippedOne", Kind::Single,
                    {"push A", "push B", "step", "push C"}, {"pop"},
                    {"C:closing", "popped", "B:opening", "C:closed", "B:opened", "pushed"}, 2, "B"},
        StackScript{"SinglePopDuringPushTakesItBack", Kind::Single, {"push A"}, {"push B", "step", "pop"},
                    {"A:closing", "A:opening", "A:closed", "A:opened", "pushed"}, 1, "A"},
        StackScript{"SinglePushDuringPop", Kind::Single, {"push A", "push B"}, {"pop", "step", "push C"},
                    {"B:closing", "C:opening", "B:closed", "C:opened", "pushed"}, 2, "C"},
        // Opening the view that closes for a waiting push finishes its close, and the push goes on.
        StackScript{"SingleOpeningTheClosingViewLetsThePushFinish", Kind::Single, {"push A"},
                    {"push B", "step", "open top"}, {"A:closing", "B:opening", "A:closed", "B:opened", "pushed"}, 2, "B"},
        StackScript{"SinglePopDuringPop", Kind::Single, {"push A", "push B", "push C"}, {"pop", "step", "pop"},
                    {"C:closing", "popped", "A:opening", "C:closed", "A:opened", "pushed"}, 1, "A"},
        // Single-overlay stack.
        StackScript{"OverlayPushOnEmpty", Kind::Overlay, {}, {"push A"}, {"A:opening", "A:opened", "pushed"}, 1, "A"},
        StackScript{"OverlayPushHidesWithoutClosing", Kind::Overlay, {"push A"}, {"push B"},
                    {"B:opening", "B:opened", "pushed"}, 2, "B"},
        StackScript{"OverlayPopOpensTheOneBelowAgain", Kind::Overlay, {"push A", "push B"}, {"pop"},
                    {"B:closing", "popped", "A:opening", "B:closed", "A:opened"}, 1, "A"},
        StackScript{"OverlayTopClosingItselfIsAPop", Kind::Overlay, {"push A", "push B"}, {"close top"},
                    {"B:closing", "popped", "A:opening", "B:closed", "A:opened"}, 1, "A"},
        StackScript{"OverlayClosedBeforeItOpenedIsAPop", Kind::Overlay, {}, {"push A", "step", "step", "pop"},
                    {"A:opening", "A:closing", "popped", "A:closed"}, 0, ""},
        StackScript{"OverlayClosingItselfBeforeItOpenedIsAPop", Kind::Overlay, {"push A"},
                    {"push B", "step", "step", "close top"},
                    {"B:opening", "B:closing", "popped", "A:opening", "B:closed", "A:opened"}, 1, "A"},
        StackScript{"OverlayPoppedInThePushFrame", Kind::Overlay, {}, {"push A", "pop now"},
                    {"A:closing", "popped", "A:closed"}, 0, ""},
        StackScript{"OverlayPopLast", Kind::Overlay, {"push A"}, {"pop"}, {"A:closing", "popped", "A:closed"}, 0, ""},
        StackScript{"OverlayClear", Kind::Overlay, {"push A", "push B"}, {"clear"}, {}, 0, ""},
        StackScript{"OverlayPushWhileTheTopCloses", Kind::Overlay, {"push A", "push B"}, {"pop", "step", "push C"},
                    {"B:closing", "C:opening", "C:opened", "pushed"}, 2, "C"},
        StackScript{"OverlayOpeningTheClosingViewLetsThePopFinish", Kind::Overlay, {"push A", "push B"},
                    {"pop", "step", "open top"}, {"B:closing", "popped", "A:opening", "B:closed", "A:opened"}, 1, "A"},
        StackScript{"OverlayPopDuringPop", Kind::Overlay, {"push A", "push B", "push C"}, {"pop", "step", "pop"},
                    {"C:closing", "popped", "popped", "A:opening", "C:closed", "A:opened"}, 1, "A"},
        StackScript{"OverlayTwoPushesInOneFrameOpenOnlyTheTop", Kind::Overlay, {}, {"push A", "push B"},
                    {"B:opening", "B:opened", "pushed"}, 2, "B"},
        // Plain stack.
        StackScript{"PlainShowsEveryView", Kind::Plain, {}, {"push A", "push B"},
                    {"A:opening", "B:opening", "A:opened", "pushed", "B:opened", "pushed"}, 2, "B"},
        StackScript{"PlainPopClosesTheLast", Kind::Plain, {"push A", "push B"}, {"pop"},
                    {"B:closing", "popped", "B:closed"}, 1, "A"},
        StackScript{"PlainClearRaisesOnePop", Kind::Plain, {"push A", "push B"}, {"clear"}, {"popped"}, 0, ""},
        StackScript{"PlainClearEmpty", Kind::Plain, {}, {"clear"}, {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- single-view stack ----

class SingleViewStackTest : public StackFixture {
protected:
    // Initialised from a base member, so manager has to be usable once StackFixture is
    // constructed; SetUp would run too late for this line.
    SingleViewStack& stack = *manager->AddViewStack<SingleViewStack>("Screens", 1, false, true, true);

    // Lists the entries from the bottom up, so the last name is the newest. The names come from
    // the templates, as entries below the top have no live view to ask.
    std::vector<std::string> HistoryNames() const {
        std::vector<std::string> names;
        for (const auto& t : stack.History()) names.push_back(ViewStack::TemplateName(t));
        return names;
    }
};

TEST_F(SingleViewStackTest, APushOnAnEmptyStackShowsTheViewAFrameLater) {
    // The copy exists and is the top view as soon as Push returns, although it has not begun to
    // open. Being on top therefore does not yet mean being shown.
    ProbeView* view = stack.Push<ProbeView>(Probe("A"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(stack.TopView(), view);
    EXPECT_FALSE(view->HasFocus());
    EXPECT_EQ(Transitions(), Journal{});
    scene.Step();
    EXPECT_EQ(Transitions(), Journal{"A:opening"});
    scene.Step();  // moved under the stack at the end of the frame it opened in
    EXPECT_EQ(view->GetTransform().Parent(), &stack.GetTransform());
    EXPECT_EQ(view->ParentStack(), &stack);
}

TEST_F(SingleViewStackTest, TheNewViewWaitsHiddenWhileTheOldOneCloses) {
    stack.Push(Probe("A"));
    Settle();
    // Held as a Ref because the object is destroyed once its close ends. The Ref does not keep it
    // alive, and it can still be asked afterwards, which a raw pointer cannot.
    const Engine::Ref<View> first(stack.TopView());
    ProbeView* second = stack.Push<ProbeView>(Probe("B"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(stack.PendingView(), second);
    EXPECT_EQ(stack.CurrentAction(), SingleViewStack::StackAction::PushingView);
    scene.Step(10);
    EXPECT_FALSE(second->GetSceneObject().IsActiveSelf());
    // The closing view remains the top until it has closed; until then the new one is found only
    // through PendingView().
    EXPECT_EQ(stack.TopView(), first.Get());
    Settle();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(stack.TopView(), second);
    EXPECT_EQ(stack.CurrentAction(), SingleViewStack::StackAction::None);
    // A's object is gone but its template stays as an entry, which is what a later pop builds a
    // new copy from.
    EXPECT_EQ(HistoryNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SingleViewStackTest, PoppingCountsTheEntryUntilTheViewHasClosed) {
    stack.Push(Probe("A"));
    stack.Push(Probe("B"));
    Settle();
    stack.Pop(false);
    scene.Step(5);
    // Pop only starts the close, and the entry leaves when the view has closed. Code that reads
    // Count() right after an animated pop still gets the old number, here 2.
    EXPECT_EQ(stack.Count(), 2);
    Settle();
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(HistoryNames(), std::vector<std::string>{"A"});
}

// With a live view, PushFirst only changes the history; no hidden copy is made and left behind.
TEST_F(SingleViewStackTest, PushFirstUnderALiveViewLeavesNoCopyBehind) {
    stack.Push(Probe("A"));
    Settle();
    // Null here means that no copy was made, not that the template was refused: Z is in the
    // history afterwards, below A.
    EXPECT_EQ(stack.PushFirst<ProbeView>(Probe("Z")), nullptr);
    Settle();
    EXPECT_EQ(LiveProbeCount(scene.GetScene()), 1);
    EXPECT_EQ(HistoryNames(), (std::vector<std::string>{"Z", "A"}));

    // Only now is a copy of Z made, from its entry, and it takes the place of A, so the number of
    // live views is still one.
    stack.Pop(false);
    Settle();
    EXPECT_EQ(NameOf(stack.TopView()), "Z");
    EXPECT_EQ(LiveProbeCount(scene.GetScene()), 1);
}

TEST_F(SingleViewStackTest, PushFirstOnAnEmptyStackShowsTheView) {
    // With no live view to stay under, PushFirst acts like Push and returns the new copy.
    ProbeView* view = stack.PushFirst<ProbeView>(Probe("A"));
    ASSERT_NE(view, nullptr);
    Settle();
    EXPECT_EQ(stack.TopView(), view);
    EXPECT_EQ(HistoryNames(), std::vector<std::string>{"A"});
}

TEST_F(SingleViewStackTest, AddTemplateAndClearToLastWorkOnTheHistoryOnly) {
    stack.Push(Probe("A"));
    Settle();
    const View* live = stack.TopView();
    // Both entries go on top of A in the history while A stays on screen, so from here the newest
    // entry and the live view are different things.
    stack.AddTemplateToStack(Probe("B"));
    stack.AddTemplateToStack(Probe("C"));
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.TopView(), live);

    // Keeps the newest entry, C, and not the entry of the live view. A goes on being shown
    // although the history no longer holds it.
    stack.ClearToLast();
    EXPECT_EQ(HistoryNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(stack.TopView(), live);
    EXPECT_EQ(stack.CurrentAction(), SingleViewStack::StackAction::None);
}

TEST_F(SingleViewStackTest, ClearDropsTheWaitingViewAndTheAction) {
    stack.Push(Probe("A"));
    Settle();
    // B waits hidden behind the closing A at this point, so Clear has a second object to get rid
    // of besides the top view.
    const Engine::Ref<View> pending(stack.Push(Probe("B")));
    scene.Step(3);
    stack.Clear();
    EXPECT_EQ(stack.CurrentAction(), SingleViewStack::StackAction::None);
    EXPECT_EQ(stack.PendingView(), nullptr);
    // PendingView() is null straight after Clear, but the end of the object itself is checked only
    // once a frame has passed.
    scene.Step();
    EXPECT_FALSE(pending.IsAlive());
}

TEST_F(SingleViewStackTest, EveryCopyCarriesTheTemplatesName) {
    scene.RegisterTemplate("Tests/Views/Named", [this](Engine::Scene& s) -> Engine::SceneObject& {
        // The builder's name differs from the last part of the template path on purpose, so the
        // check fails if a copy keeps the name it was built with.
        return BuildProbe(s, "BuiltUnderAnotherName", journal, {});
    });
    View* view = stack.Push(Engine::Resources::LoadTemplate("Tests/Views/Named"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSceneObject().Name(), "Named");
}

TEST_F(SingleViewStackTest, TemplatesWithoutTheViewAskedForAreRefused) {
    scene.RegisterTemplate("Tests/Views/Bare", [](Engine::Scene& s) -> Engine::SceneObject& {
        return s.CreateObject<Engine::RectTransform>("Bare");
    });
    // Three ways to be refused follow: a template with no view at all, one whose view is not of
    // the type asked for, and a null template. Each returns null and logs one error, which makes
    // the 3 below.
    EXPECT_EQ(stack.Push(Engine::Resources::LoadTemplate("Tests/Views/Bare")), nullptr);
    EXPECT_EQ(stack.Push<OtherView>(Probe("A")), nullptr);
    EXPECT_EQ(stack.Push(Engine::TemplatePtr()), nullptr);
    // The frame comes before the count of live probes, so a refused copy of A has to be gone by
    // the end of it.
    scene.Step();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(LiveProbeCount(scene.GetScene()), 0);
    EXPECT_EQ(scene.Log().Count(Engine::LogLevel::Error), 3);
    EXPECT_TRUE(scene.Log().Contains("Tests/Views/Bare carries no view"));
}

// ---- single-overlay stack ----

class SingleOverlayStackTest : public StackFixture {
protected:
    SingleOverlayStack& stack = *manager->AddViewStack<SingleOverlayStack>("Modals", 3, true, true, true);
};

TEST_F(SingleOverlayStackTest, ACoveredOverlayKeepsItsStateAndComesBack) {
    // A raw pointer can be kept across the life of B because a covered overlay is hidden, not
    // destroyed. The single-view stack would have destroyed A by then.
    ProbeView* lower = stack.Push<ProbeView>(Probe("A"));
    Settle();
    lower->SetHasFocus(true);
    // The position serves as a mark: a new copy built from the template would not have it, so
    // finding it again proves that the same object came back.
    lower->GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});
    stack.Push(Probe("B"));
    Settle();
    EXPECT_FALSE(lower->GetSceneObject().IsActiveSelf());
    // Hiding leaves the focus flag as it was, so a focused view is not necessarily a visible one.
    EXPECT_TRUE(lower->HasFocus());

    stack.Pop(false);
    Settle();
    EXPECT_EQ(stack.TopView(), lower);
    EXPECT_TRUE(lower->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(lower->InputEnabled());
    EXPECT_EQ(lower->GetTransform().LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
}

TEST_F(SingleOverlayStackTest, PushRangeShowsOnlyTheLast) {
    // The result has one view per template in the order given, so views[2] is C, the new top. All
    // three are created, though only C opens.
    const std::vector<View*> views = stack.PushRange({Probe("A"), Probe("B"), Probe("C")});
    ASSERT_EQ(views.size(), 3u);
    Settle();
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.TopView(), views[2]);
    EXPECT_FALSE(views[0]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(views[1]->GetSceneObject().IsActiveSelf());
    // No "pushed" is expected because this test never calls Listen; the probes alone write here.
    EXPECT_EQ(Transitions(), (Journal{"C:opening", "C:opened"}));
    EXPECT_TRUE(stack.PushRange({}).empty());
}

TEST_F(SingleOverlayStackTest, ClearForgetsATransitionUnderWay) {
    stack.Push(Probe("A"));
    stack.Push(Probe("B"));
    Settle();
    stack.Pop(false);
    // Three frames in, B is still closing and the stack is in the middle of its pop when Clear
    // arrives.
    scene.Step(3);
    stack.Clear();
    EXPECT_EQ(stack.CurrentState(), SingleOverlayStack::State::None);
    EXPECT_EQ(stack.PendingView(), nullptr);
    EXPECT_EQ(stack.Count(), 0);
    Listen(stack);
    journal.clear();
    // A fresh push shows that nothing is left over: C opens without waiting for B's close, and no
    // late "popped" from the dropped pop appears.
    stack.Push(Probe("C"));
    Settle();
    EXPECT_EQ(Transitions(), (Journal{"C:opening", "C:opened", "pushed"}));
}
