/*
 * Checks the manager that creates named view stacks as child canvases of one container, and the
 * focus rule that ties these layers together. A table of push, pop and clear scripts runs against
 * the game's five layers and compares the focus of each top view once everything has settled. The
 * other tests cover a stack's creation, order, margins and removal, and the event system that
 * managers share. Destroyed objects disappear only with a later scene step, so those tests keep a
 * Ref, step the scene and then ask whether the object is alive.
 */
#include "framework/ui/ViewStackManager.h"

#include "engine/core/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/Errors.h"
#include "framework/ui/SingleOverlayStack.h"
#include "framework/ui/SingleViewStack.h"
#include "tests/framework/ui/StackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace ViewTesting;
using namespace Zorvex::Tandrel;

namespace {

// Must name the same layers as AddGameLayers: the tests index the manager with these names and use
// the result unchecked, and an unknown name answers null.
const std::vector<std::string> LAYERS{"Background", "Screens", "Overlays", "Modals", "LoadingOverlay"};

// The five layers the game boots with.
void AddGameLayers(ViewStackManager& manager) {
    // The three flags say, in order, whether the layer blocks the ones below it, whether it gets a
    // raycaster for taps, and whether it keeps to the safe-area margins.
    manager.AddViewStack<SingleViewStack>("Background", 0, false, false, false);
    manager.AddViewStack<SingleViewStack>("Screens", 1, false, true, true);
    manager.AddViewStack<SingleViewStack>("Overlays", 2, true, true, false);
    manager.AddViewStack<SingleOverlayStack>("Modals", 3, true, true, true);
    // Blocks the layers below without having a raycaster of its own.
    manager.AddViewStack<SingleOverlayStack>("LoadingOverlay", 4, true, false, false);
}

// Steps: "push <layer>" (a fresh probe template each time), "pop <layer>", "clear <layer>",
// "step" (one frame), "settle". Expected: the focus flag of each layer's top view; a layer not
// listed holds no view.
struct FocusCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::pair<std::string, bool>> focus;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FocusCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusRuleTest : public StackFixture, public ::testing::WithParamInterface<FocusCase> {
protected:
    // The base class constructor has already made the manager, so the layers can be added here.
    FocusRuleTest() { AddGameLayers(*manager); }
    // Numbers the templates across all layers. Probe hands back the same template for the same
    // name, so pushing Screens, Modals and Modals again needs Screens1, Modals2 and Modals3 to get
    // a fresh one each time.
    int pushes = 0;
};

} // namespace

TEST_P(FocusRuleTest, GivesFocusToTheLayersNoBlockingLayerAboveCovers) {
    for (const std::string& step : GetParam().steps) {
        const size_t space = step.find(' ');
        const std::string verb = step.substr(0, space);
        // A step such as "settle" has no space. Without this check npos + 1 would wrap to 0 and
        // the whole step would be taken for the layer name.
        const std::string layer = space == std::string::npos ? "" : step.substr(space + 1);
        if (verb == "push") {
            ASSERT_NE((*manager)[layer]->Push(Probe(layer + std::to_string(++pushes))), nullptr) << step;
        } else if (verb == "pop") {
            (*manager)[layer]->Pop(false);
        } else if (verb == "clear") {
            (*manager)[layer]->Clear();
        } else if (verb == "step") {
            // Two of these right after a push let a case close a view that is still opening.
            scene.Step();
        } else if (verb == "settle") {
            Settle();
        } else {
            // A misspelt verb ends the test, since a skipped step could otherwise let a case pass
            // for the wrong reason.
            FAIL() << "unknown step " << step;
        }
    }
    // Lets running transitions finish, so a case may end with a push or a pop and still be judged
    // at rest.
    Settle();

    // Goes through all five layers and not just the listed ones, so a view left behind in an
    // unlisted layer is noticed.
    for (const std::string& layer : LAYERS) {
        const View* top = (*manager)[layer]->TopView();
        const auto expected = std::find_if(GetParam().focus.begin(), GetParam().focus.end(),
                                           [&layer](const auto& entry) { return entry.first == layer; });
        if (expected == GetParam().focus.end()) {
            EXPECT_EQ(top, nullptr) << layer;
            EXPECT_EQ((*manager)[layer]->Count(), 0) << layer;
        } else {
            // Has to be an ASSERT, because the next line dereferences the view.
            ASSERT_NE(top, nullptr) << layer;
            EXPECT_EQ(top->HasFocus(), expected->second) << layer;
        }
    }
}

