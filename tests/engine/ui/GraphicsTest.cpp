/*
 * Checks the geometry and draw data that UI graphics work out from their settings: filled, sliced
 * and aspect-kept rectangles, native sizes, group alpha, clipping and canvas scale. Each test
 * builds its own small canvas, changes a property and reads the computed value straight back, with
 * no scene step in between. Draw order is checked through the list that UISystem builds, and
 * values that are refused are looked for in the fixture's log.
 */
#include "UiFixture.h"

#include "engine/image/Texture2D.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/ISizeTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace Engine;
using UiTest::UiFixture;

// Checked while compiling: a type that stops meeting what the tween code asks for breaks the build
// here, not a test run.
static_assert(AlphaComponent<Image> && AlphaComponent<Text> && AlphaComponent<RawImage> && AlphaComponent<CanvasGroup>);
static_assert(SizeComponent<RectTransform>);

namespace {

// The pixels are never filled in, since these tests depend only on the size.
std::shared_ptr<Sprite> SpriteOf(int width, int height) {
    return Sprite::CreateWhole(std::make_shared<Texture2D>(width, height));
}

} // namespace

TEST_F(UiFixture, ImagesFillKeepTheirAspectAndTakeTheirNativeSize) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Image", canvas.GetTransform(), {0, 0}, {200, 100});
    image.SetSprite(SpriteOf(64, 32));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    // Out of range on purpose: amounts above 1 are clamped, not refused.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(0.25f);
    image.SetFillOrigin(Image::OriginRightOrTop);
    // Qualified because inside the fixture a plain Rect names its helper, which gives a
    // component's RectTransform. A quarter of 200 is 50, taken from the right edge.
    const Engine::Rect filled = image.FilledRect();
    EXPECT_EQ(filled.width, 50.0f);
    EXPECT_EQ(filled.xMax(), image.DrawRect().xMax()) << "filled from the right";
    image.SetFillOrigin(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fill origin"));

    // A 200 by 200 box around a 2:1 sprite: the width fits whole and the height drops to 100.
    // Coordinates are relative to the pivot, so with the pivot in the middle the result runs from
    // -50 to 50.
    Rect(image).SetSizeDelta({200, 200});
    Rect(image).SetPivot({0.5f, 0.5f});
    image.SetPreserveAspect(true);
    const Engine::Rect kept = image.DrawRect();
    EXPECT_EQ(kept.width, 200.0f);
    EXPECT_EQ(kept.height, 100.0f);
    EXPECT_EQ(kept.y, -50.0f) << "kept around the pivot";

    image.SetNativeSize();
    EXPECT_EQ(Rect(image).RectSize(), glm::vec2(64, 32));
    EXPECT_EQ(image.PreferredWidth(), 64.0f);

    image.SetAlpha(0.5f);
    EXPECT_EQ(image.GetColor().a, 0.5f);
    EXPECT_EQ(image.GetColor().r, 1.0f);
}

TEST_F(UiFixture, ASlicedImageKeepsItsSpritesBorderAndShrinksItOnlyWhereItDoesNotFit) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Image", canvas.GetTransform(), {0, 0}, {400, 100});
    const std::shared_ptr<Sprite> sprite = SpriteOf(64, 32);
    // 40 + 40 is more than the 64 pixels of the sprite's width.
    EXPECT_FALSE(sprite->SetBorder({40, 0, 40, 0})) << "left and right overlap";
    EXPECT_FALSE(sprite->SetBorder({-1, 0, 0, 0}));
    ASSERT_TRUE(sprite->SetBorder({16, 8, 16, 8}));
    image.SetSprite(sprite);
    Image::SliceGrid grid{};
    EXPECT_FALSE(image.Slices(grid)) << "a simple image is not sliced";
    image.SetType(Image::Type::Sliced);
    ASSERT_TRUE(image.Slices(grid));
    const Engine::Rect drawn = image.DrawRect();
    EXPECT_FLOAT_EQ(grid.x[0], drawn.xMin());
    EXPECT_FLOAT_EQ(grid.x[1] - grid.x[0], 16.0f) << "the border keeps its 16 pixels";
    EXPECT_FLOAT_EQ(grid.x[3] - grid.x[2], 16.0f);
    EXPECT_FLOAT_EQ(grid.x[3], drawn.xMax());
    EXPECT_FLOAT_EQ(grid.y[1] - grid.y[0], 8.0f);
    // Texture coordinates are fractions of the sprite: 16 / 64 = 0.25 from the left, and 1 - 8 /
    // 32 = 0.75 for the far edge of the vertical middle.
    EXPECT_FLOAT_EQ(grid.u[1], 0.25f);
    EXPECT_FLOAT_EQ(grid.v[2], 0.75f);

    Rect(image).SetSizeDelta({20, 100});  // narrower than the two 16s
    ASSERT_TRUE(image.Slices(grid));
    EXPECT_FLOAT_EQ(grid.x[1], grid.x[2]) << "no middle column is left";
    // The two borders need 32 but have 20, so both shrink by the same ratio: 16 * 20 / 32 = 10.
    // Only the drawn size shrinks; the texture coordinates stay put.
    EXPECT_FLOAT_EQ(grid.x[1] - grid.x[0], 10.0f);
    EXPECT_FLOAT_EQ(grid.u[1], 0.25f) << "the picture's corners stay whole";

    // The image shares this sprite, so the new border shows without another SetSprite.
    ASSERT_TRUE(sprite->SetBorder({0, 0, 0, 0}));
    EXPECT_FALSE(image.Slices(grid)) << "a sprite without a border stretches whole";
}

