/*
 * Checks a field spawned in the booted game: its coordinate conversions, bounds, surface and
 * navigation mesh, then how teams, weather and themes dress it. Each test gets its own field from
 * the fixture and reads the game's team data and themes through root. The dressing tests call
 * SetTeams, SetField, SetThemeField or SetWeatherConditions, then compare the materials, colours
 * and objects the field ends up with. The selected field and the active theme are game state that
 * the field picks up when it is set, so a test changes them first and sets the field again
 * afterwards.
 */
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/field/crowd/CrowdHandler.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/field/Field.h"
#include "game/core/field/flyover/JetFormationFlyby.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/field/Billboard.h"
#include "game/core/players/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeManager.h"
#include "game/shell/GameController.h"
#include "tests/game/core/field/FieldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace FieldTesting;

namespace {

class FieldTest : public FieldFixture {
protected:
    // The game is booted before the field is spawned, and one frame runs so that the tests see a
    // field that has already been through a step.
    void SetUp() override {
        BootToMenu();
        SpawnField();
        Scene().Step();
    }
};

// One row of the conversion table. Depending on the method called, the result is a world position,
// a yard, a fraction or a length, so expected has no fixed unit.
struct Conversion {
    const char* what;
    std::function<float(const Field&)> convert;
    float expected;
};

// The rows work out to 1.5 world units per yard. Inner yards run down from the top goal line, z =
// 75 - 1.5 * yard, so yard 20 gives 45. Full yards run up from the bottom end line, z = 1.5 * yard
// - 90, so yard 10 gives -75. The longitude-only full fraction starts at the top again. Across,
// 47.5 yards make 71.25 units, half of them on each side of x = 0.
TEST_F(FieldTest, ConvertsYardsAndFractionsToWorldPlacesEachWayItCountsAndClampsToTheField) {
    const Conversion cases[] = {
        {"inner yard 0 is the top goal line", [](const Field& f) { return f.InnerFieldToWorldLongitudePosition(0); }, 75.0f},
        {"inner yard 100 is the bottom goal line", [](const Field& f) { return f.InnerFieldToWorldLongitudePosition(100); }, -75.0f},
        {"inner yard 20", [](const Field& f) { return f.InnerFieldToWorldLongitudePosition(20); }, 45.0f},
        {"inner yard -10 clamps to the top", [](const Field& f) { return f.InnerFieldToWorldLongitudePosition(-10); }, 75.0f},
        {"inner yard 130 clamps to the bottom", [](const Field& f) { return f.InnerFieldToWorldLongitudePosition(130); }, -75.0f},
        {"inner fraction 0.5", [](const Field& f) { return f.InnerFieldRelativeToWorldLongitudePosition(0.5f); }, 0.0f},
        {"inner fraction 2 clamps", [](const Field& f) { return f.InnerFieldRelativeToWorldLongitudePosition(2); }, -75.0f},
        {"world z 45 is yard 20", [](const Field& f) { return f.InnerWorldToFieldLongitudePosition(45); }, 20.0f},
        {"the top end zone is yard 0", [](const Field& f) { return f.InnerWorldToFieldLongitudePosition(82); }, 0.0f},
        {"behind the bottom goal line is yard 100", [](const Field& f) { return f.InnerWorldToFieldLongitudePosition(-86); }, 100.0f},
        {"the goal lines are one inner field apart", [](const Field& f) { return f.WorldToFieldDistance(150); }, 1.0f},
        {"0.15 of the inner field", [](const Field& f) { return f.InnerRelativeToWorldLongitudeDistance(0.15f); }, 22.5f},
        {"full yard 0 is the bottom end line", [](const Field& f) { return f.FullFieldToWorldLongitudePosition(0); }, -90.0f},
        {"full yard 10 is the bottom goal line", [](const Field& f) { return f.FullFieldToWorldLongitudePosition(10); }, -75.0f},
        {"full yard 130 clamps to the top end line", [](const Field& f) { return f.FullFieldToWorldLongitudePosition(130); }, 90.0f},
        {"full fraction 0 is the top end line", [](const Field& f) { return f.FullFieldRelativeToWorldLongitudePosition(0); }, 90.0f},
        {"full fraction -1 clamps to the top", [](const Field& f) { return f.FullFieldRelativeToWorldLongitudePosition(-1); }, 90.0f},
        {"half the full field", [](const Field& f) { return f.FullRelativeToWorldLongitudeDistance(0.5f); }, 90.0f},
        {"lateral yard 0 is the left sideline", [](const Field& f) { return f.FullFieldToWorldLatitudalPosition(0); }, -35.625f},
        {"lateral yard 60 clamps to the right", [](const Field& f) { return f.FullFieldToWorldLatitudalPosition(60); }, 35.625f},
        {"width of the top end zone", [](const Field& f) { return f.TopEndzoneWorldDimensions().first; }, 71.25f},
        {"depth of the top end zone", [](const Field& f) { return f.TopEndzoneWorldDimensions().second; }, 15.0f},
    };
    // EXPECT lets the remaining rows run after a failure, and the row's text tells which
    // conversion was wrong.
    for (const Conversion& c : cases) EXPECT_NEAR(c.convert(*field), c.expected, 1e-3f) << c.what;

    // Points: the inner field counts its longitude from the bottom goal line, the full field from
    // the bottom end line.
    EXPECT_EQ(field->InnerFieldRelativeToWorldPosition(0.5f, 1.0f), glm::vec3(0.0f, 0.0f, 75.0f));
    // The lateral fraction -1 is clamped to the left sideline; unclamped it would land a whole
    // field width further out, at x = -106.875.
    EXPECT_EQ(field->InnerFieldRelativeToWorldPosition(-1.0f, 0.0f), glm::vec3(-35.625f, 0.0f, -75.0f));
    // 47.5 by 120 yards is the whole field with both end zones, so this is the corner at the right
    // sideline and the top end line.
    EXPECT_EQ(field->FullFieldToWorldPosition(47.5f, 120.0f), glm::vec3(35.625f, 0.0f, 90.0f));
    // Fraction 0 is the bottom end line here, while FullFieldRelativeToWorldLongitudePosition(0)
    // in the table is the top one. Swapping one call for the other mirrors the place along z.
    EXPECT_EQ(field->FullFieldRelativeToWorldPosition(0.0f, 0.0f), glm::vec3(-35.625f, 0.0f, -90.0f));
    EXPECT_EQ(field->fullFieldMiddle(), glm::vec3(0.0f));
}

// Strict means that a point exactly on a bound already counts as outside. One coordinate at a time
// is put on or past a bound while the others stay at 0, so each refusal has a single cause.
TEST_F(FieldTest, StadiumBoundsAreStrict) {
    const glm::vec3 tl = field->topLeftStadiumBound();
    const glm::vec3 br = field->bottomRightStadiumBound();
    EXPECT_TRUE(field->IsWorldLocationWithinStadiumBounds({0, 5, 0}));
    EXPECT_FALSE(field->IsWorldLocationWithinStadiumBounds({tl.x, 0, 0}));
    EXPECT_FALSE(field->IsWorldLocationWithinStadiumBounds({0, 0, br.z}));
    EXPECT_FALSE(field->IsWorldLocationWithinStadiumBounds({br.x + 1, 0, 0}));
}

TEST_F(FieldTest, TheSurfaceIsOnTheFieldLayerAndTheNavigationMeshReachesFortyAcross) {
    auto& physics = Scene().Service<Engine::Physics>();
    Engine::RaycastHit hit;
    // 8192 is 1 << 13, the mask for layer 13 alone. The slanted ray drops 18 units and drifts 3.6
    // along z, so it meets the surface near z = 33.6, well within its reach of 100.
    ASSERT_TRUE(physics.Raycast(Engine::Ray({10, 18, 30}, {0, -1, 0.2f}), hit, 100.0f, 8192));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_EQ(hit.collider->GetSceneObject().Layer(), 13);
    // The inverted mask takes in every layer but 13. A miss shows that no collider on another
    // layer catches a ray straight down at this place.
    EXPECT_FALSE(physics.Raycast(Engine::Ray({10, 18, 30}, {0, -1, 0}), hit, 100.0f, ~8192u));

    auto& navigation = Scene().Service<Engine::NavWorld>();
    ASSERT_TRUE(navigation.IsBaked());
    glm::vec3 onMesh;
    // x = 39 is past the sideline at 35.625, so the mesh has to reach beyond the painted field for
    // the nearest point to stay above 38.
    ASSERT_TRUE(navigation.NearestPoint({39.0f, 0.0f, 88.0f}, onMesh));
    EXPECT_GT(onMesh.x, 38.0f);
    EXPECT_NEAR(onMesh.y, 0.0f, 0.3f);
    ASSERT_TRUE(navigation.NearestPoint({-40.8f, 0.0f, 0.0f}, onMesh));
    EXPECT_NEAR(onMesh.x, -40.0f, 1.0f) << "the mesh ends at the sideline wall, not at the stands";
    // NearestPoint searches only a limited distance: 20 units past the edge of the mesh it reports
    // failure and does not snap back to the edge.
    EXPECT_FALSE(navigation.NearestPoint({60.0f, 0.0f, 0.0f}, onMesh));
}

// SetField may run again on a field that is already set, so it has to reuse or replace what it
// made before. A second screen or fly-over would show up in the counts.
TEST_F(FieldTest, SetFieldMakesTheStandardScreenAndFlyOverOnceHoweverOftenItIsCalled) {
    field->SetTeams(Club(0), Club(1));
    field->SetField();
    field->SetField();
    Scene().Step();
    std::vector<FieldJumbotron*> screens;
    std::vector<JetFormationFlyby*> flyovers;
    field->GetSceneObject().GetComponentsInChildren(screens, true);
    field->GetSceneObject().GetComponentsInChildren(flyovers, true);
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_EQ(flyovers.size(), 1u);
    // The accessors must return the very instances found in the hierarchy, not one left over from
    // an earlier call.
    EXPECT_EQ(field->jumbotron(), screens[0]);
    EXPECT_EQ(field->jetFlyby(), flyovers[0]);
    EXPECT_NE(field->jumbotron()->eyeFocalPoint(), nullptr);
}

// SetTeams hands the children of the crowd parent over to the crowd's segments until none are left
// to move. The test puts a segment among those children, which must be skipped for the loop to
// end.
TEST_F(FieldTest, EmptyingTheCrowdParentEndsEvenWhenASegmentWasPutUnderIt) {
    CrowdHandler* crowd = field->Crowd();
    ASSERT_NE(crowd, nullptr);
    Engine::SceneObject* parent = field->CrowdParent();
    // Counted before the segment is moved in, so this is exactly the number of members that the
    // segments must hold afterwards.
    const size_t members = parent->GetTransform().Children().size();
    ASSERT_GT(members, 10u);
    // A segment misplaced under the crowd parent: handing it over would move it under itself or
    // another segment and the parent would never empty.
    Engine::SceneObject* segment = crowd->CrowdParents()[0].Get();
    segment->GetTransform().SetParent(&parent->GetTransform());

    field->SetTeams(Club(0), Club(1));

    EXPECT_EQ(parent->GetTransform().Children().size(), 1u) << "only the segment stays";
    size_t moved = 0;
    // The misplaced segment is still listed in CrowdParents, so the members it received are
    // counted too. The sum shows that nobody was lost or handed over twice.
    for (const auto& s : crowd->CrowdParents()) moved += s->GetTransform().Children().size();
    EXPECT_EQ(moved, members);
}

// The three flags are night, rain and snow, in that order, as the results below show. Each call
// replaces the look left by the one before, so the order of the steps matters.
TEST_F(FieldTest, WeatherMaterialsDressTheFieldWhenTheThemeBringsNoFieldTextures) {
    const ThemeManager* themes = root->ThemeManager();
    ASSERT_NE(themes, nullptr);
    ASSERT_TRUE(themes->ActiveTheme()) << "the game runs with its normal theme active";
    // A theme with a field texture keeps its own surface whatever the weather, so the material
    // checks below hold only while this is empty.
    ASSERT_TRUE(themes->ActiveTheme()->fieldTexture.empty());
    const Field::Parts& parts = field->GetParts();

    field->SetWeatherConditions(false, false, true);
    EXPECT_EQ(parts.fieldSurface->GetSharedMaterial(), parts.fieldSnowMaterial);
    EXPECT_EQ(parts.sidelines->GetSharedMaterial(), parts.sidelineSnowMaterial);
    // Kept only to compare addresses with the next instance; it must not be dereferenced once the
    // weather has changed.
    Engine::SceneObject* snow = field->WeatherParticles();
    ASSERT_NE(snow, nullptr);

    // Rain after snow (the pause menu's weather step): one weather instance at a time.
    field->SetWeatherConditions(false, true, false);
    EXPECT_EQ(parts.fieldSurface->GetSharedMaterial(), parts.fieldRainMaterial);
    ASSERT_NE(field->WeatherParticles(), nullptr);
    EXPECT_NE(field->WeatherParticles(), snow);
    // A frame runs before the children are counted, which gives the replaced snow time to leave
    // the hierarchy.
    Scene().Step();
    std::vector<Engine::ParticleSystem*> weather;
    for (Engine::Transform* child : field->GetTransform().Children())
        if (child->GetSceneObject().Name() == "Rain" || child->GetSceneObject().Name() == "Snow")
            weather.push_back(child->GetSceneObject().GetComponent<Engine::ParticleSystem>());
    // The objects are matched by name, so a leftover Snow beside the new Rain would make this 2.
    EXPECT_EQ(weather.size(), 1u);

    // Night alone keeps the normal surface and has no particles; it is shown by the overlay.
    field->SetWeatherConditions(true, false, false);
    EXPECT_EQ(parts.fieldSurface->GetSharedMaterial(), parts.fieldNormalMaterial);
    EXPECT_EQ(field->WeatherParticles(), nullptr);
    EXPECT_NE(field->NightOverlay(), nullptr);
}

// SetField turns the name of the selected field into the weather flags. Normal comes last, so it
// also has to switch off the snow that the row before it turned on.
TEST_F(FieldTest, TheSelectedFieldPicksTheWeather) {
    const struct {
        const char* selected;
        bool rain, snow;
    } cases[] = {{"Rain", true, false}, {"Snow", false, true}, {"Normal", false, false}};
    for (const auto& c : cases) {
        root->DataManager()->SetSelectedField(c.selected);
        field->SetField();
        EXPECT_EQ(field->isRaining(), c.rain) << c.selected;
        EXPECT_EQ(field->isSnowing(), c.snow) << c.selected;
        // Particles exist exactly when it rains or snows, so a dry field must have given up its
        // earlier instance.
        EXPECT_EQ(field->WeatherParticles() != nullptr, c.rain || c.snow) << c.selected;
    }
}

// The player's team owns the bottom end zone, the billboards, the cheerleaders and both crowd
// colours; the opponent appears only in the top end zone among the parts checked here.
TEST_F(FieldTest, TheTeamsDressTheStadiumAndTheCheerleadersCelebrateWithTheCrowd) {
    field->SetTeams(Club(0), Club(1));
    const auto* player = root->DataManager()->GetTeamData(Club(0));
    const auto* opponent = root->DataManager()->GetTeamData(Club(1));
    const Field::Parts& parts = field->GetParts();
    EXPECT_EQ(parts.bottomEndZone->GetMaterial()->GetColor(Engine::Material::MAIN_COLOR), player->BackgroundColor.ToColor());
    EXPECT_EQ(parts.topEndZone->GetMaterial()->GetColor(Engine::Material::MAIN_COLOR), opponent->BackgroundColor.ToColor());
    EXPECT_EQ(field->Crowd()->PrimaryMaterial()->GetColor(CrowdHandler::TEAM_COLOR), player->BackgroundColor.ToColor());
    EXPECT_EQ(field->Crowd()->SecondaryMaterial()->GetColor(CrowdHandler::TEAM_COLOR), player->AccentColor.ToColor());
    // The loop below would pass without checking anything if there were no billboards, hence the
    // fatal check first. The cheerleaders get the same guard.
    ASSERT_FALSE(field->Billboards().empty());
    for (const auto& billboard : field->Billboards()) {
        EXPECT_EQ(billboard->Background()->GetColor(), player->BackgroundColor.ToColor());
        for (const auto& logo : billboard->Logos()) EXPECT_TRUE(logo->GetSprite()) << "the team's logo";
    }

    std::vector<Character*> cheerleaders;
    parts.cheerleaderParent->GetComponentsInChildren(cheerleaders, true);
    ASSERT_FALSE(cheerleaders.empty());
    for (const Character* c : cheerleaders) {
        EXPECT_EQ(c->TeamAbbreviation(), Club(0));
        EXPECT_EQ(c->animState(), Character::AnimState::Idle);
    }
    // The cheerleaders follow the crowd's animation, not its sound, which stays Idle through both
    // calls.
    field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Idle);
    for (const Character* c : cheerleaders) EXPECT_EQ(c->animState(), Character::AnimState::Celebrate);
    // Only Celebrate was seen to move them; an anticipating crowd sends them back to Idle.
    field->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    for (const Character* c : cheerleaders) EXPECT_EQ(c->animState(), Character::AnimState::Idle);
}

