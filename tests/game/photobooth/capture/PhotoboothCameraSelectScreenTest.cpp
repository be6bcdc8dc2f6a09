/*
 * Drives the booth's camera and review screen with a scripted camera and album. Most tests follow
 * one order: open the camera, wait for its preview, take a photo, then accept, retry or move the
 * picture. They check what is passed on to the sticker editor, the stored count of kept photos,
 * and that each timed analytics event that was begun is also ended. Further tests cover photo
 * scaling, the choice of resolution, flash, and the limits that keep the picture over the screen.
 */
#include "engine/image/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/PrefsManager.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "engine/input/Input.h"
#include "engine/ui/AspectRatioFitter.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/widgets/DualIconSwitchHelper.h"
#include "tests/game/photobooth/start/BoothFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace BoothTesting {
namespace {

using Kind = RecordingEventAnalyticsClient::Kind;

// Helpers that must be called in order: OpenCamera, WaitForPreview, TakePhoto. Each waits for a
// visible sign that its step is done, so the next tap meets a screen that is ready for it.
class PhotoboothCameraTest : public BoothFixture {
protected:
    // Into the booth and on to the live camera, its preview running.
    void OpenCamera() {
        // Returns as soon as the camera screen is on top; the preview may still be starting. Tests
        // that use the shutter call WaitForPreview next, while those without a camera must not,
        // since the preview never comes.
        Boot();
        EnterBooth();
        ASSERT_TRUE(Tap("CameraButton"));
        ASSERT_NE(RunUntilTop<PhotoboothCameraSelectScreen>("the camera screen"), nullptr);
    }
    void WaitForPreview() {
        // The live camera's buttons appear only with a running preview, so they serve as its
        // signal.
        ASSERT_TRUE(testScene->RunUntil([this] { return CameraScreen()->CameraButtonHolder()->IsActiveInHierarchy(); }, 60,
                                        "the preview"));
    }
    // Shutter, and the photo on the review screen.
    void TakePhoto() {
        ASSERT_TRUE(Tap("ShutterButton"));
        // The review's buttons become active once the photo is there; waiting for them makes the
        // picture usable for the caller.
        ASSERT_TRUE(testScene->RunUntil([this] { return CameraScreen()->PostCameraButtonHolder()->IsActiveInHierarchy(); }, 60,
                                        "the review"));
    }
    int Kept() const { return root->PrefsManager()->GetInt("PhotoboothScreenshots", 0); }
    bool StickerEditorOpened() const {
        // Exactly one creation is asked for, so an editor opened twice makes this false as well.
        return std::count(journal.begin(), journal.end(), "create " + std::string(AssetPaths::UI::PhotoboothStickerScreen)) == 1;
    }
    // The picture's centre in screen pixels.
    glm::vec2 PictureAt() const {
        const glm::vec3 at = CameraScreen()->Picture()->GetTransform().Position();
        return {at.x, at.y};
    }
    float Zoom() const { return CameraScreen()->Picture()->GetTransform().LocalScale().x; }
    // Two fingers moving apart (positive) or together, each by `step` pixels a frame.
    void Pinch(float step, int frames) {
        // The fingers start 1000 pixels apart around x = 768, the middle of the screen, and the
        // distance changes by twice the step each frame. Pinch(40, 20) ends at 2600 pixels and
        // Pinch(-20, 20) at 200. Closing by 500 pixels a finger or more would make them meet or
        // cross.
        glm::vec2 a(268, 1024), b(1268, 1024);
        testScene->Input().InjectTouch(1, Engine::TouchPhase::Began, a);
        testScene->Input().InjectTouch(2, Engine::TouchPhase::Began, b);
        // One frame with both fingers down before they move, so the gesture has a starting
        // distance.
        testScene->Step();
        for (int i = 0; i < frames; ++i) {
            a.x -= step;
            b.x += step;
            testScene->Input().InjectTouch(1, Engine::TouchPhase::Moved, a);
            testScene->Input().InjectTouch(2, Engine::TouchPhase::Moved, b);
            testScene->Step();
        }
        testScene->Input().InjectTouch(1, Engine::TouchPhase::Ended, a);
        testScene->Input().InjectTouch(2, Engine::TouchPhase::Ended, b);
        testScene->Step(2);
    }
};

TEST_F(PhotoboothCameraTest, ShutterAndAcceptHandTheFramedPictureToTheStickerEditor) {
    OpenCamera();
    // The way back is there before the preview has started.
    EXPECT_TRUE(CameraScreen()->CameraCancelButton()->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(CameraScreen()->CameraButtonHolder()->IsActiveInHierarchy());
    WaitForPreview();
    EXPECT_TRUE(CameraScreen()->CameraHelper()->IsFrontCamera());
    EXPECT_FALSE(CameraScreen()->CameraFlashButton()->Interactable());
    EXPECT_EQ(camera->GetFlashMode(), Engine::FlashMode::Off);
    EXPECT_EQ(camera->PhotoResolution(), (Engine::CameraResolution{1920, 1080}));
    EXPECT_EQ(camera->PreviewResolution(), (Engine::CameraResolution{1920, 1080}));

    TakePhoto();
    EXPECT_FALSE(camera->HasCamera()) << "the camera is released once the photo is there";
    const auto& photo = CameraScreen()->Picture()->GetSprite();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetRect().size(), glm::vec2(1080, 1920)) << "a front photo is never scaled";
    // The photo counts from the shutter on; accepting it later must not count it again.
    EXPECT_EQ(Kept(), 1);
    EXPECT_FALSE(CameraScreen()->CameraCancelButton()->GetSceneObject().IsActiveInHierarchy());

    ASSERT_TRUE(Tap("AcceptButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return StickerEditorOpened(); }, 30, "the sticker editor"));
    auto* background = dynamic_cast<PortraitBackgroundScreen*>(Stack("Background")->TopView());
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->Sprite(), nullptr);
    // The picture handed on is the screen as framed by the player, not the 1080 x 1920 photo, so
    // its size is that of the screen and its aspect 1536 / 2048 = 0.75.
    EXPECT_EQ(background->Sprite()->GetRect().size(), glm::vec2(1536, 2048)) << "the whole portrait screen is read";
    EXPECT_TRUE(background->Fitter()->IsEnabled());
    EXPECT_FLOAT_EQ(background->Fitter()->AspectRatio(), 0.75f);
    EXPECT_EQ(Kept(), 1);

    const auto cameraEvents = Events("v300_Screen_Photobooth_Camera");
    // One start and one end; a third entry would mean the event was closed or begun twice.
    ASSERT_EQ(cameraEvents.size(), 2u);
    EXPECT_EQ(cameraEvents[1].kind, Kind::EndTimedEvent);
    EXPECT_EQ(cameraEvents[1].parameters.at("navigation"), "picture");
    EXPECT_EQ(cameraEvents[1].parameters.at("flipped"), "False");
    // The review is started with the photo and ended once, by the accept.
    const auto reviewEvents = Events("v300_Screen_Photobooth_Review");
    ASSERT_EQ(reviewEvents.size(), 2u);
    EXPECT_EQ(reviewEvents[0].kind, Kind::StartTimedEvent);
    EXPECT_EQ(reviewEvents[1].kind, Kind::EndTimedEvent);
    EXPECT_EQ(reviewEvents[1].parameters.at("navigation"), "confirm");
    EXPECT_EQ(reviewEvents[1].parameters.at("source"), "camera");
}

TEST_F(PhotoboothCameraTest, AcceptWithoutThePortraitBackgroundKeepsTheReview) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    // Removes the view that would receive the accepted picture. The accept then has nowhere to put
    // it, so the review must stay open and its retry button must still lead out.
    Stack("Background")->Clear();
    testScene->Step();
    ASSERT_TRUE(Tap("AcceptButton"));
    testScene->Step(5);
    EXPECT_FALSE(StickerEditorOpened());
    EXPECT_TRUE(CameraScreen()->PostCameraButtonHolder()->IsActiveInHierarchy());
    ASSERT_TRUE(Tap("RetryButton"));
    EXPECT_NE(RunUntilTop<PhotoboothRootMenuScreen>("a new start screen"), nullptr);
}

TEST_F(PhotoboothCameraTest, RetryTakesTheKeptCountBack) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    EXPECT_EQ(Kept(), 1);
    ASSERT_TRUE(Tap("RetryButton"));
    ASSERT_NE(RunUntilTop<PhotoboothRootMenuScreen>("a new start screen"), nullptr);
    // The shutter raised the count to 1 and retry lowers it again, as the photo was thrown away.
    EXPECT_EQ(Kept(), 0);
    EXPECT_EQ(Events("v300_Screen_Photobooth_Review").back().parameters.at("navigation"), "retry");
    // Still portrait: the new start screen was not set up again.
    EXPECT_EQ(ScreenService().CurrentOrientation(), Engine::ScreenOrientation::Portrait);
}

