/*
 * Checks the parts that tutorials share: the overlay's instruction screens, its banner, pause
 * menu, skip button and wipe colours, the title card, and the camera work of the base logic. The
 * overlay and the card are pushed straight onto the "Modals" stack with no tutorial running, so
 * what a test sees comes from the view itself. The overlay's events are written to `heard` in
 * place of the logic that would act on them. The camera is driven through a small logic class that
 * has no stages of its own.
 */
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/hud/PlayTransitionHandler.h"
#include "game/data/database/DataManager.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"
#include "game/games/tutorials/TutorialSubScreen.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/GamePauseOverlay.h"
#include "tests/game/games/tutorials/TutorialFixture.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace TutorialTesting;

namespace {

class TutorialFrameworkTest : public TutorialFixture {
protected:
    // A tutorial HUD as a tutorial pushes it (the throwing one: six instruction screens).
    ThrowingTutorialOverlayView* OpenHud() {
        auto* hud = Stack(UIConstants::Modals)
                        ->Push<ThrowingTutorialOverlayView>(root->GetAsset<Engine::Template>(ThrowingTutorialOverlayView::TemplatePath));
        EXPECT_NE(hud, nullptr);
        if (!hud) return nullptr;
        // The listeners are hooked before the first step, so nothing the overlay raises from then
        // on is missed. The screen's index goes into the entry, so the journal also tells which
        // screen was reached.
        hud->OnScreenAdvanced += [this](int screen) { heard.push_back("screen " + std::to_string(screen)); };
        hud->OnQuitClicked += [this] { heard.push_back("quit"); };
        hud->OnResetClicked += [this] { heard.push_back("reset"); };
        hud->OnSkipTutorialClicked += [this] { heard.push_back("skip"); };
        // Half a second of frames for the pushed view to settle before a test taps its buttons.
        testScene->Step(30);
        return hud;
    }
    GenericTutorialOverlay* OpenCard(const std::string& title, const std::string& sub) {
        auto* card = Stack(UIConstants::Modals)->Push<GenericTutorialOverlay>(root->GetAsset<Engine::Template>(GenericTutorialOverlay::TemplatePath));
        EXPECT_NE(card, nullptr);
        // Init fills in the texts after the push. EXPECT does not stop the helper, hence the check
        // for null.
        if (card) card->Init(title, sub);
        return card;
    }
};

TEST_F(TutorialFrameworkTest, InstructionScreensGoForwardOneAtATimeAndTheLastOneStays) {
    ThrowingTutorialOverlayView* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->ScreenCount(), 6);
    // -1 stands for "no screen yet", so the first change leads to screen 0.
    EXPECT_EQ(hud->CurrentScreen(), -1);
    EXPECT_EQ(hud->CurrentSubScreen(), nullptr);
    hud->DisableCurrentView();  // before the first screen: nothing to slide out

    hud->ForceScreenChange();
    TutorialSubScreen* first = hud->CurrentSubScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    // The change has two parts: the screen is current and active at once, but the event waits for
    // the end of the slide.
    EXPECT_TRUE(heard.empty()) << "raised once the slide is over";
    testScene->Step(Seconds(TutorialSubScreen::SLIDE_SECONDS));
    EXPECT_EQ(heard, Journal{"screen 0"});
    EXPECT_FLOAT_EQ(first->Dialog()->AnchoredPosition().x, -60.0f) << "slid in to its place";

    // Five changes in a row with no frame between them, from screen 0 to 5. The index must keep up
    // although no slide has had time to finish.
    for (int i = 1; i < hud->ScreenCount(); ++i) hud->ForceScreenChange();
    testScene->Step(Seconds(TutorialSubScreen::SLIDE_SECONDS));
    EXPECT_EQ(hud->CurrentScreen(), 5);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf()) << "one screen at a time";
    // How many of the quick changes were reported is left open. The journal is emptied so that the
    // next check sees the last screen alone.
    heard.clear();
    TutorialSubScreen* last = hud->CurrentSubScreen();
    // One change too many: there is no screen 6, and the overlay must neither wrap round to 0 nor
    // switch the last one off.
    hud->ForceScreenChange();
    testScene->Step(Seconds(TutorialSubScreen::SLIDE_SECONDS));
    EXPECT_EQ(hud->CurrentScreen(), 5);
    EXPECT_EQ(hud->CurrentSubScreen(), last);
    EXPECT_TRUE(last->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(heard.empty()) << "nothing raised on the last screen";

    hud->DisableCurrentView();
    testScene->Step(Seconds(TutorialSubScreen::SLIDE_SECONDS));
    EXPECT_FALSE(last->GetSceneObject().IsActiveSelf()) << "slid out and switched off";
    // The dialog leaves on the far side of its starting place, by the full slide distance, and is
    // not put back where it came from.
    EXPECT_FLOAT_EQ(last->Dialog()->AnchoredPosition().x, last->StartingPos().x + TutorialSubScreen::SLIDE_OUT_DISTANCE);
}

