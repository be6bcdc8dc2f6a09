/*
 * Drives a thumbnail control and a blurred backdrop through a test scene and checks what their
 * images show. The thumbnail tests set an address, let a scripted downloader answer it, step some
 * frames and then read the sprites' textures. The backdrop tests enable an object in front of a
 * camera with a plain clear colour and read back the captured picture. Every source picture is one
 * flat colour, which a blur leaves alone, so the expected values come from the darkening. Weak
 * pointers show when textures are released.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ScriptedImageDownloader.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/services/ImageCacheManager.h"
#include "game/ui/widgets/BlurredBackground.h"
#include "game/ui/widgets/BlurredThumbnailControl.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Zorvex::Project;
using UI::BlurredThumbnailControl;

namespace {

Engine::Texture2D Picture(int w, int h, uint8_t shade) {
    Engine::Texture2D picture(w, h);
    for (Engine::Color32& p : picture.RawPixels()) p = {shade, shade, shade, 255};
    return picture;
}

class BlurredThumbnailTest : public ::testing::Test {
protected:
    BlurredThumbnailTest() {
        ImageCacheManager::Initialize();
        // The scene takes ownership of the downloader; the fixture keeps the returned address so
        // that tests can answer requests by hand.
        downloader = &test->SetService<Engine::IImageDownloader>(std::make_unique<Engine::ScriptedImageDownloader>());
        Engine::SceneObject& root = test->CreateObject<Engine::RectTransform>("Thumb");
        thumbnail = test->CreateObject<Engine::RectTransform>("Sharp", &root.GetTransform()).AddComponent<Engine::Image>();
        blurred = test->CreateObject<Engine::RectTransform>("Blurred", &root.GetTransform()).AddComponent<Engine::Image>();
        // Both images start switched off, so finding the thumbnail active later proves that the
        // control turned it on.
        thumbnail->GetSceneObject().SetActive(false);
        blurred->GetSceneObject().SetActive(false);
        control = root.AddComponent<BlurredThumbnailControl>();
        control->SetImages(thumbnail, blurred);
    }

    Engine::ScriptedImageDownloader& Downloader() { return static_cast<Engine::ScriptedImageDownloader&>(*downloader); }
    // Answers null for an image without a sprite, so a test can ask before any picture has
    // arrived.
    const Engine::Texture2D* Shown(const Engine::Image* image) const {
        return image->GetSprite() ? image->GetSprite()->Texture().get() : nullptr;
    }

    // Owns the objects behind the raw pointers below. Once a test destroys the control's object,
    // those pointers must not be followed.
    TestSupport::TestScene test;
    Engine::IImageDownloader* downloader = nullptr;
    Engine::Image* thumbnail = nullptr;
    Engine::Image* blurred = nullptr;
    BlurredThumbnailControl* control = nullptr;
};

TEST_F(BlurredThumbnailTest, ADownloadShowsTheSharpPictureAndA50HighBlurredCopy) {
    const std::string url = "https://pictures.example/a.png";
    control->SetThumbnail(url);
    test.Step();
    EXPECT_EQ(Shown(thumbnail), nullptr) << "nothing shows before the picture arrives";
    // Respond returns how many waiting requests took the answer: 1 here, and 0 in the tests where
    // the download was cancelled.
    ASSERT_EQ(Downloader().Respond(url, Picture(128, 72, 200)), 1);
    test.Step(2);

    ASSERT_NE(Shown(thumbnail), nullptr);
    EXPECT_TRUE(thumbnail->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Shown(thumbnail)->Width(), 128);
    const Engine::Texture2D* copy = Shown(blurred);
    ASSERT_NE(copy, nullptr);
    // The copy is scaled to 50 high in proportion: 128 * 50 / 72 is 88.9, cut down to 88.
    EXPECT_EQ(copy->Width(), 88);
    EXPECT_EQ(copy->Height(), 50);
    // The source is 200 throughout, so blurring changes nothing and 200 * 0.7 gives 140.
    EXPECT_EQ(copy->GetPixel32(40, 20).r, 140) << "blurred and darkened to 70 %";
    EXPECT_TRUE(ImageCacheManager::HasImage(url));

    // Shown again from the cache, without a download.
    auto* again = test->CreateObject<Engine::RectTransform>("Again").AddComponent<BlurredThumbnailControl>();
    auto* sharp = again->GetSceneObject().AddComponent<Engine::Image>();
    again->SetImages(sharp, nullptr);
    again->SetThumbnail(url);
    // No frame has been stepped since the address was set, so the cached picture appears within
    // the call itself. The one request counted is the first control's.
    EXPECT_EQ(Downloader().Requested().size(), 1u);
    ASSERT_NE(Shown(sharp), nullptr);
    EXPECT_EQ(again->BlurredTexture(), nullptr) << "without a blurred image nothing is blurred";
}

TEST_F(BlurredThumbnailTest, ALaterAddressCancelsTheEarlierDownloadAndReleasesOldPictures) {
    control->SetThumbnail("https://pictures.example/first.png");
    test.Step();
    control->SetThumbnail("https://pictures.example/second.png");
    test.Step();
    EXPECT_EQ(Downloader().Respond("https://pictures.example/first.png", Picture(20, 20, 10)), 0)
        << "the first download was cancelled";
    Downloader().Respond("https://pictures.example/second.png", Picture(20, 20, 90));
    test.Step(2);
    ASSERT_NE(Shown(thumbnail), nullptr);
    EXPECT_EQ(Shown(thumbnail)->GetPixel32(0, 0).r, 90);
    // Weak pointers do not keep the textures alive, so they expire as soon as the last real owner
    // lets go. A cache or sprite still holding one would fail the checks below.
    std::weak_ptr<Engine::Texture2D> oldSharp = control->ThumbTexture();
    std::weak_ptr<Engine::Texture2D> oldBlurred = control->BlurredTexture();

    control->SetThumbnail("https://pictures.example/third.png");
    Downloader().Respond("https://pictures.example/third.png", Picture(30, 20, 50));
    test.Step(2);
    EXPECT_TRUE(oldSharp.expired());
    EXPECT_TRUE(oldBlurred.expired());
    EXPECT_EQ(Shown(thumbnail)->GetPixel32(0, 0).r, 50);

    // A failed download leaves the picture as it was.
    control->SetThumbnail("https://pictures.example/missing.png");
    // An empty answer stands for a failed download. It must also end the downloading state, not
    // just leave the old picture in place.
    Downloader().Respond("https://pictures.example/missing.png", std::nullopt);
    test.Step(2);
    EXPECT_EQ(Shown(thumbnail)->GetPixel32(0, 0).r, 50);
    EXPECT_FALSE(control->IsDownloading());
}

TEST_F(BlurredThumbnailTest, DestroyingCancelsTheDownloadAndReleasesBothTextures) {
    control->SetImage("https://pictures.example/tall.png", std::make_shared<Engine::Texture2D>(Picture(4, 200, 30)));
    ASSERT_NE(control->BlurredTexture(), nullptr) << "a picture far taller than wide still blurs";
    // 4 x 200 scaled to 50 high leaves 4 * 50 / 200 = 1 pixel of width, the smallest a texture can
    // usefully have.
    EXPECT_EQ(control->BlurredTexture()->Width(), 1);
    std::weak_ptr<Engine::Texture2D> sharp = control->ThumbTexture();
    std::weak_ptr<Engine::Texture2D> copy = control->BlurredTexture();
    control->SetThumbnail("https://pictures.example/late.png");
    test.Step();
    // Destruction takes effect at once, so the checks follow without a step. The control holds two
    // finished textures and an open download at this point, and all three must go.
    test->DestroyImmediate(&control->GetSceneObject());
    EXPECT_EQ(Downloader().Respond("https://pictures.example/late.png", Picture(8, 8, 1)), 0);
    EXPECT_TRUE(sharp.expired());
    EXPECT_TRUE(copy.expired());
}

// The download runs on the shared routine host, so a control set while hidden (a page not shown
// yet) still gets its picture, and ends the download when it goes.
TEST_F(BlurredThumbnailTest, AThumbnailSetWhileHiddenStillArrives) {
    control->GetSceneObject().SetActive(false);
    control->SetThumbnail("https://pictures.example/hidden.png");
    EXPECT_TRUE(control->IsDownloading());
    // The request is already waiting although no frame has run since SetThumbnail, so the answer
    // finds one taker.
    ASSERT_EQ(Downloader().Respond("https://pictures.example/hidden.png", Picture(20, 20, 60)), 1);
    test.Step(2);
    EXPECT_FALSE(control->IsDownloading());
    ASSERT_NE(control->ThumbTexture(), nullptr);
    EXPECT_EQ(Shown(thumbnail), control->ThumbTexture().get());

    control->SetThumbnail("https://pictures.example/never.png");
    test.Step();
    test->DestroyImmediate(&control->GetSceneObject());
    EXPECT_EQ(Downloader().Respond("https://pictures.example/never.png", Picture(8, 8, 1)), 0)
        << "the download ends with the control";
    // Runs the shared host for two more frames after the control is gone, so a routine left behind
    // would get the chance to touch it.
    test.Step(2);
}

class BlurredBackgroundTest : public ::testing::Test {
protected:
    BlurredBackgroundTest() {
        Engine::SceneObject& cameraObject = test->CreateObject("Camera");
        auto* camera = cameraObject.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // Three different channel values, so that swapped channels would show: times 0.7 they
        // become 140, 70 and 35.
        camera->SetBackgroundColor(Engine::Color32(200, 100, 50).ToColor());
        Engine::SceneObject& o = test->CreateObject<Engine::RectTransform>("Backdrop");
        // Kept inactive until the target image is set, because enabling is what starts the
        // capture.
        o.SetActive(false);
        image = o.AddComponent<Engine::Image>();
        backdrop = o.AddComponent<UI::BlurredBackground>();
        backdrop->SetBlurImageTarget(image);
    }

    TestSupport::TestScene test;
    Engine::Image* image = nullptr;
    UI::BlurredBackground* backdrop = nullptr;
};

TEST_F(BlurredBackgroundTest, ShowsTheBlurredScreenAtTheEndOfTheFrameAndReleasesItWhenDismissed) {
    backdrop->GetSceneObject().SetActive(true);
    Engine::CanvasGroup* group = backdrop->GetCanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetAlpha(), 0.0f) << "hidden until the screen has been read";
    EXPECT_EQ(image->GetSprite(), nullptr);
    test.Step();

    EXPECT_EQ(group->GetAlpha(), 1.0f);
    // This shared pointer keeps the texture alive to the end of the test, so the release below is
    // judged by what the backdrop and the image still refer to.
    const std::shared_ptr<Engine::Texture2D> texture = backdrop->BackdropTexture();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Texture(), texture);
    const Engine::Color32 pixel = texture->GetPixel32(10, 10);
    EXPECT_EQ(pixel.r, 140) << "the screen's picture, blurred and darkened, not an empty texture";
    EXPECT_EQ(pixel.g, 70);
    EXPECT_EQ(pixel.b, 35);

    backdrop->BeginBlurOut();
    test.Step(30);
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(backdrop->BackdropTexture(), nullptr);
}

TEST_F(BlurredBackgroundTest, WithoutABlurImageEnablingDoesNothing) {
    // Must come before the object is enabled. The canvas group then stays at alpha 1, since no
    // capture is under way that would call for hiding it.
    backdrop->SetBlurImageTarget(nullptr);
    backdrop->GetSceneObject().SetActive(true);
    test.Step(2);
    EXPECT_EQ(backdrop->BackdropTexture(), nullptr);
    EXPECT_EQ(backdrop->GetCanvasGroup()->GetAlpha(), 1.0f);
}

} // namespace