TEST_F(UiFixture, RawImagesShowATextureThroughTheirUvRect) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto* raw = MakeRect("Raw", canvas.GetTransform()).AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>(128, 64));
    raw->SetUvRect({0.0f, 0.0f, 0.5f, 0.5f});
    // The native size counts only the part of the texture that is shown: half of 128 by 64.
    raw->SetNativeSize();
    EXPECT_EQ(Rect(*raw).RectSize(), glm::vec2(64, 32));
}

TEST_F(UiFixture, TheDrawListIsBackToFrontWithGroupAlphaAndClipping) {
    Canvas& upper = MakeCanvas("Upper");
    // Upper is created first, so creation order alone would draw it below Lower.
    upper.SetSortingOrder(1);
    Image& top = MakeImage("Top", upper.GetTransform(), {0, 0}, {100, 100});
    Canvas& lower = MakeCanvas("Lower");
    Image& panel = MakeImage("Panel", lower.GetTransform(), {0, 0}, {300, 300});
    panel.GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel.GetSceneObject().AddComponent<RectMask2D>();
    Image& inner = MakeImage("Inner", panel.GetTransform(), {0, 0}, {100, 100});
    auto* innerGroup = inner.GetSceneObject().AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    auto* shadow = inner.GetSceneObject().AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -2});

    std::vector<UIDrawItem> items;
    scene.Service<UISystem>().BuildDrawList(items);
    // Panel, Inner and Top. The shadow adds no item of its own.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &panel);
    EXPECT_EQ(items[1].graphic, &inner);
    EXPECT_EQ(items[2].graphic, &top);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f) << "nested groups multiply";
    EXPECT_TRUE(items[1].clipped);
    // The mask sits on Panel, so Inner is clipped to Panel's rectangle, while Top on the other
    // canvas is untouched.
    EXPECT_EQ(items[1].clipRect, (Engine::Rect{0, 0, 300, 300}));
    EXPECT_FALSE(items[2].clipped);
    EXPECT_EQ(shadow->ColorFor(0.5f).a, 0.25f);

    // Cuts Inner off from Panel's 0.5, leaving its own 0.5 where the product was 0.25.
    innerGroup->SetIgnoreParentGroups(true);
    // Emptied before each rebuild, so that the indices and counts below belong to one list.
    items.clear();
    scene.Service<UISystem>().BuildDrawList(items);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);

    upper.SetEnabled(false);
    items.clear();
    scene.Service<UISystem>().BuildDrawList(items);
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(UiFixture, AScalerFitsAReferenceResolutionToTheScreen) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.GetSceneObject().AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1024, 768});
    // The screen is 2048 by 1536 pixels and the width is matched by default: 2048 / 1024 = 2.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.GetRectTransform()->RectSize(), glm::vec2(1024, 768));
    // In pixels this is 200 to 300, so 250 hits it, while 120 would hit only if canvas units were
    // taken for pixels.
    MakeImage("Box", canvas.GetTransform(), {100, 100}, {50, 50});
    EXPECT_EQ(TopAt({250, 250}), "Box") << "canvas units at twice the pixels";
    EXPECT_EQ(TopAt({120, 120}), "");

    screen.SetSize(1024, 1536);  // width matched: half the width, same units
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    // 1 matches the height instead: 1536 / 768 = 2, and the 1024 pixel width is then 512 units.
    scaler->SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.GetRectTransform()->RectSize(), glm::vec2(512, 768));

    // Without the scaler the canvas goes back to one unit per pixel.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.SetScaleFactor(0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scale factor must be positive"));
}

TEST_F(UiFixture, GraphicsWithoutARectTransformAreReported) {
    // Made directly in the scene, not through the fixture's UI helpers, so it has no
    // RectTransform.
    SceneObject& plain = scene.CreateObject("Plain");
    plain.AddComponent<Image>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "needs a RectTransform"));
}
