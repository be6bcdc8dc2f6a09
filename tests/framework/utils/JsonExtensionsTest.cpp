/*
 * Checks which JSON tokens count as empty and which numbers convert to an integer type without
 * loss. Both helpers are tried with json and ordered_json tokens. Conversion answers with an
 * optional, so a value that does not fit gives nothing instead of a wrapped number.
 */
#include "framework/utils/JsonExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace Zorvex::Tandrel;
using nlohmann::json;

TEST(JsonExtensions, IsNullOrEmptyOnlyForTokensWithoutContent) {
    struct Case {
        json token;
        bool empty;
    };
    // The broken text is parsed with exceptions turned off, which yields a discarded token, and
    // that counts as empty too. Zero, false, a single blank and containers holding only null all
    // have content.
    const std::vector<Case> cases = {
        {json(nullptr), true},
        {json::array(), true},
        {json::object(), true},
        {json(""), true},
        {json::parse("{ broken", nullptr, false), true},
        {json(0), false},
        {json(0.0), false},
        {json(false), false},
        {json(" "), false},
        {json::array({nullptr}), false},
        {json::object({{"a", nullptr}}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonExtensions::IsNullOrEmpty(c.token), c.empty) << c.token.dump();
        // The overload taking a pointer must agree with the one taking a reference.
        EXPECT_EQ(JsonExtensions::IsNullOrEmpty(&c.token), c.empty) << c.token.dump();
    }
}

TEST(JsonExtensions, NoTokenIsEmptyAndOrderedJsonIsJudgedAlike) {
    // The cast gives the null pointer a token type, so both the json and the ordered_json form are
    // covered.
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(static_cast<const json*>(nullptr)));
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(static_cast<const nlohmann::ordered_json*>(nullptr)));
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(nlohmann::ordered_json::object()));
    EXPECT_FALSE(JsonExtensions::IsNullOrEmpty(nlohmann::ordered_json::parse(R"({"b":1})")));
}

TEST(JsonExtensions, ToIntegerOnlyGivesWholeNumbersThatFit) {
    struct Case {
        const char* text;
        std::optional<int32_t> asInt32;
        std::optional<int64_t> asInt64;
    };
    // 2147483648 is one above INT32_MAX, so it fits only the 64-bit type. The parser stores 7.0
    // and 1e3 as floating point, and they are refused although their values are whole. Quoted
    // digits and booleans are not converted either.
    const std::vector<Case> cases = {
        {"7", 7, 7},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", std::nullopt, 2147483648LL},
        {"-2147483649", std::nullopt, -2147483649LL},
        {"9223372036854775807", std::nullopt, INT64_MAX},
        // Above the signed range the library keeps an unsigned number, which would read as -1.
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"7.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto token = nlohmann::ordered_json::parse(c.text);
        EXPECT_EQ(JsonExtensions::ToInteger<int32_t>(token), c.asInt32) << c.text;
        EXPECT_EQ(JsonExtensions::ToInteger<int64_t>(token), c.asInt64) << c.text;
    }
    // The sign rules out an unsigned target: -1 must not turn into 4294967295. The largest
    // unsigned number is accepted once the target can hold it.
    EXPECT_EQ(JsonExtensions::ToInteger<uint32_t>(json::parse("-1")), std::nullopt);
    EXPECT_EQ(JsonExtensions::ToInteger<uint64_t>(json::parse("18446744073709551615")), UINT64_MAX);
}
