/*
 * Runs the sticker editor inside the booted booth, partly by tapping real buttons and partly by
 * calling its handlers directly. A pick from the menu makes a sticker the current one; placing or
 * deleting it ends the edit, and accepting saves a numbered creation and moves on to the complete
 * screen. Menus, overlays and saves take several frames, so the tests step the scene or wait on a
 * condition before they look. Files, stored preferences and recorded analytics calls are checked
 * next to what is on screen.
 */
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/UserDefines.h"
#include "game/photobooth/stickers/CheckForSaveOverlay.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"
#include "tests/game/photobooth/PhotoboothFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace PhotoboothTesting;

class PhotoboothStickerScreenTest : public PhotoboothFixture {
protected:
    void SetUp() override {
        // The booth must be up before an editor can be opened. The asserts stop a test here,
        // because FirstSticker reads the front of the button list without a check.
        BootBooth();
        editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->ItemButtons().empty());
    }

    std::shared_ptr<PhotoboothStickerData> FirstSticker() const { return editor->ItemButtons().front()->ButtonData(); }

    // Picks the first sticker and places it where it was put.
    PhotoboothStickerItem* PlaceOne() {
        // The current item has to be read between the two calls: placing clears it, so reading it
        // afterwards would return null.
        editor->OnItemSelected(FirstSticker());
        PhotoboothStickerItem* item = editor->CurrentItem();
        editor->OnStickerPlacedClicked();
        return item;
    }

    std::string CountText() { return TextOf("PhotoboothStickerScreen/StickerCounter/Count"); }
    // An injected touch is only seen once the scene steps, so callers follow it with Step. Touches
    // for two fingers injected before one Step arrive together.
    void Touch(int finger, Engine::TouchPhase phase, glm::vec2 at) { testScene->Input().InjectTouch(finger, phase, at); }

    // Not owned. Opening another editor does not update this pointer, so tests that do so keep the
    // new one in a local.
    PhotoboothStickerScreen* editor = nullptr;
};

TEST_F(PhotoboothStickerScreenTest, TheMenuOffersTheGenericStickersThenTheSelectedTeams) {
    ASSERT_EQ(editor->ItemButtons().size(), AssetPaths::PhotoboothItems::GenericItems.size());
    EXPECT_EQ(editor->ItemButtons().front()->GetSceneObject().Name(), "Glasses_Wexmor_Aviator");

    // The team is chosen before the second editor is opened, and the buttons are read from that
    // new editor rather than from the one SetUp opened.
    root->DataManager()->SetSelectedTeam("AMB");
    auto* withTeam = OpenEditor();
    ASSERT_NE(withTeam, nullptr);
    const auto& buttons = withTeam->ItemButtons();
    ASSERT_EQ(buttons.size(), AssetPaths::PhotoboothItems::GenericItems.size() + AssetPaths::PhotoboothItems::TeamItems.size());
    // Generic stickers fill the indices from 0 to size - 1, so the index equal to their count is
    // the first team sticker.
    EXPECT_EQ(buttons[AssetPaths::PhotoboothItems::GenericItems.size()]->GetSceneObject().Name(), "AMB_Bucket_Hat");
    EXPECT_EQ(buttons.back()->ButtonData()->Name, "AMB_HardHat");
}

