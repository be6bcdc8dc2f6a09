/*
 * Runs the photo booth's start screen in the booted game and checks screen orientation, card
 * animation, the creations shown on the cards, and the ways out by the home, camera and album
 * buttons. Files, permissions and screen density are set up before EnterBooth, since the screen
 * takes them up as it opens. Frames are then stepped by hand, and results are read from the
 * screen, the scripted album and the recorded analytics events. The two tests of file naming and
 * listing call static functions and need no scene.
 */
#include "engine/image/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/UIRoot.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "tests/game/photobooth/start/BoothFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace BoothTesting {
namespace {

namespace fs = std::filesystem;

// Boot stops at the menus, so each test can still prepare its files or settings before it enters
// the booth. The helpers below go through StartScreen, which is null unless the start screen is on
// top, so they may only be used between entering and leaving.
class PhotoboothStartTest : public BoothFixture {
protected:
    void SetUp() override { Boot(); }

    Engine::CanvasScaler& Scaler() {
        return *Zorvex::Tandrel::UIRoot::Instance()->GetSceneObject().GetComponent<Engine::CanvasScaler>();
    }
    PhotoboothCustomPhotoUpdater& Frame(int index) { return *StartScreen()->PhotoImage(index); }
    // Width divided by height: above 1 is a wide picture, below 1 a tall one.
    float Ratio(int index) { return Frame(index).Fitter()->AspectRatio(); }
    bool ShowsPhoto(int index) { return Frame(index).PhotoImage()->GetSceneObject().IsActiveInHierarchy(); }
    bool ShowsPlaceholder(int index) { return Frame(index).DefaultPhoto()->IsActiveInHierarchy(); }
    // A higher number is drawn nearer the front: with three cards the top one has 3 and the back
    // one 1.
    int DrawingOrder(int card) { return PhotoboothRootMenuScreen::DrawingOrder(*StartScreen()->Photo(card)); }
    glm::vec3 CardAt(int card) { return StartScreen()->Photo(card)->GetTransform().LocalPosition(); }
};

TEST_F(PhotoboothStartTest, EnteringTurnsToPortraitAndHomeGivesBackBothLandscapes) {
    // Saved before entering, because the booth changes the scaler and the home screen must bring
    // back exactly these values.
    const glm::vec2 gameResolution = Scaler().ReferenceResolution();
    const float gameMatch = Scaler().MatchWidthOrHeight();
    EnterBooth();

    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::Portrait);
    // The same 2048 by 1536 screen with its sides swapped.
    EXPECT_EQ(ScreenService().Width(), 1536);
    EXPECT_EQ(ScreenService().Height(), 2048);
    EXPECT_EQ(Scaler().ReferenceResolution(), glm::vec2(1536, 2048));
    EXPECT_EQ(Scaler().MatchWidthOrHeight(), 0.0f);
    // The portrait backdrop replaces the menus' background.
    auto* background = dynamic_cast<PortraitBackgroundScreen*>(Stack("Background")->TopView());
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->Sprite(), nullptr);

    ASSERT_TRUE(Tap("HomeButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    EXPECT_EQ(TopPath("Screens"), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(ScreenService().Width(), 2048);
    EXPECT_EQ(ScreenService().Height(), 1536);
    EXPECT_EQ(Scaler().ReferenceResolution(), gameResolution);
    EXPECT_EQ(Scaler().MatchWidthOrHeight(), gameMatch);

    // The game turns with the device between both landscapes again, and only between them.
    ScreenService().SetDeviceOrientation(Engine::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::LandscapeRight);
    // Turning the device to portrait is ignored outside the booth, so the orientation stays at the
    // last landscape.
    ScreenService().SetDeviceOrientation(Engine::ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::LandscapeRight);

    const auto screenEvents = Events("v300_Screen_Photobooth");
    // Exactly one start and one end: leaving must not end the timed event twice.
    ASSERT_EQ(screenEvents.size(), 2u);
    EXPECT_EQ(screenEvents[0].kind, RecordingEventAnalyticsClient::Kind::StartTimedEvent);
    EXPECT_EQ(screenEvents[1].kind, RecordingEventAnalyticsClient::Kind::EndTimedEvent);
    EXPECT_EQ(screenEvents[1].parameters.at("navigation"), "back");
}

TEST_F(PhotoboothStartTest, CameraWithoutPermissionLeavesTheBooth) {
    // Boot grants the camera, so it is taken away here. The booth can still be entered; the
    // refusal only matters once the camera button is tapped.
    permissions->SetGranted(Engine::Permission::Camera, false);
    EnterBooth();
    ASSERT_TRUE(Tap("CameraButton"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    EXPECT_EQ(TopPath("Screens"), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::LandscapeLeft);
    // Leaving this way is recorded with the same value as the home button.
    EXPECT_EQ(Events("v300_Screen_Photobooth").back().parameters.at("navigation"), "back");
}

TEST_F(PhotoboothStartTest, CardsSlideInAndShuffleEveryTwoSeconds) {
    EnterBooth();
    // Still off to the right until a second after the screen came.
    for (int card = 0; card < 3; ++card) EXPECT_EQ(CardAt(card), PhotoboothRootMenuScreen::CardStart) << card;
    EXPECT_EQ(DrawingOrder(0), 3);
    EXPECT_EQ(DrawingOrder(2), 1);

    // 120 frames are 2 s, against the 1.8 s that the wait and the moves need, so the cards have
    // come to rest and the shuffle has not yet begun.
    testScene->Step(60 * 2);  // 1 s wait, 0.8 s of moves
    EXPECT_NEAR(CardAt(0).x, 0.0f, 0.01f);
    EXPECT_NEAR(CardAt(1).x, 40.0f, 0.01f);
    EXPECT_NEAR(CardAt(2).x, 80.0f, 0.01f);

    // The shuffle starts 0.3 s after the slide-in; 2 s later the top card goes to the back.
    testScene->Step(static_cast<int>(60 * (0.3 + 2.0 + 1.1)));
    // The top card drops from 3 to 1 and the others each rise by one, so the order of cards 0, 1
    // and 2 goes from 3, 2, 1 to 1, 3, 2.
    EXPECT_EQ(DrawingOrder(0), 1);
    EXPECT_EQ(DrawingOrder(1), 3);
    EXPECT_EQ(DrawingOrder(2), 2);
    // Position 0 is the front of the stack and 2 the back, so places must agree with the drawing
    // orders above. Distances are compared with a tolerance because the moves end on
    // floating-point values.
    EXPECT_NEAR(glm::distance(CardAt(0), PhotoboothRootMenuScreen::StackPositions[2]), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(CardAt(1), PhotoboothRootMenuScreen::StackPositions[0]), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(CardAt(2), PhotoboothRootMenuScreen::StackPositions[1]), 0.0f, 0.01f);

    // The next shuffle sends the new top card (card 1) away.
    testScene->Step(60 * 2);
    EXPECT_EQ(DrawingOrder(1), 1);
    EXPECT_EQ(DrawingOrder(2), 3);
    EXPECT_EQ(DrawingOrder(0), 2);
}

// ---- creations on the cards ----

TEST(PhotoboothCreations, NumberComesFromTheWholeName) {
    // Only digits may stand between the prefix and ".png". A sign, a space, a trailing letter, no
    // digits at all or a value too large for an int gives no number. Zero is a valid number, which
    // is why the result is an optional and not a special value.
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"PhotoboothFinal_12.png", 12},       {"PhotoboothFinal_0.png", 0},
        {"PhotoboothFinal_.png", std::nullopt}, {"PhotoboothFinal_-1.png", std::nullopt},
        {"PhotoboothFinal_1a.png", std::nullopt}, {"PhotoboothFinal_3.jpg", std::nullopt},
        {"xPhotoboothFinal_1.png", std::nullopt}, {"PhotoboothFinal_99999999999.png", std::nullopt},
        {"PhotoboothFinal_ 4.png", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PhotoboothRootMenuScreen::CreationNumber(c.name), c.number) << c.name;
}

TEST(PhotoboothCreations, NewestFirstByNumberNotByListing) {
    TestSupport::TempDir folder;
    // The files hold no picture data, so the listing has to go by name alone. Sorted as text, 9
    // would come before 10 and 2 before 1 in descending order, but 10 would land below 2.
    for (const char* name : {"PhotoboothFinal_9.png", "PhotoboothFinal_10.png", "PhotoboothFinal_2.png", "PhotoboothFinal_1.png",
                             "PhotoboothFinal_x.png", "KorvoAvatar_1.png"})
        std::ofstream(folder / name) << "x";
    // A folder with a fitting name and the highest number: it must be left out, or it would head
    // the list.
    fs::create_directory(folder / "PhotoboothFinal_11.png");

    const auto found = PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots(folder.Path());
    std::vector<std::string> names;
    for (const auto& path : found) names.push_back(path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"PhotoboothFinal_10.png", "PhotoboothFinal_9.png", "PhotoboothFinal_2.png",
                                               "PhotoboothFinal_1.png"}));
    // A folder that doesn't exist gives an empty list rather than an exception.
    EXPECT_TRUE(PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots(folder / "missing").empty());
}

