/*
 * Builds the whole stadium in code: ground, markings, goal posts, stands, crowd, billboards,
 * cheerleaders and effects. Small mesh builders merge primitives into one mesh each, and
 * BuildFieldWith places those under a single root while collecting the pieces the Field component
 * needs in a Field::Parts, handed over at the very end. The field is centred on the origin, with x
 * across it and z along it. Weather and night objects are not created here but passed on as
 * templates that build them on demand.
 */
#include "game/core/field/templates/Field.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/field/Billboard.h"
#include "game/core/field/Field.h"
#include "game/core/field/crowd/CelebratoryParticleEffects.h"
#include "game/core/field/crowd/CrowdHandler.h"
#include "game/core/field/crowd/GameMusicMixer.h"
#include "game/core/field/templates/FieldBuild.h"
#include "game/core/players/Character.h"
#include "game/core/players/templates/Player.h"
#include "engine/nav/NavAgent.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace Zorvex::Project::FieldTemplateBuilders {

using namespace FieldBuild;
using Engine::MeshPrimitives;

namespace {

// Set on the ground, sidelines, playing surface, end zones, lines and numbers, but not by this
// builder on the stands, goal posts or crowd.
constexpr int FIELD_LAYER = 13;
constexpr float YARD = Field::WORLD_UNITS_PER_YARD;
constexpr float HALF_WIDTH = Field::FIELD_WIDTH * YARD / 2;           // 35.625
constexpr float GOAL_LINE = Field::INNER_FIELD_LENGTH * YARD / 2;     // 75
constexpr float END_LINE = Field::FULL_FIELD_LENGTH * YARD / 2;       // 90
// Lies between the sideline at 35.625 and the stands at 46, so figures can walk 4.375 units out of
// bounds yet stay 6 units short of the stands' x.
constexpr float NAV_HALF_WIDTH = 40.0f;
constexpr float STAND_INNER_X = 46.0f;
constexpr int CROWD_SEGMENTS = 6;

const Engine::Color Grass{0.16f, 0.52f, 0.20f, 1.0f};
const Engine::Color Surround{0.12f, 0.38f, 0.15f, 1.0f};
const Engine::Color White{0.96f, 0.96f, 0.96f, 1.0f};

// Wraps a builder function as a template under the given path. Nothing is built at this point, so
// the builder must not hold references to locals of its caller.
Engine::TemplatePtr InlineTemplate(const std::string& path, Engine::Template::Builder builder) {
    return std::make_shared<const Engine::Template>(Engine::Template{path, std::move(builder)});
}

Engine::SceneObject& BuildWeather(Engine::Scene& scene, const std::string& name, const Engine::Color& color, float speed,
                                  float rate, float size) {
    Engine::SceneObject& root = scene.CreateObject(name);
    root.GetTransform().SetLocalPosition({0.0f, 45.0f, 0.0f});
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    particles->startColor = color;
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->startLifetime = 3.0f;
    particles->rateOverTime = Engine::ParticleCurve(rate);
    particles->shapeRadius = 90.0f;
    // Has to cover the rate times the lifetime, or emission would stall at the cap: rain needs 600
    // * 3 = 1800 live particles and snow 300 * 3 = 900.
    particles->maxParticles = 2000;
    return root;
}

Engine::SceneObject& BuildNightOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("NightOverlay");
    // At 0.06 the translucent plane lies above the field lines, whose tops reach 0.04, so with the
    // overlay at the field's origin the markings are darkened along with the grass.
    MeshObject(scene, "Dusk", &root.GetTransform(), MeshPrimitives::Plane(400.0f, 400.0f),
               ColorMaterial("Night", {0.02f, 0.03f, 0.12f, 0.45f}, "Unlit"), {0.0f, 0.06f, 0.0f});
    return root;
}

