/*
 * Drives a mode manager through changes of mode and checks which modes stay alive, in what order
 * events come and when an old mode is disposed. Scripted mode types and the manager's own events
 * write to one shared journal, so a single comparison proves the order of both, while a shared
 * census counts the living. The fixture resets these globals and the load scripts before a test,
 * because they outlive it. Tests start with ChangeMode, move the loading mode on with
 * ContinueLoad, MarkAsReady or MarkAsFailed, and call Frame where stepping or freeing matters.
 */
#include "framework/ModeManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

using Journal = std::vector<std::string>;

// Modes constructed minus modes disposed: what is still alive.
struct Census {
    int constructed = 0;
    int disposed = 0;
    int Live() const { return constructed - disposed; }
};

// ChangeMode is given just a type and load arguments, so the modes it builds can reach these
// counters and the journal only as globals.
Census census;
Journal journal;

class TestMode : public Mode {
public:
    TestMode() { ++census.constructed; }
    int ticks = 0;
    int disposals = 0;
    std::vector<std::any> lastArgs;

    void Tick(float&) override { ++ticks; }

protected:
    // The census adds up over all modes, while the per-object count shows which one went. Tests
    // read the latter before the next Frame, since that call frees retired modes.
    void OnDispose() override {
        ++census.disposed;
        ++disposals;
    }
};

// One mode type per test role; each runs the script set for its type when it loads.
template <int N>
class ScriptedMode final : public TestMode {
public:
    // Set this before ChangeMode, which builds and loads the mode within the call. Left empty, the
    // mode stays in loading until the test moves it on.
    static inline std::function<void(ScriptedMode&)> OnLoad;

    void LoadAssets(const std::vector<std::any>& args) override {
        // Written before the script runs, so "load 1" stands ahead of a "ready" that the script
        // itself causes.
        journal.push_back("load " + std::to_string(N));
        lastArgs = args;
        if (OnLoad) OnLoad(*this);
    }
};

using ModeA = ScriptedMode<1>;
using ModeB = ScriptedMode<2>;
using ModeC = ScriptedMode<3>;

class ModeManagerTest : public ::testing::Test {
protected:
    ModeManagerTest() {
        census = {};
        journal.clear();
        // The scripts are static and one test's script captures its fixture, so a leftover would
        // call into a destroyed object.
        ModeA::OnLoad = nullptr;
        ModeB::OnLoad = nullptr;
        ModeC::OnLoad = nullptr;
        manager.ModeChanged += [](Mode&) { journal.push_back("changed"); };
        manager.ModeReady += [](Mode&) { journal.push_back("ready"); };
        manager.LoadingModeFailed += [](Mode&) { journal.push_back("failed"); };
    }

    void Frame() {
        float dt = 1.0f / 60.0f;
        manager.OnUpdate(dt);
    }

    // A ready mode of type A as the starting point.
    ModeA& StartReadyA() {
        // The script stays set after this returns, so a later LoadAssets on the same mode marks it
        // ready again.
        ModeA::OnLoad = [](ModeA& m) { m.MarkAsReady(); };
        manager.ChangeMode<ModeA>();
        // Drops the entries of this first change, so that tests compare just what follows.
        journal.clear();
        return static_cast<ModeA&>(*manager.CurrentMode());
    }

    Engine::LogCapture log;
    ModeManager manager;
};

TEST_F(ModeManagerTest, FirstChangeAnnouncesTheModeBeforeItLoads) {
    manager.ChangeMode<ModeA>({std::any(7), std::any(std::string("x"))});
    auto* mode = dynamic_cast<ModeA*>(manager.CurrentMode());
    ASSERT_NE(mode, nullptr);
    // There is no "ready" here, because without a script the mode is still loading when ChangeMode
    // returns.
    EXPECT_EQ(journal, (Journal{"changed", "load 1"}));
    EXPECT_EQ(manager.PreviousMode(), nullptr);
    ASSERT_EQ(mode->lastArgs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(mode->lastArgs[0]), 7);
}

