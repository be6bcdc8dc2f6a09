/*
 * Exercises a component class that has at most one working instance per scene: made on demand,
 * found when already placed, and kept across scene loads. Instance takes no scene, so the tests
 * depend on which scene is active. Destruction is requested first and seen after the next Step,
 * which is why many tests step before checking. Losing the real instance latches the class as
 * quitting, while losing a duplicate or unloading does not.
 */
#include "framework/SingletonComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

using namespace Zorvex::Tandrel;

namespace {

// The counters are static and so shared by all Alpha objects, the real one and duplicates alike;
// they show how often the hooks ran, not how many objects are alive.
struct Alpha : SingletonComponent<Alpha> {
    static constexpr std::string_view ClassName = "Alpha";
    static inline int creates = 0;
    static inline int destroys = 0;
    void OnComponentCreate() override { ++creates; }
    void OnComponentDestroy() override { ++destroys; }
};

// A second class, used to show that one class's quitting latch does not reach another.
struct Beta : SingletonComponent<Beta> {
    static constexpr std::string_view ClassName = "Beta";
};

// Asks for its own instance while being created: the class lock must be re-entrant.
struct SelfSeeking : SingletonComponent<SelfSeeking> {
    static constexpr std::string_view ClassName = "SelfSeeking";
    static inline SelfSeeking* seen = nullptr;
    // Runs while the outer Instance call is still creating this object, so `seen` records what a
    // nested call gets at that moment.
    void OnComponentCreate() override { seen = Instance(); }
};

class SingletonComponentTest : public ::testing::Test {
protected:
    // The statics outlive each test's scene, so they are cleared here or counts from one test
    // would leak into the next.
    SingletonComponentTest() {
        Alpha::creates = Alpha::destroys = 0;
        SelfSeeking::seen = nullptr;
    }

    // Declared before the scene and therefore destroyed after it, so the capture is still in place
    // while the scene is torn down.
    Engine::LogCapture log;
    Engine::Scene scene{std::make_unique<Engine::FixedStepClock>(1.0 / 60.0)};
};

TEST_F(SingletonComponentTest, MissingInstanceIsCreatedOnItsOwnObjectAndSurvivesSceneLoads) {
    Alpha* alpha = Alpha::Instance();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetSceneObject().Name(), "Alpha");
    EXPECT_EQ(Alpha::creates, 1);
    // A Ref can tell whether the object is still alive; an equal address alone would not prove
    // that it is the same object.
    const Engine::Ref<Alpha> ref(alpha);
    scene.CreateObject("Scenery");

    scene.LoadScene([](Engine::Scene&) {});
    EXPECT_TRUE(ref.IsAlive());
    // The ordinary object is gone, which shows that the load really cleared the scene and that
    // Alpha was spared.
    EXPECT_EQ(scene.Find("Scenery"), nullptr);
    EXPECT_EQ(Alpha::Instance(), alpha);
    EXPECT_EQ(Alpha::creates, 1);
}

TEST_F(SingletonComponentTest, PlacedComponentIsFoundAndKeptWithoutMakingAnother) {
    Engine::SceneObject& placed = scene.CreateObject("Placed");
    placed.SetActive(false);  // inactive components count as well
    Alpha* alpha = placed.AddComponent<Alpha>();
    // Counted before Instance is called, so an object made needlessly would show as a difference.
    const int objects = scene.ObjectCount();

    EXPECT_EQ(Alpha::Instance(), alpha);
    EXPECT_EQ(scene.ObjectCount(), objects);
    // Being kept across loads applies to a component found in the scene as well as to one made on
    // demand.
    EXPECT_TRUE(placed.IsKeptAcrossLoads());
}

TEST_F(SingletonComponentTest, DuplicateDestroysItsObjectAtEndOfFrameWithoutEndingTheClass) {
    Alpha* alpha = Alpha::Instance();
    Engine::SceneObject& second = scene.CreateObject("Second");
    second.AddComponent<Alpha>();
    const Engine::Ref<Engine::SceneObject> secondRef(second);
    EXPECT_EQ(Alpha::creates, 2);  // the duplicate's creation hook still runs
    EXPECT_TRUE(secondRef.IsAlive());

    scene.Step();
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_EQ(Alpha::destroys, 1);
    // The duplicate's destroy hook has run, yet the class must not count as quitting; only the
    // loss of the real instance does that, as the next test shows.
    EXPECT_FALSE(Alpha::IsQuitting());
    EXPECT_EQ(Alpha::Instance(), alpha);
}

