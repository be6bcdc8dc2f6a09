/*
 * Pins the exact texts and tables that UserDefines hands out: keys built from a week, challenge or
 * enum value, team abbreviations, yard labels, animation and pose tables, colours and dance
 * identifiers. The tests share no state, so they can run in any order. The expected values are
 * written out literally, so a changed key, entry count or order in UserDefines has to be changed
 * here too.
 */
#include "game/data/constants/UserDefines.h"

#include "game/data/records/Guid.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

TEST(UserDefinesTest, WeeklyKeysFillWeekThenChallengeId) {
    EXPECT_EQ(UserDefines::WeeklyChallengeScoreKey(3, "GhostRush"), "WeeklyChallenge_Week3_GhostRush_Score");
    EXPECT_EQ(UserDefines::WeeklyChallengeVisitedKey(12, "TheFieldisGlue"),
              "WeeklyChallenge_Week12_TheFieldisGlue_Visited");
    // Week 0 and an empty challenge id are accepted; the empty id leaves two underscores in a row.
    EXPECT_EQ(UserDefines::WeeklyChallengeScoreKey(0, ""), "WeeklyChallenge_Week0__Score");
}

TEST(UserDefinesTest, TutorialFlagsAreKeyedByTheBareValueName) {
    EXPECT_EQ(UserDefines::TutorialShownKey(PowerupType::Invisiblity), "Invisiblity");
    EXPECT_EQ(UserDefines::TutorialShownKey(ChallengeType::Snowballfight), "Snowballfight");
    EXPECT_EQ(UserDefines::TutorialShownKey(ChallengeType::RunningbackBodyguard), "RunningbackBodyguard");
    // A power and a game of the same name share their flag, as the names say.
    EXPECT_EQ(UserDefines::TutorialShownKey(PowerupType::FrozenTeammateFireball),
              UserDefines::TutorialShownKey(ChallengeType::FrozenTeammateFireball));
}

TEST(UserDefinesTest, TeamAbbreviationsAreExactAndExcludeMax) {
    EXPECT_EQ(UserDefines::TEAM_COUNT, 32);
    EXPECT_EQ(UserDefines::TeamFromAbbreviation("AMB"), Team::AMB);
    EXPECT_EQ(UserDefines::TeamFromAbbreviation("ZOR"), Team::ZOR);
    // Lower case, a trailing blank and the end marker MAX are refused. 31 would be a valid index,
    // but numbers are not read as teams.
    for (const std::string bad : {"cdr", "CDR ", "", "MAX", "XYZ", "31"})
        EXPECT_EQ(UserDefines::TeamFromAbbreviation(bad), std::nullopt) << bad;
    EXPECT_EQ(UserDefines::TeamAbbreviation(Team::CDR), "CDR");
    // MAX and values outside the enum, such as 40, give an empty text, so callers need no range
    // check of their own.
    EXPECT_EQ(UserDefines::TeamAbbreviation(Team::MAX), "");
    EXPECT_EQ(UserDefines::TeamAbbreviation(static_cast<Team>(40)), "");
}

TEST(UserDefinesTest, YardRangeCategoryIsTheFiveYardBucket) {
    // A bucket starts at the yard rounded down to a multiple of five and ends four later: 7 gives
    // 5 and 9. The negative yards, down to INT_MIN, share the single label -5--1. For INT_MAX the
    // start is 2147483645 and the end 2147483649, which no longer fits in 32 bits, so the end
    // needs a wider type.
    const std::vector<std::pair<int32_t, std::string>> cases{
        {0, "0-4"},       {4, "0-4"},         {5, "5-9"},
        {7, "5-9"},       {99, "95-99"},      {100, "100-104"},
        {-1, "-5--1"},    {-30, "-5--1"},     {INT_MIN, "-5--1"},
        {INT_MAX, "2147483645-2147483649"},
    };
    for (const auto& [yard, label] : cases) EXPECT_EQ(UserDefines::GetYardRangeCategory(yard), label) << yard;
}

