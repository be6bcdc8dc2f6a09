/*
 * Runs the back and menu buttons inside the built shell. Each test pushes a screen that holds one
 * such button, presses it, and reads the outcome from the number of screens popped, the top of the
 * overlay stack or the events the control raises. The back button needs time to pass before it
 * reacts and the menu button reports its click a frame late, so the number of frames stepped
 * between a press and a check is part of what is tested.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "framework/ui/IViewStack.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/controls/BackButton.h"
#include "game/ui/controls/MenuButton.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

using namespace ShellTesting;
using Zorvex::Project::UI::Controls::BackButton;
using Zorvex::Project::UI::Controls::InteractableControl;
using Zorvex::Project::UI::Controls::MenuButton;
namespace Build = Zorvex::Project::UI::Build;

namespace {

constexpr const char* BackScreenPath = "Test/BackScreen";
constexpr const char* MenuScreenPath = "Test/MenuScreen";

// A screen holding one control button of type T, named "Button".
template <class T>
Engine::SceneObject& ScreenWith(Engine::Scene& scene, const std::string& name) {
    Engine::SceneObject& root = Build::ViewRoot(scene, name);
    root.AddComponent<TestScreen>();
    // PushScreen finds the button by this name, and the control goes on the same object as the
    // Engine::Button.
    Engine::Button& button = Build::ButtonPanel(scene, "Button", &root.GetTransform(),
                                                Build::Placement::Centred({0, 0}, {400, 160}), "TAP");
    button.GetSceneObject().AddComponent<T>();
    return root;
}

class ShellButtonsTest : public ShellFixture {
protected:
    void SetUp() override {
        RegisterTemplates();
        testScene->RegisterTemplate(BackScreenPath, [](Engine::Scene& s) -> Engine::SceneObject& { return ScreenWith<BackButton>(s, "BackScreen"); });
        testScene->RegisterTemplate(MenuScreenPath, [](Engine::Scene& s) -> Engine::SceneObject& { return ScreenWith<MenuButton>(s, "MenuScreen"); });
        testScene->RegisterTemplate(std::string(AssetPaths::UI::MenuOverlay), [](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& o = Build::ViewRoot(s, "MenuOverlay");
            o.AddComponent<TestScreen>();
            return o;
        });
        SetFirstRunFlags(true, true);
        // This calls the fixture's own Build(). In Build::ViewRoot the same word means the
        // namespace alias, since a name before :: is looked up among namespaces and types only.
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        // Added once the home screen has settled, so that pops during start-up don't count.
        Stack("Screens")->ViewPopped() += [this](Zorvex::Tandrel::IViewStack&) { ++screenPops; };
    }

    template <class T>
    T* PushScreen(const char* path) {
        Zorvex::Tandrel::View* view = Stack("Screens")->Push<Zorvex::Tandrel::View>(Engine::Resources::LoadTemplate(path));
        // EXPECT and not ASSERT, as ASSERT can only be used in a function returning void. A failed
        // push ends in a null return, which the tests check.
        EXPECT_NE(view, nullptr);
        Engine::Transform* button = view ? view->GetSceneObject().GetTransform().Find("Button") : nullptr;
        return button ? button->GetSceneObject().GetComponent<T>() : nullptr;
    }

    TestSupport::UiDriver driver{*testScene};
    int screenPops = 0;
};

TEST_F(ShellButtonsTest, BackButtonArmsAfterOneSecondAndPopsTheScreensOnce) {
    BackButton* back = PushScreen<BackButton>(BackScreenPath);
    ASSERT_NE(back, nullptr);
    int clicks = 0;
    back->OnClicked().AddListener([&](InteractableControl* c) {
        EXPECT_EQ(c, back);
        ++clicks;
    });
    Engine::Button* button = back->GetButton();
    testScene->Step(30);
    button->Press();
    EXPECT_EQ(screenPops, 0) << "unarmed for its first second";

    // With the 30 frames above this makes 61, by which time the button is armed.
    testScene->Step(31);
    // Taken before the tap, because the pop may remove the button. The second touch is sent to the
    // bare position.
    const glm::vec2 at = TestSupport::UiDriver::Centre(button->GetSceneObject());
    ASSERT_TRUE(driver.Tap([&] { return &button->GetSceneObject(); }, "back button"));
    EXPECT_EQ(screenPops, 1);
    EXPECT_EQ(clicks, 1);
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, at);
    testScene->Step();
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
    testScene->Step(30);
    EXPECT_EQ(screenPops, 1) << "one tap only";
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShellButtonsTest, BackButtonRemovedInItsFirstSecondNeverArms) {
    BackButton* back = PushScreen<BackButton>(BackScreenPath);
    ASSERT_NE(back, nullptr);
    Engine::Button* button = back->GetButton();
    testScene->Step(10);
    // Only the BackButton component is destroyed; the Engine::Button stays and can still be
    // pressed. The 10 + 90 frames are more than the 61 that arm the button in the test above.
    Scene().DestroyImmediate(back);
    testScene->Step(90);
    button->Press();
    EXPECT_EQ(screenPops, 0);
}

TEST_F(ShellButtonsTest, BackButtonDoesNotArmWhileTimeStandsStill) {
    BackButton* back = PushScreen<BackButton>(BackScreenPath);
    ASSERT_NE(back, nullptr);
    Engine::Button* button = back->GetButton();
    Engine::Time::SetTimeScale(0.0f);
    // Frames pass but scaled time doesn't, so 120 of them leave the button unarmed. After 62 more
    // at normal scale it reacts.
    testScene->Step(120);
    button->Press();
    EXPECT_EQ(screenPops, 0);
    Engine::Time::SetTimeScale(1.0f);
    testScene->Step(62);
    button->Press();
    EXPECT_EQ(screenPops, 1);
}

TEST_F(ShellButtonsTest, MenuButtonOpensTheMenuOverlayAndReportsItsCloseOnce) {
    MenuButton* menu = PushScreen<MenuButton>(MenuScreenPath);
    ASSERT_NE(menu, nullptr);
    testScene->Step();
    int clicks = 0, closes = 0;
    menu->OnClicked().AddListener([&](InteractableControl*) { ++clicks; });
    menu->OnMenuOverlayClosed().AddListener([&](InteractableControl* c) {
        EXPECT_EQ(c, menu);
        ++closes;
    });

    menu->GetButton()->Press();
    EXPECT_EQ(TopPath("Overlays"), std::string(AssetPaths::UI::MenuOverlay)) << "pushed at once";
    EXPECT_EQ(clicks, 0);
    testScene->Step();
    EXPECT_EQ(clicks, 1) << "raised on the next frame";

    // The overlay is closed through its stack, with no press on the menu button involved; five
    // frames give the report time to arrive.
    Stack("Overlays")->Pop(true);
    testScene->Step(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(TopPath("Overlays"), "");

    // Tapped as a player does, it opens the overlay again and reports that close too.
    ASSERT_TRUE(driver.Tap([&] { return &menu->GetSceneObject(); }, "menu button"));
    testScene->Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TopPath("Overlays"), std::string(AssetPaths::UI::MenuOverlay));
    Stack("Overlays")->Pop(true);
    testScene->Step(5);
    EXPECT_EQ(closes, 2);
}

} // namespace