TEST_F(PhotoboothStickerScreenTest, APickFromTheMenuPlacesAStickerToEditThenPlaceIt) {
    EXPECT_EQ(CountText(), "0 / 10");
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/StickerButton"));
    // The menu opens over several frames; the close button showing marks it as open. Accept and
    // home must be hidden by then.
    ASSERT_TRUE(testScene->RunUntil([&] { return Shown("PhotoboothStickerScreen/CloseButton"); }, 120, "the open menu"));
    EXPECT_TRUE(editor->StickerMenuOpen());
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/AcceptButton"));
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/HomeButton"));

    const std::string first = editor->ItemButtons().front()->GetSceneObject().Name();
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/MenuDock/StickerMenu/List/Viewport/Content/" + first));
    ASSERT_EQ(editor->InstantiatedItems().size(), 1u);
    PhotoboothStickerItem* item = editor->CurrentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSceneObject().Name(), first);
    // A new sticker starts at the centre of its parent, whatever place its button had in the list.
    EXPECT_EQ(item->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Shown("PhotoboothStickerScreen/EditStickerButtons/PlaceButton"));
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/StickerButton"));
    // The sticker is already being edited, so its own move button stays off until it is placed.
    EXPECT_FALSE(item->MoveButton()->Interactable());
    EXPECT_EQ(CountText(), "1 / 10");
    // The count changes at once but the menu takes time to close, hence the wait here and none
    // above.
    ASSERT_TRUE(testScene->RunUntil([&] { return !editor->StickerMenuOpen(); }, 120, "the menu closed"));

    ASSERT_TRUE(Tap("PhotoboothStickerScreen/EditStickerButtons/PlaceButton"));
    // Placing only lets go of the sticker: the item itself lives on, and its move button now
    // works.
    EXPECT_EQ(editor->CurrentItem(), nullptr);
    EXPECT_TRUE(item->MoveButton()->Interactable());
    EXPECT_TRUE(Shown("PhotoboothStickerScreen/AcceptButton"));
    EXPECT_TRUE(Shown("PhotoboothStickerScreen/StickerButton"));
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/EditStickerButtons"));
}

