/*
 * Checks the conversion between colours and hex text in both directions. Format writes eight
 * upper-case digits, Parse accepts the shorter forms too and returns nothing for other text, and
 * ToColor32 and SameColor compare the results by channel. Together they let a colour be stored as
 * text and recognised again.
 */
#include "game/avatar/firstrun/FTUXColorText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Zorvex::Project::FTUXColorText;

TEST(FTUXColorText, FormatsEightUpperCaseDigitsRoundingEachChannel) {
    EXPECT_EQ(FTUXColorText::Format(Engine::Color32(0xe7, 0xab, 0x6d).ToColor()), "#E7AB6DFF");
    // 0.5 * 255 = 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(FTUXColorText::Format({0.0f, 1.0f, 0.5f, 0.0f}), "#00FF8000");
    // 235 / 255 read back as a float and scaled again lands just under 235: rounding keeps it.
    for (int v = 0; v < 256; ++v) {
        const Engine::Color c = Engine::Color32(static_cast<uint8_t>(v), 0, 0).ToColor();
        EXPECT_EQ(FTUXColorText::ToColor32(c).r, v);
    }
}

TEST(FTUXColorText, ParsesTheHtmlHexFormsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<Engine::Color32> expected;
    };
    // Three, four, six or eight digits are accepted. The short forms double each digit, so f80
    // becomes ff8800, and a missing alpha means ff. Five, seven and ten digits are refused.
    const Case cases[] = {
        {"#E7AB6DFF", Engine::Color32(0xe7, 0xab, 0x6d, 0xff)},
        {"#e7ab6d", Engine::Color32(0xe7, 0xab, 0x6d, 0xff)},
        {"#75492e80", Engine::Color32(0x75, 0x49, 0x2e, 0x80)},
        {"#f80", Engine::Color32(0xff, 0x88, 0x00, 0xff)},
        {"#f808", Engine::Color32(0xff, 0x88, 0x00, 0x88)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"E7AB6D", std::nullopt},
        {"#E7AB6", std::nullopt},
        {"#E7AB6DF", std::nullopt},
        {"#G7AB6D", std::nullopt},
        {"#E7AB6DFF00", std::nullopt},
        {"red", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Engine::Color> parsed = FTUXColorText::Parse(c.text);
        // Stops on a mismatch, so that a parsed value below always has an expected one to
        // dereference.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(FTUXColorText::ToColor32(*parsed), *c.expected);
        }
    }
}

TEST(FTUXColorText, AStoredColourReadsBackAsTheSameSwatchColour) {
    const Engine::Color swatch = Engine::Color32(0xd2, 0x85, 0x6b).ToColor();
    const std::optional<Engine::Color> stored = FTUXColorText::Parse(FTUXColorText::Format(swatch));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(FTUXColorText::SameColor(*stored, swatch));
    // The blue channel differs by a single step, 6b against 6c, so the comparison must be finer
    // than 1/255.
    EXPECT_FALSE(FTUXColorText::SameColor(*stored, Engine::Color32(0xd2, 0x85, 0x6c).ToColor()));
}

} // namespace
