/*
 * Pins down how colours are read from hex text, written back as hex or plain text, compared and
 * averaged. Most parsing checks go through ExpectBytes, which turns the expected bytes into float
 * channels. Text that cannot be read must give white and log a warning naming the reader and the
 * text, while empty text gives white silently. Engine::LogCapture objects watch for those
 * warnings, so each one is created before the calls it is meant to observe.
 */
#include "framework/utils/ColorExtensions.h"
#include "framework/utils/ColorHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;
using Engine::Color;
using Engine::Color32;

namespace {

// Expected channels are given as 0 to 255 and divided by 255, so 128 stands for about 0.502. The
// context goes into the failure message, because one loop calls this for many inputs.
void ExpectBytes(const Color& actual, int r, int g, int b, int a, const std::string& context) {
    EXPECT_FLOAT_EQ(actual.r, r / 255.0f) << context;
    EXPECT_FLOAT_EQ(actual.g, g / 255.0f) << context;
    EXPECT_FLOAT_EQ(actual.b, b / 255.0f) << context;
    EXPECT_FLOAT_EQ(actual.a, a / 255.0f) << context;
}

} // namespace

TEST(ColorExtensions, RgbIgnoresNumberSignsAndLetterCase) {
    // Signs are dropped wherever they stand, so "cb#5c#0d" still yields six digits. In "cb5c0d99
    // rest" only the first six digits matter: neither the extra pair nor the text that isn't hex
    // spoils the result.
    for (const char* text : {"cb5c0d", "#cb5c0d", "##cb5c0d", "CB5C0D", "#Cb5C0d", "cb#5c#0d", "cb5c0d99 rest"}) {
        ExpectBytes(ColorExtensions::ToColorRGB(text), 0xcb, 0x5c, 0x0d, 255, text);
    }
}

TEST(ColorExtensions, RgbaReadsAlphaOnlyWhenMoreThanSixDigits) {
    // The fourth pair is alpha: 0x80 is 128. With only six digits there is no such pair and alpha
    // falls back to 255.
    ExpectBytes(ColorExtensions::ToColorRGBA("cb5c0d80"), 0xcb, 0x5c, 0x0d, 128, "eight digits");
    ExpectBytes(ColorExtensions::ToColorRGBA("#cb5c0d"), 0xcb, 0x5c, 0x0d, 255, "six digits");
    // The alpha pair counts digits once the signs are gone.
    ExpectBytes(ColorExtensions::ToColorRGBA("##cb5c0d"), 0xcb, 0x5c, 0x0d, 255, "six digits, two signs");
}

TEST(ColorExtensions, ArgbReadsAlphaFirst) {
    // The same eight digits mean something else here: 80 is taken as alpha and FF, 00, 00 as red,
    // green and blue. ToColorRGBA would take the 80 as red.
    ExpectBytes(ColorExtensions::ToColorARGB("80FF0000"), 255, 0, 0, 128, "half red");
    ExpectBytes(ColorExtensions::ToColorARGB("#ff00ff00"), 0, 255, 0, 255, "green");
}

TEST(ColorExtensions, EmptyTextIsWhiteWithoutWarning) {
    Engine::LogCapture log;
    EXPECT_EQ(ColorExtensions::ToColorRGB(""), Color::White());
    EXPECT_EQ(ColorExtensions::ToColorRGBA(""), Color::White());
    EXPECT_EQ(ColorExtensions::ToColorARGB(""), Color::White());
    EXPECT_EQ(ColorHelper::HexToColor(""), Color32(255, 255, 255, 255));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST(ColorExtensions, MalformedTextFallsBackToWhiteWithAWarning) {
    struct Case {
        const char* text;
        // Points at the conversion under test, so one table can cover all three readers; the
        // reader field is the name its warning must contain.
        Color (*parse)(std::string_view);
        const char* reader;
    };
    // Lengths count without the sign, so "#12345" has five digits and "#" none. "-12345" is six
    // characters long, but a minus is no hex digit. "cb5c0d8" ends in half an alpha pair, and
    // "FF0000" is too short for ToColorARGB, which needs eight digits.
    const std::vector<Case> cases = {
        {"#12345", ColorExtensions::ToColorRGB, "ToColorRGB"},
        {"#", ColorExtensions::ToColorRGB, "ToColorRGB"},
        {"zz0000", ColorExtensions::ToColorRGB, "ToColorRGB"},
        {"12345g", ColorExtensions::ToColorRGB, "ToColorRGB"},
        {"-12345", ColorExtensions::ToColorRGB, "ToColorRGB"},
        {"cb5c0d8", ColorExtensions::ToColorRGBA, "ToColorRGBA"},
        {"cb5c0dxx", ColorExtensions::ToColorRGBA, "ToColorRGBA"},
        {"FF0000", ColorExtensions::ToColorARGB, "ToColorARGB"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps a warning from an earlier row from satisfying a
        // later one.
        Engine::LogCapture log;
        EXPECT_EQ(c.parse(c.text), Color::White()) << c.text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.reader)) << c.text;
        EXPECT_TRUE(log.Contains(c.text)) << c.text;
    }
}