std::shared_ptr<Engine::Mesh> YardLines() {
    std::vector<MeshPrimitives::Part> parts;
    // A box of size 1 in each direction, so the scale given to Place is the size of the bar in
    // world units.
    const auto bar = MeshPrimitives::Box(glm::vec3(1.0f));
    for (int yard = 0; yard <= 100; yard += 5) {
        // Yard 0 falls on the top goal line and z drops from there. Yard 100 meets the bottom goal
        // line only while the inner field is 100 yards long; over its 150 units, yard 20 is then
        // at 75 - 30 = 45. The two goal lines are drawn thicker than the lines between them.
        const float z = GOAL_LINE - static_cast<float>(yard) * YARD;
        const float thickness = (yard == 0 || yard == 100) ? 0.5f : 0.22f;
        parts.push_back({bar, Place({0, 0, z}, {}, {2 * HALF_WIDTH, 0.02f, thickness})});
    }
    // Sidelines and end lines frame the whole field.
    for (const float x : {-HALF_WIDTH, HALF_WIDTH}) parts.push_back({bar, Place({x, 0, 0}, {}, {0.4f, 0.02f, 2 * END_LINE})});
    for (const float z : {-END_LINE, END_LINE}) parts.push_back({bar, Place({0, 0, z}, {}, {2 * HALF_WIDTH, 0.02f, 0.4f})});
    // Hash marks every yard between the numbers.
    for (int yard = 1; yard < 100; ++yard) {
        // Yards divisible by 5 already have a full line across the field. That leaves 80 yards
        // with four marks each, 320 bars in all, which is a reason to merge them into one mesh.
        if (yard % 5 == 0) continue;
        const float z = GOAL_LINE - static_cast<float>(yard) * YARD;
        for (const float x : {-HALF_WIDTH + 1.0f, -4.5f, 4.5f, HALF_WIDTH - 1.0f})
            parts.push_back({bar, Place({x, 0, z}, {}, {1.0f, 0.02f, 0.15f})});
    }
    return MeshPrimitives::Merge(parts, "YardLines");
}

std::shared_ptr<Engine::Mesh> YardNumbers() {
    std::vector<MeshPrimitives::Part> parts;
    for (int yard = 10; yard <= 90; yard += 10) {
        // Counts up to midfield and down again, so yard 40 and yard 60 are both labelled 40.
        const int label = yard <= 50 ? yard : 100 - yard;
        const float z = GOAL_LINE - static_cast<float>(yard) * YARD;
        // Each side reads from its own sideline.
        AppendNumber(parts, label, Place({-HALF_WIDTH + 12.0f, 0, z}, {0, 90, 0}), 3.0f);
        AppendNumber(parts, label, Place({HALF_WIDTH - 12.0f, 0, z}, {0, -90, 0}), 3.0f);
    }
    return MeshPrimitives::Merge(parts, "YardNumbers");
}

std::shared_ptr<Engine::Mesh> GoalPost() {
    std::vector<MeshPrimitives::Part> parts;
    // The cylinder has height 1, so the y scale below is the length of each piece. The stem rises
    // from 0 to 5, the arm runs from z -1.5 to 0, the crossbar spans x -4.2 to 4.2, and the
    // uprights go from 5 to 14. Changing one length means moving its centre and the pieces that
    // meet it.
    const auto post = MeshPrimitives::Cylinder(0.25f, 1.0f, 12);
    parts.push_back({post, Place({0, 2.5f, -1.5f}, {}, {1, 5.0f, 1})});
    parts.push_back({post, Place({0, 5.0f, -0.75f}, {90, 0, 0}, {1, 1.5f, 1})});
    parts.push_back({post, Place({0, 5.0f, 0}, {0, 0, 90}, {1, 8.4f, 1})});
    for (const float x : {-4.2f, 4.2f}) parts.push_back({post, Place({x, 9.5f, 0}, {}, {1, 9.0f, 1})});
    return MeshPrimitives::Merge(parts, "GoalPost");
}

std::shared_ptr<Engine::Mesh> Stand(float length) {
    std::vector<MeshPrimitives::Part> parts;
    const auto block = MeshPrimitives::Box(glm::vec3(1.0f));
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers are 4 deep and 2, 4.5, 7 and 9.5 high, each a full block from the floor up, so
        // together they fill x 0 to 16. The mesh rises towards +x with its wall on the -x side.
        // BuildFieldWith repeats the 2.0 and 2.5 to stand the crowd on the tiers, so both places
        // must change together.
        const float height = 2.0f + 2.5f * static_cast<float>(tier);
        parts.push_back({block, Place({4.0f * static_cast<float>(tier) + 2.0f, height / 2, 0}, {}, {4.0f, height, length})});
    }
    parts.push_back({block, Place({-0.3f, 0.6f, 0}, {}, {0.6f, 1.2f, length})});  // the wall along the field
    return MeshPrimitives::Merge(parts, "Stand");
}