TEST_F(PhotoboothStickerScreenTest, TenStickersAtMostAndRemovingOneMakesRoomAgain) {
    // Stops one short of the limit first, to show that the plain text holds at 9 and the colour
    // comes only at 10.
    for (int i = 0; i < 9; ++i) PlaceOne();
    EXPECT_EQ(CountText(), "9 / 10");
    PlaceOne();
    // Only the current number is wrapped in the colour tag; the limit after the slash keeps its
    // plain look.
    EXPECT_EQ(CountText(), "<color=#FF353DFF>10</color> / 10");
    const auto* menu = Element("PhotoboothStickerScreen/MenuDock");
    ASSERT_NE(menu, nullptr);
    Engine::Transform* list = menu->GetTransform().Find("StickerMenu");
    ASSERT_NE(list, nullptr);
    // At the limit the list is faded to 0.6 but still there, and the sticker button is tinted
    // instead of hidden.
    EXPECT_FLOAT_EQ(list->GetSceneObject().GetComponent<Engine::CanvasGroup>()->GetAlpha(), 0.6f);

    const auto* stickerButton = Element("PhotoboothStickerScreen/StickerButton");
    ASSERT_NE(stickerButton, nullptr);
    EXPECT_NE(stickerButton->GetComponent<Engine::Image>()->GetColor(), Engine::Color::White());
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/MaxStickersHint"));
    // The eleventh pick is refused without side effects: still ten items, none current, and the
    // hint appears only now, not when the tenth was placed.
    editor->OnItemSelected(FirstSticker());
    EXPECT_EQ(editor->InstantiatedItems().size(), 10u);
    EXPECT_EQ(editor->CurrentItem(), nullptr);
    EXPECT_TRUE(Shown("PhotoboothStickerScreen/MaxStickersHint"));

    PhotoboothStickerItem* last = editor->InstantiatedItems().back().Get();
    // Delete works on the current sticker, so the last one has to be picked up again first.
    editor->OnItemMovePressed(*last);
    ASSERT_EQ(editor->CurrentItem(), last);
    editor->OnDeleteStickerPlacedClicked();
    // The checks wait one step, so a removal that completes during the frame is over by then. The
    // raw pointer to the removed sticker is not used again.
    testScene->Step();
    EXPECT_EQ(editor->InstantiatedItems().size(), 9u);
    EXPECT_EQ(CountText(), "9 / 10");
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/MaxStickersHint"));
    // The button and the list were looked up before the removal; the same objects must have gone
    // back to full colour and alpha.
    EXPECT_EQ(stickerButton->GetComponent<Engine::Image>()->GetColor(), Engine::Color::White());
    EXPECT_FLOAT_EQ(list->GetSceneObject().GetComponent<Engine::CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(PhotoboothStickerScreenTest, WhileOneStickerIsEditedTheOthersTakeNoTouch) {
    PhotoboothStickerItem* placed = PlaceOne();
    editor->OnItemSelected(FirstSticker());
    PhotoboothStickerItem* current = editor->CurrentItem();
    ASSERT_NE(current, placed);
    // Two switches go off together: the button, so it cannot be pressed, and the picture's raycast
    // target, so it does not catch touches meant for the current sticker.
    EXPECT_FALSE(placed->MoveButton()->Interactable());
    EXPECT_FALSE(placed->Visual()->RaycastTarget());
    EXPECT_TRUE(current->Visual()->RaycastTarget());
    // Place and delete stand where the sticker button was.
    EXPECT_FALSE(Shown("PhotoboothStickerScreen/StickerButton"));
    // A placed sticker's move button does nothing while another is current.
    editor->OnItemMovePressed(*placed);
    EXPECT_EQ(editor->CurrentItem(), current);

    // Placing the current sticker gives both switches back to the other one.
    editor->OnStickerPlacedClicked();
    EXPECT_TRUE(placed->Visual()->RaycastTarget());
    EXPECT_TRUE(placed->MoveButton()->Interactable());
}

TEST_F(PhotoboothStickerScreenTest, OneFingerDragsTwoPinchAndTurnTheCurrentSticker) {
    editor->OnItemSelected(FirstSticker());
    PhotoboothStickerItem* item = editor->CurrentItem();
    ASSERT_NE(item, nullptr);
    testScene->Step(30);  // the menu has gone
    Engine::Transform& sticker = item->GetTransform();
    const glm::vec2 centre = glm::vec2(sticker.Position());
    // Off centre on purpose: a sticker that jumped to put its centre under the finger would miss
    // the expected positions.
    const glm::vec2 grab = centre + glm::vec2(20, -10);

    // One finger: the sticker follows, keeping where it was held.
    Touch(0, Engine::TouchPhase::Began, grab);
    // The finger's start gets a frame of its own, so that the moves that follow count as movement
    // from it.
    testScene->Step();
    for (int i = 1; i <= 10; ++i) {
        Touch(0, Engine::TouchPhase::Moved, grab + glm::vec2(30.0f * i, 40.0f * i));
        testScene->Step();
    }
    ASSERT_TRUE(item->IsDragging());
    // Held where the drag began (one step in), and kept so.
    EXPECT_NEAR(item->TouchOffset().x, 50.0f, 1.0f);
    EXPECT_NEAR(item->TouchOffset().y, 30.0f, 1.0f);
    EXPECT_NEAR(sticker.Position().x, centre.x + 270.0f, 1.0f);
    EXPECT_NEAR(sticker.Position().y, centre.y + 360.0f, 1.0f);
    // The finger lifts where its last move ended, so the release itself moves nothing.
    Touch(0, Engine::TouchPhase::Ended, grab + glm::vec2(300, 400));
    testScene->Step(2);
    EXPECT_FALSE(item->IsDragging());

    // Two fingers 100 pixels further apart: the scale grows by 100 x 0.02, up to its limit.
    const float before = sticker.LocalScale().x;
    const glm::vec2 at = glm::vec2(sticker.Position());
    // The fingers start 400 apart. This needs a frame before the first move, as the pinch is
    // measured from one frame to the next.
    Touch(0, Engine::TouchPhase::Began, at - glm::vec2(200, 0));
    Touch(1, Engine::TouchPhase::Began, at + glm::vec2(200, 0));
    testScene->Step();
    Touch(0, Engine::TouchPhase::Moved, at - glm::vec2(250, 0));
    Touch(1, Engine::TouchPhase::Moved, at + glm::vec2(250, 0));
    testScene->Step();
    // 400 to 500 pixels gives 100 x 0.02 = 2. The minimum covers a picture whose limit is reached
    // before that.
    EXPECT_NEAR(sticker.LocalScale().x, std::min(before + 2.0f, item->MaximumScaleFactor()), 1e-3f);
    EXPECT_FLOAT_EQ(sticker.LocalScale().y, sticker.LocalScale().x);
    // Each step spreads the fingers by another 100 pixels, out to 2500 apart. Unlimited growth
    // would add about 40, so the scale must end exactly on the maximum.
    for (int i = 1; i <= 20; ++i) {
        Touch(0, Engine::TouchPhase::Moved, at - glm::vec2(250.0f + 50.0f * i, 0));
        Touch(1, Engine::TouchPhase::Moved, at + glm::vec2(250.0f + 50.0f * i, 0));
        testScene->Step();
    }
    EXPECT_FLOAT_EQ(sticker.LocalScale().x, item->MaximumScaleFactor());

    // The same two fingers turning: the sticker turns with them.
    for (int i = 1; i <= 10; ++i) {
        // Up to 30 degrees in steps of 3, with the fingers 600 apart. The first step also brings
        // them in from 2500, which changes the scale too, so only the rotation is checked.
        const float angle = glm::radians(3.0f * static_cast<float>(i));
        const glm::vec2 arm = glm::vec2(std::cos(angle), std::sin(angle)) * 300.0f;
        Touch(0, Engine::TouchPhase::Moved, at - arm);
        Touch(1, Engine::TouchPhase::Moved, at + arm);
        testScene->Step();
    }
    const float turned = glm::degrees(glm::eulerAngles(sticker.LocalRotation()).z);
    // A loose bound on the size alone: the direction and the exact ratio between fingers and
    // sticker are left open.
    EXPECT_GT(std::abs(turned), 5.0f);
    // Lifting the fingers (both where the sticker is) changes nothing.
    const float pinched = sticker.LocalScale().x;
    // Both fingers end on one point, a distance of zero. If that were read as a last pinch, the
    // scale would drop.
    Touch(0, Engine::TouchPhase::Ended, at);
    Touch(1, Engine::TouchPhase::Ended, at);
    testScene->Step(2);
    EXPECT_FLOAT_EQ(sticker.LocalScale().x, pinched);
}

TEST_F(PhotoboothStickerScreenTest, NextCreationNumberIsAboveEveryCreationAndTheLastOneHandedOut) {
    struct Case {
        std::vector<std::string> files;
        int stored;
        int expected;
    };
    // The result is one above the larger of the stored number and the highest file number. Files
    // 1, 2 and 4 with 2 stored give 5, so the gap at 3 is not filled; file 3 with 9 stored gives
    // 10. In the last row a name without digits, another extension and another prefix are all
    // ignored, which leaves 1 + 1 = 2.
    const std::vector<Case> cases{
        {{}, 0, 1},
        {{}, 7, 8},
        {{"PhotoboothFinal_1.png", "PhotoboothFinal_2.png", "PhotoboothFinal_4.png"}, 2, 5},
        {{"PhotoboothFinal_3.png"}, 9, 10},
        {{"PhotoboothFinal_x.png", "PhotoboothFinal_12.jpg", "Other_40.png", "PhotoboothFinal_.png"}, 1, 2},
    };
    for (const Case& c : cases) {
        // A fresh folder for each row, or files from an earlier row would raise the next number.
        TestSupport::TempDir folder;
        for (const std::string& name : c.files) WriteFile(folder / name);
        EXPECT_EQ(PhotoboothStickerScreen::NextCreationNumber(folder.Path().string(), c.stored), c.expected)
            << c.files.size() << " files, stored " << c.stored;
    }
}

TEST_F(PhotoboothStickerScreenTest, AcceptSavesTheCreationUnderAnUnusedNumberAndCountsStickersOnThePicture) {
    // The stored number lags behind the files: counting from it alone would give 3, then run into
    // the existing 4. The creation has to become 5.
    for (const char* name : {"PhotoboothFinal_1.png", "PhotoboothFinal_2.png", "PhotoboothFinal_4.png"}) WriteFile(DataDir() / name);
    Prefs().SetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 2);
    PlaceOne();
    PhotoboothStickerItem* off = PlaceOne();
    PlaceOne();
    // Dragged wholly off the picture: not on the creation.
    off->GetTransform().SetPosition({-5000.0f, 300.0f, 0.0f});
    editor->OnItemSelected(FirstSticker());  // still being edited when accepted

    // Four stickers exist: two placed on the picture, one placed off it and one still being
    // edited. The edited one counts and the one outside does not, hence 3 below.
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/AcceptButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothCompleteScreen; },
                                    120, "the complete screen"));
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "PhotoboothFinal_5.png"));
    // The older creation must keep its content, not be emptied or replaced by the new save.
    EXPECT_GT(std::filesystem::file_size(DataDir() / "PhotoboothFinal_4.png"), 0u);
    EXPECT_EQ(Prefs().GetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 0), 5);
    auto* complete = dynamic_cast<PhotoboothCompleteScreen*>(Stack(UIConstants::Screens)->TopView());
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->StickerCount(), 3);

    // A second pass through the editor takes the next number.
    auto* again = OpenEditor();
    ASSERT_NE(again, nullptr);
    // No sticker is added this time; saving works without any. File 5 and the stored 5 now agree,
    // so the next number is 6.
    again->OnAcceptButtonClicked();
    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothCompleteScreen; },
                                    120, "the second complete screen"));
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "PhotoboothFinal_6.png"));
    EXPECT_EQ(Prefs().GetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 0), 6);
}

