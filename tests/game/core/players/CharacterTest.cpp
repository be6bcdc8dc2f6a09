/*
 * Checks how figures are dressed, animated and listed by their renderers. Most tests build a
 * figure on the fixture's field, call SetupCharacter or a state setter, and then read the result
 * back from the renderer's shared materials or from the animator. Textures are compared by pointer
 * with what Resources gives for the expected path, so the checks count on repeated loads of one
 * path sharing one object. In the material list, slot 0 is the jersey, slot 1 the helmet and slot
 * 2 the skin.
 */
#include "tests/game/core/players/PlayerField.h"

#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/PlayerUniform.h"
#include "game/core/players/templates/PlayersTemplates.h"
#include "game/data/constants/UserDefines.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace PlayersTest {
namespace {

using Zorvex::Project::PlayerUniform;
using Zorvex::Project::UserDefines;

std::shared_ptr<Engine::Texture2D> Texture(std::string_view path) { return Engine::Resources::Load<Engine::Texture2D>(path); }

// The skin is picked from three plain ones, so the tests accept any of them. A null texture is
// never a skin, even if a skin's own path failed to load and gave null as well. The alternate
// skins are not in this list.
bool IsASkin(const std::shared_ptr<Engine::Texture2D>& texture) {
    for (const char* skin : {"White", "Brown", "Black"})
        if (texture && texture == Texture(fmt::format("Teams/Players/img_dif_skin{}", skin))) return true;
    return false;
}

// Dereferences the lookup unchecked, so it may only be given figures with a skinned renderer on
// themselves or below. A bare Character does not qualify.
Engine::SkinnedMeshRenderer& Body(const Player& player) {
    return *player.GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
}

// The club every figure is dressed in; the generator paints every club's kit.
std::string Club(int value) { return std::string(UserDefines::TeamAbbreviation(UserDefines::Team{value})); }

// Runs the normal kit, the alternate kit and a team without an alternate kit through the same
// checks. The third case asks for the alternate one and must still end up with the normal jersey
// and a plain skin.
TEST_F(PlayerField, AFigureWearsItsTeamsJerseyAndHelmetAndOneOfTheSkins) {
    struct Case {
        std::string team;
        bool bizarro;
        std::string jersey;
        bool alternateSkin;
    };
    const std::string club = Club(3);
    const Case cases[] = {
        {club, false, "Teams/Players/img_dif_player_" + club, false},
        {club, true, "Teams/Players/Bizarro/img_dif_player_bizarro_" + club, true},
        // No alternate kit for the all-stars: the normal one and a normal skin.
        {"PRO_Ulmar", true, "Teams/Players/img_dif_player_PRO_Ulmar", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team + (c.bizarro ? " alternate" : ""));
        // A new figure for each case, so no texture from the case before can make a check pass.
        Player& player = Figure("Dressed", {0, 0, 0});
        player.SetupCharacter(c.team, true, c.bizarro);
        const auto& materials = Body(player).GetSharedMaterials();
        ASSERT_EQ(materials.size(), 3u);
        // Without this, a missing jersey file would give null on both sides of the comparisons
        // below and they would pass.
        ASSERT_TRUE(Texture(c.jersey));
        EXPECT_EQ(materials[0]->MainTexture(), Texture(c.jersey));
        EXPECT_EQ(materials[1]->MainTexture(), Texture(c.jersey)) << "field players wear the team's helmet";
        const auto skin = materials[2]->MainTexture();
        // The alternate skin belongs to the team and has one exact path, while a plain skin can be
        // any of the three.
        if (c.alternateSkin) {
            EXPECT_EQ(skin, Texture("Teams/Players/Bizarro/img_dif_player_bizarro_skin_" + c.team));
        } else {
            EXPECT_TRUE(IsASkin(skin));
        }
        EXPECT_EQ(player.TeamAbbreviation(), c.team);
    }
}

// Ties the separate Helmet and Skin objects under the model to the body's material slots 1 and 2.
TEST_F(PlayerField, TheHelmetAndSkinPartsShowWhatTheirMaterialsAreDressedIn) {
    Player& player = Figure("Dressed", {0, 0, 0});
    player.SetupCharacter(Club(5), true, false);
    const auto& materials = Body(player).GetSharedMaterials();
    const Engine::Transform* model = player.GetTransform().Find("Player");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(player.VisualMesh(), &model->GetSceneObject());
    const auto* helmet = model->Find("Helmet")->GetSceneObject().GetComponent<Engine::MeshRenderer>();
    const auto* skin = model->Find("Skin")->GetSceneObject().GetComponent<Engine::MeshRenderer>();
    // The same material object is expected here, not just an equal texture: a later change of the
    // team's helmet then shows on both renderers.
    EXPECT_EQ(helmet->GetSharedMaterial(), materials[1]);
    EXPECT_EQ(skin->GetSharedMaterial(), materials[2]);
    // Each figure has its own materials: dressing one leaves another as it was.
    Player& other = Figure("Other", {3, 0, 0});
    // The second figure was never dressed, so its jersey slot must be another object and still
    // have no texture.
    EXPECT_NE(Body(other).GetSharedMaterials()[0], materials[0]);
    EXPECT_EQ(Body(other).GetSharedMaterials()[0]->MainTexture(), nullptr);
    // Standing on the field: the model's lowest point is the ground.
    EXPECT_NEAR(Body(player).WorldBounds().Min().y, 0.0f, 0.01f);
}

// Builds a figure by hand with only two materials to see when SetupCharacter replaces the list.
// With the team helmet it becomes three new materials; without it the two given ones stay and get
// no texture.
TEST_F(PlayerField, AFigureWithTwoMaterialsGetsThreeOnlyWhenItWearsTheTeamHelmet) {
    for (const bool teamHelmet : {true, false}) {
        SCOPED_TRACE(teamHelmet ? "team helmet" : "skin helmet");
        auto& object = Scene().CreateObject("Cheerleader");
        auto* character = object.AddComponent<Character>();
        auto* mesh = object.AddComponent<Engine::SkinnedMeshRenderer>();
        mesh->SetSharedMesh(Engine::MeshPrimitives::Box());
        // Kept in a variable so that the case without the team helmet can check that this very
        // object is still in slot 0 and untouched.
        const auto a = std::make_shared<Engine::Material>("A");
        mesh->SetSharedMaterials({a, std::make_shared<Engine::Material>("B")});
        character->SetupCharacter(Club(1), teamHelmet, false);
        const auto& materials = mesh->GetSharedMaterials();
        if (teamHelmet) {
            ASSERT_EQ(materials.size(), 3u);
            const char* names[] = {"Jersey", "Helmet", "Skin"};
            // The order matters as much as the names, since the other tests address jersey, helmet
            // and skin by index.
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(materials[i]->Name(), names[i]);
                EXPECT_EQ(materials[i]->Shader(), "Unlit/Texture");
            }
            EXPECT_EQ(materials[0]->MainTexture(), Texture("Teams/Players/img_dif_player_" + Club(1)));
            EXPECT_EQ(materials[1]->MainTexture(), materials[0]->MainTexture());
            EXPECT_TRUE(IsASkin(materials[2]->MainTexture()));
        } else {
            ASSERT_EQ(materials.size(), 2u);
            EXPECT_EQ(materials[0], a);
            EXPECT_FALSE(a->HasProperty(Engine::Material::MAIN_TEXTURE));
        }
    }
}

