/*
 * Exercises the application's root object: registering, stepping and removing managers, its
 * timers, and how it answers quit and focus events. Small managers count the passes they get and
 * write their names in a journal when disposed, so both stepping and disposal order can be
 * checked. The fixture's scene drives it all with a fixed clock of 0.02 seconds a frame, and the
 * root comes into being the first time a test asks for it.
 */
#include "framework/AppController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "framework/LapTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

using Journal = std::vector<std::string>;

// Counts its steps and notes its disposal in a journal shared by the test.
struct RecordingManager : BaseManager {
    // Static because RegisterManager builds the managers without arguments. Null outside a test of
    // the fixture, hence the check in OnDispose.
    static inline Journal* journal = nullptr;
    int updates = 0, fixedUpdates = 0, lateUpdates = 0, disposals = 0;
    // The -1 tells a manager that was never stepped from one stepped with a length of 0.
    float lastDelta = -1;

    void OnUpdate(float& deltaTime) override {
        ++updates;
        lastDelta = deltaTime;
    }
    void OnFixedUpdate(float&) override { ++fixedUpdates; }
    void OnLateUpdate(float&) override { ++lateUpdates; }

protected:
    virtual const char* Name() const = 0;
    // Calls the derived class's Name(), so it has to run while the whole object still exists, not
    // from a base destructor.
    void OnDispose() override {
        ++disposals;
        if (journal) journal->push_back(Name());
    }
};

struct AudioLike : RecordingManager {
    const char* Name() const override { return "audio"; }
};
// A subclass of another manager type, for telling lookup by exact type from lookup by base.
struct DerivedAudio : AudioLike {
    const char* Name() const override { return "derived audio"; }
};
struct ModeLike : RecordingManager {
    const char* Name() const override { return "mode"; }
};
struct PrefsLike : RecordingManager {
    const char* Name() const override { return "prefs"; }
};
struct DataLike : RecordingManager {
    const char* Name() const override { return "data"; }
};

// Doubles the step length it is handed: later managers of the pass see the change.
struct Doubler : RecordingManager {
    const char* Name() const override { return "doubler"; }
    void OnUpdate(float& deltaTime) override {
        // The base runs first, so lastDelta holds the length as it was handed in, before the
        // doubling.
        RecordingManager::OnUpdate(deltaTime);
        deltaTime *= 2;
    }
};

// Registers a DataLike from inside a pass.
struct Registrar : RecordingManager {
    const char* Name() const override { return "registrar"; }
    // Picks the pass that registers. A test sets it after registering this manager and before the
    // first step.
    bool late = false;
    void OnUpdate(float& deltaTime) override {
        RecordingManager::OnUpdate(deltaTime);
        if (!late) Controller()->RegisterManager<DataLike>();
    }
    void OnLateUpdate(float& deltaTime) override {
        RecordingManager::OnLateUpdate(deltaTime);
        if (late) Controller()->RegisterManager<DataLike>();
    }
};

// Removes itself while being stepped.
struct SelfRemover : RecordingManager {
    const char* Name() const override { return "self remover"; }
    void OnUpdate(float& deltaTime) override {
        RecordingManager::OnUpdate(deltaTime);
        // The last statement on purpose: nothing here touches the manager once it is removed.
        Controller()->RemoveManager<SelfRemover>();
    }
};

class AppControllerTest : public ::testing::Test {
protected:
    AppControllerTest() { RecordingManager::journal = &journal; }
    // Runs before the members are destroyed, so a manager disposed along with the scene finds no
    // journal and writes nothing.
    ~AppControllerTest() override { RecordingManager::journal = nullptr; }

    // The first call creates the root. Once the root has been destroyed Instance() answers null,
    // so this must not be called after that.
    AppController& Root() { return *AppController::Instance(); }

    // Declared before the scene, so the log and the journal outlive it.
    Engine::LogCapture log;
    Journal journal;
    // One fixed step per frame.
    Engine::Scene scene{std::make_unique<Engine::FixedStepClock>(0.02)};
};

TEST_F(AppControllerTest, RootIsCreatedOnFirstUseAndStartsWithItsFirstFrame) {
    AppController& root = Root();
    EXPECT_EQ(root.GetSceneObject().Name(), "AppController");
    EXPECT_FALSE(root.HasStarted());
    scene.Step();
    EXPECT_TRUE(root.HasStarted());
}

