/*
 * Checks how the costume manager turns colon-separated ID lists and a costume string in
 * preferences into rows of the outfit table. The tests write the preference keys directly or call
 * the manager, then read back both the raw strings and the resolved outfits, because the two can
 * differ: a raw list may hold duplicates and malformed pieces that the resolved one drops. Owned
 * outfits come out in table order, and the equipped outfit is worked out from the costume string
 * and the owned list together. Later tests cover when changes are saved and how the gender suffix
 * is chosen.
 */
#include "game/avatar/CostumeManager.h"

#include "framework/PrefsManager.h"

#include "game/data/database/DataManager.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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

    // Keeps order and duplicates, so comparing the result checks sequence as well as membership.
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
    // Compares addresses, so an equal copy would not pass.
    EXPECT_EQ(&Costumes(), &CostumeManager::Instance()) << "one manager per game";
}

TEST_F(CostumeManagerTest, OwnedOutfitsAreTheListedIdsInTableOrder) {
    struct Case {
        const char* owned;  // none: the key is missing
        std::vector<int32_t> ids;
    };
    // The result follows the table, not the string: "12:4" gives 4 then 12, and "7:7" gives one 7.
    // In "4::x:6:99" the empty piece and "x" are skipped, and 99 drops out because the IDs end at
    // 21.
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
    // The template is the text before the first underscore: "Ninja_Red" gives Ninja, while
    // "_Ninja" gives an empty name and falls back to outfit 0. That fallback needs no ownership,
    // since none of these owned lists contains 0.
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
    // A repeated add is stored again, giving "4:12:4", but the resolved list still shows outfit 4
    // once.
    Costumes().AddAvatarOutfitToOwned(4);
    Costumes().AddOutfitToNew(12);
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), "4:12:4");
    EXPECT_EQ(Prefs().GetString("NewAvatarOutfits"), "12");
    EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), (std::vector<int32_t>{4, 12}));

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
    // The generic fallback is itself a table row, so without the table even the equipped outfit
    // has no value, although ID 4 is still stored as owned.
    DataTestSupport::Execute(file, "DROP TABLE AvatarOutfitData");
    Prefs().SetString("OwnedAvatarOutfits", "4");
    Prefs().SetString("Avatar_Costume", "Firefighter_1");
    EXPECT_TRUE(Costumes().GetAvatarOutfits().empty());
    EXPECT_TRUE(Costumes().GetAvatarOutfitsOwned().empty());
    EXPECT_FALSE(Costumes().GetEquippedOutfit().has_value());
}

TEST_F(CostumeManagerTest, RemovingANewMarkTakesOnlyTheFirstOccurrence) {
    struct Case {
        const char* list;
        int32_t removed;
        const char* after;
    };
    // Removing the last entry leaves an empty string under the key rather than deleting it. A
    // removal also drops unreadable pieces: "x:3::3" without its first 3 becomes "3", not "x::3".
    for (const Case& c : {Case{"4:7:4", 4, "7:4"}, Case{"4:7:4", 9, "4:7:4"}, Case{"7", 7, ""}, Case{"x:3::3", 3, "3"}}) {
        SCOPED_TRACE(std::string(c.list) + " - " + std::to_string(c.removed));
        Prefs().SetString("NewAvatarOutfits", c.list);
        Costumes().RemoveOutfitFromNew(c.removed);
        EXPECT_TRUE(Prefs().HasKey("NewAvatarOutfits"));
        EXPECT_EQ(Prefs().GetString("NewAvatarOutfits"), c.after);
    }
    // Unlike the owned list, this one is not matched against the table: -2 is kept.
    Prefs().SetString("NewAvatarOutfits", "5::x:-2:8");
    EXPECT_EQ(Costumes().GetNewOutfits(), (std::vector<int32_t>{5, -2, 8}));
}

TEST_F(CostumeManagerTest, EquippingStoresTheOwnedTemplateForTheGenderElseTheGenericOne) {
    using Gender = UserDefines::Gender;
    struct Case {
        const char* outfit;
        Gender gender;
        const char* stored;
    };
    Prefs().SetString("OwnedAvatarOutfits", "0:1:10");
    // Generic gender is stored with the Girl suffix. "Witch" and "Nope" match no owned outfit, and
    // "ninja" fails on letter case alone, so these three store Generic with the requested gender.
    for (const Case& c : {Case{"Ninja", Gender::Boy, "Ninja_Boy"}, Case{"Ninja", Gender::Girl, "Ninja_Girl"},
                          Case{"Ninja", Gender::Generic, "Ninja_Girl"}, Case{"Witch", Gender::Boy, "Generic_Boy"},
                          Case{"Nope", Gender::Girl, "Generic_Girl"}, Case{"ninja", Gender::Boy, "Generic_Boy"}}) {
        SCOPED_TRACE(c.outfit);
        Costumes().SetEquippedOutfit(c.outfit, c.gender);
        EXPECT_EQ(Prefs().GetString("Avatar_Costume"), c.stored);
    }
    Prefs().SetString("Avatar_Costume", "Fan1_Girl");
    EXPECT_EQ(Costumes().GetEquippedOutfit()->Template, "Fan1");
    // Only ownership changes here; the costume string still names Fan1. Ownership is checked again
    // on reading, so losing outfit 1 is enough to show Generic.
    Prefs().SetString("OwnedAvatarOutfits", "0:10");
    EXPECT_EQ(Costumes().GetEquippedOutfit()->Template, "Generic");
}