// A repeated state must be recognised from the figure's own record and not written to the animator
// again.
TEST_F(PlayerField, TheSameStateAgainWritesNothingToTheAnimator) {
    Player& player = Figure("Idler", {0, 0, 0});
    test.Step();
    player.SetAnimationState(Character::AnimState::Run);
    EXPECT_EQ(AnimatorState(player), 2);
    // Puts in a value behind the figure's back as a marker. If the second Run were written, the
    // animator would read 2 again; the 7 that stays proves nothing was written.
    player.GetAnimator()->SetInteger(Character::ANIMATOR_STATE, 7);
    player.SetAnimationState(Character::AnimState::Run);
    EXPECT_EQ(AnimatorState(player), 7);
    // Reset is a real change from Run to Idle, so this time the marker is overwritten with 1.
    player.Reset();
    EXPECT_EQ(player.animState(), Character::AnimState::Idle);
    EXPECT_EQ(AnimatorState(player), 1);
}

TEST_F(PlayerField, TheKickEventReachesTheFigureAndPlaysTheSpinState) {
    Player& player = Figure("Kicker", {0, 0, 0});
    test.Step();
    player.SetAnimationState(Character::AnimState::Kick);
    // Nothing here sets Idle: the figure leaves Kick by itself when the animation's event arrives.
    // The limit of 120 frames is two seconds at 60 frames a second.
    ASSERT_TRUE(RunUntil([&] { return player.animState() == Character::AnimState::Idle; }, 120, "the kick's event"));
    player.SetAnimationState(Character::AnimState::Spin);
    test.Step();
    // Compares the state the animator is really in, one step after the request, and not only the
    // figure's own record of it.
    EXPECT_EQ(player.GetAnimator()->CurrentStateName(0), Player::SPIN_STATE);
}

