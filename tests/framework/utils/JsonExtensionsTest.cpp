#include "framework/utils/JsonExtensions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zorvex::Tandrel;
using nlohmann::json;

TEST(JsonExtensions, IsNullOrEmptyOnlyForTokensWithoutContent) {
    struct Case {
        json token;
        bool empty;
    };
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
        EXPECT_EQ(JsonExtensions::IsNullOrEmpty(&c.token), c.empty) << c.token.dump();
    }
}

TEST(JsonExtensions, NoTokenIsEmptyAndOrderedJsonIsJudgedAlike) {
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(static_cast<const json*>(nullptr)));
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(static_cast<const nlohmann::ordered_json*>(nullptr)));
    EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(nlohmann::ordered_json::object()));
    EXPECT_FALSE(JsonExtensions::IsNullOrEmpty(nlohmann::ordered_json::parse(R"({"b":1})")));
}
