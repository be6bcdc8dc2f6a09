/*
 * These tests check which rectangles, pivots and scales a sprite accepts over a texture, and how
 * its world size and texture coordinates follow from them. A refusal gives a null sprite and one
 * logged warning, so the tests look at both the pointer and the log.
 */
#include "engine/core/Log.h"
#include "engine/image/Sprite.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace Engine;

TEST(Sprite, RectMustLieWithinTheTexture) {
    const auto texture = std::make_shared<Texture2D>(64, 32, "sheet");
    // Comparisons with NaN are false, so a check written as "refuse if x < 0" would let it
    // through. The rectangle has to be proved inside, not merely not outside.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* label;
        Rect rect;
        bool valid;
    } cases[] = {
        {"whole texture", {0, 0, 64, 32}, true},
        {"inner", {10, 5, 20, 10}, true},
        {"touching the top right corner", {60, 30, 4, 2}, true},
        {"fractional inside", {0.5f, 0.5f, 1.25f, 1.25f}, true},
        {"left of the texture", {-1, 0, 10, 10}, false},
        {"below the texture", {0, -0.5f, 10, 10}, false},
        {"past the right edge", {60, 0, 5, 10}, false},
        {"past the top edge", {0, 30, 10, 3}, false},
        {"zero width", {5, 5, 0, 10}, false},
        {"negative height", {5, 20, 10, -10}, false},
        {"not a number", {nan, 0, 10, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new capture for each case starts the warning count at zero, so one case's warning
        // cannot hide another's silence.
        LogCapture log;
        const auto sprite = Sprite::Create(texture, c.rect);
        EXPECT_EQ(sprite != nullptr, c.valid);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.valid ? 0 : 1);
        if (sprite) {
            EXPECT_EQ(sprite->GetRect(), c.rect);
        }
    }
}

TEST(Sprite, RefusesMissingTextureBadPivotAndBadScale) {
    LogCapture log;
    const auto texture = std::make_shared<Texture2D>(8, 8);
    EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 1, 1}));
    EXPECT_FALSE(Sprite::CreateWhole(nullptr));
    EXPECT_FALSE(Sprite::Create(texture, {0, 0, 8, 8}, {std::numeric_limits<float>::infinity(), 0}));
    EXPECT_FALSE(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f));
    EXPECT_FALSE(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, -100.0f));
    // One warning for each of the five refused calls above, so none fails silently or reports
    // twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

TEST(Sprite, DefaultsAndWorldSize) {
    const auto texture = std::make_shared<Texture2D>(200, 50, "logo");
    // With the default 100 pixels per unit, 150 x 25 pixels measure 1.5 x 0.25 units. The texture
    // coordinates divide by the 200 x 50 texture: x 50/200 = 0.25, width 150/200 = 0.75, height
    // 25/50 = 0.5.
    const auto sprite = Sprite::Create(texture, {50, 0, 150, 25});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->Name(), "logo");
    EXPECT_EQ(sprite->BoundsSize(), glm::vec2(1.5f, 0.25f));
    EXPECT_EQ(sprite->UvRect(), Rect(0.25f, 0, 0.75f, 0.5f));
}

TEST(Sprite, WholeTextureSpriteCoversItWithGivenPivotAndScale) {
    const auto texture = std::make_shared<Texture2D>(40, 20);
    // At 20 pixels per unit, the 40 x 20 texture is 2 x 1 units.
    const auto sprite = Sprite::CreateWhole(texture, {0, 0}, 20.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0, 0));
    EXPECT_EQ(sprite->BoundsSize(), glm::vec2(2, 1));
    EXPECT_EQ(sprite->UvRect(), Rect(0, 0, 1, 1));
}
