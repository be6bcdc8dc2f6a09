#include "app/AppOptions.h"

#include <gtest/gtest.h>

struct OptionsCase {
    std::vector<std::string> args;
    bool ok;
    bool headless;
    int frames;
};

class AppOptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(AppOptionsTable, Parses) {
    std::string error;
    const auto options = AppOptions::Parse(GetParam().args, error);
    ASSERT_EQ(options.has_value(), GetParam().ok) << error;
    if (!options) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options->headless, GetParam().headless);
    EXPECT_EQ(options->frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(App, AppOptionsTable,
                         ::testing::Values(OptionsCase{{}, true, false, -1},
                                           OptionsCase{{"--headless", "--frames", "120"}, true, true, 120},
                                           OptionsCase{{"--frames", "0"}, true, false, 0},
                                           OptionsCase{{"--frames"}, false, false, 0},
                                           OptionsCase{{"--frames", "-3"}, false, false, 0},
                                           OptionsCase{{"--frames", "12x"}, false, false, 0},
                                           OptionsCase{{"--bogus"}, false, false, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(AppOptions, DataDirAndSeed) {
    std::string error;
    const auto options = AppOptions::Parse({"--data-dir", "/tmp/x", "--seed", "99"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataDir, std::optional<std::string>("/tmp/x"));
    EXPECT_EQ(options->seed, 99u);
}