// A block of ten fans standing on one tier.
std::shared_ptr<Engine::Mesh> CrowdBlock() {
    std::vector<MeshPrimitives::Part> parts;
    const auto body = MeshPrimitives::Capsule(0.35f, 1.3f, 8);
    const auto head = MeshPrimitives::Sphere(0.28f, 8);
    for (int i = 0; i < 10; ++i) {
        // Ten fans stand 2 apart from z -9 to 9, every second one shifted by 0.5 to break up the
        // row. Bodies are 1.3 high and centred at 0.65, which puts the block's origin at the fans'
        // feet.
        const float z = -9.0f + 2.0f * static_cast<float>(i);
        const float x = (i % 2) * 0.5f;
        parts.push_back({body, Place({x, 0.65f, z})});
        parts.push_back({head, Place({x, 1.55f, z})});
    }
    return MeshPrimitives::Merge(parts, "CrowdBlock");
}

Billboard& BuildBillboard(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& position,
                          float yaw) {
    using namespace UI::Build;
    Engine::SceneObject& board = scene.CreateObject<Engine::RectTransform>(name, parent);
    board.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    auto& rect = RectOf(board);
    rect.SetSizeDelta({1600, 200});
    // The canvas is laid out in interface units and shrunk to world size: 1600 by 200 becomes 16
    // by 2, and the 180-unit logos become 1.8 wide with their centres 5 apart.
    rect.SetLocalScale(glm::vec3(0.01f));
    rect.SetLocalPosition(position);
    rect.SetLocalEulerAngles({0, yaw, 0});
    Engine::Image& background = ImagePanel(scene, "Background", &board.GetTransform(), Placement::Fill(), Palette::Panel);
    std::vector<Engine::Image*> logos;
    for (const float x : {-500.0f, 0.0f, 500.0f})
        logos.push_back(&ImagePanel(scene, "Logo", &board.GetTransform(), Placement::Centred({x, 0}, {180, 180}), Engine::Color::White()));
    auto* billboard = board.AddComponent<Billboard>();
    billboard->SetImages(&background, logos);
    return *billboard;
}

Engine::ParticleSystem& Effect(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& position,
                               const Engine::Color& color, float speed, float rate) {
    Engine::SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    auto* particles = object.AddComponent<Engine::ParticleSystem>();
    // The effect stays idle until something plays it, then emits for 2.5 seconds and ends. At a
    // rate of 120 that is about 300 particles, the last of them gone some 5 seconds after the
    // start.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 2.5f;
    particles->startColor = color;
    particles->startSpeed = speed;
    particles->startLifetime = 2.5f;
    particles->startSize = 0.4f;
    particles->shapeRadius = 3.0f;
    particles->rateOverTime = Engine::ParticleCurve(rate);
    return *particles;
}

} // namespace

// The default-constructed FieldGoalPosts decides which goal posts this version gets.
Engine::SceneObject& BuildField(Engine::Scene& scene) { return BuildFieldWith(scene, FieldGoalPosts{}); }