TEST_F(ModeManagerTest, ReadyInsideLoadAssetsFinishesTheChangeInsideTheCall) {
    ModeA& a = StartReadyA();
    ModeB::OnLoad = [](ModeB& m) { m.MarkAsReady(); };
    manager.ChangeMode<ModeB>();

    EXPECT_EQ(journal, (Journal{"changed", "load 2", "ready"}));
    // Becoming ready is enough to dispose the previous mode, even though ContinueLoad was never
    // called.
    EXPECT_EQ(a.disposals, 1);
    EXPECT_EQ(manager.PreviousMode(), nullptr);
    auto& b = static_cast<ModeB&>(*manager.CurrentMode());
    // The change itself does not step the new mode. Its first tick comes from the next Frame.
    EXPECT_EQ(b.ticks, 0);
    Frame();
    EXPECT_EQ(b.ticks, 1);
    EXPECT_EQ(census.Live(), 1);
}

TEST_F(ModeManagerTest, ContinueDisposesThePreviousModeAndReadyIsStillRaised) {
    ModeA& a = StartReadyA();
    manager.ChangeMode<ModeB>();
    auto& b = static_cast<ModeB&>(*manager.CurrentMode());
    EXPECT_EQ(a.disposals, 0);  // still on screen while b covers it

    b.ContinueLoad();
    // Continuing disposes the previous mode at once, before the new one is ready, and adds nothing
    // to the journal.
    EXPECT_EQ(a.disposals, 1);
    Frame();
    EXPECT_EQ(b.ticks, 0);  // loading modes are never stepped

    b.MarkAsReady();
    EXPECT_EQ(journal, (Journal{"changed", "load 2", "ready"}));
    Frame();
    Frame();
    EXPECT_EQ(b.ticks, 2);
    EXPECT_EQ(census.Live(), 1);
}

TEST_F(ModeManagerTest, ReadyModeReloadingItselfGoesUnheard) {
    ModeA& a = StartReadyA();
    a.LoadAssets({});  // runs its script: marks itself ready again
    // A manager still listening to a mode that is already ready would add "ready" after this
    // entry.
    EXPECT_EQ(journal, Journal{"load 1"});
    EXPECT_EQ(manager.CurrentMode(), &a);
}

TEST_F(ModeManagerTest, FailedLoadKeepsTheFailedModeCurrentAndThePreviousAlive) {
    ModeA& a = StartReadyA();
    ModeB::OnLoad = [](ModeB& m) { m.MarkAsFailed(); };
    manager.ChangeMode<ModeB>();

    EXPECT_EQ(journal, (Journal{"changed", "load 2", "failed"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "failed"));
    auto* b = dynamic_cast<ModeB*>(manager.CurrentMode());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->disposals, 0);
    EXPECT_EQ(manager.PreviousMode(), &a);
    EXPECT_EQ(a.disposals, 0);
    // The failed mode and the kept one both count: two constructed, none disposed.
    EXPECT_EQ(census.Live(), 2);
    Frame();
    EXPECT_EQ(b->ticks, 0);  // not ready, so never stepped
    b->MarkAsReady();        // no longer heard
    EXPECT_EQ(journal, (Journal{"changed", "load 2", "failed"}));

    // The next change drops the failed mode and replaces the kept one once it is ready.
    ModeC::OnLoad = [](ModeC& m) { m.MarkAsReady(); };
    manager.ChangeMode<ModeC>();
    EXPECT_EQ(b->disposals, 1);
    EXPECT_EQ(a.disposals, 1);
    // Three modes were constructed and two disposed, which leaves C alone.
    EXPECT_EQ(census.Live(), 1);
}

