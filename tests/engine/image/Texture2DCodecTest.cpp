/*
 * These tests take textures through PNG and JPEG and back, and check what a refused file leaves
 * behind. Files store the top row first while a texture's row 0 is the bottom one, so loading has
 * to flip. That is proved first on a hand-made PNG, and the round trips build on it. The refusal
 * tests copy a texture, try a load that must fail, and compare size, pixels, revision and name
 * with the copy. The logged warning shows which stage refused the file.
 */
#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture2D.h"
#include "tests/engine/image/PngBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Colours and alpha that vary from pixel to pixel, so any lost, swapped or flipped pixel shows.
Texture2D Patterned(int width, int height) {
    // The casts wrap modulo 256, so larger sizes work too, though far-apart pixels may then share
    // values.
    Texture2D texture(width, height, "patterned");
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, y, Color32(static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 53),
                                             static_cast<uint8_t>((x ^ y) * 11), static_cast<uint8_t>(255 - x * y)));
    return texture;
}

// Joined into one string so that a failed log check prints what was actually logged.
std::string AllLines(const LogCapture& log) {
    std::string lines;
    for (const auto& entry : log.Entries()) lines += entry.message + "\n";
    return lines;
}

// Includes the revision, so a failed load that restored the pixels but still signalled a change
// would be caught.
void ExpectSame(const Texture2D& actual, const Texture2D& expected) {
    EXPECT_EQ(actual.Width(), expected.Width());
    EXPECT_EQ(actual.Height(), expected.Height());
    EXPECT_EQ(actual.GetPixels32(), expected.GetPixels32());
    EXPECT_EQ(actual.Revision(), expected.Revision());
    EXPECT_EQ(actual.Name(), expected.Name());
}

} // namespace

TEST(Texture2DCodec, FileTopRowBecomesTheLastRow) {
    const std::vector<uint8_t> png = PngBytes::Rgba(2, {
        {255, 0, 0, 255, 0, 255, 0, 255},    // top: red, green
        {0, 0, 255, 255, 255, 255, 255, 128}, // bottom: blue, half-transparent white
    });
    // Starts at 1x1, so the load must also take on the file's size.
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(png));
    ASSERT_EQ(texture.Width(), 2);
    ASSERT_EQ(texture.Height(), 2);
    // Row 0 is the bottom, so it must hold the file's second row, blue and then half-transparent
    // white.
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(texture.GetPixel32(1, 0), Color32(255, 255, 255, 128));
    EXPECT_EQ(texture.GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(0, 255, 0, 255));
}

// With decoding shown to flip (above), an exact round trip also shows that encoding writes the top row first.
TEST(Texture2DCodec, PngRoundTripKeepsEveryPixel) {
    // The sides differ, so swapping width and height would show.
    const Texture2D original = Patterned(7, 5);
    const std::vector<uint8_t> png = original.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    Texture2D decoded(1, 1, "target");
    const uint64_t revision = decoded.Revision();
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), 7);
    EXPECT_EQ(decoded.Height(), 5);
    EXPECT_EQ(decoded.GetPixels32(), original.GetPixels32());
    // A load replaces the pixels and must move the revision by itself, without a call to Apply.
    EXPECT_GT(decoded.Revision(), revision);
    EXPECT_EQ(decoded.Name(), "target");
}

// Colour type 2 in the header (RGB, no alpha); every colour survives and alpha comes back opaque.
TEST(Texture2DCodec, RgbPngDropsAlphaAndKeepsColours) {
    const Texture2D original = Patterned(6, 4);
    const std::vector<uint8_t> png = original.EncodeToRgbPNG();
    // Guards the two reads below. Byte 24 follows 8 bytes of signature, 8 of chunk length and
    // type, and 8 of width and height.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 2);  // colour type: truecolour without alpha

    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    ASSERT_EQ(decoded.Width(), 6);
    ASSERT_EQ(decoded.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            Color32 expected = original.GetPixel32(x, y);
            expected.a = 255;
            EXPECT_EQ(decoded.GetPixel32(x, y), expected) << x << "," << y;
        }
}

