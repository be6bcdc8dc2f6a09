/*
 * Pins the resource paths of team pictures, photo booth stickers and sounds. Team paths are
 * patterns filled with a team abbreviation, either by GetPathForTeamAsset or by formatting the
 * pattern directly, while sound paths are plain constants compared as text.
 */
#include "game/data/constants/AssetPaths.h"

#include "game/data/constants/UserDefines.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using Asset = AssetPaths::Team::Asset;

TEST(AssetPathsTest, TeamPicturePatternsTakeTheAbbreviation) {
    const std::vector<std::pair<Asset, std::string>> cases{
        {Asset::Logo, "Teams/LargeLogos/CDR"},
        {Asset::SmallLogo, "Teams/SmallLogos/CDR"},
        {Asset::Tiled, "Teams/Tiled/CDR"},
        {Asset::GhostedLogo, "Teams/GhostedLogos/CDR"},
        {Asset::Monochrome, "Teams/MonochromeLogos/CDR"},
        {Asset::LiveChallengeTile, "Teams/LiveChallengeBackgrounds/CDR"},
        {Asset::PostSeasonLiveChallengeTile, "Teams/PostSeasonLiveChallengeBackgrounds/CDR"},
    };
    for (const auto& [asset, path] : cases) EXPECT_EQ(AssetPaths::Team::GetPathForTeamAsset("CDR", asset), path);
}

// The values 7 and -1 lie just outside the seven listed pictures, one on each side. Both give an
// empty path, so callers can meet an empty string for an unknown value.
TEST(AssetPathsTest, TeamPictureOfAValueWithoutPatternIsEmpty) {
    EXPECT_EQ(AssetPaths::Team::GetPathForTeamAsset("CDR", static_cast<Asset>(7)), "");
    EXPECT_EQ(AssetPaths::Team::GetPathForTeamAsset("CDR", static_cast<Asset>(-1)), "");
}

TEST(AssetPathsTest, AbbreviationIsInsertedLiterally) {
    // Whatever a caller passes is text, never a format of its own.
    EXPECT_EQ(AssetPaths::Team::GetPathForTeamAsset("{1}", Asset::Logo), "Teams/LargeLogos/{1}");
    // An empty abbreviation is not refused: it leaves the folder with its trailing slash.
    EXPECT_EQ(AssetPaths::Team::GetPathForTeamAsset("", Asset::SmallLogo), "Teams/SmallLogos/");
}

TEST(AssetPathsTest, TeamStickerPatternsFillToPaths) {
    for (const auto pattern : AssetPaths::PhotoboothItems::TeamItems) {
        // The pattern is a loop variable, not a compile-time constant, so fmt needs the runtime
        // wrapper to accept it.
        const std::string path = fmt::format(fmt::runtime(pattern), "ZOR");
        // The two checks work together: the abbreviation must have been inserted, and no brace may
        // be left over from a placeholder that was not filled.
        EXPECT_NE(path.find("ZOR"), std::string::npos) << pattern;
        EXPECT_EQ(path.find('{'), std::string::npos) << pattern;
    }
    EXPECT_EQ(fmt::format(fmt::runtime(AssetPaths::PhotoboothItems::TeamWallFlag), "AMB"),
              "FanZone/WallItems/AFZ_AMB_Wall_Flag");
    // The size and both ends are pinned, so an item added at either end shows up here as well as
    // in the count.
    EXPECT_EQ(AssetPaths::PhotoboothItems::GenericItems.size(), 15u);
    EXPECT_EQ(AssetPaths::PhotoboothItems::GenericItems.front(), AssetPaths::PhotoboothItems::GenericAviators);
    EXPECT_EQ(AssetPaths::PhotoboothItems::GenericItems.back(), AssetPaths::PhotoboothItems::GenericThunderstick);
}

// The always-loaded clips are the very sounds the menus play by their constants.
TEST(AssetPathsTest, PersistentClipsAreTheMenuSounds) {
    using A = AssetPaths::Audio;
    const std::vector<std::string_view> menuSounds{
        A::UI_Click,         A::UI_PageTurn,      A::UI_RollOver,
        A::TabAppear,        A::SplashPageAppear, A::SplashPageDisappear,
        A::CoinPayoutStart,  A::CoinPayoutLoop,   A::BadgeUnlockReward};
    // Equal sizes are required first, because the loop indexes both lists. The comparison goes by
    // position, so reordering the clips fails the test too.
    ASSERT_EQ(AssetPaths::PersistentSFXAudioClips.size(), menuSounds.size());
    for (size_t i = 0; i < menuSounds.size(); ++i) EXPECT_EQ(AssetPaths::PersistentSFXAudioClips[i], menuSounds[i]);
}

TEST(AssetPathsTest, SoundsNamedAfterTheirFileSitUnderTheirFolder) {
    EXPECT_EQ(AssetPaths::Audio::Into_Game_Transition, "Audio/SFX/Into_Game_Transition");
    EXPECT_EQ(AssetPaths::Audio::WeeklyChallenges::FlamingFootballMayhem::CoinPickedUp,
              "Audio/SFX/WeeklyChallenges/FlamingFootballMayhem/CoinPickedUp");
    // Two constants share one path here, so a sound's constant cannot always be told from its
    // path.
    EXPECT_EQ(AssetPaths::Audio::Games::Music::Loop4, AssetPaths::Audio::Games::Music::Loop1);
}

} // namespace
} // namespace Zorvex::Project