TEST_F(PhotoboothStickerScreenTest, ACaptureThatFailsOrNeverAnswersLeavesTheEditorUsable) {
    struct Case {
        const char* what;
        bool stuck;
        // The least number of frames the save must stay pending. Zero lets a refused write fail at
        // once; a capture that never answers has to be given 300 frames first.
        int minFrames;
    };
    for (const Case c : {Case{"write refused", false, 0}, Case{"no answer", true, 60 * 5}}) {
        SCOPED_TRACE(c.what);
        auto* screen = OpenEditor();
        ASSERT_NE(screen, nullptr);
        if (c.stuck) {
            // Swapped in once the editor is open and before accept is tapped, so opening the
            // editor does not depend on the capture.
            Scene().SetService<Engine::ScreenCapture>(std::make_unique<StuckCapture>(Scene()));
        } else {
            // The data folder lies under a plain file: nothing can be written there.
            WriteFile(DataDir() / "plain");
            testScene->App().SetPersistentDataPath(DataDir() / "plain" / "data");
        }
        ASSERT_TRUE(Tap("PhotoboothStickerScreen/AcceptButton"));
        // Home is hidden while the save runs, so the player cannot leave in the middle of it.
        EXPECT_FALSE(Shown("PhotoboothStickerScreen/HomeButton"));
        int frames = 0;
        // The condition runs once per check and counts as it goes. The limit of 420 lies above the
        // 300 frames of waiting, so giving up late still fails.
        ASSERT_TRUE(testScene->RunUntil([&] { ++frames; return !screen->IsSaving(); }, 60 * 7, "the editor back"));
        EXPECT_GE(frames, c.minFrames);
        EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::PhotoboothStickerScreen);
        EXPECT_TRUE(Shown("PhotoboothStickerScreen/HomeButton"));
        EXPECT_TRUE(Shown("PhotoboothStickerScreen/AcceptButton"));
        EXPECT_TRUE(Shown("PhotoboothStickerScreen/SaveError"));
        // A failed save uses up no number: the key still reads as its default of 0.
        EXPECT_EQ(Prefs().GetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 0), 0);
        // Both changes are undone before the next round: the second case needs a writable folder
        // again, or it would fail for the first case's reason.
        if (c.stuck) Scene().SetService<Engine::ScreenCapture>(std::make_unique<Engine::ScreenCapture>(Scene()));
        testScene->App().SetPersistentDataPath(DataDir());
    }
}