Engine::SceneObject& BuildFieldWith(Engine::Scene& scene, const FieldGoalPosts& posts) {
    Engine::SceneObject& root = scene.CreateObject("Field");
    Engine::Transform* top = &root.GetTransform();
    // Filled in piece by piece as the objects are made; a member not assigned below reaches Field
    // with its default value.
    Field::Parts parts;

    // ---- markers ----
    Engine::SceneObject& markers = scene.CreateObject("Markers", top);
    Engine::Transform* m = &markers.GetTransform();
    // Each pair marks a rectangle by two opposite corners: top left is at -x and +z, bottom right
    // at +x and -z.
    parts.fullFieldTopLeft = &Marker(scene, "FullFieldTopLeft", m, {-HALF_WIDTH, 0, END_LINE});
    parts.fullFieldBottomRight = &Marker(scene, "FullFieldBottomRight", m, {HALF_WIDTH, 0, -END_LINE});
    parts.innerFieldTopLeft = &Marker(scene, "InnerFieldTopLeft", m, {-HALF_WIDTH, 0, GOAL_LINE});
    parts.innerFieldBottomRight = &Marker(scene, "InnerFieldBottomRight", m, {HALF_WIDTH, 0, -GOAL_LINE});
    // The stadium bounds go past the field to the stands' x of 46 and to z 90 + 25 = 115.
    parts.stadiumBoundsTopLeft = &Marker(scene, "StadiumBoundsTopLeft", m, {-STAND_INNER_X, 0, END_LINE + 25.0f});
    parts.stadiumBoundsBottomRight = &Marker(scene, "StadiumBoundsBottomRight", m, {STAND_INNER_X, 0, -(END_LINE + 25.0f)});

    // ---- the ground: what passes aim at, and what the figures walk on ----
    Engine::MeshRenderer& ground = MeshObject(scene, "Ground", top, MeshPrimitives::Plane(200.0f, 320.0f),
                                              ColorMaterial("Surround", Surround), {0, -0.02f, 0});
    ground.GetSceneObject().SetLayer(FIELD_LAYER);
    auto* collider = ground.GetSceneObject().AddComponent<Engine::BoxCollider>();
    collider->SetSize({200.0f, 1.0f, 320.0f});
    // The box is 1 high, so its top is at -0.48 + 0.5 = 0.02 in the ground's own space; with the
    // ground lowered by 0.02 that comes out at exactly 0, level with the playing surface. The
    // navigation box below uses the same height but covers only 80 by 180.
    collider->SetCenter({0.0f, -0.48f, 0.0f});
    ground.GetSceneObject().AddComponent<Engine::NavSource>()->SetBox({0.0f, -0.48f, 0.0f}, {2 * NAV_HALF_WIDTH, 1.0f, 2 * END_LINE});

    parts.fieldNormalMaterial = ColorMaterial("FieldNormal", Grass);
    parts.fieldRainMaterial = ColorMaterial("FieldRain", {0.10f, 0.36f, 0.16f, 1.0f});
    parts.fieldSnowMaterial = ColorMaterial("FieldSnow", {0.80f, 0.86f, 0.88f, 1.0f});
    parts.sidelineNormalMaterial = ColorMaterial("SidelineNormal", {0.20f, 0.45f, 0.22f, 1.0f});
    parts.sidelineRainMaterial = ColorMaterial("SidelineRain", {0.14f, 0.30f, 0.17f, 1.0f});
    parts.sidelineSnowMaterial = ColorMaterial("SidelineSnow", {0.88f, 0.90f, 0.93f, 1.0f});
    // The flat layers are stacked by small height steps so that they do not flicker through each
    // other: ground at -0.02, sidelines -0.01, surface 0, end zones 0.015, lines and numbers 0.03.
    // A new layer needs a height of its own.
    Engine::MeshRenderer& sidelines = MeshObject(scene, "Sidelines", top, MeshPrimitives::Plane(2 * STAND_INNER_X, 2 * END_LINE + 20),
                                                 parts.sidelineNormalMaterial, {0, -0.01f, 0});
    Engine::MeshRenderer& surface = MeshObject(scene, "FieldSurface", top, MeshPrimitives::Plane(2 * HALF_WIDTH, 2 * END_LINE),
                                               parts.fieldNormalMaterial, {0, 0.0f, 0});
    for (Engine::MeshRenderer* r : {&sidelines, &surface}) r->GetSceneObject().SetLayer(FIELD_LAYER);
    parts.sidelines = &sidelines;
    parts.fieldSurface = &surface;
    Engine::MeshRenderer& lines = MeshObject(scene, "FieldLines", top, YardLines(), ColorMaterial("FieldLines", White, "Unlit"), {0, 0.03f, 0});
    parts.fieldLines = &lines;
    Engine::MeshRenderer& numbers = MeshObject(scene, "FieldNumbers", top, YardNumbers(), ColorMaterial("FieldNumbers", White, "Unlit"), {0, 0.03f, 0});
    parts.fieldNumbers = &numbers;
    // End zones take the teams' colours when the teams are set.
    const auto endZoneMesh = MeshPrimitives::Plane(2 * HALF_WIDTH, END_LINE - GOAL_LINE);
    parts.topEndZone = &MeshObject(scene, "TopEndZone", top, endZoneMesh, ColorMaterial("TopEndZone", {0.55f, 0.1f, 0.1f, 1.0f}),
                                   {0, 0.015f, (END_LINE + GOAL_LINE) / 2});
    parts.bottomEndZone = &MeshObject(scene, "BottomEndZone", top, endZoneMesh, ColorMaterial("BottomEndZone", {0.1f, 0.2f, 0.55f, 1.0f}),
                                      {0, 0.015f, -(END_LINE + GOAL_LINE) / 2});
    for (Engine::Renderer* r : std::initializer_list<Engine::Renderer*>{parts.topEndZone, parts.bottomEndZone, &lines, &numbers})
        r->GetSceneObject().SetLayer(FIELD_LAYER);

    const auto postMesh = GoalPost();
    const auto postMaterial = ColorMaterial("GoalPost", {0.98f, 0.85f, 0.12f, 1.0f});
    if (posts.top) MeshObject(scene, "GoalPostTop", top, postMesh, postMaterial, {0, 0, END_LINE});
    if (posts.bottom)
        MeshObject(scene, "GoalPostBottom", top, postMesh, postMaterial, {0, 0, -END_LINE}).GetTransform().SetLocalEulerAngles({0, 180, 0});

    // ---- stands and crowd ----
    Engine::SceneObject& stands = scene.CreateObject("Stands", top);
    const auto standMesh = Stand(2 * END_LINE + 20.0f);
    const auto concrete = ColorMaterial("Stands", {0.42f, 0.44f, 0.48f, 1.0f});
    // The stand mesh rises towards +x, so the left one is turned by half a turn to rise away from
    // the field too.
    MeshObject(scene, "StandLeft", &stands.GetTransform(), standMesh, concrete, {-STAND_INNER_X, 0, 0}).GetTransform().SetLocalEulerAngles({0, 180, 0});
    MeshObject(scene, "StandRight", &stands.GetTransform(), standMesh, concrete, {STAND_INNER_X, 0, 0});

    // White base materials; the team colours set next are starting values on a separate property
    // that CrowdHandler names.
    auto primary = ColorMaterial("CrowdPrimary", White);
    auto secondary = ColorMaterial("CrowdSecondary", White);
    primary->SetColor(CrowdHandler::TEAM_COLOR, {0.2f, 0.3f, 0.7f, 1.0f});
    secondary->SetColor(CrowdHandler::TEAM_COLOR, {0.9f, 0.8f, 0.2f, 1.0f});
    Engine::SceneObject& segmentsRoot = scene.CreateObject("CrowdSegments", top);
    std::vector<Engine::SceneObject*> segments;
    for (int i = 0; i < CROWD_SEGMENTS; ++i) segments.push_back(&scene.CreateObject("CrowdSegment_" + std::to_string(i), &segmentsRoot.GetTransform()));
    Engine::SceneObject& crowdParent = scene.CreateObject("Crowd", top);
    parts.crowdParent = &crowdParent;
    const auto block = CrowdBlock();
    for (const int side : {-1, 1})
        for (int tier = 0; tier < 4; ++tier)
            for (int b = 0; b < 9; ++b) {
                // Puts each block over the middle of its tier, at x 48, 52, 56 or 60 on either
                // side, with y equal to that tier's height. Tier 2, for example, gives 46 + 8 + 2
                // = 56 and 2 + 5 = 7.
                const float x = static_cast<float>(side) * (STAND_INNER_X + 4.0f * static_cast<float>(tier) + 2.0f);
                const float y = 2.0f + 2.5f * static_cast<float>(tier);
                // Blocks are 20 apart and 18 long, so the 2-unit spacing of the fans carries on
                // from one block to the next. Nine blocks reach from -89 to 89, inside the stand's
                // 200 units.
                const float z = -80.0f + 20.0f * static_cast<float>(b);
                MeshObject(scene, "Fans", &crowdParent.GetTransform(), block, primary, {x, y, z});
            }
    Engine::SceneObject& crowdObject = scene.CreateObject("CrowdHandler", top);
    auto* crowd = crowdObject.AddComponent<CrowdHandler>();
    crowd->SetCrowdParents(segments);
    crowd->SetMaterials(primary, secondary);
    parts.crowd = crowd;

    // ---- billboards, banners, cheerleaders ----
    Engine::SceneObject& billboards = scene.CreateObject("Billboards", top);
    for (const float z : {-50.0f, 0.0f, 50.0f}) {
        // The stand's wall has its inner face at 45.4, so a board at 45.3 hangs 0.1 in front of it
        // instead of being buried in the wall.
        BuildBillboard(scene, "Billboard", &billboards.GetTransform(), {-(STAND_INNER_X - 0.7f), 1.2f, z}, -90.0f);
        BuildBillboard(scene, "Billboard", &billboards.GetTransform(), {STAND_INNER_X - 0.7f, 1.2f, z}, 90.0f);
    }
    Engine::SceneObject& banners = scene.CreateObject("FieldBanners", top);
    const auto bannerMesh = MeshPrimitives::Box({2 * HALF_WIDTH - 8.0f, 1.2f, 0.2f});
    const auto bannerMaterial = ColorMaterial("Banner", {0.95f, 0.95f, 0.95f, 1.0f});
    MeshObject(scene, "BannerTop", &banners.GetTransform(), bannerMesh, bannerMaterial, {0, 0.6f, END_LINE + 4.0f});
    MeshObject(scene, "BannerBottom", &banners.GetTransform(), bannerMesh, bannerMaterial, {0, 0.6f, -(END_LINE + 4.0f)});
    parts.fieldBanners = &banners;
    parts.billboardParent = &billboards;
    Engine::SceneObject& cheerleaders = scene.CreateObject("Cheerleaders", top);
    parts.cheerleaderParent = &cheerleaders;
    // Behind the end lines, off the figures' navigation mesh, facing the field.
    for (const float z : {END_LINE + 2.5f, -(END_LINE + 2.5f)})
        for (const float x : {-16.0f, -8.0f, 8.0f, 16.0f}) {
            const Templates::FigureParts figure = Templates::BuildFigure(scene, "Cheerleader", &cheerleaders.GetTransform());
            figure.root->GetTransform().SetLocalPosition({x, 0.0f, z});
            figure.root->GetTransform().SetLocalEulerAngles({0.0f, z > 0 ? 180.0f : 0.0f, 0.0f});
            // The navigation box ends at z 90 and these figures stand at 92.5, so an active agent
            // would have no mesh under it.
            if (auto* agent = figure.root->GetComponent<Engine::NavAgent>()) agent->SetEnabled(false);
            figure.root->AddComponent<Character>()->teamAffiliation = Character::PlayerTeam::Home;
        }

    // ---- effects ----
    Engine::SceneObject& effectsObject = scene.CreateObject("CelebrationEffects", top);
    Engine::Transform* fx = &effectsObject.GetTransform();
    std::vector<Engine::ParticleSystem*> confettiA, confettiB, fireworks;
    // Both bursts sit at 81 from midfield, inside the end zones that run from 75 to 90. Each end
    // gets one emitter of either confetti kind and a firework at each sideline.
    for (const float z : {GOAL_LINE + 6.0f, -(GOAL_LINE + 6.0f)}) {
        confettiA.push_back(&Effect(scene, "ConfettiPrimary", fx, {-15.0f, 18.0f, z}, White, 4.0f, 120.0f));
        confettiB.push_back(&Effect(scene, "ConfettiSecondary", fx, {15.0f, 18.0f, z}, White, 4.0f, 120.0f));
        for (const float x : {-HALF_WIDTH, HALF_WIDTH})
            fireworks.push_back(&Effect(scene, "GroundFireworks", fx, {x, 0.2f, z}, {1.0f, 0.75f, 0.2f, 1.0f}, 14.0f, 60.0f));
    }
    auto* effects = effectsObject.AddComponent<CelebratoryParticleEffects>();
    effects->SetEffects(confettiA, confettiB, fireworks);
    parts.celebrationEffects = effects;

    parts.musicMixer = scene.CreateObject("GameMusic", top).AddComponent<GameMusicMixer>();

    // These three are only built when their template is instantiated. The builders capture
    // nothing, so they remain valid after this function has returned.
    parts.nightModeOverlayTemplate = InlineTemplate("Games/Field/NightOverlay", &BuildNightOverlay);
    parts.particleEmitterRainTemplate = InlineTemplate("Games/Field/Rain", [](Engine::Scene& s) -> Engine::SceneObject& {
        return BuildWeather(s, "Rain", {0.70f, 0.78f, 0.92f, 0.7f}, 30.0f, 600.0f, 0.12f);
    });
    parts.particleEmitterSnowTemplate = InlineTemplate("Games/Field/Snow", [](Engine::Scene& s) -> Engine::SceneObject& {
        return BuildWeather(s, "Snow", {1.0f, 1.0f, 1.0f, 0.9f}, 4.0f, 300.0f, 0.3f);
    });

    // Comes last because the parts are moved away here; anything assigned to them afterwards would
    // not reach the component.
    root.AddComponent<Field>()->SetParts(std::move(parts));
    return root;
}

} // namespace Zorvex::Project::FieldTemplateBuilders
