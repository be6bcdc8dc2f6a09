/*
 * Runs the home screen inside a booted shell and checks what its tiles, buttons and overlays do
 * when tapped as a player would. BootHome installs scripted permission and settings services,
 * boots with the real screen and background, and waits until the screen takes input. Tests then
 * tap, step until the expected state is reached, and read the view stacks, the analytics events
 * and the input state. Two rules run through them: a screen being left accepts no second choice,
 * and the home screen takes no taps while an overlay or a device question is open.
 */
#include "engine/platform/Application.h"
#include "engine/platform/ScriptedAppSettingsPage.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/Tweens.h"
#include "framework/PrefsManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/ui/home/MainMenuEvents.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/home/MainMenuStateButton.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/ui/items/MyRoomGridControlItem.h"
#include "game/ui/home/RequestPermissionOverlay.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/ui/home/HomeTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace HomeTesting;
using Zorvex::Project::UI::MainMenuScreen;
using Zorvex::Project::UI::RequestPermissionOverlay;
using Zorvex::Project::UI::VIPCheckinOverlay;
namespace HomeBuilders = Zorvex::Project::UI::HomeBuilders;
using Engine::Permission;
using Engine::PermissionAnswer;

namespace {

class MainMenuScreenTest : public HomeFixture {
protected:
    // The real home screen and background; the tutorial already started unless said.
    void BootHome(bool tutorialStarted = true, Engine::Template::Builder home = &HomeBuilders::BuildMainMenuScreen) {
        // Without this flag the first tap on PlayNowTile starts the tutorial game instead of
        // leading to the arcade.
        if (tutorialStarted) ShellFixture::Prefs().SetInt(UserDefines::Keys::FTUXGameTutorialComplete, 1);
        // Both services are in place before the boot, so the home screen meets the scripted ones
        // from its first frame.
        permissions = &static_cast<Engine::ScriptedPermissions&>(
            Scene().SetService<Engine::IPermissions>(std::make_unique<Engine::ScriptedPermissions>()));
        settingsPage = &static_cast<Engine::ScriptedAppSettingsPage&>(
            Scene().SetService<Engine::IAppSettingsPage>(std::make_unique<Engine::ScriptedAppSettingsPage>()));
        Boot({{AssetPaths::UI::MainMenuScreen, std::move(home)},
              {AssetPaths::UI::BackgroundView, &HomeBuilders::BuildBackgroundView}});
        WaitUntilOpened();
    }
    // Until the home screen has grown in and takes input (a finger lifted while it grows may
    // land beside the button it pressed).
    void WaitUntilOpened() {
        // Remembers that a scale below 1 was seen. Without it, a screen still at full size before
        // its animation starts would pass as opened. After that the scale must be back at 1, no
        // tween may run, and input must be on.
        bool grown = false;
        ASSERT_TRUE(testScene->RunUntil(
            [this, &grown] {
                const MainMenuScreen* home = Home();
                if (!home) return false;
                const float scale = home->GetTransform().LocalScale().x;
                grown = grown || scale < 1.0f;
                return grown && scale == 1.0f && !Scene().Service<Engine::Tweens>().IsTweening(home->GetSceneObject()) &&
                       home->InputEnabled();
            },
            120, "the home screen opened"));
    }
    // Looks at the top of the stack on each call, so it is null while another screen is up. A
    // pointer kept from before a change of screen should be fetched again.
    MainMenuScreen* Home() const {
        Zorvex::Tandrel::View* top = Stack(UIConstants::Screens)->TopView();
        return top ? top->GetSceneObject().GetComponent<MainMenuScreen>() : nullptr;
    }
    // Back to the home screen the way the game comes back to it.
    void GoHome() {
        root->ModeManager()->CurrentMode()->LoadAssets({MenuState::Default});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("back home"));
        // A settled mode is not enough for a tap: the new home screen must also finish growing in.
        WaitUntilOpened();
    }
    // The value sent last, or an empty string when none has been sent yet.
    std::string Navigation() const { return LastParameter("Screen_MainMenu", "navigation"); }
    void GrantBoth() {
        permissions->SetGranted(Permission::Camera, true);
        permissions->SetGranted(Permission::Storage, true);
    }
    // A missing tile counts as not tappable, so this can be polled while another screen is up.
    bool TileTappable(const char* name) const {
        Engine::SceneObject* tile = ui.Find(name);
        return tile && ui.Tappable(*tile);
    }