TEST_F(PlayerField, RenderersOfFiguresSkipThoseWithoutAndNullGivesNull) {
    Player& player = Figure("Dressed", {0, 0, 0});
    auto& bare = Scene().CreateObject("Bare");
    auto* plain = bare.AddComponent<Character>();
    // No list at all gives an empty optional, while a list without figures gives a list without
    // renderers. Callers have to tell the two apart before they dereference.
    EXPECT_FALSE(Character::GetRenderersInArray(nullptr).has_value());
    const std::vector<Character*> none;
    EXPECT_TRUE(Character::GetRenderersInArray(&none)->empty());
    const std::vector<Character*> both{&player, plain};
    const auto renderers = Character::GetRenderersInArray(&both);
    // Two figures go in and one renderer comes out, so positions in the result need not match
    // positions in the input.
    ASSERT_EQ(renderers->size(), 1u);
    EXPECT_EQ((*renderers)[0], &Body(player));
}

// With no team chosen, Refresh falls back to club 0, dresses jersey and helmet in its texture and
// leaves a message in the log.
TEST_F(PlayerField, AMenuFigureWithoutASelectedTeamWearsTheFirstClub) {
    Player& figure = Figure("Menu", {0, 0, 0});
    auto* uniform = figure.GetSceneObject().AddComponent<PlayerUniform>();
    // The renderer has to be handed over before Refresh, which dresses the materials read back
    // below.
    uniform->SetRenderer(&Body(figure));
    uniform->Refresh();
    const auto expected = Texture("Teams/Players/img_dif_player_" + Club(0));
    // Guards the comparisons below against two nulls being equal.
    ASSERT_TRUE(expected);
    EXPECT_EQ(uniform->TeamTexture(), expected);
    const auto& materials = Body(figure).GetSharedMaterials();
    EXPECT_EQ(materials[0]->MainTexture(), expected);
    EXPECT_EQ(materials[1]->MainTexture(), expected);
    EXPECT_TRUE(IsASkin(materials[2]->MainTexture()));
    EXPECT_TRUE(test.Log().Contains("no selected team"));
}

} // namespace
} // namespace PlayersTest

namespace PlayersTest {
namespace {

// Checks the figure as it comes from the resource store and not from the fixture's builder: its
// parts, its animator parameters and its spin state must all be there.
TEST_F(PlayerField, TheRegisteredFigureTemplateIsAFieldPlayerWithItsAnimator) {
    // Registration comes first, since the template is then loaded by its name.
    Zorvex::Project::PlayersTemplates::Register(Engine::Resources::Store());
    Engine::SceneObject* figure = Scene().Instantiate(Engine::Resources::LoadTemplate("Games/Player"));
    ASSERT_NE(figure, nullptr);
    auto* player = figure->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->Agent(), nullptr);
    EXPECT_NE(player->physicsObj(), nullptr);
    EXPECT_NE(player->playerIndicator(), nullptr);
    const auto& controller = player->GetAnimator()->Controller();
    // Parameters and states are looked up below by hash, which says little if no controller is
    // attached, so the test stops here in that case.
    ASSERT_TRUE(controller);
    for (const char* parameter : {"AnimState", "Powerup"})
        EXPECT_TRUE(player->GetAnimator()->HasParameter(Engine::Animator::StringToHash(parameter))) << parameter;
    EXPECT_TRUE(player->GetAnimator()->HasState(0, Engine::Animator::StringToHash(Player::SPIN_STATE)));
}

} // namespace
} // namespace PlayersTest
