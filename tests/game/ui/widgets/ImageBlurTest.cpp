/*
 * Pins the exact integer results of a Gaussian blur approximated by three box blurs, from the
 * choice of box widths through a single horizontal pass to the blur of a whole texture. Averages
 * are cut down to whole numbers at each pass, so the expected bytes depend on the order and
 * rounding of the passes. The colour packing helpers are checked last.
 */
#include "engine/image/Texture2D.h"
#include "game/ui/widgets/ImageBlur.h"

#include <gtest/gtest.h>

#include <vector>

using Zorvex::Project::UI::ImageBlur;

namespace {

TEST(ImageBlurTest, BoxesForGaussAnswersOddWidthsRoundingHalvesToEven) {
    struct Case {
        float sigma;
        std::vector<uint8_t> widths;
    };
    // mIdeal is exactly 1.5 in each: half to even gives two lower widths.
    const Case cases[] = {{1, {1, 1, 3}}, {2, {3, 3, 5}}, {3, {5, 5, 7}}};
    // With 1.5 rounded to 2, sigma 2 gets two boxes of 3 and one of 5.
    for (const Case& c : cases) EXPECT_EQ(ImageBlur::boxesForGauss(c.sigma, 3), c.widths) << c.sigma;
}

// One full-height column of `value` at x = 10 in a black 20 x 10 picture, blurred with sigma 2.
std::vector<uint8_t> BlurredRow(uint8_t value) {
    constexpr int w = 20, h = 10;
    ImageBlur::Channel channel(w * h, 0);
    for (int y = 0; y < h; ++y) channel[y * w + 10] = value;
    const ImageBlur::Channel blurred = ImageBlur::gaussBlur_4(channel, w, h, 2.0f);
    // The column fills the full height, so vertical passes average equal values and row 0 can
    // speak for the whole picture.
    for (int y = 1; y < h; ++y)
        EXPECT_TRUE(std::equal(blurred.begin(), blurred.begin() + w, blurred.begin() + y * w)) << "row " << y;
    return {blurred.begin(), blurred.begin() + w};
}

TEST(ImageBlurTest, AColumnSpreadsOverItsNeighboursWithTruncatedAverages) {
    const std::vector<uint8_t> bright = BlurredRow(255);
    // Boxes 3, 3, 5 reach 1 + 1 + 2 = 4 columns each way. 255 becomes 85 85 85, then 28 56 85 56
    // 28, and the middle is 253 / 5, cut to 50.
    const std::vector<uint8_t> brightExpected{0, 0, 0, 0, 0, 0, 5, 16, 33, 45, 50, 45, 33, 16, 5, 0, 0, 0, 0, 0};
    EXPECT_EQ(bright, brightExpected);
    const std::vector<uint8_t> dim = BlurredRow(20);
    const std::vector<uint8_t> dimExpected{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(dim, dimExpected);
}

TEST(ImageBlurTest, PicturesSmallerThanTheBoxClampToTheirEdges) {
    // Sides of 1 to 4 are under the widest box (5): edge values stand in for what lies beyond.
    for (int side = 1; side <= 4; ++side) {
        ImageBlur::Channel uniform(side * side, 90);
        EXPECT_EQ(ImageBlur::gaussBlur_4(uniform, side, side, 2.0f), uniform) << side;
    }
    // A 3 x 1 row 0, 30, 60 with one box of radius 2: windows of the clamped row 0 0 [0 30 60] 60 60.
    ImageBlur::Channel row{0, 30, 60};
    ImageBlur::Channel out(3);
    ImageBlur::boxBlurH_4(row, out, 3, 1, 2);
    // The windows sum to 90, 150 and 210; divided by 5 they give 18, 30 and 42.
    EXPECT_EQ(out, (ImageBlur::Channel{18, 30, 42}));
}

TEST(ImageBlurTest, BlurDarkensColourAndKeepsAlpha) {
    struct Case {
        uint8_t value;
        float fade;
        uint8_t expected;
    };
    // The last case would reach 510 and is held at 255.
    const Case cases[] = {{200, 0.7f, 140}, {200, 1.0f, 200}, {37, 1.0f, 37}, {255, 2.0f, 255}};
    for (const Case& c : cases) {
        Engine::Texture2D texture(12, 9);
        for (Engine::Color32& p : texture.RawPixels()) p = {c.value, c.value, c.value, 77};
        const uint64_t revision = texture.Revision();
        Engine::Texture2D& answered = ImageBlur::Blur(texture, 2, c.fade);
        EXPECT_EQ(&answered, &texture);
        EXPECT_GT(texture.Revision(), revision);
        for (const Engine::Color32& p : texture.RawPixels()) {
            ASSERT_EQ(p.r, c.expected) << int(c.value) << " x " << c.fade;
            ASSERT_EQ(p.g, c.expected);
            ASSERT_EQ(p.b, c.expected);
            ASSERT_EQ(p.a, 77);
        }
    }
}

TEST(ImageBlurTest, ColoursPackAsRedGreenBlue) {
    // 0.5 * 255 is 127.5, cut to 0x7F.
    EXPECT_EQ(ImageBlur::RGBToInt(1.0f, 0.5f, 0.0f), 0xFF7F00);
    const Engine::Color colour = ImageBlur::IntToRGB(0x336699);
    EXPECT_FLOAT_EQ(colour.r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(colour.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
}

} // namespace
