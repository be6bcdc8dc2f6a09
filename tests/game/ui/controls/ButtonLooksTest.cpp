/*
 * Sends touches to two kinds of button and checks how their looks follow: one moves its icon while
 * pressed, the other hides its shadow and recolours its icon. Both fixtures build the button
 * inactive, attach its parts and only then activate it, so that the component first comes alive
 * with everything in place. Touches then go to one point on the button and one point off it, and
 * the results are read from the icon's position and colour and the shadow's active flag.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/controls/UIButtonWithIcon.h"
#include "tests/game/ui/widgets/UiCanvasFixture.h"

#include <glm/vec3.hpp>

namespace {

// Centre of the button, which spans 100 to 300 on both axes; the next point lies well outside it.
constexpr glm::vec2 OnButton{200, 200};
constexpr glm::vec2 OffButton{600, 600};
// Not zero, so that a pressed position given as an offset and one given as an absolute position
// come out different.
constexpr glm::vec3 Rest{5, 20, 0};

class ButtonShifterTest : public WidgetTesting::UiCanvasFixture {
protected:
    // A button at (100, 100)-(300, 300) with an icon child resting at `Rest`; created active.
    UIButtonShifter& MakeShifter(bool useAsOffset = true, bool withIcon = true) {
        Engine::Image& face = MakeImage("Button", CanvasTransform(), {100, 100}, {200, 200});
        Engine::SceneObject& object = face.GetSceneObject();
        // Inactive while it is put together, so that the shifter starts with its icon child and
        // its mode already set.
        object.SetActive(false);
        button = object.AddComponent<Engine::Button>();
        // Without an icon the icon member stays null, so tests that read its position must keep
        // the default.
        if (withIcon) {
            icon = &Scene().CreateObject<Engine::RectTransform>("Icon", &object.GetTransform()).GetTransform();
            icon->SetLocalPosition(Rest);
        }
        auto* shifter = object.AddComponent<UIButtonShifter>();
        shifter->useAsOffset = useAsOffset;
        object.SetActive(true);
        test.Step();
        return *shifter;
    }

    Engine::Button* button = nullptr;
    Engine::Transform* icon = nullptr;
};

TEST_F(ButtonShifterTest, IconDropsWhileAPressThatBeganOnTheButtonIsHeldOverIt) {
    UIButtonShifter& shifter = MakeShifter();
    // From a rest position of (5, 20, 0) the icon drops to (5, 10, 0).
    const glm::vec3 pressed = Rest + glm::vec3(0, -10, 0);
    struct Step {
        Engine::TouchPhase phase;
        glm::vec2 at;
        glm::vec3 icon;
        bool isPressed;
    };
    // The icon's position and the pressed flag are tracked apart: dragging off the button lifts
    // the icon, yet the press stays held until the touch ends.
    const Step steps[] = {
        {Engine::TouchPhase::Began, OnButton, pressed, true},
        {Engine::TouchPhase::Moved, OffButton, Rest, true},  // dragged off: lifts, still held
        {Engine::TouchPhase::Moved, OnButton, pressed, true},  // back on: drops again
        {Engine::TouchPhase::Ended, OnButton, Rest, false},
    };
    for (const Step& step : steps) {
        Touch(step.phase, step.at);
        EXPECT_EQ(icon->LocalPosition(), step.icon) << static_cast<int>(step.phase);
        EXPECT_EQ(shifter.IsPressed(), step.isPressed);
    }

    // Entering while no press is held does not drop it.
    Touch(Engine::TouchPhase::Began, OffButton);
    // This touch began off the button, so moving onto it is not a press of the button and the icon
    // stays at rest.
    Touch(Engine::TouchPhase::Moved, OnButton);
    EXPECT_EQ(icon->LocalPosition(), Rest);
    Touch(Engine::TouchPhase::Ended, OnButton);

    button->SetInteractable(false);
    Touch(Engine::TouchPhase::Began, OnButton);
    EXPECT_EQ(icon->LocalPosition(), Rest) << "a button that takes no input does not move its icon";
    Touch(Engine::TouchPhase::Ended, OnButton);
}

TEST_F(ButtonShifterTest, UpdateIconSetsThePressedPositionByMode) {
    // In absolute mode the vector given to UpdateIcon is the pressed position itself, with nothing
    // added to it.
    UIButtonShifter& absolute = MakeShifter(false);
    Engine::Image& someImage = *button->GetComponent<Engine::Image>();
    absolute.UpdateIcon(&someImage, {0, -10, 0});
    EXPECT_EQ(absolute.PressedPosition(), glm::vec3(0, -10, 0));
    absolute.UpdateIcon(nullptr, {7, 7, 7});
    EXPECT_EQ(absolute.PressedPosition(), glm::vec3(0, -10, 0)) << "without an image nothing changes";

    // In offset mode the pressed position follows the current rest position.
    icon->SetLocalPosition({40, 40, 0});
    absolute.useAsOffset = true;
    // Has to come before UpdateIcon, so that the moved icon is taken as the new rest position and
    // the offset is added to that: 40 + 10 gives 50 and 40 - 10 gives 30.
    absolute.UpdatePos();
    absolute.UpdateIcon(&someImage, {10, -10, 0});
    EXPECT_EQ(absolute.RestPosition(), glm::vec3(40, 40, 0));
    EXPECT_EQ(absolute.PressedPosition(), glm::vec3(50, 30, 0));
}

// With nothing to move, the component disables itself on activation, and a later touch on the
// button no longer registers as a press.
TEST_F(ButtonShifterTest, WithoutAnIconItSwitchesItselfOff) {
    UIButtonShifter& shifter = MakeShifter(true, false);
    EXPECT_FALSE(shifter.IsEnabled());
    Touch(Engine::TouchPhase::Began, OnButton);
    EXPECT_FALSE(shifter.IsPressed());
}

class ButtonWithIconTest : public WidgetTesting::UiCanvasFixture {
protected:
    void SetUp() override {
        Engine::Image& face = MakeImage("Button", CanvasTransform(), {100, 100}, {200, 200});
        Engine::SceneObject& object = face.GetSceneObject();
        object.SetActive(false);
        iconImage = &MakeImage("Icon", object.GetTransform(), {0, 0}, {50, 50});
        iconImage->SetColor(IconColour);
        // Keeps the icon from catching touches meant for the button beneath it.
        iconImage->SetRaycastTarget(false);
        shadow = &Scene().CreateObject<Engine::RectTransform>("Shadow", &object.GetTransform());
        button = object.AddComponent<UIButtonWithIcon>();
        // Set before activation, because the enabled colour is copied from the icon at that point.
        button->icon = iconImage;
        button->shadow = shadow;
        button->disabledIconColor = Grey;
        object.SetActive(true);
    }

    static constexpr Engine::Color IconColour{0.2f, 0.4f, 0.6f, 1.0f};
    static constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
    UIButtonWithIcon* button = nullptr;
    Engine::Image* iconImage = nullptr;
    Engine::SceneObject* shadow = nullptr;
};

TEST_F(ButtonWithIconTest, ShadowHidesWhileHeldAndIconFollowsEnabling) {
    EXPECT_EQ(button->enabledIconColor, IconColour) << "taken from the icon when created";
    EXPECT_TRUE(shadow->IsActiveSelf());

    Touch(Engine::TouchPhase::Began, OnButton);
    EXPECT_FALSE(shadow->IsActiveSelf());
    Touch(Engine::TouchPhase::Ended, OnButton);
    EXPECT_TRUE(shadow->IsActiveSelf());

    // Only enabling and disabling refresh the icon: the interactable flag alone does not.
    button->SetInteractable(false);
    EXPECT_EQ(iconImage->GetColor(), IconColour);
    EXPECT_TRUE(shadow->IsActiveSelf());
    // Switching the component off and on is what triggers the refresh. As the button is not
    // interactable by then, the icon turns grey and the shadow is hidden.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(iconImage->GetColor(), Grey);
    EXPECT_FALSE(shadow->IsActiveSelf());

    // White is neither the enabled nor the disabled colour, so finding the enabled one afterwards
    // proves that the refresh wrote it.
    iconImage->SetColor(Engine::Color::White());
    button->SetInteractable(true);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(iconImage->GetColor(), IconColour);
    EXPECT_TRUE(shadow->IsActiveSelf());
}

// Clears the references after activation and repeats the touches and the refresh. The fixture
// keeps its own pointer to the shadow, which shows that the object was left alone.
TEST_F(ButtonWithIconTest, MissingIconAndShadowAreSkipped) {
    button->icon = nullptr;
    button->shadow = nullptr;
    Touch(Engine::TouchPhase::Began, OnButton);
    Touch(Engine::TouchPhase::Ended, OnButton);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(shadow->IsActiveSelf());
}

} // namespace