TEST_F(AppControllerTest, SecondRegistrationOfATypeAnswersNone) {
    auto* first = Root().RegisterManager<AudioLike>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Controller(), &Root());
    // The refused registration must leave the first manager in place, which the next line checks.
    EXPECT_EQ(Root().RegisterManager<AudioLike>(), nullptr);
    EXPECT_EQ(Root().GetManager<AudioLike>(), first);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "already registered"));
}

struct FailingManager : BaseManager {
    // A static switch, since the constructor takes no argument that could tell it to fail.
    static inline bool fail = true;
    FailingManager() {
        if (fail) throw std::runtime_error("cannot start");
    }
    void OnDispose() override {}
};

TEST_F(AppControllerTest, AManagerWhoseConstructionFailsIsNotLeftRegistered) {
    FailingManager::fail = true;
    EXPECT_THROW(Root().RegisterManager<FailingManager>(), std::runtime_error);
    EXPECT_FALSE(Root().ContainsManager<FailingManager>());
    // The second try succeeds only if the failed one left no entry behind; a leftover would make
    // this a repeated registration, which answers null.
    FailingManager::fail = false;
    EXPECT_NE(Root().RegisterManager<FailingManager>(), nullptr);
}

TEST_F(AppControllerTest, GetManagerNeedsTheExactTypeRegistered) {
    auto* derived = Root().RegisterManager<DerivedAudio>();
    // Neither base type answers, although a DerivedAudio is both of them: the type asked for must
    // itself have been registered.
    EXPECT_EQ(Root().GetManager<BaseManager>(), nullptr);
    EXPECT_EQ(Root().GetManager<AudioLike>(), nullptr);
    EXPECT_FALSE(Root().ContainsManager<AudioLike>());

    // Once exactly AudioLike is registered, the first AudioLike in order answers.
    Root().RegisterManager<AudioLike>();
    EXPECT_EQ(Root().GetManager<AudioLike>(), derived);
    EXPECT_EQ(Root().GetManager<DerivedAudio>(), derived);
}

TEST_F(AppControllerTest, DisposedManagerIsSkippedByEveryPassAndStaysRegistered) {
    auto* live = Root().RegisterManager<AudioLike>();
    auto* disposed = Root().RegisterManager<ModeLike>();
    // Disposed directly, not through RemoveManager, so the root keeps the entry and has to pass
    // over it in its passes.
    disposed->Dispose();
    scene.RunFrames(3);

    EXPECT_EQ(live->updates, 3);
    EXPECT_GT(live->fixedUpdates, 0);
    EXPECT_EQ(live->lateUpdates, 3);
    EXPECT_EQ(disposed->updates + disposed->fixedUpdates + disposed->lateUpdates, 0);
    EXPECT_EQ(Root().GetManager<ModeLike>(), disposed);
}

TEST_F(AppControllerTest, StepLengthIsSharedByReferenceAcrossThePass) {
    Root().RegisterManager<Doubler>();
    auto* after = Root().RegisterManager<AudioLike>();
    scene.Step();
    // Doubler was registered first, so it turns 0.02 into 0.04 before this manager is stepped.
    EXPECT_FLOAT_EQ(after->lastDelta, 0.04f);
}

TEST_F(AppControllerTest, TimersAreSteppedBeforeManagers) {
    struct TimerReader : RecordingManager {
        const char* Name() const override { return "reader"; }
        // Were timers stepped after managers, the first frame would read 0 here instead of 0.02.
        // The timer read has id 0, as it is the first one created.
        float seen = -1;
        void OnUpdate(float&) override { seen = Controller()->GetTimer(0)->CurrentTime(); }
    };
    const auto timer = Root().CreateTimer(Timer::LapTimer);
    timer->Begin();
    auto* reader = Root().RegisterManager<TimerReader>();
    scene.Step();
    EXPECT_FLOAT_EQ(reader->seen, 0.02f);
}

// One registration from inside a pass, and how many steps of either kind the newcomer gets in that
// same frame.
struct RegistrationCase {
    const char* name;
    bool inLatePass;
    int dataUpdatesFirstFrame;
    int dataLateUpdatesFirstFrame;
};

