/*
 * Checks that JSON parsing reports bad text with a line, column, byte and reason, whether through
 * a returned failure or a thrown error, and that good text keeps its content. One parameterised
 * test runs each bad text through both ways and compares them.
 */
#include "engine/resources/JsonText.h"

#include <gtest/gtest.h>

#include <string>

using Engine::JsonText;

namespace {

// Lines, columns and bytes count from 1, so even an empty text fails at 1, 1, 1.
struct BadText {
    const char* name;
    std::string text;
    size_t line;
    size_t column;
    size_t byte;
    const char* reason;  // a fragment
};

class JsonTextFailureTest : public ::testing::TestWithParam<BadText> {};

// Every kind of bad text, the number overflow the library reports differently included, comes
// back as the same failure with a position.
TEST_P(JsonTextFailureTest, GivesWhereAndWhy) {
    const BadText& c = GetParam();
    JsonText::Failure failure;
    EXPECT_FALSE(JsonText::TryParse<nlohmann::ordered_json>(c.text, failure).has_value());
    EXPECT_EQ(failure.line, c.line);
    EXPECT_EQ(failure.column, c.column);
    EXPECT_EQ(failure.byte, c.byte);
    EXPECT_NE(failure.reason.find(c.reason), std::string::npos) << failure.reason;
    // The library's own message prefix must not get into the reason.
    EXPECT_EQ(failure.reason.find("json.exception"), std::string::npos) << failure.reason;

    try {
        (void)JsonText::Parse<nlohmann::json>(c.text);
        ADD_FAILURE() << "parsed";
    } catch (const JsonText::SyntaxError& error) {
        // Both ways must describe the failure alike, even though they parse into different JSON
        // types.
        EXPECT_EQ(std::string(error.what()), failure.Describe());
        EXPECT_EQ(error.Where().byte, c.byte);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextFailureTest,
    ::testing::Values(BadText{"Syntax", "{\n  \"a\": 1,\n  \"b\": ]\n}", 3, 8, 20, "unexpected ']'"},
                      BadText{"Truncated", "[1, 2", 1, 6, 6, "unexpected end of input"},
                      BadText{"Empty", "", 1, 1, 1, "unexpected end of input"},
                      BadText{"HugeNumber", "{\"due\": 1e999}", 1, 13, 13, "number overflow parsing '1e999'"},
                      BadText{"HugeNegativeOnLaterLine", "[\n0,\n-1e400]", 3, 6, 11, "number overflow"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return info.param.name; });

TEST(JsonTextTest, GoodTextParsesWithMembersInOrder) {
    JsonText::Failure failure;
    // Both numbers are near a limit: 1.5e308 still fits a double, and 18446744073709551615 is the
    // largest unsigned 64-bit value, too big for a signed one.
    const auto json = JsonText::TryParse<nlohmann::ordered_json>(R"({"z": 1.5e308, "a": 18446744073709551615})", failure);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->begin().key(), "z");
    EXPECT_TRUE((*json)["a"].is_number_unsigned());
    // The text null is a valid document, so it parses to a JSON null and does not throw.
    EXPECT_EQ(JsonText::Parse<nlohmann::json>("null"), nullptr);
}

} // namespace