TEST_F(PhotoboothStickerScreenTest, EachTimedEventIsEndedOnceAndOnlyWhenStarted) {
    // Opening the menu starts the add event and closing it without a pick ends it. The steps
    // between let the menu finish moving.
    editor->OnStickerButtonClicked();
    testScene->Step(30);
    editor->OnCloseStickerButtonClicked();
    testScene->Step(30);
    PlaceOne();                                   // picked with the menu closed: no add event runs
    PhotoboothStickerItem* item = editor->InstantiatedItems().front().Get();
    editor->OnItemMovePressed(*item);            // edit event starts
    editor->OnStickerPlacedClicked();            // ... and ends
    editor->OnItemMovePressed(*item);
    editor->OnDeleteStickerPlacedClicked();
    // Leaving through accept ends the timed event of the edit screen itself.
    editor->OnAcceptButtonClicked();
    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothCompleteScreen; },
                                    120, "the complete screen"));

    auto count = [this](std::string_view name, Kind kind) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Call& call : CallsNamed(name)) n += call.kind == kind;
        return n;
    };
    EXPECT_EQ(count(Actions::Photobooth_Screen_Edit, Kind::StartTimedEvent), 1);
    EXPECT_EQ(count(Actions::Photobooth_Screen_Edit, Kind::EndTimedEvent), 1);
    EXPECT_EQ(count(Actions::Photobooth_Screen_Edit, Kind::PlainEvent) + count(Actions::Photobooth_Screen_Edit, Kind::Event), 0);
    EXPECT_EQ(count(Actions::Photobooth_Event_AddSticker, Kind::StartTimedEvent), 1);
    EXPECT_EQ(count(Actions::Photobooth_Event_AddSticker, Kind::EndTimedEvent), 1);
    // The last add call is the end raised by closing the menu. With nothing picked, the name is
    // sent as the text "null" instead of being left out.
    const AnalyticsParameters closed = CallsNamed(Actions::Photobooth_Event_AddSticker).back().parameters;
    EXPECT_EQ(closed.at("selected"), "False");
    EXPECT_EQ(closed.at("sticker_name"), "null");
    const std::vector<Call> edits = CallsNamed(Actions::Photobooth_Event_EditSticker);
    // Start, end, start, end: the two pick-ups of the placed sticker. A first placement from the
    // menu adds no edit event. The size is asserted because fixed indices are read next.
    ASSERT_EQ(edits.size(), 4u);
    EXPECT_EQ(edits[1].kind, Kind::EndTimedEvent);
    EXPECT_EQ(edits[1].parameters.at("deleted"), "False");
    EXPECT_EQ(edits[3].kind, Kind::EndTimedEvent);
    EXPECT_EQ(edits[3].parameters.at("deleted"), "True");
}