TEST(Texture2DCodec, JpegRoundTripIsCloseAndOpaque) {
    // Bottom half blue, top half red, each with a gentle horizontal ramp; alpha that JPEG must drop.
    constexpr int SIZE = 32, EDGE = 16;
    Texture2D original(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            original.SetPixel32(x, y, y < EDGE ? Color32(static_cast<uint8_t>(40 + x * 4), 60, 200, 90)
                                               : Color32(220, static_cast<uint8_t>(40 + x * 3), 30, 90));
    const std::vector<uint8_t> jpg = original.EncodeToJPG();
    ASSERT_FALSE(jpg.empty());

    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(jpg));
    ASSERT_EQ(decoded.Width(), SIZE);
    ASSERT_EQ(decoded.Height(), SIZE);
    int worstAwayFromEdge = 0;
    double total = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const Color32 want = original.GetPixel32(x, y);
            const Color32 got = decoded.GetPixel32(x, y);
            // A pixel's error is its worst channel, so a large miss in one colour is not averaged
            // away by the other two.
            const int error = std::max({std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
            total += error;
            // Colour is stored at half resolution, so rows next to the red/blue edge bleed.
            if (std::abs(y - EDGE) > 3) worstAwayFromEdge = std::max(worstAwayFromEdge, error);
            EXPECT_EQ(got.a, 255) << "JPEG has no alpha";
        }
    // Rows 13 to 19 lie within 3 of the edge and are left out of this bound, but they do count in
    // the mean below.
    EXPECT_LE(worstAwayFromEdge, 12);
    EXPECT_LE(total / (SIZE * SIZE), 8.0);
    // Tells a flipped image from a lossy one: row 2 was written with blue 200 and row 29 with red
    // 220, while the opposite halves have just 30 in those channels.
    EXPECT_GT(decoded.GetPixel32(8, 2).b, 180) << "bottom rows stay blue";
    EXPECT_GT(decoded.GetPixel32(8, 29).r, 180) << "top rows stay red";
}

TEST(Texture2DCodec, JpegQualityOutsideRangeIsClampedWithWarning) {
    LogCapture log;
    const Texture2D original = Patterned(8, 8);
    // Just below the range, negative, and just above it. Each must still give a file that loads,
    // with one warning about the clamping.
    for (const int quality : {0, -5, 101}) {
        const std::vector<uint8_t> jpg = original.EncodeToJPG(quality);
        Texture2D decoded(1, 1);
        EXPECT_TRUE(decoded.LoadImage(jpg)) << quality;
    }
    EXPECT_EQ(log.Count("clamped"), 3);
}

// The cases cover a width that would turn negative as a 32-bit int, sides just over 8192, and 8192
// x 8192, where both sides are allowed but the pixel count is not. The 8192 x 1 case shows that
// the limit itself is accepted, because its refusal comes from the decoder.
TEST(Texture2DCodec, HeadersOverTheSizeLimitAreRefusedBeforeDecoding) {
    const struct {
        const char* label;
        uint32_t width, height;
        uint8_t colorType;
        const char* why;
    } cases[] = {
        {"100000 x 100000", 100000, 100000, 6, "100000x100000 image is outside the size limits"},
        {"wider than any int", 0xFFFFFFFFu, 1, 6, "outside the size limits"},
        {"wider than a side may be", 8193, 1, 0, "outside the size limits"},
        {"taller than a side may be", 1, 10000, 2, "outside the size limits"},
        {"square at the side limit, too many pixels", 8192, 8192, 0, "outside the size limits"},
        // Passes the limits, so it reaches the decoder, which finds no pixel data.
        {"at the side limit", 8192, 1, 0, "could not decode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        Texture2D texture(2, 3, "kept");
        // Copying keeps the revision, so the copy can stand for the full state before the load.
        const Texture2D before = texture;
        EXPECT_FALSE(texture.LoadImage(PngBytes::HeaderOnly(c.width, c.height, c.colorType)));
        ExpectSame(texture, before);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << AllLines(log);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'kept'"));
    }
}

TEST(Texture2DCodec, GarbageIsRefusedAndTextureUnchanged) {
    const std::vector<uint8_t> validPng = Patterned(64, 64).EncodeToPNG();
    // Half of more than 200 bytes reaches past byte 41, where the image data begins, so the cut
    // file has a whole header and broken pixel data.
    ASSERT_GT(validPng.size(), 200u);
    const std::string text = "definitely not a picture, just words";
    const struct {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"no bytes", {}, "no bytes"},
        {"text", std::vector<uint8_t>(text.begin(), text.end()), "not a readable"},
        {"PNG signature alone", PngBytes::Signature(), "not a readable"},
        {"JPEG start marker alone", {0xFF, 0xD8, 0xFF}, "not a readable"},
        {"PNG cut short", std::vector<uint8_t>(validPng.begin(), validPng.begin() + validPng.size() / 2),
         "not a readable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        Texture2D texture = Patterned(3, 2);
        // Moves the revision off its starting value, so a failed load that reset it would show as
        // well.
        texture.Apply();
        const Texture2D before = texture;
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        ExpectSame(texture, before);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << AllLines(log);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "left unchanged"));
    }
}

TEST(ImageCodec, EncodingRefusesPixelCountsThatDoNotMatchTheSize) {
    const std::vector<Color32> pixels(5);
    std::string error;
    // A 2x2 image needs 4 pixels and gets 5. The encoder must report the mismatch and return no
    // bytes.
    EXPECT_TRUE(ImageCodec::EncodePng(2, 2, pixels, error).empty());
    EXPECT_NE(error.find("5 pixels"), std::string::npos) << error;
    // Emptied so that the check after the next call cannot pass on the first call's message.
    error.clear();
    EXPECT_TRUE(ImageCodec::EncodeJpg(0, 5, pixels, 75, error).empty());
    EXPECT_FALSE(error.empty());
}
