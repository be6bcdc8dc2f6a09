#include "game/avatar/CostumeManager.h"

#include "framework/PrefsManager.h"

#include "game/data/database/DataManager.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ShellTesting;
using Zorvex::Vimble::AvatarOutfitData;

namespace {

class CostumeManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
    }
    CostumeManager& Costumes() { return CostumeManager::Instance(); }

    static std::vector<int32_t> Ids(const std::vector<AvatarOutfitData>& outfits) {
        std::vector<int32_t> ids;
        for (const AvatarOutfitData& outfit : outfits) ids.push_back(outfit.ID);
        return ids;
    }
};

TEST_F(CostumeManagerTest, TheCatalogueIsTheOutfitTableInTableOrder) {
    const std::vector<AvatarOutfitData> outfits = Costumes().GetAvatarOutfits();
    ASSERT_EQ(outfits.size(), 22u);
    EXPECT_EQ(outfits.front().Template, "Generic");
    EXPECT_EQ(outfits.front().Cost, 0);
    EXPECT_EQ(outfits[10].Title, "Ninja");
    EXPECT_EQ(outfits[10].Cost, 500);
    EXPECT_EQ(Ids(outfits).back(), 21);
    EXPECT_EQ(&Costumes(), &CostumeManager::Instance()) << "one manager per game";
}

TEST_F(CostumeManagerTest, OwnedOutfitsAreTheListedIdsInTableOrder) {
    struct Case {
        const char* owned;  // none: the key is missing
        std::vector<int32_t> ids;
    };
    const std::vector<Case> cases{
        {nullptr, {}}, {"", {}}, {"12:4", {4, 12}}, {"7:7", {7}}, {"4::x:6:99", {4, 6}}, {"-1:21", {21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned ? c.owned : "(missing)");
        if (c.owned)
            Prefs().SetString("OwnedAvatarOutfits", c.owned);
        else
            Prefs().DeleteKey("OwnedAvatarOutfits");
        EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), c.ids);
    }
}

TEST_F(CostumeManagerTest, TheEquippedOutfitIsTheOwnedOneTheCostumeNamesElseTheGenericOne) {
    struct Case {
        const char* costume;
        const char* owned;
        int32_t id;
    };
    const std::vector<Case> cases{
        {"Ninja_Red", "10", 10},    {"Ninja", "10", 10},      {"Ninja_Red", "4", 0},
        {"", "10", 0},              {"_Ninja", "10", 0},      {"Lobster_A_B", "3:17", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.costume) + " / " + c.owned);
        Prefs().SetString("Avatar_Costume", c.costume);
        Prefs().SetString("OwnedAvatarOutfits", c.owned);
        ASSERT_TRUE(Costumes().GetEquippedOutfit().has_value());
        EXPECT_EQ(Costumes().GetEquippedOutfit()->ID, c.id);
    }
}

TEST_F(CostumeManagerTest, AddingAppendsToTheOwnAndNewListsAndClearingForgetsOnlyTheOwned) {
    Costumes().AddAvatarOutfitToOwned(4);
    Costumes().AddAvatarOutfitToOwned(12);
    Costumes().AddAvatarOutfitToOwned(4);
    Costumes().AddOutfitToNew(12);
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), "4:12:4");
    EXPECT_EQ(Prefs().GetString("NewAvatarOutfits"), "12");
    EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), (std::vector<int32_t>{4, 12}));
    ASSERT_NE(root->PrefsManager(), nullptr);
    EXPECT_TRUE(root->PrefsManager()->IsDirty()) << "the next save writes the lists";

    Costumes().ClearAllAvatarOutfits();
    EXPECT_FALSE(Prefs().HasKey("OwnedAvatarOutfits"));
    EXPECT_TRUE(Costumes().GetAvatarOutfitsOwned().empty());
    EXPECT_EQ(Prefs().GetString("NewAvatarOutfits"), "12");
    Costumes().ClearAllAvatarOutfits();  // nothing left to clear
    EXPECT_FALSE(Prefs().HasKey("OwnedAvatarOutfits"));
}

TEST_F(CostumeManagerTest, WithoutTheOutfitTableThereAreNoOutfits) {
    const auto file = root->DataManager()->DatabasePath();
    ASSERT_FALSE(file.empty());
    DataTestSupport::Execute(file, "DROP TABLE AvatarOutfitData");
    Prefs().SetString("OwnedAvatarOutfits", "4");
    Prefs().SetString("Avatar_Costume", "Firefighter_1");
    EXPECT_TRUE(Costumes().GetAvatarOutfits().empty());
    EXPECT_TRUE(Costumes().GetAvatarOutfitsOwned().empty());
    EXPECT_FALSE(Costumes().GetEquippedOutfit().has_value());
}

} // namespace
