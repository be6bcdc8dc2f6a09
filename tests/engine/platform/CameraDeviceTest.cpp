/*
 * Checks camera behaviour on two devices: the desktop one found through a scene's service lookup,
 * which has no camera, and a scripted one with two cameras that the fixture builds directly.
 * Asking and answering are separate steps. On the desktop a photo callback runs at the next scene
 * step, while the scripted device holds preview starts and photos back until the test delivers
 * them. On the scripted device a camera has to be selected before a preview can start.
 */
#include "engine/platform/DesktopCameraDevice.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedCameraDevice.h"

#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;

namespace {

TEST(DesktopCameraDevice, HasNoCameraAndAnswersAPhotoWithNone) {
    TestSupport::TestScene scene;
    ICameraDevice& camera = PlatformService<ICameraDevice>(scene.GetScene());
    EXPECT_NE(dynamic_cast<DesktopCameraDevice*>(&camera), nullptr);
    EXPECT_EQ(camera.CameraCount(), 0);
    EXPECT_EQ(camera.FrontCamera(), ICameraDevice::NoCamera);
    EXPECT_EQ(camera.RearCamera(), ICameraDevice::NoCamera);
    EXPECT_FALSE(camera.HasCamera());
    EXPECT_FALSE(camera.SetCurrentCamera(0));
    camera.StartPreview();
    EXPECT_FALSE(camera.IsPreviewing());
    EXPECT_EQ(camera.PreviewTexture(), nullptr);

    int answers = 0;
    // The callback runs later, during Step, so the counter it captures by reference must still be
    // in scope then.
    camera.TakePhoto([&](std::optional<Texture2D> photo) {
        ++answers;
        EXPECT_FALSE(photo.has_value());
    });
    EXPECT_EQ(answers, 0);
    scene.Step();
    // Having no camera still produces exactly one answer, so a caller waiting for its callback is
    // not left hanging.
    EXPECT_EQ(answers, 1);
}

class ScriptedCameraTest : public ::testing::Test {
protected:
    // Each entry gives a name, whether the camera faces front, and whether it has a flash. The
    // position is the camera's index, so front is 0 and rear is 1.
    ScriptedCameraDevice camera{{{"front", true, false}, {"rear", false, true}}};
};

TEST_F(ScriptedCameraTest, FindsFrontAndRearAndKeepsSettingsPerCamera) {
    EXPECT_EQ(camera.CameraCount(), 2);
    EXPECT_EQ(camera.FrontCamera(), 0);
    EXPECT_EQ(camera.RearCamera(), 1);
    // With two cameras the valid indices are 0 and 1. A refused index leaves the device without a
    // current camera.
    EXPECT_FALSE(camera.SetCurrentCamera(2));
    EXPECT_FALSE(camera.HasCamera());

    ASSERT_TRUE(camera.SetCurrentCamera(camera.RearCamera()));
    EXPECT_FALSE(camera.IsFrontFacing());
    EXPECT_TRUE(camera.FlashSupported());
    camera.SetFlashMode(FlashMode::Auto);
    camera.SetPhotoResolution({1920, 1080});
    EXPECT_EQ(camera.GetFlashMode(), FlashMode::Auto);
    EXPECT_EQ(camera.PhotoResolution(), (CameraResolution{1920, 1080}));

    ASSERT_TRUE(camera.SetCurrentCamera(camera.FrontCamera()));
    EXPECT_TRUE(camera.IsFrontFacing());
    camera.SetFlashMode(FlashMode::On);
    EXPECT_EQ(camera.GetFlashMode(), FlashMode::Off) << "the front camera has no flash";
    // This is the size a camera reports before one is set; the rear camera's 1920 by 1080 must not
    // leak over.
    EXPECT_EQ(camera.PhotoResolution(), (CameraResolution{1280, 720}));

    ASSERT_TRUE(camera.SetCurrentCamera(1));
    EXPECT_EQ(camera.GetFlashMode(), FlashMode::Auto);
    EXPECT_EQ(camera.PhotoResolution(), (CameraResolution{1920, 1080}));
}

TEST_F(ScriptedCameraTest, PreviewStartsWhenDeliveredAndEndsWithTheCamera) {
    int started = 0;
    camera.PreviewStarted += [&] { ++started; };
    camera.StartPreview();
    EXPECT_FALSE(camera.IsStarting()) << "nothing to start without a camera";

    camera.SetCurrentCamera(1);
    // Set before the start, because the delivered texture takes its size from this.
    camera.SetPreviewResolution({1920, 1080});
    camera.StartPreview();
    EXPECT_TRUE(camera.IsStarting());
    EXPECT_EQ(camera.PreviewTexture(), nullptr);
    camera.DeliverPreviewStart();
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(camera.IsPreviewing());
    ASSERT_NE(camera.PreviewTexture(), nullptr);
    EXPECT_EQ(camera.PreviewTexture()->Width(), 1920);
    EXPECT_EQ(camera.PreviewTexture()->Height(), 1080);

    camera.PausePreview();
    EXPECT_FALSE(camera.IsPreviewing());
    EXPECT_NE(camera.PreviewTexture(), nullptr) << "a paused preview keeps its last picture";
    // Pausing must leave no start pending, otherwise this delivery would raise the count to 2.
    camera.DeliverPreviewStart();
    EXPECT_EQ(started, 1) << "a paused preview does not start by itself";

    camera.Release();
    EXPECT_FALSE(camera.HasCamera());
    EXPECT_EQ(camera.PreviewTexture(), nullptr);
}

TEST_F(ScriptedCameraTest, PhotosArriveAtThePhotoSizeOrNone) {
    camera.SetCurrentCamera(1);
    camera.SetPhotoResolution({640, 480});
    camera.SetPhotoColor({10, 20, 30, 255});
    std::optional<Texture2D> received;
    int answers = 0;
    const auto take = [&] {
        camera.TakePhoto([&](std::optional<Texture2D> photo) {
            ++answers;
            received = std::move(photo);
        });
    };

    take();
    EXPECT_EQ(answers, 0);
    camera.DeliverPhotos();
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->Width(), 640);
    EXPECT_EQ(received->Height(), 480);
    // Pixel 5, 5 lies inside the 640 by 480 picture, and 20 is the green part of the colour set
    // above.
    EXPECT_EQ(received->GetPixel32(5, 5).g, 20);

    camera.SetPhotoFails(true);
    take();
    camera.DeliverPhotos();
    EXPECT_EQ(answers, 2);
    // A failed photo still calls back, and its empty answer replaces the picture kept from the
    // first one.
    EXPECT_FALSE(received.has_value());
    EXPECT_EQ(camera.PhotosAsked(), 2);
}

} // namespace
