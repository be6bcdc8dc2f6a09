/*
 * Checks that avatars shown inside UI elements wear the right costume and colours, both in the
 * costume preview buttons and in the player's own view. A 3D renderer creates its target from the
 * avatar container, and the component beside or above it dresses the avatar found there. Each new
 * target starts out undressed, so the tests also replace the target and look again. Preferences
 * are written before the element is created.
 */
#include "game/avatar/spawners/CostumePreviewButton.h"

#include "game/avatar/spawners/PlayerAvatarRenderer.h"
#include "game/data/constants/UserDefines.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AvatarTesting;

namespace {

class CostumePreviewButtonTest : public AvatarSceneFixture {};

// Without stored colours a preview shows its costume's default swatch (6 for "Generic_Boy", 2 for
// any other); stored colours win; a stored text that is no colour leaves the model's own colour.
TEST_F(CostumePreviewButtonTest, PreviewsShowTheStoredColoursOrTheCostumesSwatch) {
    const auto& skins = UserDefines::AvatarSkinColorMappings();
    const auto& hairs = UserDefines::AvatarHairColorMappings();
    struct Case {
        const char* costume;
        const char* skin;  // none: missing
        const char* hair;
        std::string wantSkin, wantHair;
    };
    const std::string modelSkin = "FFE3BE", modelHair = "73442A";  // the container's own colours
    // Swatches count from 0, so index 6 needs a table of at least seven colours. In the last row
    // the skin text is too short while the hair text is good: each colour is judged by itself, so
    // only the skin keeps the model's own.
    const std::vector<Case> cases{
        {"Generic_Boy", nullptr, nullptr, Hex(skins[6]), Hex(hairs[6])},
        {"Generic_Girl", nullptr, nullptr, Hex(skins[2]), Hex(hairs[2])},
        {"Ninja_Boy", nullptr, nullptr, Hex(skins[2]), Hex(hairs[2])},
        {"Generic_Boy", "#102030FF", "#405060FF", "102030", "405060"},
        {"Generic_Girl", "#10", "#405060", modelSkin, "405060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.costume) + " " + (c.skin ? c.skin : "-"));
        // A missing text removes the key, so nothing stored by an earlier case is left to win over
        // the swatch.
        c.skin ? Prefs().SetString("Avatar_SkinTone", c.skin) : Prefs().DeleteKey("Avatar_SkinTone");
        c.hair ? Prefs().SetString("Avatar_HairColor", c.hair) : Prefs().DeleteKey("Avatar_HairColor");
        auto& preview = Element<CostumePreviewButton>("Preview");
        preview.SetCostume(c.costume);
        const AvatarCustom* avatar = TargetAvatar(preview);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(preview.GetCustomAvatar(), avatar);
        EXPECT_EQ(avatar->Costume(), c.costume);
        EXPECT_EQ(Hex(avatar->SkinTone()), c.wantSkin);
        EXPECT_EQ(Hex(avatar->HairColor()), c.wantHair);
        Scene().Destroy(&preview.GetSceneObject());
        testScene->Step();
    }
}

// Switched off and on, the renderer makes a fresh target, which is dressed again; a tap reports the
// button.
TEST_F(CostumePreviewButtonTest, ARefreshedPreviewIsDressedAgainAndATapReportsTheButton) {
    auto& preview = Element<CostumePreviewButton>("Preview");
    preview.SetCostume("Ninja_Girl");
    // The id is copied because the avatar itself may be gone after the refresh. Ids also tell the
    // two apart if the new avatar gets the old one's address.
    const Engine::ObjectId before = TargetAvatar(preview)->Id();
    preview.ForceRefreshComponent();
    const AvatarCustom* after = TargetAvatar(preview);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->Id(), before);
    // SetCostume is not called again; the button has to remember the costume and put it on the new
    // avatar.
    EXPECT_EQ(after->Costume(), "Ninja_Girl");

    std::vector<const CostumePreviewButton*> taps;
    preview.OnCostumeButtonCallback += [&](CostumePreviewButton& b) { taps.push_back(&b); };
    preview.OnCostumeButtonSelected();
    EXPECT_EQ(taps, std::vector<const CostumePreviewButton*>{&preview});
}

// The player's renderer dresses each new target in the stored look.
TEST_F(CostumePreviewButtonTest, ThePlayersRendererDressesEachTargetInTheStoredLook) {
    Prefs().SetString("Avatar_Costume", "Lobster_Girl");
    Prefs().SetString("Avatar_SkinTone", "#A1B2C3FF");
    Prefs().DeleteKey("Avatar_HairColor");
    const std::string path = "Test/PlayerView";
    testScene->RegisterTemplate(path, [](Engine::Scene& s) -> Engine::SceneObject& {
        Engine::SceneObject& view = s.CreateObject<Engine::RectTransform>("PlayerView");
        auto* renderer = view.AddComponent<Engine::ObjectRenderer3D>();
        renderer->SetRenderSize(64, 64);
        renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath));
        // Added last, when the renderer on the same object already has its size and its target
        // template.
        view.AddComponent<PlayerAvatarRenderer>();
        return view;
    });
    auto& player = *Scene().Instantiate(Engine::Resources::LoadTemplate(path))->GetComponent<PlayerAvatarRenderer>();
    // The first round checks the target made at creation, the second the one made by switching the
    // renderer off and on.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Fetched anew in each round, since the earlier pointer belongs to the replaced target.
        const AvatarCustom* avatar = TargetAvatar(player);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->Costume(), "Lobster_Girl");
        EXPECT_EQ(Hex(avatar->SkinTone()), "A1B2C3");
        EXPECT_EQ(Hex(avatar->HairColor()), "73442A");
        RendererOf(player).SetEnabled(false);
        RendererOf(player).SetEnabled(true);
    }
}

} // namespace