TEST_F(FieldTest, TheThemesSkyBecomesTheScenesSky) {
    field->SetTeams(Club(0), Club(1));
    Engine::RenderService& render = Scene().Service<Engine::RenderService>();
    // The theme is changed before SetField, which is the call that carries its sky over to the
    // render service.
    ASSERT_TRUE(root->ThemeManager()->SetActiveTheme(ThemeType::WinterWonderland));
    const Theme& winter = *root->ThemeManager()->ActiveTheme();
    ASSERT_FALSE(winter.skyBox.empty());
    field->SetField();
    // Compared by identity below, so this relies on Resources::Load giving the test and the field
    // the same material object.
    const auto sky = Engine::Resources::Load<Engine::Material>(winter.skyBox);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(render.Skybox(), sky);
    // A camera made for this test, set to clear to the skybox, shows that the sky reaches the
    // clear colour and not just the service's field.
    auto* probe = Scene().CreateObject("Probe").AddComponent<Engine::Camera>();
    probe->SetClearFlags(Engine::CameraClearFlags::Skybox);
    EXPECT_EQ(render.ClearColor(*probe), sky->GetColor(Engine::Material::MAIN_COLOR)) << "a game's camera clears to the sky";

    // The winter sky is still set at this point, so the null expected below proves that SetField
    // removes it and does not merely skip an empty path.
    ASSERT_TRUE(root->ThemeManager()->SetActiveTheme(ThemeType::Normal));
    ASSERT_TRUE(root->ThemeManager()->ActiveTheme()->skyBox.empty());
    field->SetField();
    EXPECT_EQ(render.Skybox(), nullptr) << "a theme without a sky leaves the cameras their own background";
}

