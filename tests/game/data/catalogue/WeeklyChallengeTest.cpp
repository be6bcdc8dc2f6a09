/*
 * Checks two sides of a weekly challenge record: turning a score into a reward tier, and reading
 * the record from JSON. The tier cases fill Scores directly and skip the reader. The reading cases
 * go through ReadJson, which throws RecordJsonError with the path of the bad member, and through
 * FromJson, which returns null and logs the file name instead. Bad input is tried on both, so the
 * two ways of failing stay in step.
 */
#include "game/data/catalogue/WeeklyChallenge.h"

#include "engine/core/Log.h"
#include "game/data/records/RecordJsonError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Zorvex::Project {
namespace {

using nlohmann::ordered_json;

// Leaves the other members at their defaults, as only Scores matters to the tier. Nothing is
// validated on this path, so a caller must pass the thresholds highest first.
WeeklyChallenge WithScores(std::vector<int32_t> scores) {
    WeeklyChallenge challenge;
    challenge.Scores = std::move(scores);
    return challenge;
}

// Tiers count down from the best: with the thresholds below, 450 meets the third one and gives
// tier 3, while 449 meets only the fourth and gives tier 4.
struct TierCase {
    int32_t score;
    int tier;
};

class WeeklyChallengeTierTest : public testing::TestWithParam<TierCase> {};

// Thresholds of the snowball week: 1200 800 450 220 80. A score equal to a threshold reaches that
// place; one point less does not.
TEST_P(WeeklyChallengeTierTest, TierIsTheBestPlaceReached) {
    const WeeklyChallenge challenge = WithScores({1200, 800, 450, 220, 80});
    EXPECT_EQ(challenge.RewardTierFor(GetParam().score), GetParam().tier) << GetParam().score;
}

// Both sides of each threshold are tried, along with zero, a negative score and one far above the
// top.
INSTANTIATE_TEST_SUITE_P(Thresholds, WeeklyChallengeTierTest,
                         testing::Values(TierCase{-5, WeeklyChallenge::NO_TIER}, TierCase{0, WeeklyChallenge::NO_TIER},
                                         TierCase{79, WeeklyChallenge::NO_TIER}, TierCase{80, 5}, TierCase{219, 5},
                                         TierCase{220, 4}, TierCase{449, 4}, TierCase{450, 3}, TierCase{799, 3},
                                         TierCase{800, 2}, TierCase{1199, 2}, TierCase{1200, 1},
                                         TierCase{1000000, 1}));

TEST(WeeklyChallengeTest, ReadsAWeeklyChallengeFile) {
    const auto json = ordered_json::parse(R"({"ID": "TheFieldisGlue", "WeeklyChallengeName": "The Field Is Glue",
        "ImagePath": "TheFieldisGlue_Image", "ThumbnailPath": "TheFieldisGlue_Thumb",
        "ChallengeGoalDataPath": "TheFieldIsGlue", "Scores": [900, 600, 350, 150, 40]})");
    const WeeklyChallenge challenge = WeeklyChallenge::ReadJson(json);
    EXPECT_EQ(challenge.ID, WeeklyChallengeID::TheFieldisGlue);
    EXPECT_EQ(challenge.WeeklyChallengeName, "The Field Is Glue");
    EXPECT_EQ(challenge.ImagePath, "TheFieldisGlue_Image");
    EXPECT_EQ(challenge.ThumbnailPath, "TheFieldisGlue_Thumb");
    EXPECT_EQ(challenge.ChallengeGoalDataPath, "TheFieldIsGlue");
    EXPECT_EQ(challenge.Scores, (std::vector<int32_t>{900, 600, 350, 150, 40}));
}

struct BadFileCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    const char* json;
    const char* member;  // the member the error names
};

class WeeklyChallengeBadFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(WeeklyChallengeBadFileTest, IsRefusedNamingTheFileAndTheMember) {
    const BadFileCase& c = GetParam();
    const auto json = ordered_json::parse(c.json);
    try {
        // FAIL is reached only when ReadJson returns normally; a different exception type would
        // escape the catch and fail the test too.
        WeeklyChallenge::ReadJson(json);
        FAIL() << "accepted " << c.json;
    } catch (const RecordJsonError& error) {
        EXPECT_EQ(error.Path(), c.member);
    }
    // Opened after the ReadJson attempt, so the messages looked for come from FromJson.
    Engine::LogCapture log;
    EXPECT_EQ(WeeklyChallenge::FromJson(json, "WeeklyChallenges/07_Bad.json"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "WeeklyChallenges/07_Bad.json"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.member));
}

TEST(WeeklyChallengeTest, AnUnknownMemberIsIgnoredWithAWarningNamingTheFile) {
    Engine::LogCapture log;
    const auto challenge =
        WeeklyChallenge::FromJson(ordered_json::parse(R"({"Scores": [5, 4, 3, 2, 1], "Reward": 10})"), "WeeklyChallenges/07_New.json");
    // Stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->Scores.front(), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "WeeklyChallenges/07_New.json: 1 unknown member ignored: 'Reward'"));
}

// A threshold must be lower than the one before it, and the error names the later of the two: in
// 500, 400, 400 the second 400 is reported as Scores[2], in 100, 200 the 200 as Scores[1]. A wrong
// count or a missing list is reported as plain Scores.
INSTANTIATE_TEST_SUITE_P(
    Files, WeeklyChallengeBadFileTest,
    testing::Values(
        BadFileCase{"EqualThresholds", R"({"Scores": [500, 400, 400, 200, 100]})", "Scores[2]"},
        BadFileCase{"RisingThresholds", R"({"Scores": [100, 200, 300, 400, 500]})", "Scores[1]"},
        BadFileCase{"FourThresholds", R"({"Scores": [500, 400, 300, 200]})", "Scores"},
        BadFileCase{"SixThresholds", R"({"Scores": [600, 500, 400, 300, 200, 100]})", "Scores"},
        BadFileCase{"NoThresholds", R"({"ID": "GhostRush"})", "Scores"},
        BadFileCase{"ThresholdNotANumber", R"({"Scores": [500, "400", 300, 200, 100]})", "Scores[1]"},
        BadFileCase{"UnknownId", R"({"ID": "Snowballfight", "Scores": [5, 4, 3, 2, 1]})", "ID"},
        BadFileCase{"IdMax", R"({"ID": "Max", "Scores": [5, 4, 3, 2, 1]})", "ID"},
        BadFileCase{"NameNotAText", R"({"WeeklyChallengeName": 3, "Scores": [5, 4, 3, 2, 1]})", "WeeklyChallengeName"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

} // namespace
} // namespace Zorvex::Project
