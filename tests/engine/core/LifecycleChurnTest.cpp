/*
 * Runs one change to the object tree or to a component list from inside one lifecycle hook, for
 * every pairing of hook and change, and then checks that the scene is still consistent. Actor
 * makes the change once, Probe counts enables and disables, and ExpectConsistent compares those
 * counts with the active flags up the parent chain. The tree is built under an inactive parent, so
 * the hooks wait until the actor is set up. A separate test throws values that are not exceptions
 * from a component and a service during frames.
 */
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;

// Hooks that change the tree or the component lists while the engine walks them: nobody is skipped,
// nobody is called twice, and every object ends up active exactly when its parents and itself are.

namespace {

// The values index HOOK_NAMES, and those of Change index CHANGE_NAMES, so a new entry must go to
// the same position in the enum and its array.
enum class Hook { Create, Enable, Start, Disable };
enum class Change {
    ReparentSelfAway,
    MoveSelfToLastSibling,
    ReparentNextSiblingAway,
    ReparentNextSiblingUnderSelf,
    AddComponentToNextSibling,
    DestroyImmediateEarlierComponent,
    DestroyImmediateLaterComponent,
    DestroyNextSibling,
    DestroyImmediateNextSibling,
    DeactivateNextSibling,
};

struct Probe : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct Actor : Component {
    Hook hook = Hook::Enable;
    std::function<void()> change;
    bool fired = false;
    void Fire(Hook h) {
        if (h != hook || fired) return;
        // Set before the call because the change can bring about the same hook again, for example
        // by moving or deactivating objects. It also keeps scene teardown, which disables
        // components, from running a change that already ran.
        fired = true;
        change();
    }
    void OnCreate() override { Fire(Hook::Create); }
    void OnEnable() override { Fire(Hook::Enable); }
    void OnStart() override { Fire(Hook::Start); }
    void OnDisable() override { Fire(Hook::Disable); }
};

struct ChurnCase {
    Hook hook;
    Change change;
};

const char* const HOOK_NAMES[] = {"Create", "Enable", "Start", "Disable"};
const char* const CHANGE_NAMES[] = {"ReparentSelfAway",         "MoveSelfToLastSibling",        "ReparentNextSiblingAway",
                                    "ReparentNextSiblingUnderSelf", "AddComponentToNextSibling", "DestroyImmediateEarlierComponent",
                                    "DestroyImmediateLaterComponent", "DestroyNextSibling",     "DestroyImmediateNextSibling",
                                    "DeactivateNextSibling"};

std::string NameOf(const ChurnCase& c) {
    return std::string(HOOK_NAMES[static_cast<int>(c.hook)]) + "_" + CHANGE_NAMES[static_cast<int>(c.change)];
}

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const ChurnCase& c, std::ostream* os) { *os << NameOf(c); }

class LifecycleChurnTest : public ::testing::TestWithParam<ChurnCase> {
protected:
    // Every probe still there is live exactly when its object is active in the hierarchy, and an
    // object is active in the hierarchy exactly when it and all its parents are active.
    void ExpectConsistent(const std::vector<Ref<Probe>>& probes) {
        for (const Ref<Probe>& ref : probes) {
            Probe* p = ref.Get();
            // Destroyed probes read as null through the Ref. Those only marked for destruction
            // still exist but are left out too.
            if (!p || p->IsDestroyRequested() || p->GetSceneObject().IsDestroyRequested()) continue;
            const SceneObject& o = p->GetSceneObject();
            bool expectActive = true;
            // Starts at the object itself and climbs to the root, so one inactive ancestor is
            // enough to expect inactive.
            for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
                expectActive = expectActive && t->GetSceneObject().IsActiveSelf();
            EXPECT_EQ(o.IsActiveInHierarchy(), expectActive) << o.Name();
            // The difference catches doubled and missed calls alike: enable, disable, enable gives
            // 2 - 1 = 1 for a live probe, while a second enable in a row would give 2.
            EXPECT_EQ(p->enables - p->disables, expectActive ? 1 : 0) << o.Name() << " enables " << p->enables;
        }
    }

    LogCapture log;
};

} // namespace