TEST_F(PhotoboothCameraTest, AlbumPictureNeverChangesTheKeptCount) {
    Boot();
    // A start value other than zero, so that both a wrong increase and a wrong decrease would
    // show.
    root->PrefsManager()->SetInt("PhotoboothScreenshots", 4);
    WritePng(picturesDir / "pick.png", 200, 300);
    EnterBooth();
    // Retry has to come first: it leads back to a start screen where the album can be opened
    // again, whereas accept moves on to the sticker editor.
    for (const char* leave : {"RetryButton", "AcceptButton"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(Tap("AlbumButton"));
        album->Pick((picturesDir / "pick.png").string());
        ASSERT_NE(RunUntilTop<PhotoboothCameraSelectScreen>("the review"), nullptr);
        ASSERT_TRUE(Tap(leave));
        testScene->Step(30);
        EXPECT_EQ(Kept(), 4);
        EXPECT_EQ(Events("v300_Screen_Photobooth_Review").back().parameters.at("source"), "gallery");
        EXPECT_EQ(Events("v300_Screen_Photobooth_Review").back().kind, Kind::EndTimedEvent);
    }
    EXPECT_TRUE(StickerEditorOpened());
    // No camera was shown, so no camera event was begun that nothing would end.
    EXPECT_TRUE(Events("v300_Screen_Photobooth_Camera").empty());
}

TEST_F(PhotoboothCameraTest, WithoutACameraCancelLeadsBackToTheStartScreen) {
    // Emptied before the game boots, so the booth finds no camera from the beginning.
    cameras.clear();
    OpenCamera();
    testScene->Step(30);
    EXPECT_FALSE(CameraScreen()->CameraButtonHolder()->IsActiveInHierarchy()) << "no preview ever starts";
    EXPECT_EQ(CameraScreen()->StatusText()->GetText(), PhotoboothCameraSelectScreen::NoCameraText);
    ASSERT_TRUE(Tap("CancelButton"));
    ASSERT_NE(RunUntilTop<PhotoboothRootMenuScreen>("a new start screen"), nullptr);
    const auto cameraEvents = Events("v300_Screen_Photobooth_Camera");
    ASSERT_EQ(cameraEvents.size(), 2u);
    EXPECT_EQ(cameraEvents[1].kind, Kind::EndTimedEvent);
    // Leaving without a picture still ends the camera event, with the way out as its navigation
    // value.
    EXPECT_EQ(cameraEvents[1].parameters.at("navigation"), "back");
    EXPECT_EQ(cameraEvents[1].parameters.at("flipped"), "False");
}

TEST_F(PhotoboothCameraTest, NoPhotoTakesTheCancelPathWithTheCameraEventEndedOnce) {
    OpenCamera();
    WaitForPreview();
    // Switched on only once the preview runs, so that the failure hits the photo and not the
    // camera's start.
    camera->failPhotos = true;
    ASSERT_TRUE(Tap("ShutterButton"));
    ASSERT_NE(RunUntilTop<PhotoboothRootMenuScreen>("a new start screen"), nullptr);
    EXPECT_FALSE(camera->HasCamera());
    const auto cameraEvents = Events("v300_Screen_Photobooth_Camera");
    ASSERT_EQ(cameraEvents.size(), 2u);
    // The shutter has already ended the event as a picture; the return to the start screen that
    // follows must not end it a second time as a way back.
    EXPECT_EQ(cameraEvents[1].parameters.at("navigation"), "picture");
    EXPECT_EQ(Kept(), 0);
}

TEST_F(PhotoboothCameraTest, NoCameraShutterTakesTheCancelPath) {
    cameras.clear();
    OpenCamera();
    // Called directly because the camera buttons stay hidden without a preview, so there is no
    // shutter to tap.
    CameraScreen()->OnCameraAcceptClicked();
    ASSERT_NE(RunUntilTop<PhotoboothRootMenuScreen>("a new start screen"), nullptr);
    EXPECT_EQ(Events("v300_Screen_Photobooth_Camera").size(), 2u);
}

// ---- rear camera, flash, photo size ----

TEST(PhotoboothRearPhoto, FitsInsideTheLimitKeepingItsAspect) {
    // The limit is 2160 x 3840, and smaller photos are not enlarged. The tighter side sets the
    // scale for both: 1000 x 5000 shrinks by 3840 / 5000 = 0.768 to 768 x 3840. For 2161 x 1000
    // the exact height would be about 999.5, and the expected 1000 shows that it is rounded, not
    // cut off.
    const struct {
        int width, height;
        int fittedWidth, fittedHeight;
    } cases[] = {
        {2160, 3840, 2160, 3840}, {1080, 1920, 1080, 1920}, {2161, 1000, 2160, 1000},
        {4320, 7680, 2160, 3840}, {3000, 3000, 2160, 2160}, {1000, 5000, 768, 3840},
    };
    for (const auto& c : cases) {
        Engine::Texture2D photo(c.width, c.height, "photo");
        const bool scaled = PhotoboothCameraSelectScreen::FitRearPhoto(photo);
        // The return value must tell whether the size changed; the photo itself is resized in
        // place.
        EXPECT_EQ(scaled, c.width != c.fittedWidth || c.height != c.fittedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(photo.Width(), c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(photo.Height(), c.fittedHeight) << c.width << "x" << c.height;
    }
}

TEST(PhotoboothCameraResolution, FollowsTheScreenDiagonal) {
    EXPECT_EQ(WebcamTextureHelper::ResolutionFor(6.4f), (Engine::CameraResolution{1280, 720}));
    // The boundary belongs to the larger format: 6.5 already gets 1920 x 1080, while 6.4 gets 1280
    // x 720.
    EXPECT_EQ(WebcamTextureHelper::ResolutionFor(6.5f), (Engine::CameraResolution{1920, 1080}));
    EXPECT_EQ(WebcamTextureHelper::ResolutionFor(10.0f), (Engine::CameraResolution{1920, 1080}));
}

TEST_F(PhotoboothCameraTest, RearPhotoIsFittedAndFlippedIsTold) {
    OpenCamera();
    WaitForPreview();
    ASSERT_TRUE(Tap("FlipButton"));
    WaitForPreview();
    EXPECT_FALSE(CameraScreen()->CameraHelper()->IsFrontCamera());
    EXPECT_TRUE(CameraScreen()->CameraFlashButton()->Interactable());
    // Twice the limit on both sides, so the fitted photo is exactly half: 2160 x 3840. Set before
    // the shutter, since it describes the next photo.
    camera->photoSize = {4320, 7680};
    TakePhoto();
    EXPECT_EQ(CameraScreen()->Picture()->GetSprite()->GetRect().size(), glm::vec2(2160, 3840));
    EXPECT_EQ(Events("v300_Screen_Photobooth_Camera").back().parameters.at("flipped"), "True");
}

TEST_F(PhotoboothCameraTest, FlashChoiceComesBackWithTheRearCamera) {
    OpenCamera();
    WaitForPreview();
    ASSERT_TRUE(Tap("FlipButton"));
    ASSERT_TRUE(Tap("FlashButton"));
    EXPECT_EQ(camera->GetFlashMode(), Engine::FlashMode::On);
    auto* icons = CameraScreen()->CameraFlashButton()->GetSceneObject().GetComponent<DualIconSwitchHelper>();
    EXPECT_EQ(icons->State(), DualIconSwitchHelper::SpriteState::Sprite2);

    // The front camera forces the flash off and locks its button, but the player's choice must be
    // remembered for the way back.
    ASSERT_TRUE(Tap("FlipButton"));
    EXPECT_TRUE(CameraScreen()->CameraHelper()->IsFrontCamera());
    EXPECT_EQ(camera->GetFlashMode(), Engine::FlashMode::Off);
    EXPECT_FALSE(CameraScreen()->CameraFlashButton()->Interactable());

    // Calls the handler itself and checks at once, with no frame in between: camera and flash mode
    // must have changed by the time it returns.
    CameraScreen()->OnCameraFlipClicked();
    EXPECT_FALSE(CameraScreen()->CameraHelper()->IsFrontCamera());
    EXPECT_EQ(camera->GetFlashMode(), Engine::FlashMode::On);
    EXPECT_TRUE(FindIn(CameraScreen()->CameraFlashButton()->GetSceneObject(), "FlashOff") != nullptr);
    EXPECT_TRUE(FindIn(CameraScreen()->CameraFlashButton()->GetSceneObject(), "FlashOn") == nullptr);
}

// ---- moving and zooming the picture ----

TEST_F(PhotoboothCameraTest, PinchZoomsWithinOneToThree) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    // Opening the fingers from 1000 to 2600 pixels drives the zoom into its upper limit; closing
    // them to 200 afterwards drives it into the lower one.
    Pinch(40.0f, 20);
    EXPECT_FLOAT_EQ(Zoom(), 3.0f);
    Pinch(-20.0f, 20);
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
}

TEST_F(PhotoboothCameraTest, DraggedPictureKeepsCoveringTheScreen) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    // 1080 x 1920 over a 1536 x 2048 screen: as wide as the screen, 2731 high.
    const glm::vec2 start = PictureAt();
    EXPECT_NEAR(start.x, 768.0f, 0.5f);
    // Asks for 700 pixels to the right and 1000 up. Sideways nothing is free, and upward the
    // centre may rise only from 1024 to half the picture's height, about 1365, where the bottom
    // edge meets the screen's.
    ui.Drag({768, 1024}, {1468, 2024}, 20);
    testScene->Step();
    EXPECT_NEAR(PictureAt().x, 768.0f, 0.5f) << "as wide as the screen: no sideways room";
    EXPECT_NEAR(PictureAt().y, 2731.0f / 2.0f, 1.0f) << "the bottom edge stays at the screen's";
}

TEST_F(PhotoboothCameraTest, ZoomingOutAfterADragStillCoversTheScreen) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    Pinch(40.0f, 5);
    // Enough zoom to give the picture sideways room, without which the drag below could not move
    // it off centre.
    ASSERT_GT(Zoom(), 1.5f);
    // Aims far beyond the right and bottom edges, so the picture ends at its limits.
    ui.Drag({768, 1024}, {1536 + 600, 1024 - 1500}, 20);
    testScene->Step();
    const float before = PictureAt().x;
    ASSERT_GT(before, 1000.0f);
    // No finger holds the picture while it shrinks: it is still kept over the screen.
    Pinch(-20.0f, 20);
    EXPECT_FLOAT_EQ(Zoom(), 1.0f);
    EXPECT_NEAR(PictureAt().x, 768.0f, 0.5f);
    // The lowest centre at which the top edge still reaches 2048 is 2048 - 1365.5 = 682.5; one
    // more pixel is allowed for rounding.
    EXPECT_GE(PictureAt().y, 2048.0f - 2731.0f / 2.0f - 1.0f);
}