TEST_F(SingletonComponentTest, DestroyedInstanceEndsTheClassForGood) {
    Alpha* alpha = Alpha::Instance();
    scene.Destroy(&alpha->GetSceneObject());
    scene.Step();

    EXPECT_EQ(Alpha::Instance(), nullptr);
    // Adding a new component does not revive the class: once latched, Instance goes on answering
    // null in this scene.
    scene.CreateObject("Late").AddComponent<Alpha>();
    EXPECT_EQ(Alpha::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, ApplicationQuitEndsTheClass) {
    ASSERT_NE(Alpha::Instance(), nullptr);
    // No object is destroyed and no frame is stepped here; the broadcast itself sets the latch.
    scene.BroadcastApplicationQuit();
    EXPECT_EQ(Alpha::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, QuittingOfOneClassLeavesAnotherWorking) {
    Alpha* alpha = Alpha::Instance();
    scene.Destroy(&alpha->GetSceneObject());
    scene.Step();

    ASSERT_EQ(Alpha::Instance(), nullptr);
    Beta* beta = Beta::Instance();
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->GetSceneObject().Name(), "Beta");
}

TEST_F(SingletonComponentTest, InstanceAskedDuringATemplateBuildIsCreatedAtOnce) {
    Alpha* alpha = nullptr;
    {
        Engine::Scene::BuildScope build(scene);
        alpha = Alpha::Instance();
        EXPECT_EQ(Alpha::creates, 1);
    }
    // The hook ran inside the scope, and closing the scope must not run it a second time.
    EXPECT_EQ(Alpha::creates, 1);
    EXPECT_EQ(Alpha::Instance(), alpha);
}

TEST_F(SingletonComponentTest, CreationHookMayAskForItsOwnInstance) {
    SelfSeeking* made = SelfSeeking::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SelfSeeking::seen, made);
    // One object in all: the nested call found the instance being made instead of making another.
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST_F(SingletonComponentTest, UnloadedInstanceIsReplacedByAFreshOne) {
    Alpha* first = Alpha::Instance();
    const Engine::Ref<Alpha> firstRef(first);
    // Unload, unlike Destroy, leaves the class usable. Instance is asked again before any Step, so
    // the replacement is made before the frame that finishes off the old one.
    Alpha::Unload();
    Alpha* second = Alpha::Instance();  // the old one is on its way out, not found again

    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    scene.Step();
    EXPECT_FALSE(firstRef.IsAlive());
    EXPECT_FALSE(Alpha::IsQuitting());
    EXPECT_EQ(Alpha::Instance(), second);
}

} // namespace

// The state is the scene's: a scene made after another starts clean, and two scenes side by side
// each have their own instance and latch.
TEST(SingletonComponentScenes, EachSceneHasItsOwnInstanceAndLatch) {
    Engine::LogCapture log;
    {
        Engine::Scene first;
        ASSERT_NE(Alpha::Instance(), nullptr);
    }  // its teardown latches Alpha as quitting in that scene only
    Engine::Scene a;
    Alpha* inA = Alpha::Instance();
    ASSERT_NE(inA, nullptr);
    {
        Engine::Scene b;
        b.MakeActive();
        Alpha* inB = Alpha::Instance();
        ASSERT_NE(inB, nullptr);
        EXPECT_NE(inB, inA);
        EXPECT_EQ(&inB->GetScene(), &b);
        // Destroying b's instance latches the class in b, while a's instance and latch stay as
        // they were.
        b.Destroy(&inB->GetSceneObject());
        b.Step();
        EXPECT_TRUE(Alpha::IsQuitting());
        EXPECT_EQ(Alpha::Instance(), nullptr);
        // The same static calls now answer for a, so code that works with several scenes must make
        // the right one active before asking.
        a.MakeActive();
        EXPECT_FALSE(Alpha::IsQuitting());
        EXPECT_EQ(Alpha::Instance(), inA);
    }
    EXPECT_EQ(Alpha::Instance(), inA);
}
