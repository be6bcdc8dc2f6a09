// The whole photo booth on the game running headless, with the device's stand-ins: start screen,
// camera or album, review, sticker editor, complete screen, back to a new start screen.
#include "engine/core/Time.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ICameraDevice.h"
#include "engine/platform/ScriptedAlbumPicker.h"
#include "framework/ModeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/MenuState.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/capture/WebcamTextureHelper.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"
#include "tests/game/photobooth/PhotoboothFixture.h"
#include "tests/game/photobooth/start/BoothFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <any>
#include <optional>

namespace {

using namespace PhotoboothTesting;

// Walks the booth as a player would. StartGame brings the game to the booth's first screen,
// TapOnTop presses something on whichever screen is on top, and WaitFor blocks until the next
// expected screen accepts input. Each test chains these steps and then checks files, coins and
// analytics.
class PhotoboothFlowTest : public PhotoboothFixture {
protected:
    // The game with the real booth (the home and other screens stay the shell's test screens).
    void StartGame() {
        auto device = std::make_unique<BoothTesting::BoothCamera>(std::vector<Engine::CameraInfo>{BoothTesting::FrontCamera()});
        camera = device.get();
        Scene().SetService<Engine::ICameraDevice>(std::move(device));
        Scene().CreateObject("CameraPump").AddComponent<BoothTesting::CameraPump>()->camera = camera;
        // The service is handed back as its interface; the cast holds because the object
        // registered here is the scripted picker itself.
        album = &static_cast<Engine::ScriptedAlbumPicker&>(
            Scene().SetService<Engine::IAlbumPicker>(std::make_unique<Engine::ScriptedAlbumPicker>()));
        RegisterTemplatesWithRealBooth();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        // Older pictures with a gap at 3. The tests expect the next copy to be number 5, so the
        // name must come after the highest number: filling the gap would give 3, and counting
        // files would give 4, which is taken.
        for (const char* name : {"PhotoboothFinal_1.png", "PhotoboothFinal_2.png", "PhotoboothFinal_4.png"})
            WriteFile(PicturesDir() / name, "older picture");
        // Taken before the booth opens, so whatever the booth pays shows up as a difference.
        coinsBefore = Coins();
        root->ModeManager()->CurrentMode()->LoadAssets({std::any(MenuState::Photobooth)});
        // Waits for the start screen to exist before waiting for the game to settle; the menu is
        // already settled at home, so the second wait alone could pass too early.
        ASSERT_TRUE(testScene->RunUntil([&] { return Top<PhotoboothRootMenuScreen>() != nullptr; }, 300, "the start screen"));
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the booth shown"));
        testScene->Step(10);
    }

    template <class TView>
    TView* Top() const {
        // Null when another kind of view is on top, which lets callers poll with it.
        return dynamic_cast<TView*>(Stack(UIConstants::Screens)->TopView());
    }
    template <class TView>
    TView* WaitFor(const std::string& what, int frames = 300) {
        TView* found = nullptr;
        // The condition also stores the view it finds. This helper returns a value, so it cannot
        // use a fatal assertion; callers check the pointer themselves. After a timeout the pointer
        // may still be set, if the view was there but did not take input.
        EXPECT_TRUE(testScene->RunUntil([&] { return (found = Top<TView>()) != nullptr && found->InputEnabled(); }, frames, what));
        return found;
    }
    // Taps the first active element of that name on the top screen, once it takes taps.
    bool TapOnTop(const std::string& name) {
        // Hands over a lookup rather than an object, so the element is found on whichever screen
        // is on top at the time of the search.
        return ui.Tap(
            [this, name]() -> Engine::SceneObject* {
                Zorvex::Tandrel::View* top = Stack(UIConstants::Screens)->TopView();
                return top ? Named(top->GetSceneObject(), name) : nullptr;
            },
            name);
    }
    static Engine::SceneObject* Named(Engine::SceneObject& under, const std::string& name) {
        for (Engine::Transform* child : under.GetTransform().Children()) {
            Engine::SceneObject& object = child->GetSceneObject();
            // Skips the whole branch, so a hidden panel's button cannot be returned in place of a
            // visible one with the same name further on. The search goes depth first, and the
            // starting object itself is not compared.
            if (!object.IsActiveInHierarchy()) continue;
            if (object.Name() == name) return &object;
            if (Engine::SceneObject* found = Named(object, name)) return found;
        }
        return nullptr;
    }
    void Touch(int finger, Engine::TouchPhase phase, glm::vec2 at) { testScene->Input().InjectTouch(finger, phase, at); }

