/*
 * Checks nearest-pixel scaling of a Texture2D, both into a new texture and in place. The source
 * pixels carry their own coordinates as colour, so an expected colour names the source pixel that
 * has to be picked. Sizes outside the limits must give a false result, a warning for each call and
 * an untouched texture.
 */
#include "engine/core/Log.h"
#include "engine/image/TextureScale.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// Pixel (x, y) is coloured (x, y, 0, 255), so a sampled pixel tells where it came from.
Texture2D Coordinates(int width, int height) {
    Texture2D texture(width, height, "coords");
    // The casts keep one byte per coordinate, so colours stay distinct only up to 255; a larger
    // texture would repeat them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255));
    return texture;
}

} // namespace

TEST(TextureScale, DoublingMapsEachPixelToATwoByTwoBlock) {
    const Texture2D source = Coordinates(2, 2);
    const auto scaled = TextureScale::Point(source, 4, 4);
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->Width(), 4);
    ASSERT_EQ(scaled->Height(), 4);
    EXPECT_EQ(scaled->Name(), "coords");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(scaled->GetPixel32(x, y), source.GetPixel32(x / 2, y / 2)) << x << "," << y;
}

TEST(TextureScale, ShrinkingTakesThePixelUnderEachCentre) {
    const auto scaled = TextureScale::Point(Coordinates(6, 3), 2, 1);
    ASSERT_TRUE(scaled);
    // Centres of the two target columns fall on source columns 1.5 and 4.5; the row centre on 1.5.
    EXPECT_EQ(scaled->GetPixel32(0, 0), Color32(1, 1, 0, 255));
    // Fractions are cut, not rounded up: 1.5 picks column 1 and 4.5 picks column 4, where rounding
    // up would give 2 and 5.
    EXPECT_EQ(scaled->GetPixel32(1, 0), Color32(4, 1, 0, 255));
}

TEST(TextureScale, InPlaceReplacesSizeAndPixels) {
    Texture2D texture = Coordinates(2, 1);
    const uint64_t revision = texture.Revision();
    ASSERT_TRUE(TextureScale::PointInPlace(texture, 3, 2));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_GT(texture.Revision(), revision);
    // The target centres fall at (x + 0.5) * 2 / 3 = 0.33, 1 and 1.67, which gives source columns
    // 0, 1, 1. The single source row fills both target rows.
    const std::vector<Color32> expected = {{0, 0, 0, 255}, {1, 0, 0, 255}, {1, 0, 0, 255},
                                           {0, 0, 0, 255}, {1, 0, 0, 255}, {1, 0, 0, 255}};
    EXPECT_EQ(texture.GetPixels32(), expected);
}

TEST(TextureScale, RefusesSizesOutsideLimits) {
    // Each case has just one bad side, so a check of the width cannot hide a lacking check of the
    // height.
    const struct { int width, height; } cases[] = {{0, 4}, {4, 0}, {-2, 3}, {3, -2}, {8193, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // A capture per case keeps the count below to this case: one warning from each of the two
        // calls.
        LogCapture log;
        Texture2D texture = Coordinates(2, 2);
        const std::vector<Color32> before = texture.GetPixels32();
        EXPECT_FALSE(TextureScale::Point(texture, c.width, c.height));
        EXPECT_FALSE(TextureScale::PointInPlace(texture, c.width, c.height));
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.GetPixels32(), before);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    }
}
