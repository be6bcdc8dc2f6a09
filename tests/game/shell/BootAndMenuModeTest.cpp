/*
 * Follows the shell from boot into the menu and through later changes of menu state. Two journals
 * carry the evidence: one records mode changes, the other the curtain and the views being created,
 * initialised and destroyed. Flags and the last menu state must be set before the first frames
 * run, because the boot mode goes on to the menu by itself. Most tests then run until the menu has
 * settled and read the top view of each stack.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/SingleOverlayStack.h"
#include "framework/ui/SingleViewStack.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/services/ThemeManager.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace ShellTesting;

namespace {

class BootAndMenuModeTest : public ShellFixture {};

TEST_F(BootAndMenuModeTest, BootsIntoTheMenuBehindTheCurtainAndDisposesTheBootModeWhenTheMenuContinues) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    Build();
    bool bootDisposedWhenMenuReady = false;
    // Caught when the boot mode is announced, because the mode manager no longer gives access to
    // it once the menu has taken over.
    Zorvex::Tandrel::Mode* boot = nullptr;
    root->ModeManager()->ModeChanged += [&](Zorvex::Tandrel::Mode& m) {
        if (Name(m) == "BootMode") boot = &m;
    };
    // Disposal is sampled inside the event. Checked after the run, it would also pass if the boot
    // mode had been disposed too late.
    root->ModeManager()->ModeReady += [&](Zorvex::Tandrel::Mode& m) {
        if (Name(m) == "MenuMode") bootDisposedWhenMenuReady = boot && boot->IsDisposed();
    };

    // Stays at -1 until the menu is ready, then keeps the first such frame.
    int readyFrame = -1;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            const MenuMode* menu = Current<MenuMode>();
            if (menu && menu->IsReady() && readyFrame < 0) readyFrame = static_cast<int>(Scene().GetTime().frameCount());
            return readyFrame >= 0;
        },
        60, "the menu mode to become ready"));

    // The order matters as much as the entries: boot must be ready before the menu is announced,
    // and neither may appear twice.
    EXPECT_EQ(modes, (Journal{"changed BootMode", "ready BootMode", "changed MenuMode", "ready MenuMode"}));
    EXPECT_TRUE(bootDisposedWhenMenuReady);
    // The disposed boot mode must not be offered as a mode to go back to.
    EXPECT_EQ(root->ModeManager()->PreviousMode(), nullptr);
    // The curtain is pushed in the first frame, opens a frame later and covers 0.1 s after that.
    const int coverFrames = static_cast<int>(TestCurtain::COVER_SECONDS * 60.0 + 0.5);
    EXPECT_GE(readyFrame, 2 + coverFrames);
    EXPECT_LE(readyFrame, 3 + coverFrames);
    // The very first entry, so no view may be created or shown before the curtain is on its way
    // in.
    EXPECT_EQ(journal.front(), "curtain in LOADING...");
    EXPECT_EQ(Scene().Service<Engine::Screen>().TargetFrameRate(), 60);
    EXPECT_FALSE(Scene().Service<Engine::Screen>().autorotateToPortrait);
    EXPECT_TRUE(Scene().Service<Engine::Screen>().autorotateToLandscapeLeft);

    ASSERT_TRUE(RunUntilSettled<MenuMode>("the curtain to go"));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
    EXPECT_EQ(TopPath("Background"), "UI/Screens/BackgroundView");
    EXPECT_EQ(root->DataManager()->GetSelectedField(), "Normal");
    ASSERT_NE(root->ThemeManager()->ActiveTheme(), nullptr);
    EXPECT_EQ(root->ThemeManager()->ActiveTheme()->id, ThemeType::Normal);
}

// The expected traits of one stack. Here overlayStack selects which of the two stack classes is
// used, and hitTesting tells whether the stack carries a raycaster.
struct StackCase {
    const char* name;
    bool overlayStack;
    bool blocksInput;
    bool hitTesting;
};

TEST_F(BootAndMenuModeTest, MakesTheFiveStacksInDrawingOrderWithTheirFlags) {
    RegisterTemplates();
    Build();
    Scene().Step();
    ASSERT_NE(root->ViewManager(), nullptr);
    const std::vector<StackCase> expected{
        {"Background", false, false, false}, {"Screens", false, false, true}, {"Overlays", false, true, true},
        {"Modals", true, true, true},        {"LoadingOverlay", true, true, false},
    };
    // The position in the table doubles as the expected depth, so Background is 0 and
    // LoadingOverlay is 4. Reordering the rows changes what is tested.
    for (size_t depth = 0; depth < expected.size(); ++depth) {
        const StackCase& c = expected[depth];
        SCOPED_TRACE(c.name);
        Zorvex::Tandrel::IViewStack* stack = Stack(c.name);
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->Depth(), static_cast<int>(depth));
        EXPECT_EQ(stack->BlocksInput(), c.blocksInput);
        // The stack interface gives no access to components, so a cross cast reaches the component
        // that implements it.
        const auto* component = dynamic_cast<Engine::Component*>(stack);
        ASSERT_NE(component, nullptr);
        // Blocking input and hit testing are independent: LoadingOverlay blocks without a
        // raycaster, while Screens has a raycaster and doesn't block.
        EXPECT_EQ(component->GetComponent<Engine::GraphicRaycaster>() != nullptr, c.hitTesting);
        EXPECT_EQ(dynamic_cast<Zorvex::Tandrel::SingleOverlayStack*>(stack) != nullptr, c.overlayStack);
        // Together with the line above this demands exactly one of the two classes.
        EXPECT_EQ(dynamic_cast<Zorvex::Tandrel::SingleViewStack*>(stack) != nullptr, !c.overlayStack);
    }
    EXPECT_EQ(root->ViewManager()->SafeArea(), UIConstants::GetAppSafeAreaBuffer().ToMargins());
    // The container has to survive a scene load, or every stack and the views on it would go with
    // the old scene.
    EXPECT_TRUE(root->ViewManager()->Container()->GetSceneObject().IsKeptAcrossLoads());
}

// The inputs are the two first-run flags and the stored state, the rest is what must be on top. An
// empty background means that the stack shows nothing.
struct FirstRunCase {
    const char* name;
    bool teamChosen;
    bool setupDone;
    MenuState state;
    const char* screen;
    const char* background;
};

void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

// Needs its own fixture, because TEST_P takes its parameter from WithParamInterface, which the
// plain tests above don't use.
class MenuScreenTest : public ShellFixture, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(MenuScreenTest, ShowsTheScreenOfTheStateOrTheFirstRunScreen) {
    const FirstRunCase& c = GetParam();
    RegisterTemplates();
    SetFirstRunFlags(c.teamChosen, c.setupDone);
    // The accessor returns a reference to the stored state, so this sets what the menu opens with.
    // It has to happen before Build().
    MenuMode::LastMenuState() = c.state;
    Build();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu"));

    // The mode keeps the requested state even when a first-run screen is shown in its place.
    EXPECT_EQ(Current<MenuMode>()->State(), c.state);
    EXPECT_EQ(TopPath("Screens"), c.screen);
    EXPECT_EQ(TopPath("Background"), c.background);
    EXPECT_EQ(MenuMode::LastMenuState(), c.state);
    // Checked in both directions: the photobooth screen must be initialised when it is the
    // expected screen, and must not be touched in any other case.
    const bool initialised = std::find(journal.begin(), journal.end(), "init UI/Screens/PhotoboothScreen") != journal.end();
    EXPECT_EQ(initialised, std::string(c.screen) == "UI/Screens/PhotoboothScreen");
}

// The flags choose the screen and the state chooses the background. In NoFlagsAnyState the team
// selection covers MyRoom, yet the background stays empty as for MyRoom itself. TeamSelect and
// GenderSelect reach the same two screens through the state with both flags set.
INSTANTIATE_TEST_SUITE_P(
    States, MenuScreenTest,
    ::testing::Values(
        FirstRunCase{"FreshInstall", false, false, MenuState::Default, "UI/Screens/FTUXTeamSelectionScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"TeamChosenAnyState", true, false, MenuState::Arcade, "UI/Screens/FTUXGenderSelectionScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"NoFlagsAnyState", false, false, MenuState::MyRoom, "UI/Screens/FTUXTeamSelectionScreen", ""},
        // The newer flag alone is enough: the earlier one is only asked when it is unset.
        FirstRunCase{"NewFlagWithoutTheOldOneShowsTheState", false, true, MenuState::MyRoom, "UI/Screens/AvatarScreen", ""},
        FirstRunCase{"Default", true, true, MenuState::Default, "UI/Screens/MainMenuScreen", "UI/Screens/BackgroundView"},
        FirstRunCase{"MyRoomHasNoBackground", true, true, MenuState::MyRoom, "UI/Screens/AvatarScreen", ""},
        FirstRunCase{"Photobooth", true, true, MenuState::Photobooth, "UI/Screens/PhotoboothScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"Arcade", true, true, MenuState::Arcade, "UI/Screens/ArcadeScreen", "UI/Screens/BackgroundView"},
        FirstRunCase{"TeamSelect", true, true, MenuState::TeamSelect, "UI/Screens/FTUXTeamSelectionScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"GenderSelect", true, true, MenuState::GenderSelect, "UI/Screens/FTUXGenderSelectionScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"WeeklyChallenges", true, true, MenuState::WeeklyChallenges, "UI/Screens/WeeklyChallengeScreen",
                     "UI/Screens/BackgroundView"},
        FirstRunCase{"PostWeeklyChallenges", true, true, MenuState::PostWeeklyChallenges,
                     "UI/Screens/PostWeeklyChallengeScreen", "UI/Screens/BackgroundView"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootAndMenuModeTest, ANewStateReRunsTheSameModeBehindAFreshCurtainWithoutRestartingTheMusic) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    Build();
    // Done before the menu settles, so that the music is at hand when the menu wants to start it.
    CacheMenuMusic();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    MenuMode* menu = Current<MenuMode>();
    ASSERT_TRUE(MusicPlaying());
    const uint32_t plays = MusicPlays();
    // One start is the baseline. The later comparison of counts would reveal a restart that the
    // playing flag alone can't show.
    ASSERT_EQ(plays, 1u);

    // Only this journal is cleared. The record of modes keeps its boot entries and is compared as
    // a whole further down.
    journal.clear();
    menu->LoadAssets({MenuState::Arcade});
    // No frame has run since the request, so the switch must not have happened yet.
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen") << "the old screen stays until the screen is covered";
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));

    // The same object serves the new state, and the unchanged mode record below confirms that no
    // second change or ready event was raised.
    EXPECT_EQ(Current<MenuMode>(), menu);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(MusicPlays(), plays) << "the music keeps playing across a change of state";
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
    EXPECT_EQ(MenuMode::LastMenuState(), MenuState::Arcade);
    EXPECT_EQ(modes, (Journal{"changed BootMode", "ready BootMode", "changed MenuMode", "ready MenuMode"}));
    // Cleared views are hidden at once and destroyed at the end of the frame.
    const Journal expected{"curtain in LOADING...",
                           "curtain opened",
                           "curtain covered",
                           "curtain out",
                           "curtain closed",
                           "destroy UI/Screens/BackgroundView",
                           "destroy UI/Screens/MainMenuScreen"};
    Journal transitions;
    // Creation entries are dropped, so the comparison is about the curtain and the removals and
    // doesn't depend on which views get built.
    for (const auto& line : journal)
        if (!line.starts_with("create")) transitions.push_back(line);
    EXPECT_EQ(transitions, expected);
}

// Anything but a state as the first element (none, another type) shows Default in a new menu mode,
// and keeps the state last shown when the same mode runs again.
TEST_F(BootAndMenuModeTest, AFirstElementThatIsNotAStateShowsDefaultInANewMode) {
    RegisterTemplates();
    SetFirstRunFlags(true, true);
    MenuMode::LastMenuState() = MenuState::Arcade;
    Build();
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    // Three ways of not being a state: an empty value, a number, and a text that spells a state's
    // name but has the wrong type.
    for (const std::any& first : {std::any(), std::any(3), std::any(std::string("Arcade"))}) {
        // The type name depends on the compiler, so it serves only as a label in failure messages.
        const std::string label = first.has_value() ? first.type().name() : "none";
        // Runs the existing mode again, which must fall back on the state it already shows.
        Current<MenuMode>()->LoadAssets({first});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the same state again"));
        EXPECT_EQ(Current<MenuMode>()->State(), MenuState::Arcade) << label;

        // A valid state in second place must be ignored, since only the first element is looked
        // at. The new mode therefore shows Default even though Arcade was the last state shown.
        root->ModeManager()->ChangeMode<MenuMode>({first, MenuState::Arcade});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        EXPECT_EQ(Current<MenuMode>()->State(), MenuState::Default) << label;
        EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen") << label;
        // Returns to Arcade for the next round. Left at Default, the check that the old state is
        // kept would expect the wrong one.
        Current<MenuMode>()->LoadAssets({MenuState::Arcade});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    }
}

} // namespace