class ManagerRegisteredDuringPass : public AppControllerTest,
                                    public ::testing::WithParamInterface<RegistrationCase> {};

// The two passes treat a newcomer differently. Registered during the update pass, it waits for the
// next frame's update but joins this frame's late pass: 0 and 1. Registered during the late pass,
// it is still reached by that pass, so the counts are again 0 and 1.
TEST_P(ManagerRegisteredDuringPass, IsSteppedFromTheRightPass) {
    auto* registrar = Root().RegisterManager<Registrar>();
    registrar->late = GetParam().inLatePass;
    scene.Step();
    auto* data = Root().GetManager<DataLike>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->updates, GetParam().dataUpdatesFirstFrame);
    EXPECT_EQ(data->lateUpdates, GetParam().dataLateUpdatesFirstFrame);
}

INSTANTIATE_TEST_SUITE_P(Root, ManagerRegisteredDuringPass,
                         ::testing::Values(RegistrationCase{"PerFrame", false, 0, 1},
                                           RegistrationCase{"Late", true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppControllerTest, RemoveManager) {
    EXPECT_FALSE(Root().RemoveManager<AudioLike>());
    auto* mode = Root().RegisterManager<ModeLike>();
    // Another type being registered makes no difference: the answer is still no, and that manager
    // is not disposed.
    EXPECT_FALSE(Root().RemoveManager<AudioLike>());
    EXPECT_EQ(mode->disposals, 0);

    EXPECT_TRUE(Root().RemoveManager<ModeLike>());
    EXPECT_EQ(journal, Journal{"mode"});
    EXPECT_FALSE(Root().ContainsManager<ModeLike>());
    EXPECT_EQ(Root().GetManager<ModeLike>(), nullptr);
    // Removal frees the type, so registering it again gives a new manager instead of null.
    EXPECT_NE(Root().RegisterManager<ModeLike>(), nullptr);
}

TEST_F(AppControllerTest, ManagerRemovingItselfMidPassLeavesTheOthersStepped) {
    Root().RegisterManager<SelfRemover>();
    auto* after = Root().RegisterManager<AudioLike>();
    scene.RunFrames(2);
    EXPECT_FALSE(Root().ContainsManager<SelfRemover>());
    EXPECT_EQ(journal, Journal{"self remover"});
    // The removal in the first frame closes a gap in front of this manager. If the pass skipped
    // over it then, the count would be 1.
    EXPECT_EQ(after->updates, 2);
}

TEST_F(AppControllerTest, DestroyingTheRootDisposesManagersInRegistrationOrder) {
    AppController& root = Root();
    root.RegisterManager<AudioLike>();
    root.RegisterManager<ModeLike>();
    root.RegisterManager<PrefsLike>();
    root.RegisterManager<DataLike>();
    scene.Destroy(&root.GetSceneObject());
    scene.Step();  // the root and its managers are gone after this

    EXPECT_EQ(journal, (Journal{"audio", "mode", "prefs", "data"}));
    // Asking again does not create a second root. The local reference dangles by now, so only
    // Instance() may be used.
    EXPECT_EQ(AppController::Instance(), nullptr);
}

// The answers are given in the order of subscribing.
struct QuitCase {
    const char* name;
    std::vector<bool> answers;
    bool expected;
};

class QuitRequest : public AppControllerTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRequest, AnswersWithTheLastSubscriber) {
    // The answer is captured by value, because the loop variable is gone by the time the event is
    // raised. The last answer wins, so {false, true} lets the quit through despite the earlier no,
    // and with no subscribers the quit is allowed.
    for (bool answer : GetParam().answers) Root().QuitRequested += [answer] { return answer; };
    EXPECT_EQ(Root().HandleQuitRequest(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Root, QuitRequest,
                         ::testing::Values(QuitCase{"NoSubscribers", {}, true},
                                           QuitCase{"LastSaysNo", {true, false}, false},
                                           QuitCase{"LastSaysYes", {false, true}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppControllerTest, PlatformQuitRequestIsAnsweredByTheRootOnceStarted) {
    // The service has to be in place before the first step, since the root ties itself to the
    // application when it starts.
    auto& application =
        scene.SetService(std::make_unique<Engine::Application>(std::make_unique<Engine::RecordingUrlOpener>()));
    bool allow = false;
    // Captured by reference, so changing the variable later changes the answer without subscribing
    // again.
    Root().QuitRequested += [&allow] { return allow; };
    scene.Step();

    EXPECT_FALSE(application.RequestQuit());
    allow = true;
    EXPECT_TRUE(application.RequestQuit());
}

TEST_F(AppControllerTest, RootWithoutPlatformApplicationSaysSo) {
    Root();
    // This scene was given no Application, so starting the root must log a warning rather than
    // fail.
    scene.Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "HandleQuitRequest"));
}

TEST_F(AppControllerTest, FocusChangesAreRaised) {
    std::vector<bool> seen;
    Root().FocusChanged += [&seen](bool hasFocus) { seen.push_back(hasFocus); };
    // No frame has run yet: focus changes reach the root even before it has started.
    scene.BroadcastApplicationFocus(false);
    scene.BroadcastApplicationFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// ---- timers ----

TEST_F(AppControllerTest, TimersGetConsecutiveIdsAndUnknownKindsNone) {
    const auto lap = Root().CreateTimer(Timer::LapTimer);
    EXPECT_EQ(Root().CreateTimer(static_cast<Timer>(7)), nullptr);
    const auto countdown = Root().CreateTimer(Timer::CountdownTimer);
    EXPECT_EQ(lap->ID(), 0);
    EXPECT_EQ(countdown->ID(), 1);  // the unknown kind used no id
    EXPECT_EQ(Root().GetTimer(1), countdown);
    EXPECT_EQ(Root().GetTimer(5), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "unknown timer kind"));
}

// Ids follow creation, so a, b and c are 0, 1 and 2. The shared pointers held here keep the timers
// readable after the root has let them go.
TEST_F(AppControllerTest, RemovingTimers) {
    const auto a = Root().CreateTimer(Timer::LapTimer);
    const auto b = Root().CreateTimer(Timer::CountdownTimer);
    const auto c = Root().CreateTimer(Timer::LapTimer);
    EXPECT_FALSE(Root().RemoveTimer(9));
    EXPECT_TRUE(Root().RemoveTimer(0));
    EXPECT_TRUE(a->IsDisposed());
    b->Dispose();  // a timer disposed by its user leaves the root too
    // Three timers less the one removed and the one disposed leaves one, with no step needed in
    // between.
    EXPECT_EQ(Root().TimerCount(), 1);
    EXPECT_EQ(Root().GetTimer(1), nullptr);
    Root().RemoveAllTimers();
    EXPECT_TRUE(c->IsDisposed());
    EXPECT_EQ(Root().TimerCount(), 0);
}

TEST_F(AppControllerTest, TimerDisposedMidPassIsNotSteppedAndNoneIsSkipped) {
    // Each lap timer raises Interval on its first step (step of one second).
    auto& clock = static_cast<Engine::FixedStepClock&>(scene.GetClock());
    clock.SetStep(1.0);
    std::vector<std::shared_ptr<LapTimer>> timers;
    for (int i = 0; i < 4; ++i) {
        timers.push_back(std::static_pointer_cast<LapTimer>(Root().CreateTimer(Timer::LapTimer)));
        timers.back()->Begin();
    }
    std::vector<int> stepped;
    // Subscribed before the disposing handler, so timer 1 is noted before it disposes itself.
    for (const auto& timer : timers) timer->Interval += [&stepped](LapTimer& t) { stepped.push_back(t.ID()); };
    // Timer 1 disposes itself and timer 2; timer 3 must still be stepped once.
    timers[1]->Interval += [&timers](LapTimer& self) {
        self.Dispose();
        timers[2]->Dispose();
    };
    // Raises the cap on a frame's length, so that the step of one second is not cut short and the
    // timers reach their interval.
    scene.GetTime().setMaximumDeltaTime(2.0f);
    scene.Step();

    // Timer 0 is stepped, then 1, whose handler disposes 1 and 2; 2 is passed over and 3 still
    // gets its step. Of the four timers two remain.
    EXPECT_EQ(stepped, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Root().TimerCount(), 2);
}

} // namespace
