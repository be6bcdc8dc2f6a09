/*
 * These tests pin how a texture stores its pixels, limits its size and signals changes. Pixels lie
 * row by row from row 0, coordinates outside the texture go to the nearest edge, and a size
 * outside the limits makes the constructor throw but Reinitialize return false. The revision tells
 * a renderer when to upload again: pixel writes leave it alone, while Apply, a successful resize
 * and an assignment move it on. The last test covers what a texture still allows after being moved
 * from.
 */
#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

// Four zero bytes, the value of a pixel that has not been written.
constexpr Color32 CLEAR(0, 0, 0, 0);

// Every pixel gets its own colour, so a wrong index shows.
Texture2D Numbered(int width, int height) {
    // Blue 7 and alpha 200 keep a written pixel distinct from CLEAR. Colours are unique while both
    // sides are at most 256.
    Texture2D texture(width, height, "numbered");
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 200));
    return texture;
}

} // namespace

TEST(Texture2D, NewTextureIsTransparentBlack) {
    const Texture2D texture(3, 2, "fresh");
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Name(), "fresh");
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(6, CLEAR));
    EXPECT_EQ(texture.GetPixel(2, 1), Color::Clear());
}

TEST(Texture2D, ConstructorRefusesSizesOutsideLimits) {
    // In the last case both sides are within the limit, but 8192 x 8192 has too many pixels.
    const struct { int width, height; } cases[] = {{0, 1}, {1, 0}, {-3, 4}, {8193, 1}, {1, 8193}, {8192, 8192}};
    for (const auto& c : cases)
        EXPECT_THROW(Texture2D(c.width, c.height), std::invalid_argument) << c.width << "x" << c.height;
    EXPECT_NO_THROW(Texture2D(8192, 1));
}

TEST(Texture2D, RowZeroIsFirstInMemoryAndXRunsAlongARow) {
    Texture2D texture(3, 2);
    texture.SetPixel32(1, 0, Color32(1, 0, 0, 255));
    texture.SetPixel32(0, 1, Color32(2, 0, 0, 255));
    // A pixel's index is y * width + x, so with width 3 the pixel (0, 1) is at 3. Its bytes start
    // at 4 * 3 = 12, red first and alpha last, and six pixels take 24 bytes.
    const auto pixels = texture.RawPixels();
    EXPECT_EQ(pixels[1], Color32(1, 0, 0, 255));
    EXPECT_EQ(pixels[3], Color32(2, 0, 0, 255));
    const auto bytes = texture.RawBytes();
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[4 * 3], 2);    // red of (0, 1)
    EXPECT_EQ(bytes[4 * 3 + 3], 255);  // its alpha
}

TEST(Texture2D, OutOfRangeCoordinatesClampToTheEdge) {
    const struct { int x, y, edgeX, edgeY; } cases[] = {
        {-1, 0, 0, 0}, {4, 1, 3, 1}, {2, -9, 2, 0}, {1, 3, 1, 2}, {-100000, 100000, 0, 2}, {INT_MAX, INT_MIN, 3, 0},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the write below changes an edge pixel that another
        // case may read.
        Texture2D texture = Numbered(4, 3);
        EXPECT_EQ(texture.GetPixel32(c.x, c.y), texture.GetPixel32(c.edgeX, c.edgeY)) << c.x << "," << c.y;
        // Writes clamp like reads, so a coordinate outside the texture changes the edge pixel and
        // is not ignored.
        texture.SetPixel32(c.x, c.y, Color32(99, 99, 99, 99));
        EXPECT_EQ(texture.GetPixel32(c.edgeX, c.edgeY), Color32(99, 99, 99, 99)) << c.x << "," << c.y;
    }
}

TEST(Texture2D, FloatColoursGoThroughBytes) {
    Texture2D texture(1, 1);
    texture.SetPixel(0, 0, Color(1.0f, 0.5f, 0.0f, 2.0f));
    // Channels are limited to 0..1 and then cut down to a whole byte: 2.0 becomes 255, and 0.5 *
    // 255 = 127.5 becomes 127. Reading back therefore gives 127/255, about 0.498, and not 0.5.
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(255, 127, 0, 255));
    EXPECT_FLOAT_EQ(texture.GetPixel(0, 0).g, 127 / 255.0f);
}

