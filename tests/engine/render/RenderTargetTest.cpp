/*
 * Drives cameras through scene steps and checks the pixels they leave in render textures, captured
 * frames and a PNG file. The fixture holds one scene and makes solid-colour cameras; a test aims
 * them at targets, steps the scene and compares pixels. Nothing is placed in front of the cameras,
 * so their clear colours make up the whole picture. Captures are asked for first and delivered
 * through a callback during the next step, so a request has to come before Step().
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

const Color GRASS(0.0f, 0.6f, 0.2f, 1.0f);
const Color SKY(0.2f, 0.4f, 1.0f, 1.0f);

// log is declared before scene, so it is built first and destroyed last, and is still there while
// the scene is torn down.
class RenderTargetTest : public ::testing::Test {
protected:
    // Solid-colour clearing is set explicitly so that the background counts whatever sky the scene
    // has. Each call adds a new object with the same name, so keep the returned reference to tell
    // cameras apart.
    Camera& MakeCamera(const Color& background, float depth = 0) {
        auto* camera = scene.CreateObject("Camera").AddComponent<Camera>();
        camera->SetBackgroundColor(background);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetDepth(depth);
        return *camera;
    }
    // Compares exactly, without tolerance, so expected colours go through Color32::From, as the
    // rounding must match. A texture without pixels would pass too, which is why sizes are checked
    // separately where they matter.
    static bool AllPixels(const Texture2D& texture, Color32 expected) {
        for (const Color32 p : texture.RawPixels())
            if (p != expected) return false;
        return true;
    }

    LogCapture log;
    Scene scene;
};

} // namespace

// A camera with a target texture takes the texture's size as its own and is drawn every frame.
TEST_F(RenderTargetTest, CameraDrawsIntoItsTextureEachFrame) {
    Camera& camera = MakeCamera(GRASS);
    auto target = std::make_shared<RenderTexture>(256, 128, 24, "Avatar");
    camera.SetTargetTexture(target);
    EXPECT_EQ(camera.PixelWidth(), 256);
    EXPECT_EQ(camera.PixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // Attaching the target draws nothing by itself: the texture stays transparent black until the
    // first step.
    EXPECT_TRUE(AllPixels(target->Pixels(), Color32(0, 0, 0, 0)));

    // The revision is read before the step, so the later comparison shows that drawing marks the
    // pixels as changed. It asks for a higher number, not for exactly one more.
    const uint64_t revision = target->Pixels().Revision();
    scene.Step(1.0 / 60);
    EXPECT_TRUE(AllPixels(target->Pixels(), Color32::From(GRASS)));
    EXPECT_GT(target->Pixels().Revision(), revision);

    // A camera turned off is not drawn; Render() draws it at once.
    camera.SetBackgroundColor(SKY);
    camera.SetEnabled(false);
    scene.Step(1.0 / 60);
    // The background is already SKY by now, so pixels still showing GRASS prove that the step
    // skipped the disabled camera.
    EXPECT_TRUE(AllPixels(target->Pixels(), Color32::From(GRASS)));
    camera.Render();
    EXPECT_TRUE(AllPixels(target->Pixels(), Color32::From(SKY)));
}

// Cameras clearing to the skybox take the scene's sky colour; solid-colour cameras keep their own.
TEST_F(RenderTargetTest, TheScenesSkyIsWhatSkyboxCamerasClearTo) {
    Camera& skybox = MakeCamera(GRASS);
    // Replaces the solid-colour mode set by MakeCamera. GRASS stays as the background and serves
    // as the fallback in the first and last checks.
    skybox.SetClearFlags(CameraClearFlags::Skybox);
    Camera& solid = MakeCamera(GRASS);
    auto skyTarget = std::make_shared<RenderTexture>(8, 8, 24, "Sky");
    auto solidTarget = std::make_shared<RenderTexture>(8, 8, 24, "Solid");
    skybox.SetTargetTexture(skyTarget);
    solid.SetTargetTexture(solidTarget);
    RenderService& render = scene.Service<RenderService>();

    scene.Step(1.0 / 60);
    EXPECT_TRUE(AllPixels(skyTarget->Pixels(), Color32::From(GRASS))) << "no sky: the camera's own background";

    auto sky = std::make_shared<Material>("Sky", "Skybox/Color");
    // The sky's colour is taken from this property of the material, so it has to be set for the
    // skybox camera to turn blue.
    sky->SetColor(Material::MAIN_COLOR, SKY);
    render.SetSkybox(sky);
    scene.Step(1.0 / 60);
    EXPECT_TRUE(AllPixels(skyTarget->Pixels(), Color32::From(SKY)));
    EXPECT_TRUE(AllPixels(solidTarget->Pixels(), Color32::From(GRASS)));

    // No colour is set on this material. The previous sky's blue must not linger in the target, so
    // the camera has to clear to its own background again.
    render.SetSkybox(std::make_shared<Material>("Colourless", "Skybox/Cubemap"));
    scene.Step(1.0 / 60);
    EXPECT_TRUE(AllPixels(skyTarget->Pixels(), Color32::From(GRASS))) << "a sky without a colour leaves the background";
}

TEST_F(RenderTargetTest, ReadPixelsCopiesARegionIntoATexture) {
    RenderTexture source(8, 8);
    source.Clear(GRASS);
    source.Pixels().SetPixel32(2, 3, Color32(255, 0, 0));
    Texture2D target(4, 4);
    // Source (2, 3) lands at target (1, 1); the 4 x 4 region starting at (1, 2) sticks out of the
    // target by one column and row, which is dropped.
    ASSERT_TRUE(source.ReadPixels(target, Rect(1, 2, 4, 4), 0, 0));
    EXPECT_EQ(target.GetPixel32(1, 1), Color32(255, 0, 0));
    EXPECT_EQ(target.GetPixel32(0, 0), Color32::From(GRASS));
    // This is source (4, 5), the last column and row of the region, so the copy reaches the far
    // corner.
    EXPECT_EQ(target.GetPixel32(3, 3), Color32::From(GRASS));

    Texture2D elsewhere(4, 4);
    // Column 4 is the first one past a target 4 pixels wide, so nothing overlaps. The call returns
    // false, leaves the target as it was and logs a warning.
    EXPECT_FALSE(source.ReadPixels(elsewhere, Rect(0, 0, 4, 4), 4, 0));
    EXPECT_TRUE(AllPixels(elsewhere, Color32(0, 0, 0, 0)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ReadPixels copied nothing"));

    const auto copy = source.ToTexture2D("snapshot");
    EXPECT_EQ(copy->Name(), "snapshot");
    EXPECT_EQ(copy->Width(), 8);
    EXPECT_EQ(copy->GetPixel32(2, 3), Color32(255, 0, 0));
}

// The frame's picture is the screen's size, in the orientation it has, with each screen camera's
// rectangle cleared to its colour in depth order; texture cameras do not show on it.
TEST_F(RenderTargetTest, CaptureAtEndOfFrameHasTheScreenSizeAndCameraColours) {
    struct Case {
        int width, height;
    };
    for (const Case size : {Case{2048, 1536}, Case{1536, 2048}}) {
        // A new scene for each size keeps the cameras and the capture of the first case out of the
        // second.
        Scene local;
        local.Service<Screen>().SetSize(size.width, size.height);
        auto* field = local.CreateObject("Main").AddComponent<Camera>();
        field->SetClearFlags(CameraClearFlags::SolidColor);
        field->SetBackgroundColor(GRASS);
        auto* inset = local.CreateObject("Inset").AddComponent<Camera>();
        inset->SetClearFlags(CameraClearFlags::SolidColor);
        inset->SetBackgroundColor(SKY);
        // Drawn after the field camera, so its colour covers the field's where the two overlap.
        inset->SetDepth(1);
        // The rectangle is in fractions of the screen: at 2048 x 1536 it starts at pixel (1024,
        // 768) and runs to the far corner.
        inset->SetViewportRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
        auto* offscreen = local.CreateObject("Offscreen").AddComponent<Camera>();
        // Red at the highest depth would cover the other two cameras if this one were drawn to the
        // screen.
        offscreen->SetBackgroundColor(Color(1, 0, 0));
        offscreen->SetDepth(5);
        offscreen->SetTargetTexture(std::make_shared<RenderTexture>(16, 16));

        std::shared_ptr<Texture2D> shot;
        int calls = 0;
        // The callback writes to shot and calls by reference. Both are still in scope at the steps
        // below, where it may run.
        local.Service<ScreenCapture>().CaptureAsTexture([&](std::shared_ptr<Texture2D> t) {
            shot = std::move(t);
            ++calls;
        });
        EXPECT_FALSE(shot);  // not before the frame has ended
        local.Step(1.0 / 60);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), size.width);
        EXPECT_EQ(shot->Height(), size.height);
        EXPECT_EQ(shot->GetPixel32(0, 0), Color32::From(GRASS));
        EXPECT_EQ(shot->GetPixel32(size.width - 1, size.height - 1), Color32::From(SKY));
        // At a width of 2048 this is column 1023, the last one before the inset, so the edge is
        // checked to the exact pixel.
        EXPECT_EQ(shot->GetPixel32(size.width / 2 - 1, size.height - 1), Color32::From(GRASS));
        local.Step(1.0 / 60);
        EXPECT_EQ(calls, 1);  // one request, one picture
    }
}

TEST_F(RenderTargetTest, NextFrameSavedAsRgbPngOfTheScreenSize) {
    TestSupport::TempDir temp;
    scene.Service<Screen>().SetSize(320, 240);
    MakeCamera(SKY);
    const auto file = temp / "shot.png";
    std::vector<bool> results;
    scene.Service<ScreenCapture>().SaveNextFrameAsPng(file, [&](bool saved) { results.push_back(saved); });
    // The request alone writes no file; that happens during the step.
    EXPECT_FALSE(std::filesystem::exists(file));
    scene.Step(1.0 / 60);
    ASSERT_EQ(results, std::vector<bool>{true});
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // A PNG starts with an 8-byte signature, then the header chunk's 8 bytes of length and type, 4
    // of width, 4 of height and 1 of bit depth. 8 + 8 + 4 + 4 + 1 = 25 is the offset of the colour
    // type, so at least 26 bytes are needed to read it.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2);  // RGB, no alpha
    // The 1 x 1 size is a placeholder; LoadImage gives the texture the size of the decoded
    // picture.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(bytes));
    EXPECT_EQ(decoded.Width(), 320);
    EXPECT_EQ(decoded.Height(), 240);
    EXPECT_EQ(decoded.GetPixel32(100, 100), Color32::From(SKY));

    // A folder that is not there: the caller hears of the failure.
    scene.Service<ScreenCapture>().SaveNextFrameAsPng(temp / "missing" / "shot.png",
                                                      [&](bool saved) { results.push_back(saved); });
    scene.Step(1.0 / 60);
    // The vector keeps the first result, so this also shows that neither request called back
    // twice.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}