TEST_F(PhotoboothStartTest, NoCreationShowsThePlaceholderForTheScreenSize) {
    const struct {
        float dpi;
        int placeholderWidth;  // 270: the phone picture (9:16), 360: the tablet one (3:4), both 480 high
    } cases[] = {{264.0f, 360}, {500.0f, 270}};
    for (const auto& c : cases) {
        // Set before entering so that the screen opens with this density. The 1536 by 2048 screen
        // has a diagonal of 2560 pixels: about 9.7 inches at 264 dpi and 5.1 inches at 500.
        ScreenService().SetDpi(c.dpi);
        EnterBooth();
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(testing::Message() << "dpi " << c.dpi << " slot " << slot);
            EXPECT_TRUE(ShowsPlaceholder(slot));
            EXPECT_FALSE(ShowsPhoto(slot));
            const auto& sprite = Frame(slot).DefaultPhoto()->GetComponent<Engine::Image>()->GetSprite();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->GetRect().width, static_cast<float>(c.placeholderWidth));
            // The frame takes the placeholder's own shape: 360 / 480 is 0.75 and 270 / 480 is
            // 0.5625.
            EXPECT_FLOAT_EQ(Ratio(slot), static_cast<float>(c.placeholderWidth) / 480.0f);
        }
        // Going home and entering again gives the next density a newly opened start screen.
        ASSERT_TRUE(Tap("HomeButton"));
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }
}