TEST_F(TutorialFrameworkTest, TheBannerShowsItsTextInTheTurnsColoursAndWatchAndLearnForNoText) {
    ThrowingTutorialOverlayView* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Looks the image up at each call, so the colour read is the one set by the latest
    // UpdateBanner.
    const auto middle = [hud] { return hud->GetTransform().Find("Banner/MiddleSlice")->GetSceneObject().GetComponent<Engine::Image>()->GetColor(); };
    const auto side = [hud] { return hud->GetTransform().Find("Banner/LeftSlice")->GetSceneObject().GetComponent<Engine::Image>()->GetColor(); };
    hud->UpdateBanner("NOW YOU TRY", true);
    EXPECT_EQ(Banner(*hud), "NOW YOU TRY");
    // Compared as bytes, so the rounding of floating-point colours plays no part.
    EXPECT_EQ(Engine::Color32::From(side()), Engine::Color32(0x2b, 0xcf, 0x9d));
    EXPECT_EQ(Engine::Color32::From(middle()), Engine::Color32(0x1b, 0xa4, 0x7a));
    // The flag picks the colours and the text is handled apart from it: with no text, the banner
    // falls back to its watching words.
    hud->UpdateBanner("", false);
    EXPECT_EQ(Banner(*hud), "WATCH AND LEARN");
    EXPECT_EQ(Engine::Color32::From(side()), Engine::Color32(0xff, 0x66, 0x00));
    EXPECT_EQ(Engine::Color32::From(middle()), Engine::Color32(0xe2, 0x51, 0x11));
}

TEST_F(TutorialFrameworkTest, ATitleCardShowsTheWatchingBackgroundWhenItsSubtitleSaysWatchAnywhere) {
    // "JUST WATCH" shows that the word may stand anywhere, and "watch" that capitals matter. With
    // neither found, the other background is shown.
    const struct {
        const char* sub;
        bool watch;
    } cases[] = {{"WATCH AND LEARN", true}, {"NOW YOU TRY", false}, {"JUST WATCH", true}, {"watch", false}, {"", false}};
    for (const auto& c : cases) {
        // The cards are not closed between rounds, so each new one lies on top of the last. The
        // checks use the returned card and not the top of the stack.
        GenericTutorialOverlay* card = OpenCard("LEARN TO RUN", c.sub);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->TitleText()->GetText(), "LEARN TO RUN");
        EXPECT_EQ(card->SubText()->GetText(), c.sub);
        // Both backgrounds are checked, since a card with the two of them on, or with neither,
        // would pass a single check.
        EXPECT_EQ(card->WatchBackground()->IsActiveSelf(), c.watch) << c.sub;
        EXPECT_EQ(card->TryBackground()->IsActiveSelf(), !c.watch) << c.sub;
    }
}

TEST_F(TutorialFrameworkTest, PauseStopsTimeAndPlayStartsItAgainWhileQuitAndResetLeaveItToTheirListeners) {
    ThrowingTutorialOverlayView* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // A null `heard` means that the button raises nothing to the overlay's listeners. Play is such
    // a case: the overlay deals with it alone and starts time again.
    const struct {
        const char* button;
        const char* heard;
        float timeScaleAfter;
    } cases[] = {{"PlayButton", nullptr, 1.0f}, {"QuitButton", "quit", 0.0f}, {"ResetButton", "reset", 0.0f}};
    for (const auto& c : cases) {
        heard.clear();
        // Quit and Reset leave time standing, so each round sets it running before it opens the
        // menu. After the last round the fixture's TearDown does the same for the tests that
        // follow.
        Engine::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(ui.Tap("PauseButton"));
        UI::GamePauseOverlay* menu = hud->PauseMenu();
        ASSERT_NE(menu, nullptr) << c.button;
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        const Engine::Transform* help = menu->GetTransform().Find("MessageBackground/HelpButton");
        ASSERT_NE(help, nullptr);
        EXPECT_FALSE(help->GetSceneObject().IsActiveSelf()) << "the tutorial form has no help";
        ASSERT_TRUE(ui.Tap(std::string(c.button)));
        // No listener here touches the time scale, so a 0 after Quit or Reset is what the overlay
        // itself left behind.
        EXPECT_EQ(Engine::Time::TimeScale(), c.timeScaleAfter) << c.button;
        EXPECT_EQ(heard, c.heard ? Journal{c.heard} : Journal{}) << c.button;
        // The overlay lets go of the menu at once, while the object itself may still be closing.
        EXPECT_EQ(hud->PauseMenu(), nullptr);
        // Ref turns false once the menu is destroyed, which a plain pointer could not tell. After
        // Quit and Reset the time scale is 0, so the menu has to finish closing while game time
        // stands still.
        ASSERT_TRUE(testScene->RunUntil([menu = Engine::Ref<UI::GamePauseOverlay>(menu)] { return !menu; }, 120, "the menu gone"));
    }
}

TEST_F(TutorialFrameworkTest, SkipPlaysItsClickAndAsksToSkip) {
    ThrowingTutorialOverlayView* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(ui.Tap("SkipButton"));
    // No logic is listening, so the request itself is all there is to see: the overlay asks and
    // does not end anything.
    EXPECT_EQ(heard, Journal{"skip"});
}

