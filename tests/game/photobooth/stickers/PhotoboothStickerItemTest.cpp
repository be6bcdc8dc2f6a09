/*
 * Drives a photo sticker through its life in a bare scene: built from its template, given picture
 * data by Init, then placed, picked up and placed again. Init has to come first, since the scale,
 * limits, name and pivot checked here are read after it. The move button and the selection frame
 * work as opposites: the frame shows while the sticker is being edited, and the button answers
 * only once it is placed. The last test slides one sticker around an area to find where overlap
 * ends.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Zorvex::Project;

// A sticker made as the editor makes one: from its template, its hooks run once it is wired.
PhotoboothStickerItem& MakeItem(Engine::Scene& scene) {
    // Instantiate and GetComponent are both dereferenced unchecked, so the template must yield an
    // object that carries the item. The scene has to outlive the returned reference.
    const auto source = std::make_shared<const Engine::Template>(
        Engine::Template{"StickerItem", &PhotoboothStickersTemplates::BuildPhotoboothStickerItem});
    return *scene.Instantiate(source)->GetComponent<PhotoboothStickerItem>();
}

std::shared_ptr<PhotoboothStickerData> Sticker(int width, int height, glm::vec2 pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, "sticker");
    auto sprite = Engine::Sprite::CreateWhole(texture, pivot);
    // The sprite and the data share one name, so the name check after Init holds whichever of the
    // two it reads.
    sprite->SetName("Hat");
    return std::make_shared<PhotoboothStickerData>(PhotoboothStickerData{sprite, "Hat"});
}

struct ScaleCase {
    int width;
    int height;
    float start;
    float min;
    float max;
};

class PhotoboothStickerItemTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    PhotoboothStickerItem& Make() { return MakeItem(test.GetScene()); }
    // A new scene for each case, so no scale or name carries over from the row before.
    TestSupport::TestScene test;
};

// Small pictures start doubled; the limits keep a sticker between 64 and 2048 pixels on its
// deciding side, the height deciding first.
TEST_P(PhotoboothStickerItemTest, InitSetsStartScaleAndLimits) {
    const ScaleCase c = GetParam();
    PhotoboothStickerItem& item = Make();
    item.Init(Sticker(c.width, c.height));
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, c.start);
    EXPECT_FLOAT_EQ(item.MinimumScaleFactor(), c.min);
    EXPECT_FLOAT_EQ(item.MaximumScaleFactor(), c.max);
    EXPECT_EQ(item.GetSceneObject().Name(), "Hat");
    // Straight after Init the sticker counts as being edited: its button is off and its frame
    // shows until it is placed.
    EXPECT_FALSE(item.MoveButton()->Interactable());
    EXPECT_TRUE(item.Selectors()->IsActiveSelf());
    // The picture takes the sticker's own pixel size.
    const auto& rect = static_cast<const Engine::RectTransform&>(item.GetTransform());
    // The rect stays unscaled: a 100 pixel wide picture keeps a width of 100 although its scale
    // starts at 2.
    EXPECT_FLOAT_EQ(rect.RectSize().x, static_cast<float>(c.width));
}

// The last two rows show which side sets a limit. 300 x 40 takes its minimum from the height, 64 /
// 40 = 1.6, but its maximum from the width, 2048 / 300, about 6.83. 2048 x 1024 expects 2, which
// is 2048 over the height; the width would give 1.
INSTANTIATE_TEST_SUITE_P(Sizes, PhotoboothStickerItemTest,
                         ::testing::Values(ScaleCase{300, 300, 1.0f, 0.7f, 2048.0f / 300.0f},
                                           ScaleCase{100, 50, 2.0f, 0.7f, 8.0f},
                                           ScaleCase{200, 100, 2.0f, 0.7f, 2048.0f / 200.0f},
                                           ScaleCase{40, 40, 2.0f, 64.0f / 40.0f, 8.0f},
                                           ScaleCase{300, 40, 1.0f, 64.0f / 40.0f, 2048.0f / 300.0f},
                                           ScaleCase{2048, 1024, 1.0f, 0.7f, 1024.0f / 512.0f}));

TEST(PhotoboothStickerItem, PlacingAndSelectingAgainSwitchMoveButtonAndFrame) {
    TestSupport::TestScene test;
    PhotoboothStickerItem& item = MakeItem(test.GetScene());
    int pressed = 0;
    item.OnItemMovePressed += [&pressed](PhotoboothStickerItem&) { ++pressed; };
    item.Init(Sticker(128, 128));

    item.ForcePlaceItem();
    EXPECT_TRUE(item.MoveButton()->Interactable());
    EXPECT_FALSE(item.Selectors()->IsActiveSelf());
    item.MoveButton()->OnClick().Invoke();
    EXPECT_EQ(pressed, 1);

    item.AllowMovement(true);
    EXPECT_TRUE(item.MovingItem());
    EXPECT_TRUE(item.Selectors()->IsActiveSelf());
    // While it is being moved its move button raises nothing.
    item.MoveButton()->OnClick().Invoke();
    // Still the one press from before, so the second click was swallowed.
    EXPECT_EQ(pressed, 1);

    item.AllowMovement(false);
    EXPECT_FALSE(item.MovingItem());
    EXPECT_FALSE(item.Selectors()->IsActiveSelf());
}

TEST(PhotoboothStickerItem, PivotFollowsTheSpritePivot) {
    TestSupport::TestScene test;
    PhotoboothStickerItem& item = MakeItem(test.GetScene());
    // The two values differ from each other and from the 0.5 default, so swapped axes or an
    // ignored pivot would fail.
    item.Init(Sticker(200, 100, {0.25f, 0.75f}));
    const auto& rect = static_cast<const Engine::RectTransform&>(item.GetTransform());
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(rect.Pivot().y, 0.75f);
}

TEST(PhotoboothStickerItem, OverlapsOnlyWhileSomePartLiesInTheArea) {
    TestSupport::TestScene test;
    Engine::Scene& scene = test.GetScene();
    Engine::SceneObject& area = scene.CreateObject<Engine::RectTransform>("Area");
    auto& areaRect = static_cast<Engine::RectTransform&>(area.GetTransform());
    areaRect.SetSizeDelta({1000, 1000});
    PhotoboothStickerItem& item = MakeItem(scene);
    Engine::SceneObject& object = item.GetSceneObject();
    object.GetTransform().SetParent(&area.GetTransform(), false);
    item.Init(Sticker(100, 100));  // 200 x 200 at its start scale

    struct Case {
        glm::vec3 position;
        bool overlaps;
    };
    // The area reaches 500 from its centre and the sticker 100 from its own, so contact ends at
    // 600. At 580 the near edge is at 480, inside; at 610 it is at 510, outside. The last case
    // overlaps only in a 10 x 10 corner.
    for (const Case c : {Case{{0, 0, 0}, true}, Case{{580, 0, 0}, true}, Case{{610, 0, 0}, false},
                         Case{{0, -620, 0}, false}, Case{{-590, 590, 0}, true}}) {
        object.GetTransform().SetLocalPosition(c.position);
        EXPECT_EQ(item.Overlaps(areaRect), c.overlaps) << c.position.x << ", " << c.position.y;
    }
}

} // namespace