    // Null until BootHome. The scene owns both services; these pointers are for scripting answers
    // and must not be used once a test has set another service in their place.
    Engine::ScriptedPermissions* permissions = nullptr;
    Engine::ScriptedAppSettingsPage* settingsPage = nullptr;
};

TEST_F(MainMenuScreenTest, BootsToTheHomeScreenAndEachTileLeadsToItsState) {
    BootHome();
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(TopPath(UIConstants::Background), AssetPaths::UI::BackgroundView);
    ASSERT_NE(Home(), nullptr);
    EXPECT_TRUE(Home()->WeeklyChallengesActive()) << "the game clock is past the weekly challenges' start";
    EXPECT_TRUE(root->PrefsManager()->GetBool(UserDefines::OtherKeys::MainMenuVisited, false));
    GrantBoth();  // as the desktop does

    struct Case {
        const char* tile;
        std::string_view screen;
        const char* navigation;
    };
    const Case cases[] = {
        {"PlayNowTile", AssetPaths::UI::ArcadeScreen, "arcade"},
        {"WeeklyTile", AssetPaths::UI::WeeklyChallengeScreen, "weekly_challenges"},
        {"MyRoomTile", AssetPaths::UI::AvatarScreen, "avatar room"},
        {"PhotoTile", AssetPaths::UI::PhotoboothScreen, "photobooth"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui.Tap(c.tile));
        ASSERT_TRUE(RunUntilSettled<MenuMode>(c.tile));
        EXPECT_EQ(TopPath(UIConstants::Screens), c.screen) << c.tile;
        // Read before GoHome, while this round's tap is the last one to have sent a navigation
        // value.
        EXPECT_EQ(Navigation(), c.navigation) << c.tile;
        GoHome();
    }
    // Only the last round taps the photo tile; the flag is sent as the text "True", not as a
    // number.
    EXPECT_EQ(LastParameter("v300_Event_Photobooth_Access", "allowed"), "True");
    EXPECT_EQ(permissions->Requested().size(), 0u) << "nothing is asked when both are granted";
}

TEST_F(MainMenuScreenTest, TheFirstPlayNowStartsTheTutorialGame) {
    BootHome(false);
    ASSERT_TRUE(ui.Tap("PlayNowTile"));
    // Checked straight after the tap: the game mode is current at once, with no wait for a screen
    // to settle.
    EXPECT_NE(Current<GameMode>(), nullptr);
    // The tutorial start is reported with the same word as a visit to the arcade.
    EXPECT_EQ(Navigation(), "arcade");
}

TEST_F(MainMenuScreenTest, OneTapLeavesOnceEvenWhenInputIsOfferedAgain) {
    BootHome();
    MainMenuScreen* home = Home();
    ASSERT_TRUE(ui.Tap("PlayNowTile"));
    // The screen stays up until the curtain covers it; nothing may bring its input back meanwhile.
    for (int frame = 0; frame < 60 && Home() == home; ++frame) {
        home->OnFocusChanged(true);  // as the stacks do when something above it goes
        // If input came back too early, this tap would ask for the weekly screen, and the checks
        // after the loop would show it as a wrong screen or an extra event.
        if (TileTappable("WeeklyTile")) {
            ASSERT_TRUE(ui.Tap("WeeklyTile"));
        }
        testScene->Step();
    }
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
    EXPECT_EQ(EventCount("Screen_MainMenu"), 2) << "started once, ended once";
}