TEST_F(TutorialFrameworkTest, WithoutAChosenClubTheWipeTakesTheColoursOfTheClubTheStadiumPlaysFor) {
    // The fallback is used when no club is chosen, so a selection left in the data would make the
    // rest of the test meaningless.
    ASSERT_EQ(root->DataManager()->GetSelectedTeam(), nullptr) << "no club chosen";
    // Replaces the clubs set by the fixture before the overlay opens. Club 5 instead of 0 shows
    // that the colours follow the stadium and not a default.
    field->SetTeams(Club(5), Club(1));
    ThrowingTutorialOverlayView* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const auto* club = root->DataManager()->GetTeamData(Club(5));
    ASSERT_NE(club, nullptr);
    const PlayTransitionHandler* wipe = hud->TransitionEffect();
    ASSERT_NE(wipe, nullptr);
    // front() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(wipe->PrimaryChevrons().empty());
    EXPECT_EQ(Engine::Color32::From(wipe->PrimaryChevrons().front()->GetColor()), club->BackgroundColor);
    EXPECT_EQ(Engine::Color32::From(wipe->SecondaryChevrons().front()->GetColor()), club->AccentColor);

    // A chosen club comes first.
    root->DataManager()->SetSelectedTeam(Club(7));
    // A new overlay is opened after the choice, as nothing here asks the first one to change its
    // colours. The stadium still plays for club 5, so club 7's colour must come from the choice.
    ThrowingTutorialOverlayView* second = OpenHud();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Engine::Color32::From(second->TransitionEffect()->PrimaryChevrons().front()->GetColor()),
              root->DataManager()->GetTeamData(Club(7))->BackgroundColor);
}

// A tutorial logic doing nothing of its own, for the camera work of the base.
class CameraProbe final : public BaseTutorialLogic {
public:
    // Keeps the field and starts nothing, so no stage moves the camera while the test measures it.
    void Init(Field* field, const std::string&, const std::string&) override { SetCurrentField(field); }
};

TEST_F(TutorialFrameworkTest, ThePanGlidesOntoItsOrbitInTwoSecondsAndKeepsTurningUntilTheCameraIsPlacedAgain) {
    auto* probe = Scene().CreateObject("Probe").AddComponent<CameraProbe>();
    probe->Init(field, Club(0), Club(1));
    Engine::SceneObject& target = Scene().CreateObject("Target");
    target.GetTransform().SetPosition({4.0f, 0.0f, 20.0f});
    Engine::Transform& camera = root->mainCamera()->GetTransform();

    probe->SetCameraRelativeToObject(target.GetTransform(), 0.15f, 18.0f, 30.0f);
    EXPECT_NEAR(camera.Position().x, 4.0f, 1e-4f);
    // The camera stands behind the target by 0.15 of 150, which is 22.5: from z 20 to z -2.5.
    EXPECT_NEAR(camera.Position().z, 20.0f - 0.15f * 150.0f, 1e-3f);

    probe->SetCameraToPanTowardsObject(target.GetTransform());
    // The orbit is measured from a point 2 above the target's position, here (4, 2, 20).
    const glm::vec3 pivot = target.GetTransform().Position() + glm::vec3(0.0f, 2.0f, 0.0f);
    // Steps through the whole approach, plus the two spare frames of Seconds, so the camera is
    // already turning when it is measured.
    testScene->Step(Seconds(BaseTutorialLogic::CAMERA_PAN_TO_OBJECT_TIME));
    const auto bearing = [&] {
        const glm::vec3 d = camera.Position() - pivot;
        return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
    };
    // 3 and 6 are the two legs of a right triangle, so the distance from the pivot is the root of
    // 45, about 6.71.
    const float orbit = std::sqrt(3.0f * 3.0f + 6.0f * 6.0f);
    EXPECT_NEAR(glm::distance(camera.Position(), pivot), orbit, 0.05f) << "on the orbit after the approach";
    const float before = bearing();
    testScene->Step(60);
    EXPECT_TRUE(probe->IsCameraPanning());
    EXPECT_NEAR(glm::distance(camera.Position(), pivot), orbit, 0.05f);
    // Bearings run from -180 to 180, so a turn across the seam jumps. From 170 to -145 the
    // difference is -315, and adding 360 gives the true 45.
    float turned = bearing() - before;
    if (turned > 180.0f) turned -= 360.0f;
    if (turned < -180.0f) turned += 360.0f;
    // 60 frames are one second. The sign is dropped, so either direction of turning is accepted.
    EXPECT_NEAR(std::abs(turned), 45.0f, 1.5f) << "45 degrees a second";
    // Both vectors have length 1, so 0.99 allows the view to be off by about 8 degrees.
    EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(pivot - camera.Position())), 0.99f) << "looking at the target";

    // Placing the camera has to end the pan, or the next frame would pull it back onto the orbit.
    probe->SetCameraRelativeToObject(target.GetTransform(), 0.15f, 18.0f, 30.0f);
    EXPECT_FALSE(probe->IsCameraPanning());
}

} // namespace