TEST_F(PhotoboothStartTest, CardsShowTheThreeNewestCreations) {
    // Every file has a different aspect, so the ratio of a slot tells which creation it shows. By
    // number, 10, 9 and 2 fill slots 0 to 2, and 1 is the fourth and finds no place.
    WritePng(DataDir() / "PhotoboothFinal_2.png", 40, 80);
    WritePng(DataDir() / "PhotoboothFinal_9.png", 60, 80);
    WritePng(DataDir() / "PhotoboothFinal_10.png", 80, 60);
    WritePng(DataDir() / "PhotoboothFinal_1.png", 10, 10);
    EnterBooth();
    const float expected[] = {80.0f / 60.0f, 60.0f / 80.0f, 40.0f / 80.0f};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(ShowsPhoto(slot));
        EXPECT_FALSE(ShowsPlaceholder(slot));
        EXPECT_TRUE(Frame(slot).Background()->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(Ratio(slot), expected[slot]);
    }
}

TEST_F(PhotoboothStartTest, MissingOrBrokenCreationsShowThePlaceholderAtTheFirstOnesAspect) {
    WritePng(DataDir() / "PhotoboothFinal_3.png", 90, 60);
    // The name is valid, so this file is listed for slot 1 and fails only when it is decoded. Slot
    // 2 has no file at all, and both must end the same way.
    std::ofstream(DataDir() / "PhotoboothFinal_2.png") << "not a picture";
    EnterBooth();
    EXPECT_TRUE(ShowsPhoto(0));
    EXPECT_FLOAT_EQ(Ratio(0), 1.5f);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(ShowsPhoto(slot));
        EXPECT_TRUE(ShowsPlaceholder(slot));
        // 90 / 60 from the first creation, not the 0.75 or 0.5625 of the placeholder picture, so
        // the three cards keep one shape.
        EXPECT_FLOAT_EQ(Ratio(slot), 1.5f);
    }
}

// ---- the album ----