TEST_P(LifecycleChurnTest, NoComponentIsSkippedOrCalledTwice) {
    const ChurnCase c = GetParam();
    Scene scene(std::make_unique<FixedStepClock>());
    // A root that stays active, so whatever is moved here remains active even after Parent is
    // switched off.
    SceneObject& elsewhere = scene.CreateObject("Elsewhere");
    SceneObject& parent = scene.CreateObject("Parent");
    // Must come before the components are added. On an active object AddComponent runs OnCreate
    // and OnEnable at once, and the actor's default hook is Enable while its change is still an
    // empty function, which would throw when called.
    parent.SetActive(false);
    SceneObject& a = scene.CreateObject("A", &parent.GetTransform());
    SceneObject& b = scene.CreateObject("B", &parent.GetTransform());
    SceneObject& last = scene.CreateObject("C", &parent.GetTransform());

    std::vector<Ref<Probe>> probes;
    Probe* earlier = a.AddComponent<Probe>();
    // Sits between two probes so that a change can remove a component on either side of the one
    // whose hook is running. No change destroys the actor itself, so the raw pointer holds to the
    // end.
    auto* actor = a.AddComponent<Actor>();
    Probe* later = a.AddComponent<Probe>();
    // Held as Ref because several changes destroy one of these probes or the object that carries
    // it.
    probes = {Ref<Probe>(earlier), Ref<Probe>(later), Ref<Probe>(b.AddComponent<Probe>()),
              Ref<Probe>(last.AddComponent<Probe>())};

    actor->hook = c.hook;
    actor->change = [&, c] {
        switch (c.change) {
        case Change::ReparentSelfAway: a.GetTransform().SetParent(&elsewhere.GetTransform()); break;
        case Change::MoveSelfToLastSibling: a.GetTransform().SetAsLastSibling(); break;
        case Change::ReparentNextSiblingAway: b.GetTransform().SetParent(&elsewhere.GetTransform()); break;
        case Change::ReparentNextSiblingUnderSelf: b.GetTransform().SetParent(&a.GetTransform()); break;
        // The new probe joins the list, so the final check covers it as well.
        case Change::AddComponentToNextSibling: probes.emplace_back(b.AddComponent<Probe>()); break;
        case Change::DestroyImmediateEarlierComponent: scene.DestroyImmediate(earlier); break;
        case Change::DestroyImmediateLaterComponent: scene.DestroyImmediate(later); break;
        case Change::DestroyNextSibling: scene.Destroy(b); break;
        case Change::DestroyImmediateNextSibling: scene.DestroyImmediate(&b); break;
        case Change::DeactivateNextSibling: b.SetActive(false); break;
        }
    };

    // Activation brings Create and Enable, and the step after it brings Start. Disable needs the
    // extra deactivation below.
    parent.SetActive(true);
    scene.Step();
    if (c.hook == Hook::Disable) parent.SetActive(false);
    scene.Step();

    // Guards against a case that passes only because its hook was never reached.
    EXPECT_TRUE(actor->fired);
    ExpectConsistent(probes);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "no hook failed";
    // The frame loop still runs.
    const int frame = scene.GetTime().frameCount();
    scene.Step();
    EXPECT_EQ(scene.GetTime().frameCount(), frame + 1);
}

// Four hooks times ten changes give 40 cases. The lambda is called on the spot because the macro
// wants a single generator expression, and ValuesIn copies the vector before it goes out of scope.
INSTANTIATE_TEST_SUITE_P(EveryHookAndChange, LifecycleChurnTest, [] {
    std::vector<ChurnCase> cases;
    for (const Hook hook : {Hook::Create, Hook::Enable, Hook::Start, Hook::Disable})
        for (const Change change :
             {Change::ReparentSelfAway, Change::MoveSelfToLastSibling, Change::ReparentNextSiblingAway, Change::ReparentNextSiblingUnderSelf, Change::AddComponentToNextSibling,
              Change::DestroyImmediateEarlierComponent, Change::DestroyImmediateLaterComponent, Change::DestroyNextSibling,
              Change::DestroyImmediateNextSibling, Change::DeactivateNextSibling})
            cases.push_back({hook, change});
    return ::testing::ValuesIn(cases);
}(), [](const auto& info) { return NameOf(info.param); });

namespace {

// An int does not match a handler for std::exception, so only a catch-all stops it.
struct OddThrower : Component {
    void OnUpdate() override { throw 42; }
};

struct Counter : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

struct OddService : SceneService {
    void OnPhase(FramePhase) override { throw "not an exception"; }
};

} // namespace

// Something thrown that is not an exception, in a hook or an engine module's frame step, is logged
// and the frame loop goes on.
TEST(LifecycleThrowTest, AnythingThrownInAFrameIsCaughtAndTheLoopGoesOn) {
    LogCapture log;
    Scene scene(std::make_unique<FixedStepClock>());
    SceneObject& o = scene.CreateObject("o");
    o.AddComponent<OddThrower>();
    // Added after the thrower on the same object, so its count of 3 shows that the rest of the
    // update pass still runs in each frame.
    auto* counter = o.AddComponent<Counter>();
    auto& service = scene.Service<OddService>();
    scene.SubscribePhase(FramePhase::Routines, service);
    scene.RunFrames(3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(scene.GetTime().frameCount(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a frame step of an engine module"));
}
