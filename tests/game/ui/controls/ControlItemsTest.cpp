/*
 * Checks that the controls wrapping a button or a toggle turn its taps and changes into their own
 * click event, and that a control of the wrong kind stays quiet. Element makes an inactive object
 * with the selectable, the test attaches the control and its references, and activation comes last
 * so that the control starts with them set. Record then listens to the control, and clicks gathers
 * the raised controls in order for the tests to compare.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/controls/ButtonGridControlItem.h"
#include "game/ui/controls/TextButton.h"
#include "game/ui/controls/ToggleGridControlItem.h"
#include "tests/game/ui/widgets/UiCanvasFixture.h"

#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Project::UI::Controls;

namespace {

class ControlItemsTest : public WidgetTesting::UiCanvasFixture {
protected:
    // An inactive image at `x` of the canvas (200 x 200) with a selectable of type S; activated by the caller.
    template <class S>
    S& Element(const std::string& name, float x) {
        // Elements are 200 wide, so the tests place them 400 apart to keep a tap on one from
        // landing on another.
        Engine::Image& face = MakeImage(name, CanvasTransform(), {x, 100}, {200, 200});
        face.GetSceneObject().SetActive(false);
        return *face.GetSceneObject().AddComponent<S>();
    }
    Engine::Text& LabelOn(Engine::Component& c) {
        Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Label", &c.GetTransform());
        auto* text = o.AddComponent<Engine::Text>();
        // The label lies on the button, so it must not take the tap itself.
        text->SetRaycastTarget(false);
        return *text;
    }
    bool TapOn(Engine::Component& c) { return driver.Tap([&] { return &c.GetSceneObject(); }, c.Name()); }

    // Stores which control raised each click, in order. After a control has been destroyed only
    // the size of the list is still of use.
    std::vector<InteractableControl*> clicks;
    void Record(InteractableControl& control) {
        control.OnClicked().AddListener([this](InteractableControl* c) { clicks.push_back(c); });
    }
};

// Two taps must give two entries, so repeated clicks are not merged.
TEST_F(ControlItemsTest, TextButtonRaisesEveryTapAndFollowsItsInteractableFlag) {
    Engine::Button& button = Element<Engine::Button>("Text", 100);
    Engine::Text& label = LabelOn(button);
    auto* control = button.GetSceneObject().AddComponent<TextButton>();
    control->SetLabel(&label);
    button.GetSceneObject().SetActive(true);
    Record(*control);
    control->SetText("PLAY");
    EXPECT_EQ(control->GetText(), "PLAY");
    EXPECT_EQ(label.GetText(), "PLAY");

    ASSERT_TRUE(TapOn(button));
    ASSERT_TRUE(TapOn(button));
    EXPECT_EQ(clicks, (std::vector<InteractableControl*>{control, control}));
    // The flag is passed on to the wrapped button. Pressing that button directly, without a touch,
    // must then raise nothing either.
    control->SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    button.Press();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ControlItemsTest, ButtonItemTurnsItsButtonTapIntoItsClickUntilDestroyed) {
    Engine::Button& button = Element<Engine::Button>("Item", 100);
    Engine::Text& label = LabelOn(button);
    auto* item = button.GetSceneObject().AddComponent<ButtonGridControlItem>();
    item->SetSelectableElement(&button);
    item->SetDescriptionText(&label);
    button.GetSceneObject().SetActive(true);
    Record(*item);
    item->SetDescription("Kicking");
    // The description is optional so that an item without a label can be told apart from one whose
    // text is empty.
    EXPECT_EQ(item->Description(), std::optional<std::string>("Kicking"));
    ASSERT_TRUE(TapOn(button));
    EXPECT_EQ(clicks, (std::vector<InteractableControl*>{item}));

    // An item whose element is not a button has no button and no label: taps raise nothing.
    Engine::Toggle& toggle = Element<Engine::Toggle>("NotAButton", 500);
    auto* other = toggle.GetSceneObject().AddComponent<ButtonGridControlItem>();
    other->SetSelectableElement(&toggle);
    toggle.GetSceneObject().SetActive(true);
    EXPECT_EQ(other->GetButton(), nullptr);
    EXPECT_EQ(other->Description(), std::nullopt);
    other->SetDescription("ignored");
    Record(*other);
    // The tap does reach the toggle, as the assertion requires, so an unchanged count means that
    // the item was not listening.
    ASSERT_TRUE(TapOn(toggle));
    EXPECT_EQ(clicks.size(), 1u);

    // Destroys only the item and leaves its button alive. Pressing the button afterwards would
    // call into a destroyed object if the item had not unsubscribed.
    Scene().DestroyImmediate(item);
    button.Press();
    EXPECT_EQ(clicks.size(), 1u) << "destroying the item leaves no listener on its button";
}

// A click here means that the value changed, whatever the cause. A tap on one toggle can therefore
// raise two clicks, one from each item.
TEST_F(ControlItemsTest, ToggleItemClicksOnEveryChangeAlsoFromItsGroup) {
    Engine::SceneObject& groupObject = Scene().CreateObject<Engine::RectTransform>("Group", &CanvasTransform());
    auto* group = groupObject.AddComponent<Engine::ToggleGroup>();
    std::vector<ToggleGridControlItem*> items;
    for (int i = 0; i < 2; ++i) {
        Engine::Toggle& toggle = Element<Engine::Toggle>("Toggle" + std::to_string(i), 100.0f + 400.0f * static_cast<float>(i));
        auto* item = toggle.GetSceneObject().AddComponent<ToggleGridControlItem>();
        item->SetSelectableElement(&toggle);
        toggle.GetSceneObject().SetActive(true);
        // The group is assigned through the item once the toggle is active, and reading it back
        // below shows that the item passes it on.
        item->SetToggleGroup(group);
        Record(*item);
        items.push_back(item);
    }
    EXPECT_EQ(items[0]->GetToggleGroup(), group);
    ASSERT_TRUE(TapOn(*items[0]->GetToggle()));
    EXPECT_TRUE(items[0]->IsOn());
    ASSERT_TRUE(TapOn(*items[1]->GetToggle()));
    EXPECT_FALSE(items[0]->IsOn()) << "the group switched it off";
    // On, then the second on and the first off (in the group's order of changes).
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0], items[0]);
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), items[0]), 2);
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), items[1]), 1);

    // Without a toggle: nothing is subscribed, IsOn reads false, writes and labels are ignored.
    Engine::Button& button = Element<Engine::Button>("NoToggle", 900);
    // The element given to this item is a button, so the item finds no toggle to work with.
    auto* plain = button.GetSceneObject().AddComponent<ToggleGridControlItem>();
    plain->SetSelectableElement(&button);
    button.GetSceneObject().SetActive(true);
    // With no toggle to hold the value the write is dropped, which is why IsOn still reads false.
    plain->SetIsOn(true);
    EXPECT_FALSE(plain->IsOn());
    EXPECT_EQ(plain->GetToggleGroup(), nullptr);
    EXPECT_EQ(plain->Text(), std::nullopt);
}

} // namespace