    BoothTesting::BoothCamera* camera = nullptr;
    Engine::ScriptedAlbumPicker* album = nullptr;
    int32_t coinsBefore = 0;
};

TEST_F(PhotoboothFlowTest, FromTheCameraThroughOneEditedStickerToTheSavedCreationAndItsReward) {
    StartGame();
    // The short side of the 1536 x 2048 portrait screen; StartGame itself asks for no orientation.
    EXPECT_EQ(Scene().Service<Engine::Screen>().Width(), 1536);
    ASSERT_TRUE(TapOnTop("CameraButton"));
    auto* cameraScreen = WaitFor<PhotoboothCameraSelectScreen>("the camera screen");
    ASSERT_NE(cameraScreen, nullptr);
    ASSERT_TRUE(TapOnTop("ShutterButton"));
    ASSERT_TRUE(TapOnTop("AcceptButton"));
    EXPECT_EQ(camera->photosAsked, 1);

    auto* editor = WaitFor<PhotoboothStickerScreen>("the sticker editor");
    ASSERT_NE(editor, nullptr);
    // The editor stands over the reviewed photo, handed on by the portrait background.
    const auto* background = Scene().FindObjectOfType<PortraitBackgroundScreen>();
    ASSERT_NE(background, nullptr);
    // A shared copy, not a bare address: it keeps this sprite alive, so the later check that the
    // backdrop shows a different sprite cannot be fooled by reused memory.
    const std::shared_ptr<Engine::Sprite> photo = background->Sprite();
    ASSERT_NE(photo, nullptr);
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/StickerButton"));
    ASSERT_TRUE(testScene->RunUntil([&] { return Shown("PhotoboothStickerScreen/CloseButton"); }, 120, "the open menu"));
    // The name is taken from the first button in the list, so the test depends on no particular
    // sticker.
    const std::string sticker = editor->ItemButtons().front()->GetSceneObject().Name();
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/MenuDock/StickerMenu/List/Viewport/Content/" + sticker));
    PhotoboothStickerItem* item = editor->CurrentItem();
    ASSERT_NE(item, nullptr);
    testScene->Step(30);

    // Dragged up and right by one finger, then pinched larger and turned by two.
    Engine::Transform& placed = item->GetTransform();
    const glm::vec2 from = glm::vec2(placed.Position());
    ui.Drag(from, from + glm::vec2(200, 300), 10);
    testScene->Step();
    // The drag covers 200 by 300 pixels; 50 pixels of slack are allowed on each axis.
    EXPECT_GT(placed.Position().x, from.x + 150.0f);
    EXPECT_GT(placed.Position().y, from.y + 250.0f);
    const glm::vec2 at = glm::vec2(placed.Position());
    const float scaleBefore = placed.LocalScale().x;
    Touch(0, Engine::TouchPhase::Began, at - glm::vec2(150, 0));
    Touch(1, Engine::TouchPhase::Began, at + glm::vec2(150, 0));
    testScene->Step();
    // The fingers stay opposite each other around the sticker's centre, so their midpoint does not
    // move. Over ten frames each arm grows from 150 to 200 pixels and turns by 20 degrees, which
    // takes the finger distance from 300 to 400.
    for (int i = 1; i <= 10; ++i) {
        const float angle = glm::radians(2.0f * static_cast<float>(i));
        const glm::vec2 arm = glm::vec2(std::cos(angle), std::sin(angle)) * (150.0f + 5.0f * static_cast<float>(i));
        Touch(0, Engine::TouchPhase::Moved, at - arm);
        Touch(1, Engine::TouchPhase::Moved, at + arm);
        testScene->Step();
    }
    Touch(0, Engine::TouchPhase::Ended, at);
    Touch(1, Engine::TouchPhase::Ended, at);
    testScene->Step(2);
    EXPECT_GT(placed.LocalScale().x, scaleBefore);
    // Only the size of the turn matters here, not its sign; 5 degrees is well below the 20 the
    // fingers made.
    EXPECT_GT(std::abs(glm::degrees(glm::eulerAngles(placed.LocalRotation()).z)), 5.0f);

    ASSERT_TRUE(Tap("PhotoboothStickerScreen/EditStickerButtons/PlaceButton"));
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/AcceptButton"));
    auto* complete = WaitFor<PhotoboothCompleteScreen>("the complete screen");
    ASSERT_NE(complete, nullptr);
    const float opened = Engine::Time::TimeSinceStart();
    // The saved photo has left the backdrop: the booth's own picture is back behind the screens.
    ASSERT_NE(background->Sprite(), nullptr);
    EXPECT_NE(background->Sprite(), photo);

    // Two copies with separate numbering: the data folder starts at 1, while the pictures folder
    // continues after the older files.
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "PhotoboothFinal_1.png"));
    EXPECT_EQ(Prefs().GetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 0), 1);
    EXPECT_EQ(complete->StickerCount(), 1);
    EXPECT_EQ(complete->PhotoPath(), (PicturesDir() / "PhotoboothFinal_5.png").string());
    EXPECT_TRUE(std::filesystem::is_regular_file(PicturesDir() / "PhotoboothFinal_5.png"));
    EXPECT_EQ(PicturesDir().filename(), "Korvo Plenz Tovarin") << "the album the avatar's pictures go to too";
    EXPECT_GE(pictures->scans, 1);
    EXPECT_EQ(Coins(), coinsBefore);
    // The screen opens with the coins unchanged and pays later. The limit of 360 frames is six
    // seconds at sixty frames a second, beyond the expected 4.8.
    ASSERT_TRUE(testScene->RunUntil([&] { return Coins() != coinsBefore; }, 60 * 6, "the reward"));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - opened, 4.8f, 0.05f);
    EXPECT_EQ(Coins(), coinsBefore + 5);

    ASSERT_TRUE(Tap("PhotoboothCompleteScreen/RestartButton"));
    EXPECT_NE(WaitFor<PhotoboothRootMenuScreen>("a new start screen"), nullptr);

    // Every timed event of the way through was ended once, as a timed event; only the new start
    // screen's runs on.
    for (const std::string_view name : {Actions::Photobooth_Screen, Actions::Photobooth_Screen_Camera,
                                        Actions::Photobooth_Screen_Review, Actions::Photobooth_Screen_Edit,
                                        Actions::Photobooth_Event_AddSticker, Actions::Photobooth_Event_Photobooth_SavePhoto}) {
        int starts = 0, ends = 0, others = 0;
        for (const Call& call : CallsNamed(name)) {
            // Each comparison adds 0 or 1, so the three counters sort the calls by kind.
            starts += call.kind == Kind::StartTimedEvent;
            ends += call.kind == Kind::EndTimedEvent;
            others += call.kind == Kind::Event || call.kind == Kind::PlainEvent;
        }
        // The booth's screen event starts twice because the restart opened a second start screen.
        // This is why the test waits for that screen before counting.
        EXPECT_EQ(starts, name == Actions::Photobooth_Screen ? 2 : 1) << name;
        EXPECT_EQ(ends, 1) << name;
        EXPECT_EQ(others, 0) << name;
    }
}