TEST_F(MainMenuScreenTest, ThePhotoTileAsksOneQuestionAtATimeWithInputOffUntilSettled) {
    BootHome();
    struct Case {
        const char* name;
        bool storageGranted;       // before the tap
        PermissionAnswer camera;   // the device's answers
        PermissionAnswer storage;
        std::vector<Permission> asked;
        bool reachesBooth;
    };
    // The camera is asked first, and storage only when the camera was granted and storage is still
    // missing. So "camera denied" asks one question, "both granted" two. Where storage is not
    // asked, its scripted answer plays no part.
    const Case cases[] = {
        {"camera denied", true, PermissionAnswer::Denied, PermissionAnswer::Denied, {Permission::Camera}, false},
        {"storage denied", false, PermissionAnswer::Granted, PermissionAnswer::Denied, {Permission::Camera, Permission::Storage}, false},
        {"camera granted", true, PermissionAnswer::Granted, PermissionAnswer::Denied, {Permission::Camera}, true},
        {"both granted", false, PermissionAnswer::Granted, PermissionAnswer::Granted, {Permission::Camera, Permission::Storage}, true},
    };
    for (const Case& c : cases) {
        // Both grants are set anew for each case, so an answer given in an earlier one cannot
        // spare this one its question.
        permissions->SetGranted(Permission::Camera, false);
        permissions->SetGranted(Permission::Storage, c.storageGranted);
        permissions->SetAnswer(Permission::Camera, c.camera);
        permissions->SetAnswer(Permission::Storage, c.storage);
        // Requested() grows over the whole test, so this marks where the case's own questions
        // begin: the first case asks once, so the second one's start at index 1.
        const size_t askedBefore = permissions->Requested().size();

        ASSERT_TRUE(ui.Tap("PhotoTile"));
        EXPECT_EQ(TopPath(UIConstants::Overlays), AssetPaths::UI::RequestPermissionOverlay) << c.name;
        // The game's own overlay comes first; the device is asked only after this tap.
        ASSERT_TRUE(ui.Tap("OkayButton"));
        // Each question waits for its answer with the screen taking no taps, so none overlaps it.
        for (size_t question = 0; question < c.asked.size(); ++question) {
            // Thirty frames without an answer must neither give the input back nor raise a second
            // question. Deliver then hands over the answer, and the next question must be pending
            // at once, as the next pass checks for it without a step.
            ASSERT_EQ(permissions->PendingCount(), 1u) << c.name;
            testScene->Step(30);
            EXPECT_FALSE(TileTappable("PhotoTile")) << c.name;
            EXPECT_EQ(permissions->PendingCount(), 1u) << c.name;
            permissions->Deliver();
        }
        const std::vector<Permission> asked(permissions->Requested().begin() + static_cast<std::ptrdiff_t>(askedBefore),
                                            permissions->Requested().end());
        EXPECT_EQ(asked, c.asked) << c.name;
        if (c.reachesBooth) {
            ASSERT_TRUE(testScene->RunUntil(
                [this] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothScreen; }, 120, "the photo booth"));
            EXPECT_EQ(LastParameter("v300_Event_Photobooth_Access", "allowed"), "True") << c.name;
            GoHome();
        } else {
            // A refusal keeps the home screen up, so the sign of the end is the tile taking taps
            // again, which the next case needs for its own tap.
            ASSERT_TRUE(testScene->RunUntil([this] { return TileTappable("PhotoTile"); }, 60, "input back"));
            EXPECT_EQ(LastParameter("v300_Event_Photobooth_Access", "allowed"), "False") << c.name;
            EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen) << c.name;
        }
    }
}

