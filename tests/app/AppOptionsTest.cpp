/*
 * Checks how command-line arguments become options, and how a run's end becomes an exit code. A
 * table covers accepted and refused argument lists; the single tests then look at what is derived
 * from the options, such as the seed, the date and the frame limit. Each parse reports through an
 * optional result and an error text, so the tests assert the result before they read from it.
 */
#include "app/AppOptions.h"
#include "app/ExitCode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// One row of the table. When `ok` is false there are no options to compare, so `headless` and
// `frames` are then ignored.
struct OptionsCase {
    std::vector<std::string> args;
    bool ok;
    bool headless;
    std::optional<int> frames;
};

class AppOptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(AppOptionsTable, Parses) {
    std::string error;
    const auto options = AppOptions::Parse(GetParam().args, error);
    ASSERT_EQ(options.has_value(), GetParam().ok) << error;
    // A refusal has to come with a reason; the return keeps the lines below from reading an empty
    // optional.
    if (!options) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options->headless, GetParam().headless);
    EXPECT_EQ(options->frames, GetParam().frames);
}

// The rows mark the edges of what is accepted: -1 frames passes but -2 does not, and 2019-02-29
// fails because 2019 is no leap year. Tests are named by position, so Case4 is the -1 row, and a
// row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(App, AppOptionsTable,
                         ::testing::Values(OptionsCase{{}, true, false, std::nullopt},
                                           OptionsCase{{"--headless", "--frames", "120"}, true, true, 120},
                                           OptionsCase{{"--frames", "0"}, true, false, 0},
                                           OptionsCase{{"--fullscreen", "--frames", "5"}, true, false, 5},
                                           OptionsCase{{"--headless", "--frames", "-1"}, true, true, -1},
                                           OptionsCase{{"--frames"}, false, false, 0},
                                           OptionsCase{{"--frames", "-2"}, false, false, 0},
                                           OptionsCase{{"--frames", "12x"}, false, false, 0},
                                           OptionsCase{{"--data-dir", ""}, false, false, 0},
                                           OptionsCase{{"--date", "2019-01-08"}, true, false, std::nullopt},
                                           OptionsCase{{"--date", "2019-02-29"}, false, false, 0},
                                           OptionsCase{{"--date", "2019-1-8"}, false, false, 0},
                                           OptionsCase{{"--date", "01/08/2019"}, false, false, 0},
                                           OptionsCase{{"--date"}, false, false, 0},
                                           OptionsCase{{"--bogus"}, false, false, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(AppOptions, DataDirAndSeed) {
    std::string error;
    const auto options = AppOptions::Parse({"--data-dir", "/tmp/x", "--seed", "99"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataDir, std::optional<std::string>("/tmp/x"));
    EXPECT_EQ(options->seed, std::optional<uint64_t>(99));
    EXPECT_EQ(options->SeedToUse(), 99u);
}

TEST(AppOptions, WithoutASeedEachRunDrawsItsOwn) {
    std::string error;
    const auto options = AppOptions::Parse({"--headless"}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->seed);
    // Both calls are on the same options, so without a given seed each call draws anew. Code that
    // needs one seed for a whole run has to call once and keep the value.
    EXPECT_NE(options->SeedToUse(), options->SeedToUse());
}

TEST(AppOptions, ADateIsADayAtMidnightAndABadOneSaysWhatIsWanted) {
    using namespace std::chrono;
    std::string error;
    const auto options = AppOptions::Parse({"--date", "2019-01-08"}, error);
    ASSERT_TRUE(options) << error;
    // `local_days` converts to a time point at 00:00 of that day, with no time zone involved.
    EXPECT_EQ(options->date, std::optional<Engine::LocalDateTime>(local_days(2019y / January / 8)));
    EXPECT_FALSE(AppOptions::Parse({"--date", "2019-13-01"}, error));
    // The message quotes the argument as it was given, and the whole text is compared, so a change
    // of wording has to be made here too.
    EXPECT_EQ(error, "--date takes a real day as YYYY-MM-DD, such as 2019-01-08, not \"2019-13-01\"");
}

TEST(AppOptions, WithoutFramesAWindowRunsUntilQuitAndHeadlessStopsAfter600) {
    std::string error;
    const auto none = AppOptions::Parse({}, error);
    ASSERT_TRUE(none);
    // The argument tells whether there is a window: true gives no limit, false gives the headless
    // default of 600.
    EXPECT_EQ(none->FrameLimit(true), AppOptions::UntilQuit);
    EXPECT_EQ(none->FrameLimit(false), 600);
    // A given count wins in both modes and comes back as it is, including -1 and 0.
    for (const char* given : {"-1", "0", "45"}) {
        const auto options = AppOptions::Parse({"--frames", given}, error);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->FrameLimit(true), std::stoi(given));
        EXPECT_EQ(options->FrameLimit(false), std::stoi(given));
    }
    const std::string usage = AppOptions::Usage();
    EXPECT_NE(usage.find("-1 runs until quit"), std::string::npos) << usage;
    EXPECT_NE(usage.find("600"), std::string::npos) << usage;
}

TEST(AppOptions, AScriptedRunLastsAsLongAsItsScriptUnlessFramesSay) {
    std::string error;
    const auto scripted = AppOptions::Parse({"--headless", "--script", "play.txt", "--report"}, error);
    ASSERT_TRUE(scripted) << error;
    EXPECT_EQ(scripted->script, std::optional<std::string>("play.txt"));
    EXPECT_TRUE(scripted->report);
    // No --frames was given, yet the limit is not the headless 600, which could cut a longer
    // script short.
    EXPECT_EQ(scripted->FrameLimit(false), AppOptions::UntilQuit);
    const auto capped = AppOptions::Parse({"--script", "play.txt", "--frames", "90"}, error);
    ASSERT_TRUE(capped);
    // An explicit count still caps a scripted run.
    EXPECT_EQ(capped->FrameLimit(false), 90);
    EXPECT_FALSE(AppOptions::Parse({"--script"}, error));
    EXPECT_FALSE(AppOptions::Parse({"--script", ""}, error));
}

// How a run ended and the exit code expected for it; a `signal` of 0 means that none came.
struct ExitCase {
    bool fatal;
    bool notSaved;
    int signal;
    int code;
};

TEST(ExitCode, AFatalErrorThenALostSaveThenTheSignalDecide) {
    // A signal alone gives 128 plus its number: 15 gives 143 and 1 gives 129. The rows that
    // combine causes fix the order: a fatal error with a lost save and signal 15 gives 1, and a
    // lost save with signal 2 gives 3, not 130.
    const ExitCase cases[] = {
        {false, false, 0, 0}, {true, false, 0, 1},  {false, true, 0, 3},   {false, false, 15, 143},
        {true, true, 15, 1},  {false, true, 2, 3},  {false, false, 1, 129},
    };
    // The three inputs are printed on a mismatch, since the loop would otherwise not show which
    // row failed.
    for (const ExitCase& c : cases)
        EXPECT_EQ(ExitCode::ForRun(c.fatal, c.notSaved, c.signal), c.code)
            << c.fatal << " " << c.notSaved << " " << c.signal;
}
