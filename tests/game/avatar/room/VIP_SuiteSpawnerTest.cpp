#include "game/avatar/room/VIP_SuiteSpawner.h"

#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"
#include "game/data/database/DataManager.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace AvatarTesting;

namespace {

class VIP_SuiteSpawnerTest : public AvatarSceneFixture {
protected:
    VIP_SuiteSpawner& Suite() {
        Engine::SceneObject& o = Object("Suite");
        o.SetActive(false);
        auto* suite = o.AddComponent<VIP_SuiteSpawner>();
        suite->suiteTemplate = Engine::Resources::LoadTemplate(AvatarRoomTemplates::SuitePath);
        o.SetActive(true);
        return *suite;
    }
    // Every material of the suite carries the team's room colours and its logo, with the logo flag off.
    void ExpectPainted(const VIP_SuiteSpawner& suite, const std::string& team) {
        const auto* record = root->DataManager()->GetTeamData(team);
        ASSERT_NE(record, nullptr);
        const auto logo = Engine::Resources::Load<Engine::Texture2D>("Teams/LargeLogos/" + team);
        for (const auto& ref : suite.Renderers()) {
            SCOPED_TRACE(ref->GetSceneObject().Name());
            for (const auto& material : ref->GetMaterials()) {
                EXPECT_EQ(Hex(material->GetColor("_TeamColor1")), Hex(record->RoomPrimaryColor.ToColor()));
                EXPECT_EQ(Hex(material->GetColor("_TeamColor2")), Hex(record->RoomSecondaryColor.ToColor()));
                EXPECT_EQ(material->GetTexture("_LogoTex"), logo);
                EXPECT_EQ(material->GetFloat("_UseLogoTexture"), 0.0f);
            }
        }
    }
};

// The model is placed as "Model" on the avatar's layer and painted for the selected team when the
// suite first shows; another team repaints it; an unknown one leaves it as it was.
TEST_F(VIP_SuiteSpawnerTest, TheSuiteIsPaintedInTheTeamsRoomColours) {
    VIP_SuiteSpawner& suite = Suite();
    Engine::Transform* child = suite.GetTransform().GetChild(0);
    Engine::SceneObject* model = child ? &child->GetSceneObject() : nullptr;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Model");
    ASSERT_GE(suite.Renderers().size(), 5u);
    for (const auto& ref : suite.Renderers()) EXPECT_EQ(ref->GetSceneObject().Layer(), AvatarCustom::AVATAR_CREATOR_LAYER_INDEX);
    ExpectPainted(suite, Team);

    suite.SetTeam("AMB");
    ExpectPainted(suite, "AMB");
    suite.SetTeam("NOPE");
    ExpectPainted(suite, "AMB");
    ASSERT_NE(root->DataManager()->GetTeamData("AMB")->RoomPrimaryColor, root->DataManager()->GetTeamData(Team)->RoomPrimaryColor)
        << "the two teams must differ for this test to mean anything";
}

// The placeholder shader shows the wall and floor colours through their main colour.
TEST_F(VIP_SuiteSpawnerTest, TheWallsShowTheRoomColours) {
    VIP_SuiteSpawner& suite = Suite();
    const auto* record = root->DataManager()->GetTeamData(Team);
    for (const auto& ref : suite.Renderers()) {
        const auto& material = ref->GetMaterials().front();
        const float slot = material->GetFloat("_RoomColorSlot");
        if (slot == 0.0f) continue;
        const auto& want = slot == 1.0f ? record->RoomPrimaryColor : record->RoomSecondaryColor;
        EXPECT_EQ(Hex(material->GetColor("_Color")), Hex(want.ToColor())) << ref->GetSceneObject().Name();
    }
}

} // namespace