// What the README promises a desktop player: the booth opens at once, without a permission prompt.
TEST_F(MainMenuScreenTest, OnTheDesktopThePhotoTileOpensTheBoothWithoutAQuestion) {
    BootHome();
    // Takes the place of the scripted service, so this test leaves the permissions pointer alone
    // from here on.
    Scene().SetService<Engine::IPermissions>(Engine::IPermissions::MakeDesktop(Scene()));
    ASSERT_TRUE(ui.Tap("PhotoTile"));
    bool prompted = false;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            // Looked at on each frame and remembered, since an overlay that came and went would be
            // missed by a check after the wait.
            prompted = prompted || TopPath(UIConstants::Overlays) == AssetPaths::UI::RequestPermissionOverlay;
            return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothScreen;
        },
        120, "the photo booth"));
    EXPECT_FALSE(prompted);
    EXPECT_EQ(LastParameter("v300_Event_Photobooth_Access", "allowed"), "True");
}

TEST_F(MainMenuScreenTest, DecliningOrDeniedForGoodBringsTheScreenBack) {
    BootHome();
    // Declined before the device is asked.
    ASSERT_TRUE(ui.Tap("PhotoTile"));
    ASSERT_TRUE(ui.Tap("CancelButton"));
    EXPECT_EQ(LastParameter("v300_Event_Photobooth_Access", "allowed"), "False");
    EXPECT_TRUE(permissions->Requested().empty());
    ASSERT_TRUE(testScene->RunUntil([this] { return TileTappable("PhotoTile"); }, 60, "input back"));

    // Denied for good: the second question leads to the settings page.
    permissions->SetAnswer(Permission::Camera, PermissionAnswer::DeniedForGood);
    ASSERT_TRUE(ui.Tap("PhotoTile"));
    ASSERT_TRUE(ui.Tap("OkayButton"));
    permissions->Deliver();
    // The second overlay has the same type as the first, so its text tells them apart. OkayButton
    // here opens the settings page instead of asking the device.
    auto* second = dynamic_cast<RequestPermissionOverlay*>(Stack(UIConstants::Overlays)->TopView());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LabelText()->GetText(), MainMenuScreen::NeverAskAgainText);
    ASSERT_TRUE(ui.Tap("OkayButton"));
    EXPECT_EQ(settingsPage->OpenedCount(), 1);
    // Opening the settings page does not count as a grant: the overlays go, the input returns and
    // the home screen stays.
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath(UIConstants::Overlays).empty(); }, 60, "the overlays cleared"));
    ASSERT_TRUE(testScene->RunUntil([this] { return TileTappable("PhotoTile"); }, 60, "input back"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
}

TEST_F(MainMenuScreenTest, TheCheckinIsClaimedFromTheHomeScreenByADrag) {
    BootHome();
    // Added before the overlay opens, so the reward finds a shower that writes the rain down and
    // animates nothing.
    RecordingShower& shower = AddShower();
    ASSERT_TRUE(ui.Tap("CheckinButton"));

    auto* overlay = dynamic_cast<VIPCheckinOverlay*>(Stack(UIConstants::Modals)->TopView());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(Home()->InputEnabled());

    Engine::SceneObject& handle = overlay->SwipeInput()->GetSceneObject();
    // Waits for the overlay's input as well as for the handle itself, since a drag begun too early
    // would not take hold.
    ASSERT_TRUE(testScene->RunUntil([&] { return overlay->InputEnabled() && ui.Tappable(handle); }, 120, "the handle"));
    const glm::vec2 from = TestSupport::UiDriver::Centre(handle);
    // Ends 60 units beyond the centre of the right edge, so the handle is carried the whole way.
    const glm::vec2 to = TestSupport::UiDriver::Centre(*ui.Find("DragRightEdge")) + glm::vec2(60.0f, 0.0f);
    ui.Drag(from, to, 30);
    // One rain of the offered amount, brought about by the drag alone, with no further tap.
    ASSERT_EQ(shower.rains.size(), 1u);
    EXPECT_EQ(shower.rains[0].value, overlay->CoinReward());

    ASSERT_TRUE(ui.Tap("CloseButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return Home()->InputEnabled(); }, 60, "the home screen's input back"));
    // Used today: a tap now shows the tooltip instead of the overlay.
    ASSERT_TRUE(ui.Tap("CheckinButton"));
    // Gives the tooltip time to grow to its full scale of 1, and a wrongly opened overlay time to
    // appear.
    testScene->Step(30);
    EXPECT_EQ(Stack(UIConstants::Modals)->TopView(), nullptr);
    EXPECT_FLOAT_EQ(Home()->CheckinButton()->Tooltip()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MainMenuScreenTest, TheHomeScreenShowsTheBalanceAtItsTop) {
    BootHome();
    std::vector<Zorvex::Project::UI::CurrencyControl*> counters;
    Home()->GetSceneObject().GetComponentsInChildren(counters);
    ASSERT_EQ(counters.size(), 1u);
    std::array<glm::vec3, 4> box{};
    static_cast<const Engine::RectTransform&>(counters[0]->GetTransform()).GetWorldCorners(box);
    // Corner 0 is the lower left and corner 2 the upper right of the counter. On the 2048 by 1536
    // screen its lower edge must lie above 1236 and its upper edge within 1536.
    EXPECT_GE(box[0].x, 0.0f);
    EXPECT_LE(box[2].x, 2048.0f);
    EXPECT_GT(box[0].y, 1536.0f - 300.0f) << "along the top";
    EXPECT_LE(box[2].y, 1536.0f);
    const Engine::Transform* amount = counters[0]->GetTransform().Find("Amount");
    ASSERT_NE(amount, nullptr);
    // The wanted text comes from std::to_string, so the amount must stand as plain digits without
    // grouping.
    EXPECT_EQ(amount->GetSceneObject().GetComponent<Engine::Text>()->GetText(),
              std::to_string(root->DataManager()->GetCurrencyAmount()));
}

TEST_F(MainMenuScreenTest, AWeekWithoutAGoalRecordIsSkippedWithALog) {
    BootHome();
    MainMenuScreen* home = Home();
    ASSERT_NE(home, nullptr);
    // The record has to exist first, or its absence after the rollover would prove nothing.
    ASSERT_NE(root->WeeklyChallengeManager()->GetChallengeGoalData(), nullptr);
    // The week's goal asset is gone when the week is set up again.
    TestSupport::TempDir empty;
    Scene().Service<Engine::ResourceStore>().SetRoot(empty.Path());
    home->CheckWeeklyChallengeRollover();
    ASSERT_EQ(root->WeeklyChallengeManager()->GetChallengeGoalData(), nullptr);
    EXPECT_TRUE(testScene->Log().Contains("no weekly goal record"));
    // Without a record the tap must change nothing. The input is checked too, because a screen
    // that had switched it off in order to leave would be stuck.
    ASSERT_TRUE(ui.Tap("WeeklyTile"));
    testScene->Step(10);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    EXPECT_TRUE(home->InputEnabled());
}

TEST_F(MainMenuScreenTest, TheSettingsOverlayTakesTheInputUntilItCloses) {
    BootHome();
    ASSERT_TRUE(ui.Tap("SettingsButton"));
    ASSERT_EQ(TopPath(UIConstants::Overlays), AssetPaths::UI::SettingsOverlay);
    EXPECT_FALSE(Home()->InputEnabled());
    // Popped through the stack and not by a button of the overlay, so the home screen must win its
    // input back from the stack's change alone.
    Stack(UIConstants::Overlays)->Pop(false);
    ASSERT_TRUE(testScene->RunUntil([this] { return TileTappable("PlayNowTile"); }, 60, "input back"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
}

TEST_F(MainMenuScreenTest, TheTeamButtonOpensTheTeamSelectionInDevelopmentBuildsOnly) {
    BootHome();
    // Switched after the boot, here and below, so the button has to read the flag when it is
    // tapped.
    Scene().Service<Engine::Application>().SetDevelopmentBuild(false);
    ASSERT_TRUE(ui.Tap("SelectTeamButton"));
    testScene->Step(5);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    EXPECT_TRUE(Home()->InputEnabled());

    Scene().Service<Engine::Application>().SetDevelopmentBuild(true);
    ASSERT_TRUE(ui.Tap("SelectTeamButton"));
    EXPECT_TRUE(testScene->RunUntil(
        [this] { return TopPath(UIConstants::Screens) == AssetPaths::UI::FTUX::FTUXTeamSelectionScreen; }, 60, "the team selection"));
    // Two taps but one event: the tap in the release build sends nothing.
    EXPECT_EQ(EventCount("v300_Home_Screen"), 1);
    EXPECT_EQ(LastParameter("v300_Home_Screen", "id"), "ChangeTeam");
}

TEST_F(MainMenuScreenTest, AStateButtonAsksForItsStateOnce) {
    BootHome();
    // The button is built by hand as a child of the home screen, so the tap reaches it like one of
    // the screen's own.
    Engine::Button& button = UI::Build::ButtonPanel(Scene(), "StateButton", &Home()->GetTransform(),
                                                    UI::Build::Placement::Centred({0, -600}, {300, 120}), "ARCADE");
    auto* state = button.GetSceneObject().AddComponent<Zorvex::Project::UI::MainMenuStateButton>();
    state->SetTargetState(MenuState::Arcade);
    ASSERT_TRUE(ui.Tap("StateButton"));
    EXPECT_FALSE(button.Interactable());
    // Called directly, because the button is off by now and a tap would not get through to it.
    state->ButtonClicked();  // a second tap finds it off
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::ArcadeScreen);
    // Acting on the second call would bring in a third curtain.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "curtain in LOADING..."), 2) << "the boot's and this one";
}

// Writes each event name to a list owned by the test. The pointer must be set before the first
// event is played, as it is used without a check; plain animations are ignored.
class RecordingAnimationPlayer final : public AvatarAnimationPlayer {
public:
    std::vector<std::string>* events = nullptr;
    void PlayEventAnimation(std::string_view eventName) override { events->emplace_back(eventName); }
    void PlayAnimation(UserDefines::AvatarAnimation) override {}
};

TEST_F(MainMenuScreenTest, TheRoomsAvatarGreetsTheFirstVisitOnly) {
    // The home screen with an animation player on its room tile, as the avatar room will give it.
    std::vector<std::string> played;
    // The builder holds the list by reference, so each player it makes writes to the same one. The
    // list is declared before the boot and outlives those calls.
    BootHome(true, [&played](Engine::Scene& scene) -> Engine::SceneObject& {
        Engine::SceneObject& root = HomeBuilders::BuildMainMenuScreen(scene);
        auto* room = dynamic_cast<UI::Controls::MyRoomGridControlItem*>(root.GetComponent<MainMenuScreen>()->MyRoomTile());
        auto* player = room->GetSceneObject().AddComponent<RecordingAnimationPlayer>();
        player->events = &played;
        room->SetAvatarAnimation(player);
        return root;
    });
    EXPECT_EQ(played, std::vector<std::string>{"FirstVisit"});
    GoHome();
    // Still a single entry after the second arrival, so coming back home is not greeted.
    EXPECT_EQ(played, std::vector<std::string>{"FirstVisit"});
}

TEST_F(MainMenuScreenTest, TellsTheSceneWhenItIsShownAndClosed) {
    // Listeners first, as the stadium's dance tile subscribes before the menus come up.
    std::vector<std::string> heard;
    auto& events = Scene().Service<Zorvex::Project::UI::MainMenuEvents>();
    events.OnMainMenuShown += [&heard] { heard.push_back("shown"); };
    events.OnMainMenuClosed += [&heard] { heard.push_back("closed"); };
    BootHome();
    EXPECT_EQ(heard, std::vector<std::string>{"shown"});
    ASSERT_TRUE(ui.Tap("PlayNowTile"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the arcade"));
    // The arcade does not count as the main menu: leaving for it adds "closed" and no second
    // "shown".
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "closed"}));
}

} // namespace
