/*
 * Pins the costume tables and tutorial picture paths that AssetConstants holds as data. Sizes and
 * a few sample entries are checked, so adding or removing an entry means updating the numbers
 * here. The costume names carry their gender as a suffix, and two of the tests rely on it.
 */
#include "game/data/constants/AssetConstants.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zorvex::Project {
namespace {

TEST(AssetConstantsTest, OnColourCostumesBelongToTheToneOnToneClub) {
    const auto& table = AssetConstants::ColorOnColorCostumes();
    ASSERT_EQ(table.size(), 1u);
    const auto found = table.find("CDR");
    // Stops before the iterator is dereferenced if the club is missing.
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->second.size(), 11u);
    EXPECT_EQ(found->second.front(), "Fan1_Boy");
    EXPECT_EQ(found->second.back(), "Snowboarder");
}

TEST(AssetConstantsTest, FaceOverridesComeInPairsOfGenders) {
    const auto& overrides = AssetConstants::CostumeFaceSkinOverrides();
    ASSERT_EQ(overrides.size(), 6u);
    EXPECT_EQ(overrides.at("Skeleton_Girl"), Engine::Color::White());
    // Compared as bytes, which avoids depending on exact float values for channels such as 53 out
    // of 255.
    EXPECT_EQ(Engine::Color32::From(overrides.at("Frankenstein_Boy")), Engine::Color32(53, 187, 22, 255));
    EXPECT_EQ(overrides.at("Vampire_Boy"), overrides.at("Vampire_Girl"));
    EXPECT_EQ(Engine::Color32::From(overrides.at("Vampire_Girl")), Engine::Color32(222, 222, 222, 255));
}

TEST(AssetConstantsTest, LogolessCostumesCoverBothGenders) {
    const auto& costumes = AssetConstants::CostumesWithoutLogo();
    EXPECT_EQ(costumes.size(), 18u);
    for (const auto& costume : costumes) {
        const bool boy = costume.ends_with("_Boy");
        // Must hold before the suffix is swapped below, where four characters are cut for _Boy and
        // five for _Girl. A name with neither ending would otherwise be cut in the wrong place.
        ASSERT_TRUE(boy || costume.ends_with("_Girl")) << costume;
        const std::string other = boy ? costume.substr(0, costume.size() - 4) + "_Girl"
                                      : costume.substr(0, costume.size() - 5) + "_Boy";
        EXPECT_NE(std::find(costumes.begin(), costumes.end(), other), costumes.end()) << other;
    }
}

TEST(AssetConstantsTest, TutorialPicturesLiveUnderTheTutorialFolder) {
    using T = AssetConstants::Tutorial;
    EXPECT_EQ(T::FrozenTeammateFireballImages.size(), 3u);
    EXPECT_EQ(T::FrozenTeammateFireballImages[2], "UI/TutorialScreens/FTFTutorial_3");
    EXPECT_EQ(T::MovingEndZones[0], "UI/TutorialScreens/MovingEndzoneTutorial_1");
    for (const auto path : T::RunningbackBodyguard) EXPECT_TRUE(path.starts_with("UI/TutorialScreens/")) << path;
}

} // namespace
} // namespace Zorvex::Project