TEST_F(ModeManagerTest, SecondChangeWhileLoadingDropsTheLoadingModeAndOrphansNone) {
    ModeA& a = StartReadyA();
    manager.ChangeMode<ModeB>();
    auto& b = static_cast<ModeB&>(*manager.CurrentMode());
    manager.ChangeMode<ModeC>();
    auto& c = static_cast<ModeC&>(*manager.CurrentMode());

    // B never covered for A, so B is the one dropped and A stays the previous mode. That makes
    // three constructed and one disposed, so two are alive.
    EXPECT_EQ(b.disposals, 1);
    EXPECT_EQ(a.disposals, 0);
    EXPECT_EQ(manager.PreviousMode(), &a);
    EXPECT_EQ(census.Live(), 2);

    c.ContinueLoad();
    EXPECT_EQ(a.disposals, 1);
    c.MarkAsReady();
    EXPECT_EQ(journal, (Journal{"changed", "load 2", "changed", "load 3", "ready"}));
    EXPECT_EQ(census.Live(), 1);
    Frame();  // frees what was retired
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(ModeManagerTest, SecondChangeAfterContinueKeepsTheContinuedModeAsPrevious) {
    StartReadyA();
    manager.ChangeMode<ModeB>();
    auto& b = static_cast<ModeB&>(*manager.CurrentMode());
    b.ContinueLoad();
    manager.ChangeMode<ModeC>();

    // Continuing B had already disposed A, so B is now the mode on screen and has to stay until C
    // is ready.
    EXPECT_EQ(manager.PreviousMode(), &b);
    EXPECT_EQ(b.disposals, 0);
    b.MarkAsReady();  // no longer heard
    EXPECT_EQ(journal, (Journal{"changed", "load 2", "changed", "load 3"}));
    EXPECT_EQ(census.Live(), 2);
    static_cast<ModeC&>(*manager.CurrentMode()).MarkAsReady();
    EXPECT_EQ(b.disposals, 1);
    EXPECT_EQ(census.Live(), 1);
}

TEST_F(ModeManagerTest, ModeMayStartTheNextChangeFromItsOwnLoad) {
    ModeA::OnLoad = [this](ModeA& m) {
        m.MarkAsReady();
        // A is ready by now, so its own change is complete before the next one starts. B then gets
        // ready and A is disposed while A's LoadAssets is still on the stack, so its memory has to
        // last until the later Frame.
        manager.ChangeMode<ModeB>();
    };
    ModeB::OnLoad = [](ModeB& m) { m.MarkAsReady(); };
    manager.ChangeMode<ModeA>();

    EXPECT_NE(dynamic_cast<ModeB*>(manager.CurrentMode()), nullptr);
    EXPECT_EQ(journal, (Journal{"changed", "load 1", "ready", "changed", "load 2", "ready"}));
    EXPECT_EQ(census.Live(), 1);
    Frame();
}

TEST_F(ModeManagerTest, ProgressIsClampedOnItsWay) {
    std::vector<float> seen;
    manager.ModeLoadProgress += [&seen](Mode&, float p) { seen.push_back(p); };
    manager.ChangeMode<ModeA>();
    Mode& a = *manager.CurrentMode();
    for (float p : {-2.0f, 0.5f, 1.5f}) a.ReportProgress(p);
    // Values outside 0 to 1 are pulled to the nearer end: -2 arrives as 0 and 1.5 as 1, while 0.5
    // passes unchanged.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST_F(ModeManagerTest, DisposeRunsOnceAndDropsEverySubscriber) {
    ModeA mode;
    mode.Ready += [](Mode&) {};
    mode.LoadFailed += [](Mode&) {};
    mode.LoadProgress += [](Mode&, float) {};
    mode.LoadContinued += [](Mode&) {};
    mode.Dispose();
    mode.Dispose();

    EXPECT_EQ(mode.disposals, 1);
    EXPECT_TRUE(mode.IsDisposed());
    EXPECT_EQ(mode.Ready.Count() + mode.LoadFailed.Count() + mode.LoadProgress.Count() + mode.LoadContinued.Count(), 0);
}

TEST_F(ModeManagerTest, DisposingTheManagerDisposesWhatItOwns) {
    StartReadyA();
    manager.ChangeMode<ModeB>();
    manager.Dispose();

    EXPECT_EQ(manager.CurrentMode(), nullptr);
    EXPECT_EQ(manager.PreviousMode(), nullptr);
    // Both the loading mode and the one it was to replace are disposed: two constructed, two
    // disposed.
    EXPECT_EQ(census.Live(), 0);
    EXPECT_TRUE(manager.ModeReady.Empty());
    EXPECT_TRUE(manager.LoadingModeFailed.Empty());
    // Unlike the two events above, ModeChanged keeps its subscriber through the disposal.
    EXPECT_FALSE(manager.ModeChanged.Empty());
}

} // namespace