TEST_F(PhotoboothFlowTest, APictureFromTheAlbumGoesThroughReviewToASavedCreation) {
    StartGame();
    // Lives until the end of the test, so the picked file stays on disk while the booth works with
    // it.
    TestSupport::TempDir picked;
    BoothTesting::WritePng(picked / "picked.png", 1080, 1920);
    ASSERT_TRUE(TapOnTop("AlbumButton"));
    ASSERT_TRUE(album->IsOpen());
    album->Pick((picked / "picked.png").string());
    auto* review = WaitFor<PhotoboothCameraSelectScreen>("review of the album picture");
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->UploadedPhoto());
    ASSERT_TRUE(TapOnTop("AcceptButton"));
    ASSERT_NE(WaitFor<PhotoboothStickerScreen>("the sticker editor"), nullptr);
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/AcceptButton"));
    auto* complete = WaitFor<PhotoboothCompleteScreen>("the complete screen");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->StickerCount(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(PicturesDir() / "PhotoboothFinal_5.png"));
    // No photo was requested from the device: the saved picture came from the album alone.
    EXPECT_EQ(camera->photosAsked, 0);
}

TEST_F(PhotoboothFlowTest, ACopyThatCannotBeWrittenShowsAnErrorAndPaysNothing) {
    StartGame();
    // Set after StartGame and before the accept. The older pictures are written directly to disk,
    // so the flag concerns only the booth's own copy.
    pictures->fails = true;
    ASSERT_TRUE(TapOnTop("CameraButton"));
    ASSERT_NE(WaitFor<PhotoboothCameraSelectScreen>("the camera screen"), nullptr);
    ASSERT_TRUE(TapOnTop("ShutterButton"));
    ASSERT_TRUE(TapOnTop("AcceptButton"));
    ASSERT_NE(WaitFor<PhotoboothStickerScreen>("the sticker editor"), nullptr);
    ASSERT_TRUE(Tap("PhotoboothStickerScreen/AcceptButton"));
    auto* complete = WaitFor<PhotoboothCompleteScreen>("the complete screen");
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->Failed());
    EXPECT_TRUE(Shown("PhotoboothCompleteScreen/SaveError"));
    // As many frames as the successful run allows for its reward, so a payment that was merely
    // delayed would still be caught.
    testScene->Step(60 * 6);
    EXPECT_EQ(Coins(), coinsBefore);
    // Nothing new lies in the pictures folder, so no media scan may be asked for.
    EXPECT_EQ(pictures->scans, 0);
    EXPECT_FALSE(std::filesystem::exists(PicturesDir() / "PhotoboothFinal_5.png"));
    // The creation itself is kept in the data folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "PhotoboothFinal_1.png"));
}

} // namespace
