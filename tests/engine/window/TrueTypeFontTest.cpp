/*
 * Builds small TrueType fonts in memory, writes each to a temporary file, loads it with
 * TrueTypeFont and checks what comes back. A sound font must give the measures it was built with
 * and leave ink in its atlas. A font broken at the level of its tables must be refused with a
 * warning that gives the reason. A font with one damaged outline must still load, with that glyph
 * alone drawing as nothing. Apart from two hand-written headers, the broken cases start from
 * SmallFont, so the damage is all that sets them apart from a font that loads.
 */
#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"
#include "engine/window/TrueTypeFont.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrueTypeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::TrueTypeBuilder;

namespace {

using Point = TrueTypeBuilder::Point;

// A box (the missing-character glyph), a letter with curves and a contour that starts off the
// curve, a composite of the two and a space; A, B and the euro sign are mapped, and a character
// past the BMP (only in the full map).
struct SmallFont {
    // Tests may still change the builder after construction, as the bytes are made only when
    // Build() is called.
    TrueTypeBuilder builder;
    // Index of the curved letter, which damaged composites use as their sound part.
    int letter = 0;

    SmallFont() {
        // Added first so that it takes index 0, which TrueType shows for unmapped characters. The
        // inner contour runs the opposite way round to the outer one, which makes it a hole.
        builder.AddSimple({{{50, 0}, {450, 0}, {450, 700}, {50, 700}}, {{100, 50}, {100, 650}, {400, 650}, {400, 50}}}, 500);
        // In the second contour the last point (250, 400) and the first (200, 300) are both off
        // the curve, so TrueType implies an on-curve point halfway, at (225, 350).
        letter = builder.AddSimple({{{0, 0}, {250, 700}, {500, 0}, Point{250, 200, false}},
                                    {Point{200, 300, false}, {300, 300}, Point{250, 400, false}}},
                                   520);
        // The letter at half size, 50 to the right, with the box (glyph 0) 300 to the right and 10
        // up. Its advance of 600 tells it apart from the box's 500 when a test measures it.
        const int both = builder.AddComposite({{static_cast<uint16_t>(letter), 50, 0, 0.5f}, {0, 300, 10}}, 600);
        builder.Map(U' ', builder.AddEmpty(250));
        builder.Map(U'A', letter);
        builder.Map(U'B', both);
        builder.Map(U'\u20AC', letter);
        builder.Map(U'\U0001F600', both);
    }
};

// Where a table starts in a built file.
size_t TableAt(const std::vector<uint8_t>& bytes, const char* tag) {
    // TrueType numbers are stored high byte first; the table count is in bytes 4 and 5.
    const size_t count = static_cast<size_t>(bytes[4] << 8 | bytes[5]);
    for (size_t i = 0; i < count; ++i) {
        // Records of 16 bytes (tag, checksum, offset, length) follow a 12-byte header. Record 2
        // starts at 12 + 32 = 44, so its offset is in bytes 52 to 55.
        const size_t record = 12 + 16 * i;
        if (std::memcmp(&bytes[record], tag, 4) == 0)
            return static_cast<size_t>(bytes[record + 8]) << 24 | static_cast<size_t>(bytes[record + 9]) << 16 |
                   static_cast<size_t>(bytes[record + 10]) << 8 | bytes[record + 11];
    }
    // Fails the test without stopping it; the 0 that follows is the start of the file, not a
    // table.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Writes high byte first: 4000 is 0x0FA0 and is stored as 0F, A0. The caller must keep at + 1
// inside the array.
void Set16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

class TrueTypeFontFiles : public ::testing::Test {
protected:
    std::shared_ptr<TrueTypeFont> Load(const std::vector<uint8_t>& bytes) {
        const auto file = folder / "font.ttf";
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the loader opens it. A second Load in one test overwrites the first font.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return TrueTypeFont::Load(file, "Test");
    }
    // A glyph without area, such as the space, counts as not drawn, just like one that Find does
    // not return.
    static bool Drawn(const TrueTypeFont& font, char32_t c) {
        const TrueTypeFont::Glyph* glyph = font.Find(c);
        return glyph && glyph->x1 > glyph->x0 && glyph->y1 > glyph->y0;
    }
    // Some of the atlas under the glyph's quad is covered.
    static bool Inked(const TrueTypeFont& font, char32_t c) {
        // Needs a character that Find knows, so the test asks Drawn first and lets && stop there.
        const TrueTypeFont::Glyph* glyph = font.Find(c);
        const Texture2D& atlas = *font.Atlas();
        // Texture coordinates become texels: u0 = 0.25 in an atlas 512 wide is column 128.
        const int x0 = static_cast<int>(glyph->u0 * atlas.Width()), x1 = static_cast<int>(glyph->u1 * atlas.Width());
        const int y0 = static_cast<int>(glyph->v0 * atlas.Height()), y1 = static_cast<int>(glyph->v1 * atlas.Height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (atlas.GetPixel32(x, y).a > 0) return true;
        return false;
    }

    LogCapture log;
    TestSupport::TempDir folder;
};

TEST_F(TrueTypeFontFiles, ASoundFontMeasuresAndDrawsItsGlyphs) {
    for (const bool longLocations : {false, true}) {
        SCOPED_TRACE(longLocations ? "32-bit locations, BMP map only" : "16-bit locations, both maps");
        SmallFont small;
        small.builder.longLocations = longLocations;
        small.builder.withFormat12 = !longLocations;
        const auto font = Load(small.builder.Build());
        ASSERT_TRUE(font);
        // At size 1000 a font unit measures one pixel, so the letter built with an advance of 520
        // must measure 520.
        EXPECT_FLOAT_EQ(font->Ascent(1000), 800);
        EXPECT_FLOAT_EQ(font->LineHeight(1000), 1090);
        EXPECT_NEAR(font->Advance(U'A', 1000), 520, 0.01);
        EXPECT_NEAR(font->Advance(U' ', 1000), 250, 0.01);
        // Past the atlas, measured from the map: the full map has it, the BMP map gives the box.
        EXPECT_NEAR(font->Advance(U'\U0001F600', 1000), longLocations ? 500 : 600, 0.01);
        // 'z' is not mapped in SmallFont, so it has to draw the box.
        for (const char32_t c : {U'A', U'B', U'\u20AC', U'z'}) {
            EXPECT_TRUE(Drawn(*font, c) && Inked(*font, c)) << static_cast<int>(c);
        }
        EXPECT_FALSE(Drawn(*font, U' '));
        // The log is captured across both passes, so the second pass also covers the first.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

// Files the font loader once handed to stb_truetype unchecked (each read past the file or broke
// it): refused, with why.
struct RefusedFont {
    // Becomes part of the test's name, where gtest accepts no spaces or punctuation.
    const char* name;
    // A function, so the font is built when the test runs and not while the suites are being
    // registered.
    std::function<std::vector<uint8_t>()> bytes;
    // A piece of the expected warning, not the whole text.
    const char* why;
};

class TrueTypeFontRefused : public TrueTypeFontFiles, public ::testing::WithParamInterface<RefusedFont> {};

TEST_P(TrueTypeFontRefused, WithWhy) {
    EXPECT_FALSE(Load(GetParam().bytes()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a readable TrueType file")) << GetParam().name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().why)) << GetParam().name;
}

// Each call builds a new font, so one case's damage cannot reach another.
std::vector<uint8_t> Built() { return SmallFont().builder.Build(); }

INSTANTIATE_TEST_SUITE_P(
    Window, TrueTypeFontRefused,
    ::testing::Values(
        RefusedFont{"ThreeBytes", [] { return std::vector<uint8_t>{0, 1, 0}; }, "not a TrueType font"},
        RefusedFont{"ACollectionHeaderAlone", [] { return std::vector<uint8_t>{'t', 't', 'c', 'f'}; }, "not a TrueType font"},
        RefusedFont{"MoreTablesThanTheFileHolds",
                    [] {
                        auto bytes = Built();
                        // 200 records would need 12 + 16 * 200 = 3212 bytes.
                        Set16(bytes, 4, 200);
                        return bytes;
                    },
                    "table directory runs past the end"},
        RefusedFont{"CutShort",
                    [] {
                        auto bytes = Built();
                        // The directory keeps its old offsets and lengths, so tables from the lost
                        // half now lie beyond the end.
                        bytes.resize(bytes.size() / 2);
                        return bytes;
                    },
                    "runs past the end"},
        RefusedFont{"AscentOnItsDescent",
                    [] {
                        auto bytes = Built();
                        const size_t hhea = TableAt(bytes, "hhea");
                        // Ascent is at offset 4 and descent at 6. Both become 0, which tests that
                        // equal values are refused and not only reversed ones.
                        Set16(bytes, hhea + 4, 0);
                        Set16(bytes, hhea + 6, 0);
                        return bytes;
                    },
                    "ascent is not above its descent"},
        RefusedFont{"MoreMetricsThanTheTableHolds",
                    [] {
                        auto bytes = Built();
                        // Offset 34 holds the number of full metrics. At 4 bytes each, 4000 of
                        // them need 16000 bytes in hmtx.
                        Set16(bytes, TableAt(bytes, "hhea") + 34, 4000);
                        return bytes;
                    },
                    "horizontal metrics are missing or short"},
        RefusedFont{"AMapSubtablePastTheEnd",
                    [] {
                        auto bytes = Built();
                        const size_t cmap = TableAt(bytes, "cmap");
                        // Map records are 8 bytes each after a 4-byte header, with a 32-bit offset
                        // at + 4. Setting its high half puts the subtable about 2 GB into the
                        // file, and both records are changed so that neither can stand in for the
                        // other.
                        for (const size_t record : {cmap + 4, cmap + 12}) Set16(bytes, record + 4, 0x7FFF);
                        return bytes;
                    },
                    "no whole Unicode character map"}),
    [](const ::testing::TestParamInfo<RefusedFont>& info) { return std::string(info.param.name); });

// Glyphs whose outlines stb_truetype would read past their end, or loop on, or place outside its
// 16 bits: the font loads, those glyphs draw as nothing (said once), the others draw.
struct DamagedGlyph {
    const char* name;
    std::function<int(TrueTypeBuilder&, int letter)> add;  // the damaged glyph
};

class TrueTypeFontDamagedGlyphs : public TrueTypeFontFiles, public ::testing::WithParamInterface<DamagedGlyph> {};

TEST_P(TrueTypeFontDamagedGlyphs, DrawAsNothing) {
    SmallFont small;
    // Only 'z' leads to the damaged glyph; 'A' and 'B' keep their sound outlines for the check
    // below.
    small.builder.Map(U'z', GetParam().add(small.builder, small.letter));
    const auto font = Load(small.builder.Build());
    ASSERT_TRUE(font);
    EXPECT_FALSE(Drawn(*font, U'z'));
    EXPECT_TRUE(Drawn(*font, U'A') && Drawn(*font, U'B'));
    EXPECT_EQ(log.Count("outlines are damaged"), 1);
}

std::vector<uint8_t> SimpleHeader(int contours, std::vector<uint16_t> ends) {
    // The 10-byte glyph header: the contour count, then a bounding box from (0, 0) to (100, 100),
    // each number in 16 bits.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(contours >> 8), static_cast<uint8_t>(contours), 0, 0, 0, 0, 0, 100, 0, 100};
    for (const uint16_t end : ends) bytes.insert(bytes.end(), {static_cast<uint8_t>(end >> 8), static_cast<uint8_t>(end)});
    bytes.insert(bytes.end(), {0, 0});  // no instructions
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Window, TrueTypeFontDamagedGlyphs,
    ::testing::Values(
        DamagedGlyph{"MorePointsThanBytes",
                     [](TrueTypeBuilder& b, int) {
                         // A last point index of 4999 promises 5000 points, but only three bytes
                         // follow.
                         auto bytes = SimpleHeader(1, {4999});
                         bytes.insert(bytes.end(), {1, 1, 1});
                         return b.AddRaw(bytes, 100);
                     }},
        DamagedGlyph{"ContoursOutOfOrder",
                     [](TrueTypeBuilder& b, int) {
                         auto bytes = SimpleHeader(3, {3, 1, 5});
                         // Six points of 5 bytes each (a flag of 1, then 16-bit x and y), so the
                         // length is right and only the order of the ends 3, 1, 5 is wrong.
                         bytes.insert(bytes.end(), 6 * 5, 1);
                         return b.AddRaw(bytes, 100);
                     }},
        DamagedGlyph{"ALastContourOfOneOffCurvePoint",
                     [](TrueTypeBuilder& b, int) {
                         return b.AddSimple({{{0, 0}, {100, 0}, {100, 100}}, {Point{50, 50, false}}}, 100);
                     }},
        DamagedGlyph{"ACompositeThatContainsItself",
                     [](TrueTypeBuilder& b, int letter) {
                         // Glyph indices run in order, so the one after the empty glyph is the
                         // composite added next, which makes it its own part.
                         const auto self = static_cast<uint16_t>(b.AddEmpty(0) + 1);
                         return b.AddComposite({{static_cast<uint16_t>(letter), 0, 0}, {self, 10, 10}}, 100);
                     }},
        DamagedGlyph{"PartsNestedTooDeep",
                     [](TrueTypeBuilder& b, int letter) {
                         int glyph = letter;
                         // Ten composites, each wrapping the one before, with the letter
                         // innermost.
                         for (int depth = 0; depth <= 9; ++depth)
                             glyph = b.AddComposite({{static_cast<uint16_t>(glyph), 1, 1}}, 100);
                         return glyph;
                     }},
        DamagedGlyph{"APartPlacedPastSixteenBits",
                     [](TrueTypeBuilder& b, int letter) {
                         // The letter is 500 wide, so its right edge lands at 32000 + 500 * 1.9 =
                         // 32950, above the 16-bit limit of 32767.
                         return b.AddComposite({{static_cast<uint16_t>(letter), 32000, 32000, 1.9f}}, 100);
                     }},
        DamagedGlyph{"APartPlacedByMatchingPoints",
                     [](TrueTypeBuilder& b, int letter) {
                         // Flags without "arguments are offsets"; stb_truetype asserts on these.
                         return b.AddRaw({0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(letter), 0, 0}, 100);
                     }}),
    [](const ::testing::TestParamInfo<DamagedGlyph>& info) { return std::string(info.param.name); });

} // namespace
