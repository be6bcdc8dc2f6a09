/*
 * Checks a manager that keeps a list of loading-view templates and pushes them onto an overlay
 * stack it is given. Templates are chosen at random, by position or by exact name, and a choice
 * that cannot be met answers null and leaves the stack as it was. The list and the stack are
 * separate: popping views keeps the templates listed, while disposing empties both. Progress
 * values are passed on to the receivers on the view on top.
 */
#include "framework/ui/LoadingViewManager.h"

#include "framework/ui/IProgressReceiver.h"
#include "framework/ui/SingleOverlayStack.h"
#include "tests/framework/ui/StackFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ViewTesting;
using namespace Zorvex::Tandrel;

namespace {

// Keeps each value in the order received, so a test can tell one call from two.
struct ProgressBar : Engine::Component, IProgressReceiver {
    std::vector<float> seen;
    void SetProgress(float progress) override { seen.push_back(progress); }
};

class LoadingViewManagerTest : public StackFixture {
protected:
    // Declared before the manager below because members are built in that order and the manager
    // takes this stack by reference. The fixture's base class has already made the view-stack
    // manager used here.
    SingleOverlayStack& stack = *manager->AddViewStack<SingleOverlayStack>("LoadingOverlay", 0, true, false, false);
    LoadingViewManager loading{stack};
};

} // namespace

TEST_F(LoadingViewManagerTest, ATemplateIsListedOnce) {
    const Engine::TemplatePtr a = Probe("A");
    loading.Add(a);
    // Neither the repeat nor the empty template below may lengthen the list.
    loading.Add(a);
    loading.Add(Engine::TemplatePtr());
    EXPECT_EQ(loading.TemplateCount(), 1);
    EXPECT_TRUE(loading.Contains(a));
    EXPECT_FALSE(loading.Contains(Probe("B")));
}

TEST_F(LoadingViewManagerTest, PushRandomPicksAmongTheListedTemplates) {
    EXPECT_EQ(loading.PushRandom(), nullptr);
    EXPECT_EQ(stack.Count(), 0);

    loading.Add(Probe("Only"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NameOf(loading.PushRandom()), "Only");

    loading.Clear();
    loading.Add(Probe("A"));
    loading.Add(Probe("B"));
    std::set<std::string> seen;
    // If both templates are equally likely, forty picks that all agree have a chance of 2 in 2^40,
    // about 2e-12, so this practically never fails by bad luck.
    for (int i = 0; i < 40; ++i) seen.insert(NameOf(loading.PushRandom()));
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
}

TEST_F(LoadingViewManagerTest, PushByPositionAndByExactName) {
    loading.Add(Probe("First"));
    loading.Add(Probe("Second"));
    // Positions start at 0, so 1 is the second template added.
    EXPECT_EQ(NameOf(loading.Push(1)), "Second");
    EXPECT_EQ(NameOf(loading.Push(std::string_view("First"))), "First");
    EXPECT_EQ(stack.Count(), 2);

    // Names match by case, and a miss leaves the two views already pushed alone.
    EXPECT_EQ(loading.Push(std::string_view("first")), nullptr);
    EXPECT_EQ(loading.Push(std::string_view("Third")), nullptr);
    EXPECT_EQ(stack.Count(), 2);
}

TEST_F(LoadingViewManagerTest, APositionOutsideTheListPushesNothingAndIsLogged) {
    loading.Add(Probe("A"));
    // With one template only position 0 exists. The values try the first position past the end,
    // one far beyond it and a negative one, and each has to log an error.
    for (const int index : {1, 7, -1}) {
        EXPECT_EQ(loading.Push(index), nullptr) << index;
    }
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(scene.Log().Count(Engine::LogLevel::Error), 3);
    EXPECT_TRUE(scene.Log().Contains("no loading view at position 1 of 1"));
}

TEST_F(LoadingViewManagerTest, RemoveByTemplateAndByName) {
    const Engine::TemplatePtr a = Probe("A");
    loading.Add(a);
    loading.Add(Probe("B"));
    EXPECT_FALSE(loading.Remove(std::string_view("b")));
    EXPECT_TRUE(loading.Remove(std::string_view("B")));
    EXPECT_FALSE(loading.Remove(std::string_view("B")));
    EXPECT_TRUE(loading.Remove(a));
    EXPECT_FALSE(loading.Remove(a));
    EXPECT_EQ(loading.TemplateCount(), 0);
}

TEST_F(LoadingViewManagerTest, ProgressGoesToEveryReceiverOnTheTopView) {
    loading.UpdateProgress(0.1f);  // nothing shown: nothing happens
    // The view carries two receivers, which shows that progress does not stop at the first one
    // found.
    scene.RegisterTemplate("Tests/Views/Loader", [this](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = BuildProbe(s, "Loader", journal, {});
        root.AddComponent<ProgressBar>();
        root.AddComponent<ProgressBar>();
        return root;
    });
    loading.Add(Engine::Resources::LoadTemplate("Tests/Views/Loader"));
    View* view = loading.Push(0);
    ASSERT_NE(view, nullptr);
    loading.UpdateProgress(0.5f);
    std::vector<ProgressBar*> bars;
    view->GetSceneObject().GetComponents(bars);
    ASSERT_EQ(bars.size(), 2u);
    // Exactly one value is expected: the 0.1 sent before the push must not be delivered late.
    for (const ProgressBar* bar : bars) EXPECT_EQ(bar->seen, std::vector<float>{0.5f});
}

TEST_F(LoadingViewManagerTest, PopAndPopAllGoToTheStack) {
    loading.Add(Probe("A"));
    loading.Add(Probe("B"));
    loading.Push(0);
    loading.Push(1);
    Settle();
    loading.Pop(false);
    Settle();
    EXPECT_EQ(NameOf(stack.TopView()), "A");
    loading.PopAll();
    // The count is read without a step in between, so PopAll has to empty the stack at once.
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(loading.TemplateCount(), 2);  // the templates stay listed
}

TEST_F(LoadingViewManagerTest, DisposingClearsTheStackAndRefusesQuietlyAfterwards) {
    const Engine::TemplatePtr a = Probe("A");
    loading.Add(a);
    loading.Push(0);
    Settle();
    loading.Dispose();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(loading.TemplateCount(), 0);

    loading.Add(a);
    EXPECT_EQ(loading.TemplateCount(), 0);
    EXPECT_FALSE(loading.Contains(a));
    EXPECT_FALSE(loading.Remove(a));
    EXPECT_FALSE(loading.Remove(std::string_view("A")));
    // Pushed straight onto the stack, past the disposed manager, so that there is a view its Clear
    // could wrongly remove.
    stack.Push(a);
    loading.Clear();
    EXPECT_EQ(stack.Count(), 1);  // nothing cleared
    EXPECT_EQ(loading.PushRandom(), nullptr);
}
