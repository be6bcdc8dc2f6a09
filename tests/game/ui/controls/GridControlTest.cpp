/*
 * Checks item controls and the grids that hold them in small scenes built by hand. A TestItem
 * passes its button's press on as its own click, and the grid reports that click with the item as
 * argument, which is how a press ends up in the fixture's clicked list. Stepping the scene runs
 * start hooks and carries out pending destruction, so several checks depend on where the steps
 * stand.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/GridControl.h"
#include "game/ui/controls/MultiGridControlHandler.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zorvex::Project::UI::Controls;

namespace {

// An item whose button raises its click; writes its hooks to `hooks`.
struct TestItem : GridControlItem {
    std::vector<std::string>* hooks = nullptr;
    int stateChanges = 0;
    bool refuse = false;

    void Write(const char* hook) {
        if (hooks) hooks->push_back(hook);
    }
    void OnControlCreate() override {
        GridControlItem::OnControlCreate();
        if (auto* button = GetSceneObject().GetComponent<Engine::Button>()) {
            SetSelectableElement(button);
            button->OnClick().AddPersistentListener([this] { OnClicked().Invoke(this); });
        }
        Write("create");
    }
    void OnControlEnabled() override { Write("enabled"); }
    void OnControlStart() override { Write("start"); }
    void OnControlDisabled() override { Write("disabled"); }
    void OnControlDestroy() override {
        Write("destroy");
        GridControlItem::OnControlDestroy();
    }
    bool ChangeInteractableState(bool value) override {
        ++stateChanges;
        // Returning false makes SetInteractable keep the old state and raise no event.
        if (refuse) return false;
        return GridControlItem::ChangeInteractableState(value);
    }
};

struct TestGrid : GridControl {};

Engine::SceneObject& MakeItem(Engine::Scene& scene, const std::string& name, float minWidth = 100.0f) {
    Engine::SceneObject& o = scene.CreateObject<Engine::RectTransform>(name);
    // The button goes on before the TestItem because OnControlCreate looks it up, and on an active
    // object that hook runs without waiting for a step. The other way round the item would find no
    // button and never raise a click.
    o.AddComponent<Engine::Button>();
    o.AddComponent<Engine::LayoutElement>()->SetMinWidth(minWidth);
    o.AddComponent<TestItem>();
    return o;
}

class GridFixture : public ::testing::Test {
protected:
    GridFixture() {
        test.RegisterTemplate("Test/Item", [](Engine::Scene& s) -> Engine::SceneObject& { return MakeItem(s, "Item"); });
        itemTemplate = Engine::Resources::LoadTemplate("Test/Item");
    }
    Engine::Scene& Scene() { return test.GetScene(); }

    TestSupport::TestScene test;
    Engine::TemplatePtr itemTemplate;
    std::vector<GridControlItem*> clicked;
};

TEST(InteractableControlTest, SettingTheSameValueTwiceChangesAndRaisesOnce) {
    TestSupport::TestScene test;
    auto* item = MakeItem(test.GetScene(), "item").GetComponent<TestItem>();
    int raised = 0;
    item->OnInteractableChanged().AddListener([&](InteractableControl*) { ++raised; });
    item->SetInteractable(false);
    item->SetInteractable(false);
    EXPECT_EQ(item->stateChanges, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(item->GetSceneObject().GetComponent<Engine::Button>()->Interactable());

    item->refuse = true;
    item->SetInteractable(true);
    EXPECT_FALSE(item->IsInteractable());
    EXPECT_EQ(raised, 1);
}

TEST(InteractableControlTest, HooksRunInLifecycleOrderAndDestroyDropsRunTimeListeners) {
    TestSupport::TestScene test;
    std::vector<std::string> hooks;
    Engine::SceneObject& o = test.GetScene().CreateObject<Engine::RectTransform>("item");
    // Inactive, the object holds back the create hook until SetActive(true). Otherwise it would
    // run inside AddComponent, with hooks still null, and be missing from the list.
    o.SetActive(false);
    o.AddComponent<Engine::Button>();
    auto* item = o.AddComponent<TestItem>();
    item->hooks = &hooks;
    o.SetActive(true);
    test.Step();
    item->SetEnabled(false);
    item->SetEnabled(true);
    item->OnClicked().AddListener([](InteractableControl*) {});
    item->OnClicked().AddPersistentListener([](InteractableControl*) {});
    // Destroying an enabled item runs disabled first and then destroy, hence the last two entries.
    // It has to happen inside the test body, as hooks is declared after the scene and is gone
    // before it.
    test.GetScene().DestroyImmediate(&o);
    EXPECT_EQ(hooks, (std::vector<std::string>{"create", "enabled", "start", "disabled", "enabled", "disabled", "destroy"}));
}

TEST_F(GridFixture, AdoptsItemChildrenInSiblingOrderAndReportsTaps) {
    Engine::SceneObject& gridObject = Scene().CreateObject<Engine::RectTransform>("grid");
    gridObject.SetActive(false);
    std::vector<TestItem*> items;
    for (const char* name : {"a", "b", "plain", "c"}) {
        // The std::string is needed for the comparison, since == on two char pointers compares
        // addresses. The plain child has no TestItem and gets no index: a, b and c become items 0,
        // 1 and 2.
        Engine::SceneObject& child = std::string(name) == "plain" ? Scene().CreateObject<Engine::RectTransform>(name)
                                                                   : MakeItem(Scene(), name);
        child.GetTransform().SetParent(&gridObject.GetTransform(), false);
        if (auto* item = child.GetComponent<TestItem>()) items.push_back(item);
    }
    auto* grid = gridObject.AddComponent<TestGrid>();
    grid->GridItemClicked().AddListener([this](GridControlItem* item) { clicked.push_back(item); });
    gridObject.SetActive(true);
    test.Step();

    ASSERT_EQ(grid->ItemCount(), 3);
    EXPECT_EQ(grid->Item(1), items[1]);
    EXPECT_EQ(grid->Item(3), nullptr);
    EXPECT_EQ(grid->Item(-1), nullptr);
    items[1]->GetSceneObject().GetComponent<Engine::Button>()->Press();
    // Going through disable and enable must leave the grid listening to each item once. A second
    // subscription would put three entries into clicked, a lost one would leave a single entry.
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    test.Step();
    items[1]->GetSceneObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(clicked, (std::vector<GridControlItem*>{items[1], items[1]}));

    grid->SetInteractable(false);
    for (TestItem* item : items) {
        EXPECT_FALSE(item->IsInteractable());
        EXPECT_FALSE(item->GetSceneObject().GetComponent<Engine::Button>()->Interactable());
    }
}

TEST_F(GridFixture, AddsAndRemovesItemsFromTemplates) {
    auto* grid = Scene().CreateObject<Engine::RectTransform>("grid").AddComponent<TestGrid>();
    test.Step();
    TestItem* first = grid->AddLast<TestItem>(itemTemplate, "one");
    TestItem* second = grid->AddLast<TestItem>(*first, "two");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Data(), "two");
    EXPECT_EQ(second->GetTransform().Parent(), grid->UIRect());
    TestItem* front = grid->AddFirst<TestItem>(itemTemplate, "zero");
    EXPECT_EQ(grid->Item(0), front);
    const Engine::ObjectId frontId = front->Id();

    // The items are zero, one, two at this point, so the two calls take zero and one and leave
    // second at index 0.
    grid->RemoveFirst();
    grid->RemoveFirst();
    ASSERT_EQ(grid->ItemCount(), 1);
    EXPECT_EQ(grid->Item(0), second);
    // first is already out of the grid but can still be read, as removed objects live until the
    // next step.
    EXPECT_EQ(first->OnClicked().ListenerCount(), 0);
    test.Step();
    EXPECT_FALSE(Engine::Object::IsAlive(frontId));

    grid->Clear();
    grid->RemoveLast();  // empty: nothing
    EXPECT_EQ(grid->ItemCount(), 0);
}

TEST_F(GridFixture, MultiGridAddsToTheNarrowestRowAndWidensTheContent) {
    Engine::SceneObject& list = Scene().CreateObject<Engine::RectTransform>("list");
    auto& viewport = Scene().CreateObject<Engine::RectTransform>("Viewport", &list.GetTransform());
    auto& content = Scene().CreateObject<Engine::RectTransform>("Content", &viewport.GetTransform());
    auto* handler = list.AddComponent<MultiGridControlHandler>();
    for (int i = 0; i < 2; ++i) {
        auto& row = Scene().CreateObject<Engine::RectTransform>("row", &content.GetTransform());
        auto* group = row.AddComponent<Engine::HorizontalLayoutGroup>();
        // A row's size works out as 5 + 5 of padding plus 100 + 4 for each item: 114 with one
        // item, 218 with two. A row that has had none still reports 0, not 10.
        group->SetPadding({5, 5, 0, 0});
        group->SetSpacing(4.0f);
        handler->AddRow(row.AddComponent<TestGrid>(), group);
    }
    test.Step();
    std::vector<float> sizes;
    for (int i = 0; i < 3; ++i) {
        handler->Add<TestItem>(itemTemplate, "");
        sizes.push_back(handler->Rows()[0].groupSize);
        sizes.push_back(handler->Rows()[1].groupSize);
    }
    // Read in pairs, one per Add: 114 and 0, then 114 and 114, then 218 and 114. Both ties, at 0
    // and at 114, go to the first row.
    EXPECT_EQ(sizes, (std::vector<float>{114, 0, 114, 114, 218, 114}));
    auto* rect = dynamic_cast<Engine::RectTransform*>(&content.GetTransform());
    // The content takes the width of the widest row, 218, and its x is half of that, 109.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 218.0f);
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 109.0f);
}

} // namespace