TEST(UserDefinesTest, FacialTableLeavesTheNewerAnimationsOut) {
    const auto& facial = UserDefines::AvatarAnimationFacial();
    EXPECT_EQ(facial.size(), 35u);
    // Code that reads this table must allow for an animation without an entry.
    for (const auto missing : {AvatarAnimation::GreetWave, AvatarAnimation::HypeUp, AvatarAnimation::SnowAngel,
                               AvatarAnimation::Workout, AvatarAnimation::Trindle})
        EXPECT_FALSE(facial.contains(missing)) << static_cast<int>(missing);
    EXPECT_EQ(facial.at(AvatarAnimation::Idle), 3);
    EXPECT_EQ(facial.at(AvatarAnimation::KickGround), 12);
    EXPECT_EQ(facial.at(AvatarAnimation::ZombieWalk), 13);
    EXPECT_EQ(facial.at(AvatarAnimation::Cheer), 10);
}

TEST(UserDefinesTest, ColourTablesHoldEightOpaqueColoursInOrder) {
    const auto& skin = UserDefines::AvatarSkinColorMappings();
    const auto& hair = UserDefines::AvatarHairColorMappings();
    // The size is asserted first because the indexed reads below would otherwise go past the end
    // of a shorter table.
    ASSERT_EQ(skin.size(), 8u);
    ASSERT_EQ(hair.size(), 8u);
    EXPECT_EQ(Engine::Color32::From(skin[0]), Engine::Color32(0xeb, 0xcc, 0xc7, 255));
    EXPECT_EQ(Engine::Color32::From(skin[6]), Engine::Color32(0x75, 0x49, 0x2e, 255));
    EXPECT_EQ(Engine::Color32::From(skin[7]), Engine::Color32(0x4c, 0x32, 0x2a, 255));
    EXPECT_EQ(Engine::Color32::From(hair[2]), Engine::Color32(0xcb, 0x5c, 0x0d, 255));
    EXPECT_EQ(Engine::Color32::From(hair[7]), Engine::Color32(0xe7, 0xe7, 0xe7, 255));
}

TEST(UserDefinesTest, PosesRunThroughThePoseClipInOrder) {
    const auto& poses = UserDefines::AvatarPoses();
    ASSERT_EQ(poses.size(), 13u);
    for (size_t i = 0; i < poses.size(); ++i) {
        // An entry's index equals its pose's enum value, so inserting a pose in the middle of only
        // one of the two breaks the match.
        EXPECT_EQ(poses[i].pose, static_cast<AvatarPose>(i));
        if (i > 0) {
            EXPECT_LT(poses[i - 1].time, poses[i].time);
        }
    }
    EXPECT_FLOAT_EQ(poses[11].time, 0.91f);
    EXPECT_EQ(poses[11].expression, 4);
    EXPECT_FLOAT_EQ(poses[12].time, 1.0f);
}

// The chosen moves are stored by identifier, so two moves with one identifier could not be told
// apart after a restart.
TEST(UserDefinesTest, EveryDanceMoveHasItsOwnIdentifier) {
    using D = UserDefines::DanceMoves;
    const std::vector<std::string_view> ids{D::Crane, D::CameraThrow, D::Balance, D::Breakdance, D::Splits,
                                            D::Spike, D::Celebrate,   D::Hammer,  D::Dab,        D::Guitar};
    // The set drops repeats, so equal sizes at the end mean that no identifier occurs twice.
    std::set<std::string_view> distinct;
    for (const auto id : ids) {
        const auto guid = Guid::TryParse(id);
        ASSERT_TRUE(guid.has_value()) << id;
        EXPECT_EQ(guid->ToString(), id) << "identifiers are stored in lower-case hyphenated form";
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), ids.size());
    EXPECT_EQ(D::Dab, "5e6189d0-04e6-4dd3-86ed-3661e4268345");
    EXPECT_NE(D::Guitar, D::Dab);
}

} // namespace
} // namespace Zorvex::Project