TEST_F(CostumeManagerTest, AFreshProfileOwnsTheFreeOutfitsOnceUnlocked) {
    EXPECT_EQ(Costumes().GetEquippedOutfit()->Template, "Generic");
    EXPECT_TRUE(Costumes().GetAvatarOutfitsOwned().empty());
    EXPECT_FALSE(Costumes().IsOutfitOwned(Costumes().GetAvatarOutfits().front()));
    Costumes().UnlockDefaultCostumes();
    // The second call must add nothing, or the stored string would repeat the free IDs.
    Costumes().UnlockDefaultCostumes();
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), "0:1:2:3");
    EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Costumes().GetAvatarOutfitCount(), 22);

    // Forgetting every outfit brings the stored costume back to the jersey, whatever it names.
    Prefs().SetString("Avatar_Costume", "Fan2_Boy");
    Costumes().ClearAllAvatarOutfits();
    EXPECT_EQ(Costumes().GetEquippedOutfit()->Template, "Generic");
}

TEST_F(CostumeManagerTest, AMalformedPieceOfTheOwnedListIsSkipped) {
    // A piece counts only if the whole of it is a number that fits: " 2" fails on its leading
    // space, "3x" on its trailing letter, and 99999999999 exceeds the 32-bit maximum of
    // 2147483647.
    Prefs().SetString("OwnedAvatarOutfits", "1:abc:: 2:3x:99999999999:12");
    const std::vector<AvatarOutfitData> outfits = Costumes().GetAvatarOutfits();
    EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), (std::vector<int32_t>{1, 12}));
    EXPECT_TRUE(Costumes().IsOutfitOwned(outfits[1]));
    EXPECT_FALSE(Costumes().IsOutfitOwned(outfits[2]));
    Costumes().UnlockDefaultCostumes();
    EXPECT_EQ(Ids(Costumes().GetAvatarOutfitsOwned()), (std::vector<int32_t>{0, 1, 2, 3, 12}));
}

// What the player owns and wears survives a crash right after it changes.
TEST_F(CostumeManagerTest, EveryChangeIsSavedOnceWhenItHappens) {
    Zorvex::Tandrel::PrefsManager& prefs = *root->PrefsManager();
    // The order matters: the new mark on 5 must exist before it is removed, Fan1 must be unlocked
    // before it can be equipped, and clearing comes last so that it has something to forget.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"add owned", [&] { Costumes().AddAvatarOutfitToOwned(5); }},
        {"add new", [&] { Costumes().AddOutfitToNew(5); }},
        {"remove new", [&] { Costumes().RemoveOutfitFromNew(5); }},
        {"unlock", [&] { Costumes().UnlockDefaultCostumes(); }},
        {"equip", [&] { Costumes().SetEquippedOutfit("Fan1", UserDefines::Gender::Boy); }},
        {"clear", [&] { Costumes().ClearAllAvatarOutfits(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Flushes earlier changes first, so the count taken below rises only through the change
        // being tested.
        prefs.Save();
        ASSERT_FALSE(prefs.IsDirty());
        const int saves = Prefs().SaveCount();
        change();
        EXPECT_EQ(Prefs().SaveCount(), saves + 1) << "the change reached storage";
        EXPECT_FALSE(prefs.IsDirty());
    }
    // Clearing ran after equipping, yet the costume string stays as it was stored.
    EXPECT_EQ(Prefs().GetString("Avatar_Costume"), "Fan1_Boy");

    // Nothing to change, nothing to save.
    const int saves = Prefs().SaveCount();
    // The loop above already removed 5, so this call finds no match and must not write.
    Costumes().RemoveOutfitFromNew(5);
    EXPECT_EQ(Prefs().SaveCount(), saves);
}

TEST_F(CostumeManagerTest, AnEmptyGenderIsTakenFromTheStoredOne) {
    struct Case {
        UserDefines::Gender stored;
        const char* gender;
        const char* costume;
    };
    // A given gender wins over the stored one. A stored Generic becomes Boy here, whereas
    // equipping with Generic stores Girl.
    for (const Case& c : {Case{UserDefines::Gender::Girl, "", "Witch_Girl"}, Case{UserDefines::Gender::Boy, "", "Witch_Boy"},
                          Case{UserDefines::Gender::Generic, "", "Witch_Boy"}, Case{UserDefines::Gender::Boy, "Girl", "Witch_Girl"}}) {
        root->DataManager()->SetAvatarGender(c.stored);
        EXPECT_EQ(Costumes().FormatAvatarCostumeWithGender("Witch", c.gender), c.costume);
    }
}

} // namespace