TEST(ColorHelper, HexToColorReadsRgbWithOpaqueAlpha) {
    EXPECT_EQ(ColorHelper::HexToColor("#0A1b2C"), Color32(0x0a, 0x1b, 0x2c, 255));
    // The trailing 00 would make the colour transparent if it were read as alpha; the result stays
    // at 255.
    EXPECT_EQ(ColorHelper::HexToColor("0a1b2c00"), Color32(0x0a, 0x1b, 0x2c, 255));

    Engine::LogCapture log;
    EXPECT_EQ(ColorHelper::HexToColor("0a1b"), Color32(255, 255, 255, 255));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "HexToColor"));
}

TEST(ColorExtensions, ToHexWritesRgbUpperCaseAndDropsFractions) {
    // 0.5 * 255 is 127.5, and the fraction is cut off rather than rounded: 127 is 7F.
    EXPECT_EQ(ColorExtensions::ToHex(Color(1.0f, 0.5f, 0.0f, 1.0f)), "FF7F00");
    // Channels are held to the range 0 to 1 first, so 2.0 gives FF and -1.0 gives 00. 0.999 * 255
    // is about 254.7, which is cut to 254, or FE. Alpha is not written.
    EXPECT_EQ(ColorExtensions::ToHex(Color(2.0f, -1.0f, 0.999f, 0.0f)), "FF00FE");
    EXPECT_EQ(ColorExtensions::ToHex(Color32(0x0a, 0xbc, 0xde, 0x12)), "0ABCDE");
}

TEST(ColorExtensions, ToHexAndBackKeepsTheBytes) {
    // Alpha has to be 255 for the round trip to match, since ToHex drops it and HexToColor fills
    // in 255.
    const Color32 original(0x12, 0xab, 0xf0, 255);
    EXPECT_EQ(ColorHelper::HexToColor(ColorExtensions::ToHex(original)), original);
}

TEST(ColorExtensions, ToStringWritesTheFourChannels) {
    EXPECT_EQ(ColorExtensions::ToString(Color(1.0f, 0.5f, 0.0f, 0.25f)), "R: 1, G: 0.5, B: 0, A: 0.25");
    EXPECT_EQ(ColorExtensions::ToString(Color32(10, 20, 30, 255)), "R: 10, G: 20, B: 30, A: 255");
}

TEST(ColorExtensions, ApproximatelyRgbComparesChannelsWithinEpsilon) {
    struct Case {
        Color32 a, b;
        int epsilon;
        bool expected;
    };
    // The first two rows differ by 2 in red and 1 in green. Epsilon 2 accepts that because the
    // limit is inclusive, and epsilon 1 refuses it because each channel must pass on its own.
    const std::vector<Case> cases = {
        {{10, 10, 10}, {12, 9, 10}, 2, true},
        {{10, 10, 10}, {12, 9, 10}, 1, false},
        {{10, 10, 10, 0}, {10, 10, 10, 255}, 0, true},   // alpha ignored
        {{0, 0, 255}, {0, 0, 0}, 254, false},            // blue counts too
        {{5, 5, 5}, {5, 5, 5}, -3, true},                // negative epsilon is 0
        {{5, 5, 5}, {6, 5, 5}, -3, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(ColorExtensions::ApproximatelyRGB(c.a, c.b, c.epsilon), c.expected) << "case " << i;
    }
}

TEST(ColorExtensions, AverageColorSamplesEveryQualityThColourWithOpaqueAlpha) {
    const std::array<Color, 4> colors = {Color(1.0f, 0.0f, 0.0f, 0.5f), Color(0.0f, 1.0f, 0.0f, 0.5f),
                                         Color(0.0f, 0.0f, 1.0f, 0.5f), Color(0.0f, 1.0f, 0.0f, 0.5f)};
    // A quality of 2 samples indexes 0 and 2, red and blue, so red and blue average 0.5 and green
    // 0. The inputs' alpha of 0.5 does not carry over.
    EXPECT_EQ(ColorExtensions::GetAverageColor(colors, 2), Color(0.5f, 0.0f, 0.5f, 1.0f));
    // Without a quality all four colours count: green appears twice in four, giving 0.5, and red
    // and blue once each, giving 0.25.
    EXPECT_EQ(ColorExtensions::GetAverageColor(colors), Color(0.25f, 0.5f, 0.25f, 1.0f));
    // A step longer than the array still samples index 0, so the result is the first colour alone.
    EXPECT_EQ(ColorExtensions::GetAverageColor(colors, 10), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(ColorExtensions, AverageColorOfBadInputEndsWithADefinedColour) {
    const std::array<Color, 2> colors = {Color(1.0f, 0.0f, 0.0f), Color(0.0f, 0.0f, 1.0f)};
    // A step of zero or less could not move forward through the colours. Both values warn and then
    // behave like 1, so red and blue are both sampled.
    for (const int quality : {0, -4}) {
        Engine::LogCapture log;
        EXPECT_EQ(ColorExtensions::GetAverageColor(colors, quality), Color(0.5f, 0.0f, 0.5f, 1.0f)) << quality;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "quality")) << quality;
    }
    Engine::LogCapture log;
    // With nothing sampled there is no count to divide by; black is the agreed answer here, not
    // the white used for unreadable text.
    EXPECT_EQ(ColorExtensions::GetAverageColor(std::span<const Color>()), Color::Black());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no colours"));
}
