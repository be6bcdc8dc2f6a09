/*
 * Checks that a leaderboard row dresses its avatar from the right source: the row's record for
 * another player, the stored colours for the row named YOU. The test builds a row with the game's
 * own builder, initializes it with a record, and compares the costume, skin and hair of the avatar
 * behind its render component with the wanted values.
 */
#include "game/avatar/CostumeManager.h"
#include "game/avatar/spawners/CustomAvatarRender.h"
#include "game/data/records/LeaderBoardsData.h"
#include "game/data/services/LeaderboardService.h"
#include "game/ui/flow/LeaderboardEntry.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace AvatarTesting;
using Zorvex::Project::UI::LeaderboardEntry;

namespace {

class LeaderboardRowAvatarTest : public AvatarSceneFixture {
protected:
    // Makes a new row in the scene on each call; the test destroys it at the end of its pass.
    LeaderboardEntry& Row() {
        auto source = std::make_shared<const Engine::Template>(
            Engine::Template{"UI/Screens/LeaderboardEntry", &Zorvex::Project::UI::FlowBuilders::LeaderboardEntry});
        return *Scene().Instantiate(source)->GetComponent<LeaderboardEntry>();
    }
    // Searches the outfits in order. An unknown ID gives an empty string, which would leave just
    // the gender suffix in the wanted costume name.
    static std::string TemplateOf(int32_t id) {
        for (const auto& outfit : CostumeManager::Instance().GetAvatarOutfits())
            if (outfit.ID == id) return outfit.Template;
        return {};
    }
};

// A row of another player wears that player's outfit, gender and colour; the player's own row the
// stored colours; each row reports ready once its picture is made.
TEST_F(LeaderboardRowAvatarTest, RowsShowTheirPlayersAvatar) {
    Prefs().SetString("Avatar_SkinTone", "#102030FF");
    Prefs().SetString("Avatar_HairColor", "#405060FF");
    Prefs().SetInt("User_Gender", 1);
    struct Case {
        const char* name;
        const char* gender;
        std::string wantCostume, wantSkin, wantHair;
    };
    const auto& skins = UserDefines::AvatarSkinColorMappings();
    const auto& hairs = UserDefines::AvatarHairColorMappings();
    // Outfit 10 and colour index 3 are the same in each case. For AMB, index 3 picks both colours
    // from the tables; for YOU it must lose to the stored 102030 and 405060.
    for (const Case& c : {Case{"AMB", "Girl", TemplateOf(10) + "_Girl", Hex(skins[3]), Hex(hairs[3])},
                          Case{"AMB", "Boy", TemplateOf(10) + "_Boy", Hex(skins[3]), Hex(hairs[3])},
                          Case{"YOU", "", TemplateOf(10) + "_Girl", "102030", "405060"}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.gender);
        LeaderboardEntry& row = Row();
        int ready = 0;
        // Subscribed before Initialize, so a report raised during that call is counted too.
        row.OnEntryReady += [&] { ++ready; };
        Zorvex::Vimble::LeaderBoardsData data;
        data.name = c.name;
        data.team = "AMB";
        data.outfit = 10;
        data.skinTone = 3;
        data.gender = c.gender;
        row.Initialize(data, 1, false);
        auto* render = row.GetSceneObject().GetComponentInChildren<CustomAvatarRender>(true);
        ASSERT_NE(render, nullptr);
        const AvatarCustom* avatar = TargetAvatar(*render);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->Costume(), c.wantCostume);
        EXPECT_EQ(Hex(avatar->SkinTone()), c.wantSkin);
        EXPECT_EQ(Hex(avatar->HairColor()), c.wantHair);
        EXPECT_GE(ready, 1);
        Scene().Destroy(&row.GetSceneObject());
        testScene->Step();
    }
}

} // namespace