TEST_F(PhotoboothCameraTest, TheMouseDragsThePictureAndItsWheelZooms) {
    OpenCamera();
    WaitForPreview();
    TakePhoto();
    Engine::Input& input = testScene->Input();
    input.InjectScroll({0.0f, 5.0f});
    testScene->Step(2);
    EXPECT_FLOAT_EQ(Zoom(), 1.5f);
    // Zoomed, the picture is wider than the screen: it can go sideways as far as it still covers it.
    glm::vec2 at(768, 1024);
    // The pointer is placed before the button goes down, so the drag starts at the middle of the
    // screen and not with a jump.
    input.InjectMouseMove(at);
    input.InjectMouseButton(0, true);
    testScene->Step();
    for (int i = 0; i < 20; ++i) {
        at.x += 10.0f;
        input.InjectMouseMove(at);
        testScene->Step();
    }
    input.InjectMouseButton(0, false);
    testScene->Step(2);
    EXPECT_GT(PictureAt().x, 768.0f + 150.0f);
    // At zoom 1.5 the picture is 2304 pixels wide, so its centre may go no further right than
    // 1152. The drag of 200 pixels ends near 968, inside that limit.
    EXPECT_LE(PictureAt().x, 1536.0f * 1.5f / 2.0f + 0.5f);
}

