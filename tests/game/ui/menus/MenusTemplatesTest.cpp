/*
 * Opens the menu templates one by one and checks that they show the expected number of controls,
 * all within reach of a tap. The parameterised test uses the fixture's Boot, which registers the
 * templates itself. The registration test does without Boot, to show that the game's own scene
 * build supplies them.
 */
#include "engine/ui/Selectable.h"
#include "game/ui/menus/DevDebugOverlay.h"
#include "game/ui/menus/MenuOverlay.h"
#include "game/ui/menus/QaScreen.h"
#include "game/ui/menus/SettingsOverlay.h"
#include "tests/game/ui/menus/MenusFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MenusTesting {
namespace {

// Names the stack a template belongs on, its asset path and how many controls it must show.
struct TemplateCase {
    std::string_view stack;
    std::string_view path;
    size_t controls;  // buttons, fields and drop-downs shown
};

class MenusTemplatesTest : public MenusFixture, public ::testing::WithParamInterface<TemplateCase> {};

// Every control a template shows lies on the screen and takes a tap at its centre: nothing
// overlaps it and nothing is off the reference canvas.
TEST_P(MenusTemplatesTest, EveryControlShownIsOnScreenAndReachable) {
    // Has to be a development build: in a player's build the QA screen and the debug overlay close
    // themselves, and the menu withholds its developer controls.
    Boot(true);
    Zorvex::Tandrel::View* view = Open(GetParam().stack, GetParam().path);
    ASSERT_NE(view, nullptr);
    // Being on top is not enough, because a tap gets through only once the view accepts input.
    ASSERT_TRUE(testScene->RunUntil([&] { return Stack(GetParam().stack)->TopView() == view && view->InputEnabled(); }, 120,
                                    "the view shown with input on"));
    testScene->Step(2);
    std::vector<Engine::Selectable*> controls;
    view->GetSceneObject().GetComponentsInChildren(controls);
    // Not fatal, so a wrong count still lets the loop name the controls that cannot be reached.
    EXPECT_EQ(controls.size(), GetParam().controls);
    for (const Engine::Selectable* control : controls) {
        SCOPED_TRACE(control->GetSceneObject().Name());
        const glm::vec2 centre = TestSupport::UiDriver::Centre(control->GetSceneObject());
        // The canvas is 2048 by 1536. The bounds are strict, so a centre exactly on an edge fails.
        EXPECT_TRUE(centre.x > 0 && centre.x < 2048 && centre.y > 0 && centre.y < 1536) << centre.x << "," << centre.y;
        EXPECT_TRUE(ui.Tappable(control->GetSceneObject()));
    }
}

// The last number is the count in a development build. Adding or removing a control in a template
// means changing it here too.
INSTANTIATE_TEST_SUITE_P(Templates, MenusTemplatesTest,
                         ::testing::Values(TemplateCase{UIConstants::Overlays, AssetPaths::UI::MenuOverlay, 13},
                                           TemplateCase{UIConstants::Overlays, AssetPaths::UI::SettingsOverlay, 7},
                                           TemplateCase{UIConstants::Screens, AssetPaths::UI::QaScreen, 6},
                                           TemplateCase{UIConstants::Overlays, AssetPaths::UI::DevDebugOverlay, 10}));

// The game's own scene build registers the four templates, each making its view.
class MenusRegistrationTest : public ShellFixture {};

TEST_F(MenusRegistrationTest, TheGameSceneRegistersTheMenusTemplates) {
    // RegisterTemplates is deliberately not called, so a template found below comes from the
    // game's scene build.
    SetFirstRunFlags(true, true);
    Build();
    // The view manager does not exist straight after Build, and the stacks are needed from here
    // on, so a few frames are stepped first.
    ASSERT_TRUE(testScene->RunUntil([&] { return root->ViewManager() != nullptr; }, 10, "the view stacks"));
    using namespace Zorvex::Project::UI;
    auto* overlays = Stack(UIConstants::Overlays);
    auto* screens = Stack(UIConstants::Screens);
    // Pushed by concrete view type, so that a template registered under the wrong path does not go
    // unnoticed.
    EXPECT_NE(overlays->Push<MenuOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::MenuOverlay)), nullptr);
    EXPECT_NE(overlays->Push<SettingsOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::SettingsOverlay)), nullptr);
    EXPECT_NE(overlays->Push<DevDebugOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::DevDebugOverlay)), nullptr);
    EXPECT_NE(screens->Push<QaScreen>(root->GetAsset<Engine::Template>(AssetPaths::UI::QaScreen)), nullptr);
}

} // namespace
} // namespace MenusTesting
