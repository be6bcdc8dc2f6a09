#include "game/avatar/spawners/CustomAvatarRender.h"

#include "game/avatar/CostumeManager.h"
#include "game/data/constants/UserDefines.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AvatarTesting;
using Gender = Zorvex::Project::UserDefines::Gender;

namespace {

class CustomAvatarRenderTest : public AvatarSceneFixture {
protected:
    // The catalogue's template of an outfit id.
    static std::string TemplateOf(int32_t id) {
        for (const auto& outfit : CostumeManager::Instance().GetAvatarOutfits())
            if (outfit.ID == id) return outfit.Template;
        return {};
    }
};

// Each time the renderer makes a new target (switched off and on), the avatar in it is dressed in
// the look, and OnImageRendered follows the dressing.
TEST_F(CustomAvatarRenderTest, EveryNewTargetIsDressedBeforeTheImageIsReported) {
    auto& render = Element<CustomAvatarRender>("Row");
    std::vector<std::string> reported;
    render.OnImageRendered += [&] {
        const AvatarCustom* avatar = TargetAvatar(render);
        reported.push_back(avatar ? avatar->Costume() + " " + Hex(avatar->SkinTone()) : "none");
    };
    render.Initialize(3, 5, 10, "AMB", Gender::Girl);
    const std::string costume = TemplateOf(10) + "_Girl";
    const std::string skin = Hex(UserDefines::AvatarSkinColorMappings()[3]);
    AvatarCustom* first = TargetAvatar(render);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Costume(), costume);
    Engine::ObjectId firstId = first->Id();
    EXPECT_EQ(Hex(first->HairColor()), Hex(UserDefines::AvatarHairColorMappings()[5]));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        RendererOf(render).SetEnabled(false);
        RendererOf(render).SetEnabled(true);
        AvatarCustom* fresh = TargetAvatar(render);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh->Id(), firstId);
        EXPECT_EQ(fresh->Costume(), costume);
        EXPECT_EQ(Hex(fresh->SkinTone()), skin);
        EXPECT_EQ(render.GetCustomAvatar(), fresh);
        firstId = fresh->Id();
    }
    // Once for the look given (the target was there before anyone listened), once per new target.
    EXPECT_EQ(reported, std::vector<std::string>(3, costume + " " + skin));

    // Switched off, it no longer listens.
    render.SetEnabled(false);
    RendererOf(render).SetEnabled(false);
    RendererOf(render).SetEnabled(true);
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(TargetAvatar(render)->Costume(), "Ninja") << "an undressed target keeps the container's id";
}

// Colour ids are clamped into the eight-entry tables, at both ends.
TEST_F(CustomAvatarRenderTest, ColourIdsAreClampedIntoTheTables) {
    auto& render = Element<CustomAvatarRender>("Row");
    const auto& skins = UserDefines::AvatarSkinColorMappings();
    const auto& hairs = UserDefines::AvatarHairColorMappings();
    ASSERT_EQ(skins.size(), 8u);
    struct Case {
        int32_t skin, hair;
        int32_t wantSkin, wantHair;
    };
    for (const Case& c : std::vector<Case>{{12, 8, 7, 7}, {7, 0, 7, 0}, {-1, -40, 0, 0}, {3, 6, 3, 6}}) {
        SCOPED_TRACE(testing::Message() << c.skin << "/" << c.hair);
        render.Initialize(c.skin, c.hair, 1, "AMB", Gender::Boy);
        EXPECT_EQ(render.ColorIDSkin(), c.wantSkin);
        EXPECT_EQ(render.ColorIDHair(), c.wantHair);
        ASSERT_NE(TargetAvatar(render), nullptr);
        EXPECT_EQ(Hex(TargetAvatar(render)->SkinTone()), Hex(skins[static_cast<size_t>(c.wantSkin)]));
        EXPECT_EQ(Hex(TargetAvatar(render)->HairColor()), Hex(hairs[static_cast<size_t>(c.wantHair)]));
    }
}

// Only the first six digits count ("0x" and "#" dropped); text without six hex digits keeps what
// was there.
TEST_F(CustomAvatarRenderTest, HexColoursReadSixDigitsAndShortTextKeepsTheColour) {
    const Engine::Color keep(0.25f, 0.5f, 0.75f, 1.0f);
    struct Case {
        const char* text;
        std::string want;
    };
    const std::vector<Case> cases{
        {"#11223344", "112233"}, {"0x112233", "112233"}, {"#0x1122330x44", "112233"}, {"aabbcc", "AABBCC"},
        {"#abc", Hex(keep)},     {"", Hex(keep)},         {"#12345", Hex(keep)},        {"#zz2233", Hex(keep)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Engine::Color got = CustomAvatarRender::HexToRGB(c.text, keep);
        EXPECT_EQ(Hex(got), c.want);
        EXPECT_EQ(got.a, 1.0f);
    }

    // The player's own row: stored texts after Initialize reach the avatar dressed already.
    auto& render = Element<CustomAvatarRender>("Row");
    render.Initialize(0, 0, 1, "AMB", Gender::Boy);
    render.SetSkinTone("#102030FF");
    render.SetHairColor("#12");
    EXPECT_EQ(Hex(TargetAvatar(render)->SkinTone()), "102030");
    EXPECT_EQ(Hex(TargetAvatar(render)->HairColor()), Hex(UserDefines::AvatarHairColorMappings()[0]));
}

TEST_F(CustomAvatarRenderTest, CostumesAreChosenByIdOrTemplateAndUnknownOnesChangeNothing) {
    auto& render = Element<CustomAvatarRender>("Row");
    render.Initialize(0, 0, 2, "AMB", Gender::Girl);
    const std::string chosen = TemplateOf(2) + "_Girl";
    render.SetCostume(999);
    render.SetCostume(std::string_view("NoSuchOutfit"));
    EXPECT_EQ(render.Costume(), chosen);
    EXPECT_EQ(render.CostumeID(), 2);
    render.SetCostume(std::string_view(TemplateOf(5)));
    EXPECT_EQ(render.CostumeID(), 5);
    EXPECT_EQ(TargetAvatar(render)->Costume(), TemplateOf(5) + "_Girl");
}

} // namespace