TEST_F(PhotoboothCameraTest, ClampKeepsASmallerPictureCentred) {
    // No preview or photo is needed, as only the picture's rectangle takes part in the
    // calculation.
    OpenCamera();
    auto* rect = dynamic_cast<Engine::RectTransform*>(&CameraScreen()->Picture()->GetTransform());
    ASSERT_NE(rect, nullptr);
    // On an axis where the picture is at least as large as the screen, its centre may lie between
    // the screen size minus half the picture and half the picture. A width of 2000 gives 536 to
    // 1000, a height of 3000 gives 548 to 1500. On an axis where it is smaller, the centre is the
    // screen's own, 768 or 1024.
    const struct {
        glm::vec2 size;
        glm::vec2 asked;
        glm::vec2 kept;
    } cases[] = {
        {{1000, 1500}, {10, 10}, {768, 1024}},         // smaller both ways: centred
        {{2000, 1500}, {0, 0}, {536, 1024}},           // wider: to its left limit, centred up and down
        {{2000, 3000}, {2000, 3000}, {1000, 1500}},    // larger: to its far limits
        {{2000, 3000}, {900, 1100}, {900, 1100}},      // larger, inside the limits: kept
    };
    for (const auto& c : cases) {
        // The fitter would set the size by its aspect ratio and override the one given below.
        rect->GetSceneObject().GetComponent<Engine::AspectRatioFitter>()->SetEnabled(false);
        // With both anchors on one point the size delta is the full size of the rectangle, not a
        // difference from its parent's.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(c.size);
        const glm::vec3 kept = CameraScreen()->ClampImagesPosition(c.asked.x, c.asked.y, 0.0f);
        EXPECT_EQ(glm::vec2(kept.x, kept.y), c.kept) << c.size.x << "x" << c.size.y;
    }
}

} // namespace
} // namespace BoothTesting