// Overlays, Modals and LoadingOverlay block; Background and Screens do not. A top view has focus
// when no blocking layer above it holds a view, so Background and Screens can both have it. With
// two modals pushed and one popped, Modals still holds a view and Screens stays without focus. The
// last case is the exception: clearing Overlays, unlike popping it, does not hand focus back to
// Screens.
INSTANTIATE_TEST_SUITE_P(
    Layers, FocusRuleTest,
    ::testing::Values(
        FocusCase{"OneScreen", {"push Screens"}, {{"Screens", true}}},
        FocusCase{"NonBlockingLayersShareFocus", {"push Background", "push Screens"},
                  {{"Background", true}, {"Screens", true}}},
        FocusCase{"OverlayTakesFocusFromBelow", {"push Background", "push Screens", "settle", "push Overlays"},
                  {{"Background", false}, {"Screens", false}, {"Overlays", true}}},
        FocusCase{"ModalAboveOverlay", {"push Screens", "push Overlays", "settle", "push Modals"},
                  {{"Screens", false}, {"Overlays", false}, {"Modals", true}}},
        FocusCase{"CurtainAboveEverything", {"push Screens", "push Modals", "settle", "push LoadingOverlay"},
                  {{"Screens", false}, {"Modals", false}, {"LoadingOverlay", true}}},
        FocusCase{"PoppedOverlayGivesFocusBack",
                  {"push Background", "push Screens", "push Overlays", "settle", "pop Overlays"},
                  {{"Background", true}, {"Screens", true}}},
        FocusCase{"ModalStillHoldingOneKeepsFocusFromBelow",
                  {"push Screens", "push Modals", "settle", "push Modals", "settle", "pop Modals"},
                  {{"Screens", false}, {"Modals", true}}},
        FocusCase{"PushBelowABlockingLayerGetsNoFocus", {"push Overlays", "settle", "push Screens"},
                  {{"Screens", false}, {"Overlays", true}}},
        FocusCase{"PoppingTheBlockingLayerGivesThePushedViewFocus",
                  {"push Overlays", "settle", "push Screens", "settle", "pop Overlays"}, {{"Screens", true}}},
        FocusCase{"CurtainGoneAfterOpening", {"push Screens", "settle", "push LoadingOverlay", "settle",
                                              "pop LoadingOverlay"},
                  {{"Screens", true}}},
        FocusCase{"CurtainClosedBeforeOpeningThenScreenPushed",
                  {"push LoadingOverlay", "step", "step", "pop LoadingOverlay", "settle", "push Screens"},
                  {{"Screens", true}}},
        FocusCase{"ScreenSwappedUnderACurtainClosedBeforeOpening",
                  {"push Screens", "settle", "push LoadingOverlay", "step", "step", "clear Screens", "push Screens",
                   "pop LoadingOverlay"},
                  {{"Screens", true}}},
        FocusCase{"ClearingMovesNoFocus", {"push Screens", "push Overlays", "settle", "clear Overlays"},
                  {{"Screens", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts without any layers, so each test adds just the stacks it needs.
class ViewStackManagerTest : public StackFixture {};

TEST_F(ViewStackManagerTest, StacksLieInTheOrderTheyWereAddedWhateverDepthIsPassed) {
    // The depths passed are 7, 0 and 3, yet the stacks must end up in the order A, B, C.
    IViewStack* a = manager->AddViewStack<SingleViewStack>("A", 7, false, true, false);
    IViewStack* b = manager->AddViewStack<SingleViewStack>("B", 0, false, true, false);
    IViewStack* c = manager->AddViewStack<SingleOverlayStack>("C", 3, true, true, false);
    EXPECT_LT(a->Depth(), b->Depth());
    EXPECT_LT(b->Depth(), c->Depth());
    EXPECT_EQ((*manager)["B"], b);
    EXPECT_EQ((*manager)["Missing"], nullptr);
    EXPECT_TRUE(manager->ContainsViewStack("C"));
    // Stack names are matched by case.
    EXPECT_FALSE(manager->ContainsViewStack("c"));
}

TEST_F(ViewStackManagerTest, ADuplicateNameIsRefusedBeforeAnythingIsMade) {
    manager->AddViewStack<SingleViewStack>("Screens", 0, false, true, false);
    // Counted after the first stack exists. The same number after the refusal shows that the
    // second call left no half-made child behind.
    const int children = container->ChildCount();
    try {
        manager->AddViewStack<SingleOverlayStack>("Screens", 1, true, true, false);
        FAIL() << "a second stack named Screens was accepted";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParameterName(), "name");
        EXPECT_NE(std::string(e.what()).find("An item with the same key has already been added"), std::string::npos);
    }
    EXPECT_EQ(container->ChildCount(), children);
    // The two calls ask for different kinds of stack, so the kind found here tells that the first
    // one is still in place.
    EXPECT_NE(dynamic_cast<SingleViewStack*>((*manager)["Screens"]), nullptr);
}

TEST_F(ViewStackManagerTest, EachStackIsAChildCanvasCopyingTheRootsChannels) {
    auto* tapped = manager->AddViewStack<SingleViewStack>("Tapped", 0, false, true, false);
    auto* untapped = manager->AddViewStack<SingleOverlayStack>("Untapped", 1, true, false, false);
    // The casts bring both stacks to one common type, which the braced list needs to deduce its
    // element type.
    for (ViewStack* stack : {static_cast<ViewStack*>(tapped), static_cast<ViewStack*>(untapped)}) {
        EXPECT_EQ(stack->GetTransform().Parent(), container);
        const auto* canvas = stack->GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // Five is the value the fixture sets on the root canvas.
        EXPECT_EQ(canvas->AdditionalShaderChannels(), 5u);
    }
    // Only the fourth argument differs in a way that matters here: true adds a raycaster, false
    // leaves it out.
    EXPECT_NE(tapped->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(untapped->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(tapped->BlocksInput() == false && untapped->BlocksInput());
}

TEST_F(ViewStackManagerTest, SafeAreaMarginsInsetOnlyTheLayersThatAskForThem) {
    struct Case {
        SafeAreaMargins margins;
        bool useSafeArea;
        glm::vec2 offsetMin;
        glm::vec2 offsetMax;
    };
    // The margins run left, right, top, bottom, as offsets from the container's edges, so right
    // and top are negative to point inwards. In the second row left 120 and bottom 80 form the
    // lower corner, right -120 and top -30 the upper one. The third row has the same margins on a
    // layer that does not ask for them.
    const Case cases[] = {
        {{}, true, {0, 0}, {0, 0}},
        {{120, -120, -30, 80}, true, {120, 80}, {-120, -30}},
        {{120, -120, -30, 80}, false, {0, 0}, {0, 0}},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Margins belong to a manager and are given when it is built, so each case needs its own.
        ViewStackManager inset(*container, false, c.margins);
        auto* stack = inset.AddViewStack<SingleViewStack>("Inset" + std::to_string(index++), 0, false, true, c.useSafeArea);
        const auto& rect = static_cast<const Engine::RectTransform&>(stack->GetTransform());
        EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.0f));
        EXPECT_EQ(rect.AnchorMax(), glm::vec2(1.0f));
        EXPECT_EQ(rect.OffsetMin(), c.offsetMin);
        EXPECT_EQ(rect.OffsetMax(), c.offsetMax);
        // For the inset row the width shrinks by 120 + 120 = 240 and the height by 80 + 30 = 110.
        if (c.offsetMin == glm::vec2(0.0f) && c.offsetMax == glm::vec2(0.0f))
            EXPECT_EQ(rect.GetRect().size(), container->GetRect().size());
        else
            EXPECT_EQ(rect.GetRect().size(), container->GetRect().size() - glm::vec2(240.0f, 110.0f));
    }
}

TEST_F(ViewStackManagerTest, ManagersShareOneEventSystemThatTheLastOneDestroys) {
    // Already there, because the fixture has made the first manager.
    Engine::EventSystem* shared = ViewStackManager::EventSystem();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetSceneObject().Name(), "EventSystem");
    EXPECT_TRUE(shared->GetSceneObject().IsKeptAcrossLoads());
    EXPECT_NE(shared->GetComponent<Engine::StandaloneInputModule>(), nullptr);
    // Can be asked after the object is destroyed, when the plain pointer may no longer be used.
    const Engine::Ref<Engine::EventSystem> ref(shared);

    auto second = std::make_unique<ViewStackManager>(*container, false);
    EXPECT_EQ(ViewStackManager::EventSystem(), shared);
    EXPECT_EQ(ViewStackManager::ManagerCount(), 2);

    // One manager remains after this, so the event system has to outlive the step.
    manager->Dispose();
    scene.Step();
    EXPECT_TRUE(ref.IsAlive());
    second->Dispose();
    second->Dispose();  // once only
    EXPECT_EQ(ViewStackManager::ManagerCount(), 0);
    // The shared pointer is cleared at once, while the object itself goes only with the step
    // below.
    EXPECT_EQ(ViewStackManager::EventSystem(), nullptr);
    scene.Step();
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(ViewStackManagerTest, ADisposedManagerRefusesQuietlyOrWithNone) {
    manager->AddViewStack<SingleViewStack>("Screens", 0, false, true, false);
    // Taken before disposing, since the manager answers null for this name afterwards. The stack
    // is known here only by its interface, hence the dynamic cast to the component.
    const Engine::Ref<Engine::Component> stack(dynamic_cast<Engine::Component*>((*manager)["Screens"]));
    manager->Dispose();
    EXPECT_TRUE(manager->IsDisposed());
    EXPECT_EQ(manager->Container(), nullptr);
    EXPECT_EQ((*manager)["Screens"], nullptr);
    EXPECT_FALSE(manager->ContainsViewStack("Screens"));
    EXPECT_FALSE(manager->RemoveViewStack("Screens"));
    // Answers null, whereas a duplicate name on a live manager throws.
    EXPECT_EQ(manager->AddViewStack<SingleViewStack>("Late", 0, false, true, false), nullptr);
    // Both calls only have to return without harm, as there are no stacks left to act on.
    manager->RemoveAllViewStacks();
    manager->ClearAllViews();
    scene.Step();
    EXPECT_FALSE(stack.IsAlive());
}

TEST_F(ViewStackManagerTest, RemovingAStackDestroysItWithItsViews) {
    auto* stack = manager->AddViewStack<SingleOverlayStack>("Modals", 0, true, true, false);
    // Follows the view and not the stack, to show that removing a stack takes its views along.
    const Engine::Ref<View> view(stack->Push(Probe("A")));
    Settle();
    EXPECT_TRUE(manager->RemoveViewStack("Modals"));
    EXPECT_FALSE(manager->RemoveViewStack("Modals"));
    EXPECT_FALSE(manager->ContainsViewStack("Modals"));
    scene.Step();
    EXPECT_FALSE(view.IsAlive());
}

TEST_F(ViewStackManagerTest, ClearAllViewsEmptiesEveryStackAtOnce) {
    AddGameLayers(*manager);
    for (const std::string& layer : LAYERS) (*manager)[layer]->Push(Probe(layer));
    Settle();
    manager->ClearAllViews();
    // Checked before any step: the stacks must report themselves empty right away, even though the
    // view objects are gone only after the step that follows.
    for (const std::string& layer : LAYERS) {
        EXPECT_EQ((*manager)[layer]->Count(), 0) << layer;
        EXPECT_EQ((*manager)[layer]->TopView(), nullptr) << layer;
    }
    scene.Step();
    EXPECT_EQ(LiveProbeCount(scene.GetScene()), 0);
}

TEST_F(ViewStackManagerTest, AFirstViewSelectsItsDefaultElement) {
    // The button is a child of the view's root, and the template's view names it as its default
    // element.
    scene.RegisterTemplate("Tests/Views/WithButton", [this](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& root = BuildProbe(s, "WithButton", journal, {});
        Engine::SceneObject& button = s.CreateObject<Engine::RectTransform>("Button", &root.GetTransform());
        root.GetComponent<ProbeView>()->SetDefaultElement(&button);
        return root;
    });
    auto* stack = manager->AddViewStack<SingleViewStack>("Screens", 0, false, true, false);
    View* view = stack->Push(Engine::Resources::LoadTemplate("Tests/Views/WithButton"));
    ASSERT_NE(view, nullptr);
    scene.Step();
    ASSERT_NE(view->DefaultElement(), nullptr);
    // Compared with the pushed view's own element, since that is the button on screen.
    EXPECT_EQ(ViewStackManager::EventSystem()->FirstSelectedObject(), view->DefaultElement());
    scene.Step();  // the re-enabled event system selects its first selection in its next update
    EXPECT_EQ(ViewStackManager::EventSystem()->CurrentSelectedObject(), view->DefaultElement());
}

TEST_F(ViewStackManagerTest, APersistentContainerSurvivesSceneLoads) {
    // A second canvas with its own manager allows a comparison: the flag true keeps this container
    // across loads, while the fixture's container, made with false, stays an ordinary scene
    // object.
    Engine::SceneObject& other = scene->CreateObject<Engine::RectTransform>("OtherCanvas");
    ViewStackManager persistent(static_cast<Engine::RectTransform&>(other.GetTransform()), true);
    EXPECT_TRUE(other.IsKeptAcrossLoads());
    EXPECT_FALSE(container->GetSceneObject().IsKeptAcrossLoads());
}

TEST_F(ViewStackManagerTest, ANewUIRootReplacesTheOldComponentOnly) {
    UIRoot* first = UIRoot::Instance();
    // Added by the fixture to the container's object.
    ASSERT_NE(first, nullptr);
    const Engine::Ref<UIRoot> firstRef(first);
    EXPECT_EQ(UIRoot::Canvas(), container->GetComponent<Engine::Canvas>());

    Engine::SceneObject& other = scene->CreateObject<Engine::RectTransform>("OtherCanvas");
    auto* otherCanvas = other.AddComponent<Engine::Canvas>();
    auto* second = other.AddComponent<UIRoot>();
    // The new component takes over at once, although the old one is still waiting to be destroyed.
    EXPECT_EQ(UIRoot::Instance(), second);
    EXPECT_EQ(UIRoot::Canvas(), otherCanvas);
    scene.Step();
    EXPECT_FALSE(firstRef.IsAlive());
    // The old canvas must still be there, which shows that only the UIRoot component was destroyed
    // and not its object.
    EXPECT_NE(container->GetComponent<Engine::Canvas>(), nullptr);
}