TEST(Texture2D, SetPixels32NeedsExactlyOnePixelEach) {
    LogCapture log;
    Texture2D texture = Numbered(2, 2);
    const std::vector<Color32> before = texture.GetPixels32();
    // Four pixels are needed, so 3 and 5 test both sides of the count. A refused call must not
    // write part of its input.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3, Color32(5, 5, 5, 5))));
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(5, Color32(5, 5, 5, 5))));
    EXPECT_EQ(texture.GetPixels32(), before);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    const std::vector<Color32> replacement = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
    EXPECT_TRUE(texture.SetPixels32(replacement));
    EXPECT_EQ(texture.GetPixels32(), replacement);
    // Index 2 is the start of the second row when the width is 2, so the list runs in the same
    // order as memory.
    EXPECT_EQ(texture.GetPixel32(0, 1), Color32(3, 3, 3, 3));
}

TEST(Texture2D, ApplyAndResizingMoveTheRevision) {
    LogCapture log;
    Texture2D texture(2, 2);
    const uint64_t start = texture.Revision();
    texture.SetPixel32(0, 0, Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.Revision(), start) << "writes wait for Apply";
    texture.Apply();
    EXPECT_EQ(texture.Revision(), start + 1);

    // Resizing moves the revision without Apply and clears the pixels, so nothing from the old
    // layout remains.
    EXPECT_TRUE(texture.Reinitialize(5, 1));
    EXPECT_EQ(texture.Revision(), start + 2);
    EXPECT_EQ(texture.Width(), 5);
    EXPECT_EQ(texture.Height(), 1);
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(5, CLEAR));
}

TEST(Texture2D, ReinitializeRefusesBadSizesAndKeepsPixels) {
    LogCapture log;
    Texture2D texture = Numbered(3, 3);
    const Texture2D before = texture;
    // A zero side, a negative side and one over the limit. Each is refused with a warning, and the
    // revision stays put so that no needless upload follows.
    for (const auto& [w, h] : {std::pair{0, 3}, {3, -1}, {9000, 2}}) {
        EXPECT_FALSE(texture.Reinitialize(w, h)) << w << "x" << h;
    }
    EXPECT_EQ(texture.GetPixels32(), before.GetPixels32());
    EXPECT_EQ(texture.Revision(), before.Revision());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(Texture2D, AssignmentMovesRevisionPastBothTextures) {
    Texture2D target(1, 1);
    // Five Apply calls here against one on the source. Copying the source's number as it is would
    // take the target backwards, to a revision that a renderer may already have seen.
    for (int i = 0; i < 5; ++i) target.Apply();
    Texture2D source = Numbered(2, 2);
    source.Apply();
    target = source;
    EXPECT_GT(target.Revision(), 5u) << "a renderer that uploaded revision 5 must upload again";
    EXPECT_EQ(target.GetPixels32(), source.GetPixels32());
    const uint64_t copied = target.Revision();
    // Assigning from a temporary must also move the revision forward, although the temporary has
    // had no Apply call.
    target = Numbered(1, 1);
    EXPECT_GT(target.Revision(), copied);
}

TEST(Texture2D, MovedFromTextureIsEmptyButSafe) {
    LogCapture log;
    Texture2D source = Numbered(2, 2);
    const Texture2D moved = std::move(source);
    EXPECT_EQ(moved.Width(), 2);
    EXPECT_EQ(source.Width(), 0);   // NOLINT(bugprone-use-after-move): the moved-from state is what we test
    // A texture without pixels has no edge to clamp to, so a read gives transparent black, and the
    // write below must do nothing.
    EXPECT_EQ(source.GetPixel32(0, 0), CLEAR);
    source.SetPixel32(0, 0, Color32(1, 1, 1, 1));
    EXPECT_TRUE(source.EncodeToPNG().empty());
    // A moved-from texture can be used again after a new size is set. Its pixel is clear, so the
    // earlier write left no trace.
    EXPECT_TRUE(source.Reinitialize(1, 1));
    EXPECT_EQ(source.GetPixel32(0, 0), CLEAR);
}
