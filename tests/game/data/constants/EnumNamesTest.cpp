/*
 * Checks the names and numbers of the game's enumerations against tables written as text.
 * ParseTable splits a table into pairs, and ExpectNamesAndValues compares them with what EnumUtils
 * reports, from value to name and from name to value. Adding, renaming or renumbering a member
 * therefore means changing its table here. The last test covers near-identical spellings that must
 * stay distinct.
 */
#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/ApplicationSection.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/Difficulty.h"
#include "game/data/constants/FTUXSection.h"
#include "game/data/constants/GoalType.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/SuperheroModeDifficulty.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/DriveChallengeGoal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Zorvex::Project {
namespace {

using Tandrel::EnumUtils;

// "Kicking 0, Throwing 1, ..." as the design tables write them.
std::vector<std::pair<std::string, int>> ParseTable(const std::string& table) {
    std::vector<std::pair<std::string, int>> entries;
    std::stringstream stream(table);
    std::string item;
    // Splits at the commas; the space after each comma is skipped by the extraction below.
    // "Kicking 0, Throwing 1" gives Kicking with 0 and Throwing with 1.
    while (std::getline(stream, item, ',')) {
        std::stringstream pair(item);
        std::string name;
        int value = 0;
        // The name ends at the first blank, so it cannot contain one. An entry without a number
        // keeps the value 0.
        pair >> name >> value;
        entries.emplace_back(name, value);
    }
    return entries;
}

// Every name maps to its value and back, and the enumeration has no members beyond the table.
template <class E>
void ExpectNamesAndValues(const std::string& table) {
    const auto entries = ParseTable(table);
    // Catches a member that the table lacks, which the loop cannot see because it visits only the
    // table's entries.
    EXPECT_EQ(static_cast<size_t>(EnumUtils::GetCount<E>()), entries.size()) << table;
    for (const auto& [name, value] : entries) {
        const auto enumValue = static_cast<E>(value);
        // A value without a name yields an empty optional; the placeholder text makes that
        // readable in the failure message.
        EXPECT_EQ(EnumUtils::GetName(enumValue).value_or("<none>"), name);
        E parsed{};
        // The result has to be checked as well as the value: parsed starts at zero, so for an
        // entry numbered 0 the comparison below would hold even if nothing had been parsed.
        EXPECT_TRUE(EnumUtils::TryParse(name, false, parsed)) << name;
        EXPECT_EQ(parsed, enumValue) << name;
    }
}

TEST(EnumNamesTest, GameEnumerationsMatchTheirTables) {
    ExpectNamesAndValues<ChallengeType>(
        "Kicking 0, Throwing 1, Running 2, Drive 3, ThrowingAccuracy 4, Catching 5, Interception 6, Tutorial 7, "
        "GhostRush 8, FrozenTeammateFireball 9, Snowballfight 10, FlamingFootballMayhem 11, QuickPassing 12, "
        "InvisibleDefense 13, Upright 14, GiantKnockdown 15, TheFieldIsGlue 16, ConveyorBelts 17, "
        "MovingEndZones 18, RunningbackBodyguard 19");
    ExpectNamesAndValues<Gender>("Generic 0, Girl 1, Boy 2");
    ExpectNamesAndValues<PowerupType>(
        "NONE 0, Speed 1, Flight 2, Fireballs 3, Invisiblity 4, Stealth 5, FrozenTeammateFireball 6, "
        "InvisibleDefense 7");
    ExpectNamesAndValues<AvatarPose>(
        "Idle 0, ArmsUp 1, Dab 2, ArmsCrossedSide 3, HandsOnHips 4, LyingDown 5, ArmsCrossed 6, Casual 7, "
        "Cheer 8, Handstand 9, AirplaneUp 10, Wave 11, Airplane 12");
    ExpectNamesAndValues<VirtualCameraTypes>(
        "DanceCreator 0, AirGuitar 1, BalanceBall 2, BigSpike 3, Dab 4, HammerDance 5, Windmill 6, Splits 7, "
        "Crane 8, Celebrate 9, Throw 10");
    // These members stand for amounts, not positions, so their numbers neither start at zero nor
    // rise in order.
    ExpectNamesAndValues<CheckinReward>("FirstTime 300, Base 30, Increment 5, IncRange 10");
    ExpectNamesAndValues<UITimedThemeColors>(
        "Default 0, MainColor 1, AlternateColor 2, MainTextColor 3, SubTextColor 4, JoystickRingColor 5, "
        "StartPlayColor 6, ButtonIconColor 7");
    // Names are matched letter by letter, so MenuAracdeTile has to be written here exactly as the
    // enumeration spells it.
    ExpectNamesAndValues<UITimedThemeSprites>(
        "Default 0, TopBar 1, NineSliceModal 2, NineSliceShadow 3, NineSliceButton 4, MenuAvatarWall 5, "
        "MenuAvatarFloor 6, MenuAracdeTile 7, MenuChallengeTile 8");
    // The numbers jump from 31 to 90. The count is of members, 32 plus 8, so 40 and not 98; code
    // that loops from zero up to the count would miss the last eight.
    ExpectNamesAndValues<AvatarAnimation>(
        "Idle 0, BackpackDance 1, BigReveal3 2, KickGround 3, LookAround 4, DoubleJump 5, FistPump 6, "
        "HandsOnHips 7, JumpTwirl 8, PopAndLock 9, RunningMan 10, SingleJump 11, SpinJump 12, Thinking 13, "
        "HandStand 14, Flip 15, BreakDance 16, Poke 17, ShootDance 18, HandsToFace 19, KnockedOver 20, "
        "Airplane 21, Phone 22, Selfie 23, NewLook 24, BackFlip 25, DoubleBackFlip 26, GreetWave 27, HypeUp 28, "
        "SnowAngel 29, Workout 30, Trindle 31, ChestBeating 90, HulaDance 91, ZombieWalk 92, MoonJump 93, "
        "SneakAround 94, PirateJig 95, NinjaFlips 96, Cheer 97");
    // MAX is a member like the others to EnumUtils, so the count is 33 for 32 teams.
    ExpectNamesAndValues<Team>(
        "AMB 0, ASK 1, BKW 2, BRC 3, CDR 4, CRV 5, DUN 6, ELD 7, FEN 8, GLM 9, HAL 10, IBK 11, JUN 12, KES 13, "
        "LRK 14, MRW 15, MSC 16, NTH 17, OKH 18, PEL 19, QML 20, RKH 21, SLT 22, STH 23, THW 24, TRM 25, "
        "UMB 26, VLC 27, WRF 28, WYN 29, YAR 30, ZOR 31, MAX 32");
    ExpectNamesAndValues<ApplicationSection>(
        "Home 0, Team 1, Character 2, Plenz 3, Challenges 4, Legendaries 5, Passing 6, Rushing 7, Kicking 8, "
        "ThrowingAccuracy 9, Settings 10, Interception 11, Arcade 12");
    ExpectNamesAndValues<FTUXSection>("Unknown 0, WelcomeVideo 1, TeamSelect 2, GenderSelect 3");
    ExpectNamesAndValues<MenuState>(
        "Default 0, MyRoom 1, Photobooth 2, Arcade 3, TeamSelect 4, GenderSelect 5, WeeklyChallenges 6, "
        "PostWeeklyChallenges 7");
}

// GoalType and DriveChallengeGoal share ideas but not spelling or numbers: Touchdown is 0 in the
// first, TOUCHDOWN is 1 in the second. A value or name of one cannot stand in for the other.
TEST(EnumNamesTest, GoalRecordEnumerationsMatchTheirTables) {
    ExpectNamesAndValues<GoalType>("Touchdown 0, Yards 1, Score 2, FieldGoal 3, Attempts 4");
    ExpectNamesAndValues<Difficulty>("Easy 0, Medium 1, Hard 2");
    ExpectNamesAndValues<SuperheroModeDifficulty>("Level1 0, Level2 1, Level3 2, Level4 3");
    ExpectNamesAndValues<DriveChallengeGoal>("FIELD_GOAL 0, TOUCHDOWN 1, INTERCEPTION 2");
}

TEST(EnumNamesTest, AssetEnumerationsMatchTheirTables) {
    ExpectNamesAndValues<AvatarThemeID>(
        "Default 0, PirateShip 1, ManCave 2, HiddenTemple 3, AtTheBeach 4, NinjaDojo 5, EliteKitchen 6, "
        "Halloween 7, Space 8, Thanksgiving 9, IceHouse 10, Quintar 11, Velmorra 12, OneHundred 13");
    // The numbers differ from those of ChallengeType: GhostRush is 2 here and 8 there, so a cast
    // between the two picks the wrong game. Max parses as a name like any other, which is why the
    // challenge reader has to refuse it itself.
    ExpectNamesAndValues<WeeklyChallengeID>(
        "FrozenTeammateFireball 0, SnowballFight 1, GhostRush 2, FlamingFootballMayhem 3, Uprights 4, "
        "QuickPassing 5, InvisibleDefense 6, GiantKnockdown 7, TheFieldisGlue 8, ConveyorBelts 9, "
        "MovingEndZones 10, RunningBackBodyguard 11, Max 12");
    // The numbers run from 0 to 6. The path tests use 7 as a value without a pattern, so a new
    // member here would affect them too.
    ExpectNamesAndValues<AssetPaths::Team::Asset>(
        "Logo 0, SmallLogo 1, Tiled 2, GhostedLogo 3, Monochrome 4, LiveChallengeTile 5, "
        "PostSeasonLiveChallengeTile 6");
}

// Stored names are exact: the misspelt power and the spellings that differ between a weekly id and
// the game it plays must not be "corrected" in either direction.
TEST(EnumNamesTest, StoredNamesAreExactSpellings) {
    PowerupType power{};
    EXPECT_TRUE(EnumUtils::TryParse("Invisiblity", false, power));
    EXPECT_EQ(power, PowerupType::Invisiblity);
    // The usual spelling must fail, as accepting it would mean the member had been renamed and
    // stored names no longer matched.
    EXPECT_FALSE(EnumUtils::TryParse("Invisibility", false, power));

    // Only pairs that differ belong here. A name that both enumerations share, such as GhostRush,
    // would parse on both sides and fail the checks below.
    const std::vector<std::pair<std::string, std::string>> weeklyVersusGame{
        {"SnowballFight", "Snowballfight"},
        {"Uprights", "Upright"},
        {"TheFieldisGlue", "TheFieldIsGlue"},
        {"RunningBackBodyguard", "RunningbackBodyguard"},
    };
    // Each pair is tried four ways: Uprights parses as a weekly ID but not as a game, and Upright
    // the other way round. SnowballFight and Snowballfight differ only in case, so passing false
    // must keep the match case-sensitive.
    for (const auto& [weeklyName, gameName] : weeklyVersusGame) {
        WeeklyChallengeID weekly{};
        ChallengeType game{};
        EXPECT_TRUE(EnumUtils::TryParse(weeklyName, false, weekly)) << weeklyName;
        EXPECT_FALSE(EnumUtils::TryParse(gameName, false, weekly)) << gameName;
        EXPECT_TRUE(EnumUtils::TryParse(gameName, false, game)) << gameName;
        EXPECT_FALSE(EnumUtils::TryParse(weeklyName, false, game)) << weeklyName;
    }
}

} // namespace
} // namespace Zorvex::Project
