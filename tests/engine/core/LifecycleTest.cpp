/*
 * Pins down which lifecycle hooks run, in what order and at which moment, as objects and
 * components are added, switched, destroyed, instantiated and carried across scene loads. Recorder
 * writes each hook into a shared Journal, and the tests compare that list with the expected one.
 * The table test runs small scripts against a fresh scene, while the fixture tests cover
 * destruction, failures, templates, loading and lookup. A journal has to outlive its scene,
 * because tearing the scene down still runs hooks that write to it.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

// Entries have the form tag:hook, such as "r:create", so several recorders can share one journal
// and still be told apart. The journal is a borrowed pointer.
struct Recorder : Component {
    Journal* journal = nullptr;
    std::string tag = "r";
    explicit Recorder(Journal* j, std::string t = "r") : journal(j), tag(std::move(t)) {}
    void Note(const char* what) { journal->push_back(tag + ":" + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Plain : Component {};

// Counts before it throws, so the number shows how often the hook was entered and not how often it
// finished.
struct Thrower : Component {
    int updates = 0;
    void OnUpdate() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

struct Counter : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Constructed first and destroyed last, so it is in place while the scene is built and torn
    // down.
    LogCapture log;
    Journal journal;  // outlives the scene, whose teardown still records
    Scene scene;
};

} // namespace

TEST_F(LifecycleTest, HookDetectionOnlyListsOverriders) {
    EXPECT_EQ(Component::HooksOf<Plain>(), 0);
    EXPECT_EQ(Component::HooksOf<Counter>(), Component::HookUpdate);
    // Recorder overrides the create, enable, start, disable and destroy hooks as well, yet the
    // mask holds just the three that run per frame.
    EXPECT_EQ(Component::HooksOf<Recorder>(),
              Component::HookUpdate | Component::HookLateUpdate | Component::HookFixedUpdate);
}

// The script is a plain function pointer, so its lambda cannot capture anything and gets the scene
// and journal as arguments.
struct LifecycleCase {
    const char* name;
    void (*script)(Scene&, Journal&);
    Journal expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, HooksRunInOrder) {
    LogCapture log;
    Journal journal;
    // No script runs more than two frames, which add up to 0.002 seconds and stay below the 0.02
    // fixed step.
    Scene scene(std::make_unique<FixedStepClock>(0.001));  // no fixed step in a frame
    GetParam().script(scene, journal);
    // Compared while the scene is still alive, so the disable and destroy entries of its teardown
    // are not part of the expected lists.
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"AddToActiveObject",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          o.AddComponent<Recorder>(&j);
                          // The marker lands after create and enable, which shows that both run
                          // inside AddComponent, while start waits for the next frame.
                          j.push_back("added");
                          s.Step();
                      },
                      {"r:create", "r:enable", "added", "r:start", "r:update", "r:late"}},
        LifecycleCase{"AddToInactiveThenActivate",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          o.SetActive(false);
                          o.AddComponent<Recorder>(&j);
                          // A whole frame with the object inactive records nothing, not even
                          // create, so "activate" comes first.
                          s.Step();
                          j.push_back("activate");
                          o.SetActive(true);
                          s.Step();
                      },
                      {"activate", "r:create", "r:enable", "r:start", "r:update", "r:late"}},
        LifecycleCase{"DisableAndEnable",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          auto* r = o.AddComponent<Recorder>(&j);
                          s.Step();
                          // Disabling calls the hook at once, and the frame that follows adds
                          // nothing for this component.
                          r->SetEnabled(false);
                          s.Step();
                          r->SetEnabled(true);
                          // Enabling what is already enabled has no effect, so there is just one
                          // more "r:enable".
                          r->SetEnabled(true);
                      },
                      {"r:create", "r:enable", "r:start", "r:update", "r:late", "r:disable", "r:enable"}},
        LifecycleCase{"DisabledBeforeFirstFrameStartsWhenEnabled",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          auto* r = o.AddComponent<Recorder>(&j);
                          // The component has been created and enabled but not started. Its start
                          // stays pending through the disabled frame and runs in the first frame
                          // after it is enabled again.
                          r->SetEnabled(false);
                          s.Step();
                          r->SetEnabled(true);
                          s.Step();
                      },
                      {"r:create", "r:enable", "r:disable", "r:enable", "r:start", "r:update", "r:late"}},
        LifecycleCase{"DestroyEnabled",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          auto* r = o.AddComponent<Recorder>(&j);
                          s.Step();
                          s.Destroy(r);
                          // Asking twice still gives one disable and one destroy. The component
                          // also lives through the coming frame: update and late run first, and
                          // the removal follows at the end.
                          s.Destroy(r);
                          j.push_back("asked");
                          s.Step();
                      },
                      {"r:create", "r:enable", "r:start", "r:update", "r:late", "asked", "r:update", "r:late",
                       "r:disable", "r:destroy"}},
        LifecycleCase{"DestroyDisabled",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          auto* r = o.AddComponent<Recorder>(&j);
                          // Disabling has already recorded "r:disable", so destruction adds only
                          // "r:destroy". No start appears because no frame ran while it was
                          // enabled.
                          r->SetEnabled(false);
                          s.Destroy(&o);
                          s.Step();
                      },
                      {"r:create", "r:enable", "r:disable", "r:destroy"}},
        LifecycleCase{"DeactivateParentDisablesChildren",
                      [](Scene& s, Journal& j) {
                          auto& parent = s.CreateObject("p");
                          auto& child = s.CreateObject("c", &parent.GetTransform());
                          parent.AddComponent<Recorder>(&j, "p");
                          child.AddComponent<Recorder>(&j, "c");
                          // Both switches reach the parent's components before the child's. The
                          // child's own active flag is not touched, so activating the parent is
                          // enough to enable it again, and create does not run twice.
                          parent.SetActive(false);
                          parent.SetActive(true);
                      },
                      {"p:create", "p:enable", "c:create", "c:enable", "p:disable", "c:disable", "p:enable",
                       "c:enable"}},
        LifecycleCase{"NeverActivatedGetsNoDestroyHook",
                      [](Scene& s, Journal& j) {
                          auto& o = s.CreateObject("a");
                          o.SetActive(false);
                          o.AddComponent<Recorder>(&j);
                          // Create never ran, so neither disable nor destroy is called: teardown
                          // hooks pair with hooks that did run.
                          s.DestroyImmediate(&o);
                          j.push_back("gone");
                      },
                      {"gone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, FrameOrderRunsFixedBeforeUpdateBeforeLate) {
    Scene fixed(std::make_unique<FixedStepClock>(0.04));  // two 0.02 fixed steps per frame
    auto& o = fixed.CreateObject("a");
    o.AddComponent<Recorder>(&journal);
    // Drops the create and enable entries from AddComponent, leaving only what the frame itself
    // does. Start comes before even the first fixed step.
    journal.clear();
    fixed.Step();
    EXPECT_EQ(journal, (Journal{"r:start", "r:fixed", "r:fixed", "r:update", "r:late"}));
}

TEST_F(LifecycleTest, PerFrameHooksRunInCreationOrder) {
    auto& b = scene.CreateObject("b");
    auto& a = scene.CreateObject("a");
    // The order follows the AddComponent calls and not the objects: b is older than a, but a's
    // first component leads and its second comes after b's. Each phase finishes for all three
    // before the next begins.
    a.AddComponent<Recorder>(&journal, "first");
    b.AddComponent<Recorder>(&journal, "second");
    a.AddComponent<Recorder>(&journal, "third");
    journal.clear();
    scene.Step(0.001);
    EXPECT_EQ(journal, (Journal{"first:start", "second:start", "third:start", "first:update", "second:update",
                                "third:update", "first:late", "second:late", "third:late"}));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsRefUntilEndOfFrame) {
    auto& o = scene.CreateObject("a");
    auto* c = o.AddComponent<Counter>();
    // The raw pointers dangle once the frame has ended, so the checks after the step go through
    // Ref, which turns null.
    Ref<SceneObject> objectRef(o);
    Ref<Counter> componentRef(c);
    scene.Destroy(&o);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(o.IsDestroyRequested());
    scene.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene.ObjectCount(), 0);
    scene.Destroy(objectRef.Get());  // null: nothing happens
    scene.Step();
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto& parent = scene.CreateObject("p");
    auto& child = scene.CreateObject("c", &parent.GetTransform());
    auto& grandchild = scene.CreateObject("g", &child.GetTransform());
    Ref<SceneObject> g(grandchild);
    scene.CreateObject("other");
    // Takes effect without a frame: the grandchild goes too, and the parent's child list is
    // already empty. "p" and "other" are the 2 objects left.
    scene.DestroyImmediate(&child);
    EXPECT_FALSE(g);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_EQ(scene.ObjectCount(), 2);
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    auto& o = scene.CreateObject("a");
    auto* thrower = o.AddComponent<Thrower>();
    // Added after the thrower, so it is updated right after the exception. Both reach 2, which
    // shows that the failing component is neither removed nor switched off.
    auto* after = o.AddComponent<Counter>();
    scene.Step();
    scene.Step();
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : Component {
        Journal* j = nullptr;
        bool spawned = false;
        void OnUpdate() override {
            // Without this guard the second frame would add another recorder and its entries.
            if (spawned) return;
            spawned = true;
            GetSceneObject().AddComponent<Recorder>(j, "late");
        }
    };
    auto* spawner = scene.CreateObject("a").AddComponent<Spawner>();
    spawner->j = &journal;
    // In the first frame the new component is created, enabled, started and given its late update,
    // but the update pass it was born in passes it by. Its first update comes in the second frame.
    // "late:late" is the tag followed by the hook.
    scene.Step(0.001);
    scene.Step(0.001);
    EXPECT_EQ(journal, (Journal{"late:create", "late:enable", "late:start", "late:late", "late:update", "late:late"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsNoOne) {
    struct Killer : Component {
        Ref<Counter> victim;
        // In the second frame the Ref is already null, so the call is also made with a null
        // pointer.
        void OnUpdate() override { GetScene().DestroyImmediate(victim.Get()); }
    };
    auto& o = scene.CreateObject("a");
    auto* killer = o.AddComponent<Killer>();
    // The update order is killer, victim, survivor. Removing the middle entry during the pass
    // would make a plain index loop jump over the survivor, whose count would then fall short of
    // 2.
    auto* victim = scene.CreateObject("b").AddComponent<Counter>();
    auto* survivor = scene.CreateObject("c").AddComponent<Counter>();
    killer->victim = victim;
    scene.Step();
    scene.Step();
    EXPECT_EQ(survivor->updates, 2);
}

TEST_F(LifecycleTest, TemplateHooksRunAfterTheTreeIsWired) {
    struct Screen : Component {
        Ref<SceneObject> button;
        bool sawButton = false;
        void OnCreate() override { sawButton = static_cast<bool>(button); }
    };
    auto source = std::make_shared<Template>(Template{"UI/Test", [](Scene& s) -> SceneObject& {
                                                          auto& root = s.CreateObject("Screen");
                                                          // On an active object OnCreate normally runs inside
                                                          // AddComponent, when button is still empty. During
                                                          // Instantiate it waits until the build function has
                                                          // returned, which is why sawButton ends up true.
                                                          auto* screen = root.AddComponent<Screen>();
                                                          screen->button = &s.CreateObject("Button", &root.GetTransform());
                                                          return root;
                                                      }});
    auto& canvas = scene.CreateObject("Canvas");
    // Tells the two ways of attaching apart: keeping the world position would leave a local x of
    // -10, while the test expects the local position to stay zero.
    canvas.GetTransform().SetPosition({10, 0, 0});
    SceneObject* made = scene.Instantiate(source, &canvas.GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<Screen>()->sawButton);
    EXPECT_EQ(made->TemplatePath(), "UI/Test");
    EXPECT_EQ(made->GetTransform().Parent(), &canvas.GetTransform());
    EXPECT_EQ(made->GetTransform().LocalPosition(), glm::vec3(0));
    SceneObject* copy = scene.Instantiate(*made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, made);
    EXPECT_NE(copy->GetTransform().Find("Button"), nullptr);
}

TEST_F(LifecycleTest, FailingTemplateLeavesNothingBehind) {
    auto source = std::make_shared<Template>(Template{"Bad", [](Scene& s) -> SceneObject& {
                                                          // The object exists by the time the exception is
                                                          // thrown, so Instantiate has to remove it again
                                                          // before it returns null.
                                                          s.CreateObject("half");
                                                          throw std::runtime_error("broken template");
                                                      }});
    EXPECT_EQ(scene.Instantiate(source), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_TRUE(log.Contains("broken template"));
}

TEST_F(LifecycleTest, SceneLoadKeepsMarkedObjects) {
    auto& kept = scene.CreateObject("kept");
    auto& keptChild = scene.CreateObject("child", &kept.GetTransform());
    // Marking the child keeps its whole tree, since the root "kept" is still found after the load.
    scene.KeepAcrossLoads(keptChild);
    Ref<SceneObject> dropped(scene.CreateObject("dropped"));
    int builds = 0;
    // Outside a frame the load happens at once. The scene holds on to this function for
    // ReloadScene, and it captures builds by reference, so no reload may follow after the test
    // body ends.
    scene.LoadScene([&](Scene& s) {
        ++builds;
        s.CreateObject("fresh");
    });
    EXPECT_FALSE(dropped);
    EXPECT_NE(scene.Find("kept"), nullptr);
    EXPECT_NE(scene.Find("fresh"), nullptr);
    // Runs the same builder again. The first "fresh" is dropped and replaced, while the kept tree
    // is neither rebuilt nor doubled.
    scene.ReloadScene();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(scene.ObjectCount(), 3);  // kept, its child, one fresh
}

TEST_F(LifecycleTest, LoadRequestedInAFrameHappensAtItsEnd) {
    struct Loader : Component {
        void OnUpdate() override {
            // Loading at once would destroy this component while its own OnUpdate is still
            // running, so the request waits for the end of the frame.
            GetScene().LoadScene([](Scene& s) { s.CreateObject("next"); });
        }
    };
    scene.CreateObject("a").AddComponent<Loader>();
    scene.Step();
    EXPECT_NE(scene.Find("next"), nullptr);
    EXPECT_EQ(scene.Find("a"), nullptr);
}

TEST_F(LifecycleTest, FindsByTypeNameTagAndPath) {
    auto& root = scene.CreateObject("Root");
    auto& viewport = scene.CreateObject("Viewport", &root.GetTransform());
    auto& content = scene.CreateObject("Content", &viewport.GetTransform());
    content.SetTag("Player");
    auto* hidden = scene.CreateObject("Hidden").AddComponent<Counter>();
    hidden->GetSceneObject().SetActive(false);

    // A path on a transform starts at its children, while a path on the scene starts with the name
    // of the root object.
    EXPECT_EQ(root.GetTransform().Find("Viewport/Content"), &content.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Viewport/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Root/Viewport/Content"), &content);
    EXPECT_EQ(scene.FindWithTag("Player"), &content);
    // The sole Counter so far sits on an inactive object, so it is found only when inactive ones
    // are asked for.
    EXPECT_EQ(scene.FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Counter>(true), hidden);

    auto* inChild = content.AddComponent<Counter>();
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), inChild);
    // The search upward begins with the object itself, which is where this component sits.
    EXPECT_EQ(content.GetComponentInParent<Counter>(), inChild);
    // Content's own flag stays on, but an inactive parent is enough to hide it from the default
    // search.
    viewport.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(true), inChild);
}

TEST_F(LifecycleTest, LayersAndTagsSetRecursively) {
    auto& root = scene.CreateObject("Root");
    auto& child = scene.CreateObject("Child", &root.GetTransform());
    root.SetLayerRecursively(13);
    EXPECT_EQ(child.Layer(), 13);
    // A layer outside 0 to 31 is refused with a log message, and the object keeps layer 13.
    root.SetLayer(40);
    EXPECT_EQ(root.Layer(), 13);
    EXPECT_TRUE(log.Contains("0..31"));
}

TEST_F(LifecycleTest, SceneTeardownDestroysEverythingOnce) {
    Journal j;
    {
        // The inner block ends the scene before the journal is read. No frame ran, so there is no
        // start, but the component was enabled and is therefore disabled before it is destroyed.
        Scene local;
        local.CreateObject("a").AddComponent<Recorder>(&j);
    }
    EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:disable", "r:destroy"}));
}