TEST_F(PhotoboothStickerScreenTest, HomeAsksFirstAndTheQuitFlagSaysWhetherThePlayerLeft) {
    PlaceOne();
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/HomeButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return Shown("CheckForSaveOverlay/Panel/Cancel"); }, 60, "the question"));
    ASSERT_TRUE(Tap("CheckForSaveOverlay/Panel/Cancel"));
    // The question closes over several frames, and home is tapped again only once it has gone from
    // the stack.
    ASSERT_TRUE(RunUntilEmpty(UIConstants::Overlays, "the question gone"));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::PhotoboothStickerScreen);

    ASSERT_TRUE(Tap("PhotoboothStickerScreen/HomeButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return Shown("CheckForSaveOverlay/Panel/Confirm"); }, 60, "the question again"));
    ASSERT_TRUE(Tap("CheckForSaveOverlay/Panel/Confirm"));
    ASSERT_TRUE(testScene->RunUntil([&] { return TopPath(UIConstants::Screens) == AssetPaths::UI::PhotoboothScreen; }, 120,
                                    "a new start screen"));
    EXPECT_EQ(Stack(UIConstants::Overlays)->TopView(), nullptr);
    // Leaving by home saves nothing, even with a sticker placed.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "PhotoboothFinal_1.png"));

    const std::vector<AnalyticsParameters> exits = QueuedNamed(Actions::Photobooth_Event_Photobooth_Exit);
    // One exit event per answer, not per tap on home: cancelling sends False, confirming sends
    // True.
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0].at("quit"), "False");
    EXPECT_EQ(exits[1].at("quit"), "True");
    int ended = 0;
    for (const Call& call : CallsNamed(Actions::Photobooth_Screen_Edit)) ended += call.kind == Kind::EndTimedEvent;
    // Asking twice must not end the screen's event twice; only really leaving ends it.
    EXPECT_EQ(ended, 1);
}

TEST_F(PhotoboothStickerScreenTest, TheBackKeyAsksAndTheBackKeyAgainStays) {
    // The key is held for a single step so that it counts as one press. The 30 steps after release
    // let the overlay open or close before anything is checked.
    auto press = [this] {
        testScene->Input().SetButton("Cancel", true);
        testScene->Step();
        testScene->Input().SetButton("Cancel", false);
        testScene->Step(30);
    };
    press();
    ASSERT_TRUE(Shown("CheckForSaveOverlay/Panel/Cancel"));
    // With the question open, the same key answers it as cancel does: the editor stays and one
    // exit event with False is sent.
    press();
    EXPECT_EQ(Stack(UIConstants::Overlays)->TopView(), nullptr);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::PhotoboothStickerScreen);
    const std::vector<AnalyticsParameters> exits = QueuedNamed(Actions::Photobooth_Event_Photobooth_Exit);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].at("quit"), "False");
}

} // namespace
