/*
 * Draws one UI graphic at a time in a hidden window and compares single pixels of the captured
 * frame with the colours it should show. Each UiCase has a function that sets up its graphic on a
 * centred box and a list of probes placed relative to that box. The one test body opens the
 * window, makes the canvas and the box, runs the case's function, steps the scene once and
 * captures it. The cases cover fills, slicing, aspect, masks, group alpha, shadows and coloured
 * text runs. Without a display or offscreen context the test is skipped, not failed.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowService.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using WindowTesting::Distance;

namespace {

// The box of 200 covers x from 140 to 340 and y from 60 to 260, which leaves room on each side for
// probes outside it.
constexpr int Width = 480, Height = 320;
// Black is what a probe finds where nothing is drawn. Red and blue lie far apart, so a mix-up
// cannot pass as a small difference.
constexpr Color32 Red(230, 20, 20), Blue(20, 20, 230), Black(0, 0, 0);

// A point in the 200 x 200 box at the middle of the screen (0..1 from its bottom-left) and the
// colour drawn there.
struct Probe {
    // May lie below 0 or above 1 to look outside the box: u = -0.1 is 20 pixels left of it.
    float u, v;
    Color32 expected;
};

struct UiCase {
    std::string name;
    // Sets up the graphic on `box` (a 200 x 200 rectangle at the screen's centre) under `canvas`.
    std::function<void(Scene&, SceneObject& canvas, SceneObject& box)> build;
    // Places where the graphic must show and, in most cases, places where it must not.
    std::vector<Probe> probes;
};

// The texture is 64 x 32, so each half is a square of 32 and the whole is 2:1; the sprite and
// aspect cases rely on both.
std::shared_ptr<Texture2D> Halves() {  // left half red, right half blue
    auto texture = std::make_shared<Texture2D>(64, 32, "Halves");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) texture->SetPixel32(x, y, x < 32 ? Red : Blue);
    texture->Apply();
    return texture;
}

// The image belongs to the box; the reference lets a case go on to change its fill.
Image& RedImage(SceneObject& box) {
    auto* image = box.AddComponent<Image>();
    image->SetColor(Red.ToColor());
    return *image;
}

class UiDrawing : public ::testing::TestWithParam<UiCase> {};

TEST_P(UiDrawing, DrawsWhatTheGraphicSays) {
    auto window = WindowTesting::OpenHiddenWindow(Width, Height);
    if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
    TestSupport::TestScene test;
    Scene& scene = test.GetScene();
    // The scene takes over the window here, so `window` is empty from now on and the check for
    // null had to come first.
    scene.SetService(std::make_unique<WindowService>(scene, std::move(window)));
    SceneObject& canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    SceneObject& box = scene.CreateObject<RectTransform>("Box", &canvas.GetTransform());
    static_cast<RectTransform&>(box.GetTransform()).SetSizeDelta({200, 200});
    // The graphic is added after the box has its size and before the only step, so that step
    // already sees everything in place.
    GetParam().build(scene, canvas, box);
    scene.Step();
    const auto frame = scene.Service<ScreenCapture>().CaptureNow();
    // Probes are worked out in window pixels; a frame of another width would make them look in the
    // wrong places.
    ASSERT_EQ(frame->Width(), Width);
    WindowTesting::KeepForLooking(*frame, "ui-" + GetParam().name);
    for (const Probe& probe : GetParam().probes) {
        // For u = 0.25 and v = 0.75, x = 240 - 100 + 50 = 190 and y = 160 - 100 + 150 = 210,
        // counted from the bottom left.
        const int x = static_cast<int>(Width / 2 - 100 + 200 * probe.u), y = static_cast<int>(Height / 2 - 100 + 200 * probe.v);
        const Color32 got = frame->GetPixel32(x, y);
        // A distance of up to 12 allows for rounding and blending.
        EXPECT_LE(Distance(got, probe.expected), 12)
            << "at (" << probe.u << ", " << probe.v << "): got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, UiDrawing,
    ::testing::Values(
        UiCase{"Plain", [](Scene&, SceneObject&, SceneObject& box) { RedImage(box); },
               {{0.05f, 0.05f, Red}, {0.95f, 0.95f, Red}, {-0.1f, 0.5f, Black}, {1.1f, 0.5f, Black}}},
        UiCase{"SpriteHalf",
               [](Scene&, SceneObject&, SceneObject& box) {
                   // The sprite is the texture's right half only.
                   auto* image = box.AddComponent<Image>();
                   // Starts at x = 32 and is 32 wide. Any red at the left probe would mean that
                   // the whole texture was drawn.
                   image->SetSprite(Sprite::Create(Halves(), {32, 0, 32, 32}));
               },
               {{0.1f, 0.5f, Blue}, {0.9f, 0.5f, Blue}}},
        UiCase{"HorizontalFillFromTheRight",
               [](Scene&, SceneObject&, SceneObject& box) {
                   Image& image = RedImage(box);
                   image.SetType(Image::Type::Filled);
                   image.SetFillMethod(Image::FillMethod::Horizontal);
                   image.SetFillOrigin(Image::OriginRightOrTop);
                   // The right 100 pixels stay, from x = 240 to 340. The probes at x = 190 and 290
                   // lie in the middle of each half.
                   image.SetFillAmount(0.5f);
               },
               {{0.25f, 0.5f, Black}, {0.75f, 0.5f, Red}}},
        UiCase{"VerticalFillFromTheBottom",
               [](Scene&, SceneObject&, SceneObject& box) {
                   Image& image = RedImage(box);
                   image.SetType(Image::Type::Filled);
                   image.SetFillMethod(Image::FillMethod::Vertical);
                   // No origin is set, so the case also relies on the default being the bottom. A
                   // quarter is 50 pixels; the probes are 20 and 80 pixels up.
                   image.SetFillAmount(0.25f);
               },
               {{0.5f, 0.1f, Red}, {0.5f, 0.4f, Black}}},
        UiCase{"RadialQuarterClockwiseFromTheTop",
               [](Scene&, SceneObject&, SceneObject& box) {
                   Image& image = RedImage(box);
                   image.SetType(Image::Type::Filled);
                   image.SetFillMethod(Image::FillMethod::Radial360);
                   image.SetFillOrigin(2);
                   // A quarter turn clockwise from the top covers just the upper right quadrant,
                   // and there is one probe in each quadrant. The direction is left at its
                   // default.
                   image.SetFillAmount(0.25f);
               },
               {{0.75f, 0.75f, Red}, {0.25f, 0.75f, Black}, {0.75f, 0.25f, Black}, {0.25f, 0.25f, Black}}},
        UiCase{"PreserveAspect",
               [](Scene&, SceneObject&, SceneObject& box) {
                   // A 2:1 sprite in a square keeps its shape: bands above and below stay empty.
                   auto* image = box.AddComponent<Image>();
                   image->SetSprite(Sprite::CreateWhole(Halves()));
                   // The sprite becomes 200 x 100 and covers v from 0.25 to 0.75, so 0.1 and 0.9
                   // fall in the empty bands.
                   image->SetPreserveAspect(true);
               },
               {{0.1f, 0.5f, Red}, {0.9f, 0.5f, Blue}, {0.5f, 0.9f, Black}, {0.5f, 0.1f, Black}}},
        UiCase{"SlicedKeepsItsBorder",
               [](Scene&, SceneObject&, SceneObject& box) {
                   // Red edges of 16 pixels around a blue middle, drawn 200 wide: the edges stay
                   // 16 wide instead of growing with the box.
                   auto texture = std::make_shared<Texture2D>(64, 64, "Framed");
                   for (int y = 0; y < 64; ++y)
                       for (int x = 0; x < 64; ++x)
                           texture->SetPixel32(x, y, x < 16 || x >= 48 || y < 16 || y >= 48 ? Red : Blue);
                   texture->Apply();
                   auto sprite = Sprite::CreateWhole(texture);
                   // 16 pixels are 0.08 of the box, so 0.04 (8 pixels in) is red and 0.12 (24
                   // pixels in) is blue. Stretched with the box, the edge would be 50 pixels wide
                   // and 0.12 would be red.
                   sprite->SetBorder({16, 16, 16, 16});
                   auto* image = box.AddComponent<Image>();
                   image->SetSprite(sprite);
                   image->SetType(Image::Type::Sliced);
               },
               {{0.04f, 0.5f, Red}, {0.12f, 0.5f, Blue}, {0.88f, 0.5f, Blue}, {0.96f, 0.5f, Red}, {0.5f, 0.04f, Red},
                {0.5f, 0.12f, Blue}}},
        UiCase{"RawImageUvWindow",
               [](Scene&, SceneObject&, SceneObject& box) {
                   auto* raw = box.AddComponent<RawImage>();
                   raw->SetTexture(Halves());
                   // Spreads the left half of the texture over the whole box: the probe at 0.9
                   // reads u = 0.45, which is still red.
                   raw->SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});
               },
               {{0.1f, 0.5f, Red}, {0.9f, 0.5f, Red}}},
        UiCase{"RectMaskClips",
               [](Scene& scene, SceneObject&, SceneObject& box) {
                   // The mask is the box; its child is twice as wide.
                   box.AddComponent<RectMask2D>();
                   SceneObject& child = scene.CreateObject<RectTransform>("Wide", &box.GetTransform());
                   // The child covers x from 40 to 440. The outer probes at x = 100 and 380 lie on
                   // it but outside the mask, so only clipping can make them black.
                   static_cast<RectTransform&>(child.GetTransform()).SetSizeDelta({400, 100});
                   RedImage(child);
               },
               {{0.5f, 0.5f, Red}, {-0.2f, 0.5f, Black}, {1.2f, 0.5f, Black}}},
        UiCase{"CanvasGroupHalvesAlpha",
               [](Scene&, SceneObject& canvas, SceneObject& box) {
                   // Set on the canvas, not on the image, so the alpha has to reach the child.
                   // Half of (230, 20, 20) over black is (115, 10, 10).
                   canvas.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
                   RedImage(box);
               },
               {{0.5f, 0.5f, Color32(115, 10, 10)}}},
        UiCase{"ShadowBehind",
               [](Scene&, SceneObject&, SceneObject& box) {
                   RedImage(box);
                   auto* shadow = box.AddComponent<Shadow>();
                   shadow->SetEffectColor(Blue.ToColor());
                   // 20 to the right and 20 down, so blue shows as a strip at the right and bottom
                   // edges. The probes there are 10 pixels outside the box, and the one at the
                   // left must stay black.
                   shadow->SetEffectDistance({20, -20});
               },
               {{0.5f, 0.5f, Red}, {1.05f, 0.5f, Blue}, {0.5f, -0.05f, Blue}, {-0.05f, 0.5f, Black}}},
        UiCase{"RichTextColourRun",
               [](Scene&, SceneObject&, SceneObject& box) {
                   // A solid block glyph in two colours: the run's colour where it is, the text's elsewhere.
                   auto* text = box.AddComponent<Text>();
                   text->SetFontSize(90);
                   text->SetColor(Red.ToColor());
                   text->SetAlignment(TextAnchor::MiddleCenter);
                   // #1414E6 is (20, 20, 230), the same as Blue. The centred blocks meet at the
                   // middle of the box, so the probes 20 pixels to either side each hit one of
                   // them.
                   text->SetText("\u2588<color=#1414E6>\u2588</color>");
               },
               {{0.4f, 0.5f, Red}, {0.6f, 0.5f, Blue}, {0.1f, 0.5f, Black}}}),
    [](const auto& info) { return info.param.name; });

} // namespace