TEST_F(PhotoboothStartTest, AlbumOpensAtThePicturesFolderAndTakesNoSecondTapUntilItAnswers) {
    WritePng(picturesDir / "pick.png", 300, 400);
    EnterBooth();
    ASSERT_TRUE(Tap("AlbumButton"));
    ASSERT_EQ(album->OpenedAt().size(), 1u);
    EXPECT_EQ(album->OpenedAt()[0], pictures->Folder());
    // Nothing takes a tap while the album is open.
    for (const char* name : {"AlbumButton", "CameraButton", "HomeButton"}) {
        // Looked up directly, since Tap would wait for the button to accept taps.
        Engine::SceneObject* button = FindIn(StartScreen()->GetSceneObject(), name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(ui.Tappable(*button)) << name;
        // Pressing the button itself skips the tap check, which shows that the button's own
        // handling also refuses a second opening.
        button->GetComponent<Engine::Button>()->Press();
    }
    EXPECT_EQ(album->OpenedAt().size(), 1u);

    album->Pick((picturesDir / "pick.png").string());
    // 24 frames, still short of the half second that passes between the pick and the camera
    // screen.
    testScene->Step(static_cast<int>(60 * 0.4));
    EXPECT_EQ(CameraScreen(), nullptr) << "the camera screen comes half a second after the pick";
    PhotoboothCameraSelectScreen* review = RunUntilTop<PhotoboothCameraSelectScreen>("the review screen");
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->UploadedPhoto());
    ASSERT_NE(review->Picture()->GetSprite(), nullptr);
    // The size of pick.png; a photo from the test camera would be 1080 by 1920.
    EXPECT_EQ(review->Picture()->GetSprite()->GetRect().size(), glm::vec2(300, 400));
    EXPECT_TRUE(review->PostCameraButtonHolder()->IsActiveInHierarchy());
    EXPECT_EQ(camera->photosAsked, 0);
    const auto screenEvents = Events("v300_Screen_Photobooth");
    ASSERT_EQ(screenEvents.size(), 2u);
    EXPECT_EQ(screenEvents[1].kind, RecordingEventAnalyticsClient::Kind::EndTimedEvent);
    EXPECT_EQ(screenEvents[1].parameters.at("navigation"), "gallery");
    EXPECT_FALSE(camera->HasCamera());
}

TEST_F(PhotoboothStartTest, CancelledAlbumGivesTheButtonsBack) {
    EnterBooth();
    ASSERT_TRUE(Tap("AlbumButton"));
    EXPECT_FALSE(StartScreen()->AlbumButton()->Interactable());
    album->Cancel();
    // No frame is stepped after the cancel, so the buttons must come back within the album's
    // answer itself.
    EXPECT_TRUE(StartScreen()->AlbumButton()->Interactable());
    ASSERT_TRUE(Tap("AlbumButton"));
    EXPECT_EQ(album->OpenedAt().size(), 2u);
    album->Cancel();
    // The screen's event is ended once, by the way out the player took in the end.
    ASSERT_TRUE(Tap("HomeButton"));
    const auto screenEvents = Events("v300_Screen_Photobooth");
    ASSERT_EQ(screenEvents.size(), 2u);
    EXPECT_EQ(screenEvents[1].kind, RecordingEventAnalyticsClient::Kind::EndTimedEvent);
    EXPECT_EQ(screenEvents[1].parameters.at("navigation"), "back");
}

// A PNG whose header claims a size over the image limits (its checksums still right).
void WriteOversizedPng(const fs::path& path) {
    WritePng(path, 4, 4);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Stores a number with its highest byte first, as PNG does: 20000 is 0x4E20 and becomes 00 00
    // 4E 20.
    const auto be32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    be32(16, 20000);  // IHDR width
    be32(20, 20000);  // IHDR height
    // Must follow both size changes, as the checksum covers them: 17 bytes from offset 12, the 4
    // of the chunk type and the 13 of its data. It is stored right behind them, at 12 + 17 = 29.
    // With the old checksum the file could be refused as damaged instead of too large.
    be32(29, Engine::Crc32::Of(std::span<const uint8_t>(bytes.data() + 12, 17)));
    // Goes back to the start, since reading left the position at the end and the patched bytes
    // would otherwise be appended.
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(PhotoboothStartTest, AnUnusableAlbumPictureIsSaidAndTheScreenStays) {
    WriteOversizedPng(picturesDir / "huge.png");
    std::ofstream(picturesDir / "notes.png") << "not a picture";
    // Three different failures: a picture over the size limit, a file that is no picture, and a
    // path where no file exists.
    const char* cases[] = {"huge.png", "notes.png", "gone.png"};
    EnterBooth();
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Tap("AlbumButton"));
        album->Pick((picturesDir / name).string());
        // A full second, twice the delay after a good pick, so a camera screen opened by mistake
        // would be visible.
        testScene->Step(60);
        EXPECT_NE(StartScreen(), nullptr);
        EXPECT_EQ(CameraScreen(), nullptr);
        ASSERT_NE(StartScreen()->MessageText(), nullptr);
        EXPECT_TRUE(StartScreen()->MessageText()->GetSceneObject().IsActiveInHierarchy());
        // The buttons must work again after each failure; the next round of this loop depends on
        // it to open the album.
        EXPECT_TRUE(StartScreen()->AlbumButton()->Interactable());
        EXPECT_TRUE(StartScreen()->CameraButton()->Interactable());
    }
    // Asks the loader directly, to show that the oversized file is refused there and gives null.
    EXPECT_EQ(PhotoboothRootMenuScreen::LoadAlbumPicture(picturesDir / "huge.png"), nullptr);
}

} // namespace
} // namespace BoothTesting