// The counterpart of the weather test: here the theme has a field texture, and it takes precedence
// over the weather materials.
TEST_F(FieldTest, AThemeWithFieldTexturesPaintsTheFieldAndKeepsItThroughTheWeather) {
    field->SetTeams(Club(0), Club(1));
    ASSERT_TRUE(root->ThemeManager()->SetActiveTheme(ThemeType::WinterWonderland));
    const Theme& theme = *root->ThemeManager()->ActiveTheme();
    field->SetThemeField();
    const Field::Parts& parts = field->GetParts();
    // Holding the material itself lets the check after the rain tell an untouched surface from one
    // that was swapped for the rain material.
    const auto painted = parts.fieldSurface->GetSharedMaterial();
    EXPECT_EQ(painted->MainTexture(), Engine::Resources::Load<Engine::Texture2D>(theme.fieldTexture));
    EXPECT_EQ(parts.fieldLines->GetMaterial()->GetColor(Engine::Material::MAIN_COLOR), theme.fieldPaintColor);
    // Both theme crowd colours are transparent: the crowd keeps the player's colours.
    const auto* player = root->DataManager()->GetTeamData(Club(0));
    EXPECT_EQ(field->Crowd()->PrimaryMaterial()->GetColor(CrowdHandler::TEAM_COLOR), player->BackgroundColor.ToColor());

    // Rain still brings its particles; only the change of surface is left out.
    field->SetWeatherConditions(false, true, false);
    EXPECT_EQ(parts.fieldSurface->GetSharedMaterial(), painted) << "the theme's field stays under the rain";
    EXPECT_NE(field->WeatherParticles(), nullptr);
}

} // namespace
